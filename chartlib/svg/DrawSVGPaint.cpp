// How the writer paints one geometry with colours: plain colours as use
// elements, dynamic colours through their brushes, which may paint through
// others (a veil over its base, the sides of a zone, a pattern's cells)
// and keep the paint state of one painting: its dash, what is filled and
// stroked, and the parts left out where the pixels follow no deeper.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/draw/surface/SubDrawArea.h"
#include "chartlib/svg/DrawSVGImpl.h"
#include "chartlib/svg/SvgId.h"
#include "chartlib/svg/SvgNumber.h"

namespace pv {

namespace {


// Colour matrices (rows red, green, blue, opacity; the colours as they are,
// not premultiplied): any colour at the least opacity made opaque, and the
// opacity kept with the colour made white.
using ColourMatrix = std::array<double, 20>;
constexpr ColourMatrix kOpaque = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 255, 0};
constexpr ColourMatrix kWhiteOfItsOpacity = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0};

}  // namespace

bool DrawSVGImpl::colorAttribute(SvgXmlWriter& writer, const char* name, uint32_t colour)
{
    colour = surface_.getARGBColor(colour);
    const uint32_t t = colour >> 24;
    if (t == 0xFF)
        return false;
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06x", colour & 0xFFFFFF);
    writer.attribute(name, hex);
    if (t != 0) {
        std::string opacity = std::string(name) + "-opacity";
        writer.precisionAttribute(opacity, (255.0 - t) / 255.0, 4);
    }
    return true;
}

void DrawSVGImpl::dashAttributes(SvgXmlWriter& writer, int dash)
{
    const uint32_t d = static_cast<uint32_t>(dash);
    const int b3 = d >> 24, b2 = d >> 16 & 0xFF, b1 = d >> 8 & 0xFF, b0 = d & 0xFF;
    std::string pattern;
    if (b3 && b2 && b1 && b0) {
        for (int b : {b3, b2, b1, b0}) {
            if (!pattern.empty())
                pattern.push_back(',');
            appendInt(pattern, b);
        }
    } else {
        const int on = b1 + b3, off = b0 + b2;
        if (on == 0 || off == 0)
            return;
        appendInt(pattern, on);
        pattern.push_back(',');
        appendInt(pattern, off);
    }
    writer.attribute("stroke-linecap", "butt");
    writer.attribute("stroke-dasharray", pattern);
}

uint32_t DrawSVGImpl::maskColour(uint32_t colour)
{
    if (!paintingMask_)
        return colour;
    return surface_.getARGBColor(colour) >> 24 == 0xFF ? kTransparent : 0x00FFFFFFu;
}

void DrawSVGImpl::paintUse(SvgXmlWriter& out, int64_t geometry, uint32_t fill, uint32_t stroke, int dash)
{
    if (!brightness_.empty()) {
        fill = brightened(argb(fill));
        stroke = brightened(argb(stroke));
    }
    out.startElement("use");
    out.referenceAttribute("xlink:href", "b", geometry);
    noteTranslucent(fill);
    noteTranslucent(stroke);
    colorAttribute(out, "fill", maskColour(fill));
    if (colorAttribute(out, "stroke", maskColour(stroke)) && dash != 0)
        dashAttributes(out, dash);
    out.endElement();
}

void DrawSVGImpl::noteTranslucent(uint32_t colour)
{
    if (colour == kTransparent)
        return;
    const uint32_t t = surface_.getARGBColor(colour) >> 24;
    if (t != 0 && t != 0xFF)
        ++translucentPaints_;
}

void DrawSVGImpl::paintText(SvgXmlWriter& out, int64_t geometry, uint32_t stroke, uint32_t fill)
{
    if (!findBrush(fill) && !findBrush(stroke)) {
        paintUse(out, geometry, fill, stroke, 0);
        return;
    }
    dash_ = 0;
    fillFlag_ = fill != kTransparent;
    strokeFlag_ = stroke == fill;
    if (fill != kTransparent)
        paint(out, geometry, fill, nullptr, 0);
    if (stroke != fill && stroke != kTransparent) {
        fillFlag_ = false;
        strokeFlag_ = true;
        paint(out, geometry, stroke, nullptr, 0);
    }
}

