// Laid-out text as one text element with a tspan per run of glyphs that
// share colour, face and baseline.
#include <cmath>
#include <cstddef>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/svg/DrawSVGImpl.h"
#include "chartlib/svg/SvgId.h"
#include "chartlib/svg/SvgText.h"

namespace pv {

namespace {

constexpr uint32_t kDefaultItemColour = 0xFFFFFFFFu;

// UTF-16 writes a character above U+FFFF as a high unit followed by a low one, so U+1F600 arrives
// as two items, 0xD83D and 0xDE00.
bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::lround would give -3.
long roundToLong(double v) { return static_cast<long>(std::floor(v + 0.5)); }

uint32_t itemColour(const SvgGlyphItem& item, uint32_t defaultColour)
{
    // An item without a face counts as transparent, so writeGroup drops its run before writeTspan
    // can dereference the null face.
    if (!item.face)
        return kTransparent;
    return item.color == kDefaultItemColour ? defaultColour : item.color;
}

}  // namespace

// Only the first item places the run; the viewer's font advances the glyphs after it. The face of
// that item must not be null.
void DrawSVGImpl::writeTspan(SvgXmlWriter& w, const SvgGlyphItem& first, int x, int y, uint32_t colour,
                             bool withFill, const SvgGlyphItem items[], int from, int to)
{
    const SvgFontInfo& face = *first.face;
    w.startElement("tspan");
    std::string style = "font:";
    if (face.italic)
        style += "italic ";
    if (face.bold)
        style += "bold ";
    style += std::to_string(face.pixelSize);
    style += "px ";
    style += face.family;
    style += ";";
    w.escapedAttribute("style", style);
    w.intAttribute("x", roundToLong(first.xOffset + first.x) + x);
    // Glyph offsets grow upwards and SVG's y downwards, hence the subtraction: an offset sum of
    // 12.5 at y 100 gives 87.
    w.intAttribute("y", y - roundToLong(first.yOffset + first.y));
    // Without a fill of its own the tspan inherits that of the text element.
    if (withFill)
        colorAttribute(w, "fill", colour);
    // The run's code units go out together, so that a surrogate pair makes
    // its one character instead of two halves that are no characters.
    std::u16string codes;
    codes.reserve(static_cast<std::size_t>(to - from));
    for (int i = from; i < to; ++i)
        if (items[i].code != 0)  // a zero unit would end the text
            codes.push_back(items[i].code);
    w.writeEscapedText(codes.data(), static_cast<int>(codes.size()));
    w.endElement();
}

void DrawSVGImpl::drawGlyphs(const SvgGlyphItem items[], int first, int end, int x, int y, uint32_t defaultColour)
{
    if (!items || first >= end)
        return;
    const int64_t n = nextSvgId();
    SvgXmlWriter w;
    w.startElement("text", "b", n);
    int groupStart = first;
    uint32_t groupColour = itemColour(items[first], defaultColour);
    // The x of an item is not compared, since it differs from glyph to glyph within a run. The
    // loop starts at first + 1, so items[i - 1] is in range.
    auto startsNewGroup = [&](int i) {
        const SvgGlyphItem& a = items[i];
        const SvgGlyphItem& g = items[groupStart];
        if (isLowSurrogate(a.code) && isHighSurrogate(items[i - 1].code))
            return false;  // the second half of a character stays with the first
        return itemColour(a, defaultColour) != groupColour || !a.face || a.face != g.face ||
               a.xOffset != g.xOffset || a.yOffset + a.y != g.yOffset + g.y;
    };
    // Reads groupStart and groupColour by reference, so it must run before the loop moves them on.
    // With colours A A B, i = 2 writes items 0 and 1, and the call after the loop writes item 2.
    auto writeGroup = [&](int to, bool last) {
        if (groupColour == kTransparent)
            return;
        writeTspan(w, items[groupStart], x, y, groupColour, !last || groupColour != defaultColour, items,
                   groupStart, to);
    };
    for (int i = first + 1; i < end; ++i) {
        if (!startsNewGroup(i))
            continue;
        writeGroup(i, false);
        groupStart = i;
        groupColour = itemColour(items[i], defaultColour);
    }
    // The loop writes a run only when the next one begins, so the last is still open here.
    writeGroup(end, true);
    w.endElement();
    appendPainted(w, n, kTransparent, defaultColour);
}

// Gives an empty string for a null path, a file FreeType can't open or a face without a name. Each
// call sets up and frees a library of its own.
std::string svgFontFamilyOfFile(const char* path)
{
    if (!path)
        return {};
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return {};
    std::string family;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) == 0) {
        // The name belongs to the face, so it is copied before FT_Done_Face frees it.
        if (face->family_name)
            family = face->family_name;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return family;
}

}  // namespace pv
