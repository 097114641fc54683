// The SVG twin's copy of a glyph run: the items in the writer's narrow
// form, each with the face its glyph was rendered from, so that a glyph a
// fallback font supplied is named by that font's family.
#include <algorithm>
#include <map>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/text/GlyphItem.h"
#include "chartlib/text/LibTTFFontGlyph.h"
#include "chartlib/text/LibTTFSizedFontFace.h"

namespace pv {

namespace {

FontFace* renderingFace(const GlyphItem& item) {
    if (auto* glyph = dynamic_cast<const LibTTFFontGlyph*>(item.glyph)) return glyph->owner();
    return item.face;
}

}  // namespace

void DrawAreaImpl::vectorGlyphs(const GlyphItem items[], int first, int end, int x, int y, uint32_t colour) {
    first = std::max(first, 0);
    if (first >= end) return;
    std::map<FontFace*, SvgFontInfo> faces;
    std::vector<SvgGlyphItem> run(static_cast<size_t>(end - first));
    for (int i = first; i < end; ++i) {
        const GlyphItem& item = items[i];
        SvgGlyphItem& out = run[static_cast<size_t>(i - first)];
        out.code = item.code;
        out.color = item.color;
        out.x = item.x;
        out.y = item.y;
        out.xOffset = item.xOffset;
        out.yOffset = item.yOffset;
        FontFace* face = item.glyph ? renderingFace(item) : nullptr;
        if (!face) continue;
        auto [at, added] = faces.try_emplace(face);
        if (added)
            at->second = SvgFontInfo{face->getFamilyName(), face->getPixelSize(), face->isBold(), face->isItalic()};
        out.face = &at->second;
    }
    svg_->drawGlyphs(run.data(), 0, end - first, x, y, colour);
}

}  // namespace pv