void DrawSVGImpl::appendPainted(SvgXmlWriter& geometry, int64_t id, uint32_t stroke, uint32_t fill)
{
    appendBody(geometry.text());
    paintWriter_.reset();
    paintText(paintWriter_, id, stroke, fill);
    appendBody(paintWriter_.text());
}

void DrawSVGImpl::paint(SvgXmlWriter& out, int64_t geometry, uint32_t colour, const char* transform, int dash)
{
    if (dash_ == 0 && dash != 0 && !inCells_)
        dash_ = dash;
    SVGBrush* brush = findBrush(colour);
    if (!brush) {
        paintUse(out, geometry, fillFlag_ ? colour : kTransparent, strokeFlag_ ? colour : kTransparent, dash_);
        return;
    }
    if (brushesPainting_ > 0) {
        paintThrough(out, geometry, brush, transform);
        return;
    }
    // The pixels ask at most twenty brushes of a chain (a brush over a brush
    // over ...) and leave a pixel clear whose twentieth answer is still a
    // brush's code. A part of the paint that goes deeper is taken back where
    // a zone or a tile splits it off (paintPart); what comes up to here goes
    // deeper everywhere and is taken back whole, so the copy leaves clear
    // what the pixels leave clear instead of painting the outer veils
    // without their base.
    chainTooDeep_ = false;
    tooDeepAt_.clear();
    const SvgXmlWriter::Mark start = out.mark();
    const std::size_t definitions = definitionMark();
    paintThrough(out, geometry, brush, transform);
    if (chainTooDeep_) {
        out.rollback(start);
        dropDefinitions(definitions);
    }
}

void DrawSVGImpl::paintThrough(SvgXmlWriter& out, int64_t geometry, SVGBrush* brush, const char* transform)
{
    if (chainTooDeep_ || brightnessMissed_)
        return;  // the rest of this part is taken back with it
    // A colour scale paints its own code once more through its mapping,
    // which is one brush in pixels and counts as one here.
    const bool again = brush == painting_;
    const int depth = again ? brushesPainting_ : brushesPainting_ + 1;
    // A brush reached again where it paints already, seen the same way,
    // asks for the same pixel's colour again: the pixels go round until
    // their limit and leave it clear, and so does the copy, at once rather
    // than a level of paint deeper each time round.
    const std::string_view seen = transform ? transform : "";
    const bool looped = std::any_of(paintingNow_.begin(), paintingNow_.end(), [&](const auto& outer) {
        return outer.first == brush && outer.second == seen;
    });
    if (looped || depth > kMaxBrushNesting || tooDeepAt_.count({brush, depth}) != 0) {
        chainTooDeep_ = true;
        return;
    }
    if (!brightness_.empty() && !brush->takesBrightness()) {
        for (const auto& level : brightness_)
            layeredBrightness_.insert(level.second);
        brightnessMissed_ = true;
        return;
    }
    struct Painting {
        DrawSVGImpl& writer;
        int count;
        SVGBrush* brush;
        ~Painting()
        {
            writer.brushesPainting_ = count;
            writer.painting_ = brush;
            writer.paintingNow_.pop_back();
        }
    } const restore{*this, brushesPainting_, painting_};
    paintingNow_.emplace_back(brush, seen);
    brushesPainting_ = depth;
    painting_ = again ? nullptr : brush;
    brush->paintServer(*this, out, geometry, transform);
    if (chainTooDeep_)
        tooDeepAt_.insert({brush, depth});
}

bool DrawSVGImpl::paintPart(SvgXmlWriter& out, int64_t geometry, uint32_t colour, const char* transform,
                            std::string_view cut, std::string_view prefix, int64_t id)
{
    if (!findBrush(colour) && argb(colour) >> 24 == 0xFF) {
        // No colour at all (a metal whose base is itself a metal colour is
        // none): the pixels keep this part clear under any veil or light
        // laid over the colour, as over a part too deep.
        ++partsLeftOut_;
        return false;
    }
    const SvgXmlWriter::Mark start = out.mark();
    const std::size_t definitions = definitionMark();
    // A dash found in this part dashes this part alone.
    const int dash = dash_;
    out.startElement("g");
    out.urlAttribute(cut, prefix, id);
    paint(out, geometry, colour, transform, 0);
    out.endElement();
    if (dash_ != dash)
        ++partsDashed_;
    dash_ = dash;
    if (!chainTooDeep_)
        return true;
    out.rollback(start);
    dropDefinitions(definitions);
    chainTooDeep_ = false;
    ++partsLeftOut_;
    return false;
}

bool DrawSVGImpl::paintCells(SvgXmlWriter& out, int64_t geometry, uint32_t colour, const char* transform,
                             int64_t mask)
{
    const bool outer = inCells_;
    inCells_ = true;
    const bool painted = paintPart(out, geometry, colour, transform, "mask", "b", mask);
    inCells_ = outer;
    return painted;
}

void DrawSVGImpl::paintLayered(SvgXmlWriter& out, int64_t geometry, uint32_t base, const char* transform,
                               const std::function<void(SvgXmlWriter&)>& layer, int brightness)
{
    if (!paintingMask_ && !findBrush(base)) {
        const uint32_t colour = argb(base), t = colour >> 24;
        if (t == 0xFF) {
            // No colour: the pixels light nothing, and nothing is laid over.
            paint(out, geometry, base, transform, 0);
            return;
        }
        if (t != 0) {
            // A plain colour that lets what lies under it show: the colour at
            // full strength with the layer over it, the two seen through the
            // colour's opacity, as the pixels light the colour alone.
            const uint64_t translucent = translucentPaints_;
            out.startElement("g");
            out.precisionAttribute("opacity", (255.0 - t) / 255.0, 4);
            paint(out, geometry, colour & 0xFFFFFFu, transform, 0);
            layerOnce(out, geometry, layer);
            out.endElement();
            translucentPaints_ = translucent + 1;
            return;
        }
    }
    const uint64_t leftOut = partsLeftOut_, dashed = partsDashed_, translucent = translucentPaints_;
    SvgXmlWriter painted;
    paint(painted, geometry, base, transform, 0);
    if (chainTooDeep_)
        return;  // taken back whole
    if (paintingMask_) {
        out.content(painted.text());  // only the base's silhouette wanted
        return;
    }
    // The layer lies over the base: it is no colour of the base's own.
    const uint64_t ownTranslucent = translucentPaints_;
    if (translucentPaints_ != translucent) {
        // A veil darkens or lightens whatever lies under a colour that lets
        // it show; the pixels change the colour alone and keep its
        // transparency. A brightness does that through a filter.
        if (brightness != kNoBrightness) {
            out.startElement("g");
            out.urlAttribute("filter", "b", brightnessFilter(brightness));
            out.content(painted.text());
            out.endElement();
            return;
        }
        // A veil of light and shade varies over the paint: it lies over the
        // base made opaque, and the two show through the base's own
        // opacity, a mask of the base with each colour made white.
        int64_t mask = nextSvgId();
        SvgXmlWriter opacity;
        startCanvasMask(opacity, mask);
        opacity.startElement("g");
        opacity.urlAttribute("filter", "b", colourMatrixFilter(kWhiteOfItsOpacity));
        opacity.content(painted.text());
        mask = define(opacity, mask);
        out.startElement("g");
        out.urlAttribute("mask", "b", mask);
        out.startElement("g");
        out.urlAttribute("filter", "b", colourMatrixFilter(kOpaque));
        out.content(painted.text());
        out.endElement();
        layerOnce(out, geometry, layer);
        out.endElement();
        translucentPaints_ = ownTranslucent;
        return;
    }
    out.content(painted.text());
    if (partsLeftOut_ == leftOut && partsDashed_ == dashed) {
        layerOnce(out, geometry, layer);
        translucentPaints_ = ownTranslucent;
        return;
    }
    // Where a part of the base was left out, or dashed alone, the layer
    // goes through the base's silhouette: the same paint again, each use
    // white.
    int64_t mask = nextSvgId();
    SvgXmlWriter silhouette;
    startCanvasMask(silhouette, mask);
    {
        struct MaskPaint {
            bool& on;
            explicit MaskPaint(bool& flag) : on(flag) { on = true; }
            ~MaskPaint() { on = false; }
        } const painting(paintingMask_);
        paint(silhouette, geometry, base, transform, 0);
    }
    mask = define(silhouette, mask);
    out.startElement("g");
    out.urlAttribute("mask", "b", mask);
    layerOnce(out, geometry, layer);
    out.endElement();
    translucentPaints_ = ownTranslucent;
}

bool DrawSVGImpl::paintBrightened(SvgXmlWriter& out, int64_t geometry, const SVGBrush& brush, int k, uint32_t base,
                                  const char* transform)
{
    struct Level {
        std::vector<std::pair<int, const SVGBrush*>>& levels;
        ~Level() { levels.pop_back(); }
    };
    if (!brightness_.empty()) {
        // Inside a fold: the outermost brightness takes the paint back if
        // a colour under it misses.
        brightness_.emplace_back(k, &brush);
        const Level level{brightness_};
        paint(out, geometry, base, transform, 0);
        return true;
    }
    if (layeredBrightness_.count(&brush) != 0)
        return false;
    const SvgXmlWriter::Mark start = out.mark();
    const std::size_t definitions = definitionMark();
    const uint64_t leftOut = partsLeftOut_, dashed = partsDashed_, translucent = translucentPaints_;
    const int dash = dash_;
    {
        brightness_.emplace_back(k, &brush);
        const Level level{brightness_};
        paint(out, geometry, base, transform, 0);
    }
    if (!brightnessMissed_)
        return true;
    brightnessMissed_ = false;
    out.rollback(start);
    dropDefinitions(definitions);
    partsLeftOut_ = leftOut;
    partsDashed_ = dashed;
    translucentPaints_ = translucent;
    dash_ = dash;
    return false;
}

std::vector<int> DrawSVGImpl::brightnessFactors() const
{
    std::vector<int> factors;
    for (const auto& level : brightness_)
        factors.push_back(level.first);
    return factors;
}

uint32_t DrawSVGImpl::brightened(uint32_t colour) const
{
    for (auto level = brightness_.rbegin(); level != brightness_.rend(); ++level)
        colour = scaleBrightness(colour, level->first);
    return colour;
}

void DrawSVGImpl::layerOnce(SvgXmlWriter& out, int64_t geometry, const std::function<void(SvgXmlWriter&)>& layer)
{
    if (!fillFlag_ || !strokeFlag_) {
        layer(out);
        return;
    }
    // A shape filled and outlined in one colour takes that colour once at
    // each pixel, its outline as its inside. A layer laid over the fill and
    // over the stroke would lie twice over the stroke's inner half (a
    // pointer's edge comes out lighter under a white veil): it lies over
    // the fill, then over the stroke where the fill is not.
    strokeFlag_ = false;
    layer(out);
    int64_t outside = nextSvgId();
    SvgXmlWriter mask;
    startCanvasMask(mask, outside);
    mask.startElement("rect");
    mask.boxAttributes(0, 0, width_, height_);
    mask.attribute("fill", "#ffffff");
    mask.endElement();
    mask.startElement("use");
    mask.referenceAttribute("xlink:href", "b", geometry);
    // As the document's drawing group fills it.
    mask.attribute("fill-rule", "evenodd");
    mask.attribute("fill", "#000000");
    outside = define(mask, outside);
    fillFlag_ = false;
    strokeFlag_ = true;
    out.startElement("g");
    out.urlAttribute("mask", "b", outside);
    layer(out);
    out.endElement();
    fillFlag_ = true;
}

int64_t DrawSVGImpl::brightnessFilter(int k)
{
    // The brightness rule of the pixels on each channel, in 0-1: scaled by
    // k / 1024 up to 1024, drawn towards white by 1024 / k above it.
    const double scale = k <= 1024 ? std::max(k, 0) / 1024.0 : 1024.0 / k;
    const double offset = k <= 1024 ? 0 : 1 - scale;
    ColourMatrix matrix{};
    for (int row = 0; row < 3; ++row) {
        matrix[static_cast<std::size_t>(row * 6)] = scale;
        matrix[static_cast<std::size_t>(row * 5 + 4)] = offset;
    }
    matrix[18] = 1;
    return colourMatrixFilter(matrix);
}

int64_t DrawSVGImpl::colourMatrixFilter(const ColourMatrix& matrix)
{
    const int64_t n = nextSvgId();
    SvgXmlWriter w;
    w.startElement("filter", "b", n);
    w.attribute("filterUnits", "userSpaceOnUse");
    w.boxAttributes(0, 0, width_, height_);
    // In the colours' own space, not in linear light.
    w.attribute("color-interpolation-filters", "sRGB");
    w.startElement("feColorMatrix");
    w.attribute("type", "matrix");
    w.raw(" values='");
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        if (i != 0)
            w.raw(" ");
        w.rawGeneral(matrix[i], 6);
    }
    w.raw("'");
    return define(w, n);
}

void DrawSVGImpl::startCanvasMask(SvgXmlWriter& writer, int64_t id)
{
    writer.startElement("mask", "b", id);
    writer.attribute("maskUnits", "userSpaceOnUse");
    writer.boxAttributes(0, 0, width_, height_);
}

uint32_t DrawSVGImpl::argb(uint32_t code) { return surface_.getARGBColor(code); }

int64_t DrawSVGImpl::canvasMask(int64_t fill)
{
    const int64_t mask = nextSvgId();
    SvgXmlWriter w;
    startCanvasMask(w, mask);
    w.startElement("rect");
    w.boxAttributes(0, 0, width_, height_);
    w.urlAttribute("fill", "b", fill);
    return define(w, mask);
}

void DrawSVGImpl::paintWithServer(SvgXmlWriter& out, int64_t geometry, int64_t server)
{
    out.startElement("use");
    out.referenceAttribute("xlink:href", "b", geometry);
    if (fillFlag_) {
        if (paintingMask_)
            out.attribute("fill", "#ffffff");
        else
            out.urlAttribute("fill", "b", server);
    }
    if (strokeFlag_) {
        if (paintingMask_)
            out.attribute("stroke", "#ffffff");
        else
            out.urlAttribute("stroke", "b", server);
        if (dash_ != 0)
            dashAttributes(out, dash_);
    }
    out.endElement();
}

SVGBrush* DrawSVGImpl::findBrush(uint32_t colour)
{
    // Plain colours are the common case: no brush and no surface call.
    if (colour < kTransparent)
        return nullptr;
    colour = surface_.getARGBColor(colour);
    if (!isDynamicCode(colour))
        return nullptr;
    auto it = brushIndex_.find(colour);
    if (it != brushIndex_.end())
        return brushes_[static_cast<std::size_t>(it->second)].get();
    // A sub-surface (a turned text's layer) paints with its parent's
    // colours: the brushes made there are the parent writer's.
    auto* sub = dynamic_cast<SubDrawArea*>(&surface_);
    auto* parent = sub ? dynamic_cast<DrawSVGImpl*>(sub->parent()->vectorOutput()) : nullptr;
    return parent && parent != this ? parent->findBrush(colour) : nullptr;
}

void DrawSVGImpl::registerBrush(uint32_t code, std::unique_ptr<SVGBrush> brush)
{
    brushIndex_[code] = static_cast<int>(brushes_.size());
    brushes_.push_back(std::move(brush));
}

}  // namespace pv
