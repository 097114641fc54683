// The brush classes: combinations of other colours (brightness, dashes,
// metal, transforms, zones) and paint servers with a definition (gradients,
// lighting veils). Patterns are SVGPatternBrush.cpp, colour scales
// SVGColourScale.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "chartlib/draw/raster/SplitLine.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/svg/DrawSVGImpl.h"
#include "chartlib/svg/SVGBrush.h"
#include "chartlib/svg/SvgId.h"
#include "chartlib/svg/SvgNumber.h"
#include "chartlib/svg/SvgStops.h"
#include "chartlib/svg/SvgXmlWriter.h"

namespace pv {

namespace {

constexpr const char* kRadial = "radialGradient";
// The most positions (of 256) between two stops of a brightened gradient.
constexpr double kBrightenedStep = 16;

// The factor in 1/1024 as the pixels take it, at least 0.
int brightnessSteps(double factor)
{
    const double k = std::floor(factor * 1024 + 0.5);
    return k >= 1e9 ? 1000000000 : k >= 0 ? static_cast<int>(k) : 0;
}

// Whether (position, colour) pairs hold a colour that lets what lies under
// it show.
bool letsThrough(int count, const int stops[])
{
    for (int i = 1; i < count && stops; i += 2)
        if (static_cast<uint32_t>(stops[i]) >> 24 != 0)
            return true;
    return false;
}

// A brush whose definition is fixed at creation; it paints by reference.
class DefinedBrush : public SVGBrush {
public:
    DefinedBrush(const char* element, const char* attribute) : element_(element), attribute_(attribute) {}
    // The definition's own transform: a copy seen through a transform
    // keeps it after that transform, as the copy's attribute replaces it.
    void setOwnTransform(std::string transform) { own_ = std::move(transform); }
    BrightenedStops& stops() { return stops_; }
    bool takesBrightness() const override { return stops_.kept(); }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        const int64_t id = stops_.paintedId(writer, getId(), element_);
        if (!transform || own_.empty()) {
            paintReference(writer, out, geometry, id, transform, element_, attribute_);
            return;
        }
        const std::string both = std::string(transform) + " " + own_;
        paintReference(writer, out, geometry, id, both.c_str(), element_, attribute_);
    }

private:
    const char* element_;
    const char* attribute_;
    std::string own_;
    BrightenedStops stops_;
};

// A lighting veil over a base colour.
// Under a brightness its base takes the brightness (or misses it) and the
// veil's colours are brightened.
class VeilBrush : public DefinedBrush {
public:
    VeilBrush(const char* element, uint32_t base) : DefinedBrush(element, kGradientTransform), base_(base) {}
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        writer.paintLayered(out, geometry, base_, transform,
                            [&](SvgXmlWriter& veil) { DefinedBrush::paintServer(writer, veil, geometry, transform); });
    }

private:
    uint32_t base_;
};

class SVGBrightnessAdjustmentBrush : public SVGBrush {
public:
    SVGBrightnessAdjustmentBrush(uint32_t base, double factor)
        : base_(base), k_(brightnessSteps(factor))
    {
        if (factor > 1) {
            const double t = std::floor(255 / factor + 0.5);
            if (t < 255)
                overlay_ = static_cast<uint32_t>(t) << 24 | 0xFFFFFF;
        } else {
            const double t = std::floor(factor * 255 + 0.5);
            if (t < 255)
                overlay_ = static_cast<uint32_t>(std::max(t, 0.0)) << 24;
        }
    }
    bool takesBrightness() const override { return true; }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        if (writer.paintBrightened(out, geometry, *this, k_, base_, transform))
            return;
        if (overlay_ == kTransparent) {
            writer.paint(out, geometry, base_, transform, 0);
            return;
        }
        writer.paintLayered(
            out, geometry, base_, transform,
            [&](SvgXmlWriter& veil) { writer.paint(veil, geometry, overlay_, transform, 0); }, k_);
    }

private:
    uint32_t base_;
    // The factor in 1/1024, as the pixels take it.
    int k_;
    uint32_t overlay_ = kTransparent;
};

class SVGDashLineBrush : public SVGBrush {
public:
    SVGDashLineBrush(uint32_t colour, int dash) : colour_(colour), dash_(dash) {}
    bool takesBrightness() const override { return true; }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        writer.paint(out, geometry, colour_, transform, dash_);
    }

private:
    uint32_t colour_;
    int dash_;
};

// The colour beneath a metal texture (the texture has no vector form).
class SVGMetalTextureBrush : public SVGBrush {
public:
    explicit SVGMetalTextureBrush(uint32_t colour) : colour_(colour) {}
    bool takesBrightness() const override { return true; }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        writer.paint(out, geometry, colour_, transform, 0);
    }

private:
    uint32_t colour_;
};

class SVGTransformedBrush : public SVGBrush {
public:
    SVGTransformedBrush(uint32_t base, const double c[6]) : matrix_(invertedMatrix(c)), base_(base) {}
    bool takesBrightness() const override { return true; }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        std::string text = matrix_;
        if (transform && *transform) {
            text += ' ';
            text += transform;
        }
        writer.paint(out, geometry, base_, text.c_str(), 0);
    }

private:
    std::string matrix_;
    uint32_t base_;
};

// Definitions made when the document is written, in the brush's own writer.
class LateDefinitionBrush : public SVGBrush {
protected:
    SvgXmlWriter own_;
};

// The gradient line of a surface-wide shading as the raster brush lays it
// over a surface of width W and height H: position (x sin t / (scale W) +
// y cos t / (scale H)) + offset, repeating, at pixel centres. Start and end
// are the points of positions 0 and 1.
void surfaceGradientLine(int width, int height, double t, double scale, double offset, double& x1, double& y1,
                         double& x2, double& y2)
{
    const double w = std::max(width, 1), h = std::max(height, 1);
    const double s = scale > 0 ? scale : 1;
    const double gx = std::sin(t) / (s * w), gy = std::cos(t) / (s * h);
    const double g2 = gx * gx + gy * gy;
    const double vx = g2 > 0 ? gx / g2 : 0, vy = g2 > 0 ? gy / g2 : 0;
    x1 = 0.5 - offset * vx;
    y1 = 0.5 - offset * vy;
    x2 = x1 + vx;
    y2 = y1 + vy;
}

// A surface-wide shading: colour stops (lighting: false) or a brightness
// profile as a veil over a base colour (lighting: true), laid along the
// canvas of the writer that made it when the document is written. That
// canvas, not the document's: a chart placed in another (a multi-chart's
// part) hands its brushes to the document that holds it, where the raster
// brush still spans the part's own surface. The canvas is measured at the
// first paint, as the raster brush measures its surface at its first pixel;
// until then the maker lives, its brushes being painted on its surface.
class SurfaceShadingBrush : public LateDefinitionBrush {
public:
    SurfaceShadingBrush(const DrawSVGImpl& writer, bool lighting, int count, const int values[], uint32_t base,
                        double angle, double scale, double offset)
        : lighting_(lighting), values_(values, values + std::max(count, 0)), base_(base), angle_(angle),
          scale_(scale), offset_(offset), maker_(&writer), width_(writer.getWidth()), height_(writer.getHeight())
    {
        if (!lighting && letsThrough(static_cast<int>(values_.size()), values_.data()))
            setTranslucent();
        if (lighting)
            stops_.keepProfile(count, values);
        else
            stops_.keepColours(count, values);
    }
    bool takesBrightness() const override { return stops_.kept(); }
    bool getDefinition(DrawSVGImpl&, std::string& text) override
    {
        if (lighting_ && values_.empty())
            return false;
        double x1, y1, x2, y2;
        surfaceGradientLine(width_, height_, angle_, scale_, offset_, x1, y1, x2, y2);
        own_.reset();
        linearGradientElement(own_, getId(), x1, y1, x2, y2, true);
        const int count = static_cast<int>(values_.size());
        if (lighting_)
            writeLightingStops(own_, count, values_.data());
        else
            writeColorStops(own_, count, values_.data());
        text = own_.text();
        return true;
    }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        if (maker_) {
            width_ = maker_->getWidth();
            height_ = maker_->getHeight();
            maker_ = nullptr;
        }
        const int64_t id = stops_.paintedId(writer, getId(), kLinear);
        auto shading = [&](SvgXmlWriter& to) {
            paintReference(writer, to, geometry, id, transform, kLinear, kGradientTransform);
        };
        if (lighting_)
            writer.paintLayered(out, geometry, base_, transform, shading);
        else
            shading(out);
    }

private:
    bool lighting_;
    std::vector<int> values_;
    uint32_t base_;
    double angle_, scale_, offset_;
    const DrawSVGImpl* maker_;
    int width_, height_;
    BrightenedStops stops_;
};

// The transform a brush is seen through, as the writer's transforms write
// it (matrices one after another), into one matrix (a, b, c, d, e, f);
// false for any other text or a singular one.
bool parseTransform(const char* text, double m[6])
{
    double total[6] = {1, 0, 0, 1, 0, 0};
    const char* at = text;
    while (*at) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        double t[6];
        int used = 0;
        if (std::sscanf(at, "matrix(%lf,%lf,%lf,%lf,%lf,%lf)%n", &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &used) != 6 ||
            used == 0)
            return false;
        at += used;
        const double r[6] = {total[0] * t[0] + total[2] * t[1], total[1] * t[0] + total[3] * t[1],
                             total[0] * t[2] + total[2] * t[3], total[1] * t[2] + total[3] * t[3],
                             total[0] * t[4] + total[2] * t[5] + total[4], total[1] * t[4] + total[3] * t[5] + total[5]};
        std::copy(r, r + 6, total);
    }
    const double det = total[0] * total[3] - total[1] * total[2];
    if (det == 0 || !std::isfinite(det))
        return false;
    std::copy(total, total + 6, m);
    return true;
}

// The boundary is asked at the first paint: a chart makes its zone colours
// before the layout has placed the axis, so the split is known only when
// something is drawn with them. The raster brush owns the boundary and
// lives as long as the surface draws with its code.
class SVGXYZoneBrush : public LateDefinitionBrush {
public:
    SVGXYZoneBrush(SplitLine* boundary, uint32_t a, uint32_t b) : b_(b), a_(a), boundary_(boundary) {}
    bool takesBrightness() const override { return true; }
    bool getDefinition(DrawSVGImpl& writer, std::string& text) override
    {
        if (!known_)
            return false;
        // The sides reach over every canvas painted with them: a turned
        // text's layer may be larger than the document's canvas.
        const double W = std::max(writer.getWidth(), widest_), H = std::max(writer.getHeight(), tallest_);
        own_.reset();
        writeSides(own_, getId(), 0, 0, W, H);
        text = own_.text();
        return true;
    }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        askBoundary();
        widest_ = std::max(widest_, writer.getWidth());
        tallest_ = std::max(tallest_, writer.getHeight());
        int64_t sides = getId();
        double m[6];
        if (transform && *transform && known_ && parseTransform(transform, m)) {
            // Seen through a transform (a 3-D face), the split is turned and
            // sheared with the colours: sides of their own, each the part of
            // the canvas whose point the transform takes to that side.
            sides = nextSvgId();
            SvgXmlWriter w;
            for (const bool before : {true, false}) {
                w.startElement("clipPath", before == keep_ ? "ucp" : "lcp", sides);
                w.startElement("path");
                w.attribute("d", sidePath(writer.getWidth(), writer.getHeight(), m, before));
                w.closeAll();
            }
            sides = writer.define(w, sides);
        }
        // Each side is its own part: the pixels leave clear only the side
        // whose chain goes too deep.
        const bool upper = writer.paintPart(out, geometry, b_, transform, "clip-path", "ucp", sides);
        const bool lower = writer.paintPart(out, geometry, a_, transform, "clip-path", "lcp", sides);
        if (!upper && !lower)
            writer.leaveOutWhole();
    }

private:
    // The clip paths of the two sides over the box of width w and height h
    // from (x0, y0): the part before the split is "ucp" when the order is
    // kept.
    void writeSides(SvgXmlWriter& w, int64_t id, double x0, double y0, double width, double height) const
    {
        // The pixels give the colour before the split up to the pixel at
        // the floored split, that pixel included.
        const double b = split_ + 1;
        const bool vertical = vertical_;
        for (const bool before : {true, false}) {
            w.startElement("clipPath", before == keep_ ? "ucp" : "lcp", id);
            w.startElement("rect");
            if (before)
                w.boxAttributes(x0, y0, vertical ? width : b - x0, vertical ? b - y0 : height);
            else
                w.boxAttributes(vertical ? x0 : b, vertical ? b : y0, width, height);
            w.closeAll();
        }
    }
    // The canvas W x H cut to the points that m (the colour's space to the
    // canvas) brings from before the split, or from beyond it, as a path.
    std::string sidePath(double W, double H, const double m[6], bool before) const
    {
        // The colour's coordinate of a canvas point, through m's inverse.
        const double det = m[0] * m[3] - m[1] * m[2];
        const double ia = m[3] / det, ic = -m[2] / det, ib = -m[1] / det, id = m[0] / det;
        const double alongX = vertical_ ? ib : ia, alongY = vertical_ ? id : ic;
        const double origin = -alongX * m[4] - alongY * m[5];
        // A pixel (x, y) takes the colour before the split while the
        // coordinate of its corner, floored, is at most the split: the cut
        // runs where the coordinate of the point half a pixel up and left
        // reaches split + 1. Where every pixel's coordinate is a whole number
        // it runs half-way between split and split + 1 instead, on the edge
        // between the pixels the rule parts.
        const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-3; };
        const double cut = split_ + (whole(alongX) && whole(alongY) && whole(origin) ? 0.5 : 1);
        auto across = [&](double x, double y) { return alongX * (x - 0.5) + alongY * (y - 0.5) + origin; };
        const double corners[4][2] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
        SvgXmlWriter path;
        bool first = true;
        auto point = [&](double x, double y) {
            path.raw(first ? "M" : " L");
            path.rawNumber(x);
            path.raw(",");
            path.rawNumber(y);
            first = false;
        };
        for (int i = 0; i < 4; ++i) {
            const double* p = corners[i];
            const double* q = corners[(i + 1) % 4];
            const double sp = across(p[0], p[1]) - cut, sq = across(q[0], q[1]) - cut;
            const bool pIn = before ? sp <= 0 : sp > 0, qIn = before ? sq <= 0 : sq > 0;
            if (pIn)
                point(p[0], p[1]);
            if (pIn != qIn) {
                const double t = sp / (sp - sq);
                point(p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]));
            }
        }
        if (first)
            return "M0,0";
        path.raw(" Z");
        return path.text();
    }
    void askBoundary()
    {
        if (!boundary_)
            return;
        known_ = true;
        vertical_ = boundary_->isVertical();
        keep_ = boundary_->keepsOrder();
        split_ = std::floor(boundary_->splitPosition());
        if (!std::isfinite(split_))
            split_ = 0;
        boundary_ = nullptr;
    }

    uint32_t b_, a_;
    SplitLine* boundary_;
    bool known_ = false, vertical_ = false, keep_ = true;
    double split_ = 0;
    int widest_ = 0, tallest_ = 0;
};

}  // namespace

SVGBrush::SVGBrush() : id_(nextSvgId()) {}

bool SVGBrush::getDefinition(DrawSVGImpl&, std::string&) { return false; }

void SVGBrush::paintReference(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform,
                              const char* element, const char* attribute)
{
    paintReference(writer, out, geometry, id_, transform, element, attribute);
}

void SVGBrush::paintReference(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, int64_t id,
                              const char* transform, const char* element, const char* attribute)
{
    if (translucent_)
        writer.noteTranslucentPaint();
    writer.paintWithServer(out, geometry, transformedCopy(writer, id, transform, element, attribute));
}

int64_t SVGBrush::transformedCopy(DrawSVGImpl& writer, int64_t id, const char* transform, const char* element,
                                  const char* attribute)
{
    if (!transform)
        return id;
    const int64_t n = nextSvgId();
    SvgXmlWriter copy;
    copy.startElement(element, "b", n);
    copy.referenceAttribute("xlink:href", "b", id);
    copy.attribute(attribute, transform);
    return writer.define(copy, n);
}

void BrightenedStops::keepColours(int count, const int stops[])
{
    keepColours(stopList(count, stops));
}

void BrightenedStops::keepColours(std::vector<SvgStop> stops)
{
    const auto same = [](const SvgStop& a, const SvgStop& b) { return a.position == b.position && a.colour == b.colour; };
    if (!veil_ && std::equal(stops.begin(), stops.end(), stops_.begin(), stops_.end(), same))
        return;
    veil_ = false;
    factors_.clear();
    stops_ = std::move(stops);
}

void BrightenedStops::keepProfile(int count, const int profile[])
{
    stops_ = stopList(count, profile);
    veil_ = true;
    factors_.clear();
}

int64_t BrightenedStops::paintedId(DrawSVGImpl& writer, int64_t id, const char* element)
{
    if (writer.brightening() == 0 || writer.paintingMask() || stops_.empty())
        return id;
    std::vector<int> factors = writer.brightnessFactors();
    if (factors != factors_ || text_.empty()) {
        // A shape after shape in one chain takes the same stops.
        text_ = stopsText(writer);
        factors_ = std::move(factors);
    }
    const int64_t n = nextSvgId();
    SvgXmlWriter copy;
    copy.startElement(element, "b", n);
    copy.referenceAttribute("xlink:href", "b", id);
    copy.content(text_);
    return writer.define(copy, n);
}

std::string BrightenedStops::stopsText(const DrawSVGImpl& writer) const
{
    SvgXmlWriter w;
    if (veil_) {
        std::vector<int> profile;
        for (const SvgStop& stop : stops_) {
            profile.push_back(static_cast<int>(stop.position));
            profile.push_back(static_cast<int>(stop.colour));
        }
        writeLightingStops(w, static_cast<int>(profile.size()), profile.data(), writer.brightened(0),
                           writer.brightened(0xFFFFFF));
        return w.text();
    }
    // The pixels brighten the gradient's colour at each pixel, rounding
    // down at each factor: under more than one factor, the colours between
    // two stops are brightened at steps along the part of the way the
    // gradient shows (positions 0 to 256), so that the copy follows what
    // that rounding takes away (within a level or two where the steps'
    // straight lines cut its corners). Stops far beyond that part add no
    // more steps than stops within it.
    //
    // A stop that is another brush's code (or a step near it that keeps its
    // full transparency) is written clear in the code's own hue, as its
    // neighbours blend from its numbers: brightened, that hue is brightened
    // as a plain colour's, as the pixels brighten the blends.
    const auto lit = [&writer](uint32_t colour) {
        if (colour <= kTransparent)
            return writer.brightened(colour);
        return kTransparent | (writer.brightened(colour & 0xFFFFFF) & 0xFFFFFF);
    };
    const bool between = writer.brightening() > 1;
    std::vector<SvgStop> stops;
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        const SvgStop& a = stops_[i];
        stops.push_back({a.position, lit(a.colour)});
        if (!between || i + 1 == stops_.size() || a.colour == kTransparent || stops_[i + 1].colour == kTransparent)
            continue;
        const SvgStop& b = stops_[i + 1];
        const double from = std::max(a.position, 0.0), to = std::min(b.position, 256.0);
        if (!(to > from))
            continue;
        const int steps = static_cast<int>(std::ceil((to - from) / kBrightenedStep));
        for (int step = 0; step <= steps; ++step) {
            const double at = from + (to - from) * step / steps;
            if (!(at > a.position && at < b.position))
                continue;  // a stop of its own
            const double f = (at - a.position) / (b.position - a.position);
            uint32_t colour = 0;
            for (const int shift : {0, 8, 16, 24}) {
                const double c0 = a.colour >> shift & 0xFF, c1 = b.colour >> shift & 0xFF;
                colour |= static_cast<uint32_t>(std::lround(c0 + (c1 - c0) * f)) << shift;
            }
            stops.push_back({at, lit(colour)});
        }
    }
    writeColorStops(w, stops);
    return w.text();
}

std::string invertedMatrix(const double c[6])
{
    const double a = c[0] / 4096, b = c[1] / 4096, cc = c[2] / 4096;
    const double d = c[3] / 4096, e = c[4] / 4096, f = c[5] / 4096;
    const double det = a * e - b * d;
    if (det == 0 || !std::isfinite(det))
        return {};
    const double values[6] = {e / det, -d / det, -b / det, a / det, (b * f - e * cc) / det, (d * cc - a * f) / det};
    std::string text = "matrix(";
    char buffer[kSvgNumberBufferSize];
    for (int i = 0; i < 6; ++i) {
        if (i)
            text += ',';
        text.append(buffer, static_cast<std::size_t>(formatSvgGeneral(buffer, values[i], 4)));
    }
    return text + ")";
}

std::unique_ptr<SVGBrush> makeBrightnessBrush(uint32_t base, double factor)
{
    return std::make_unique<SVGBrightnessAdjustmentBrush>(base, factor);
}

std::unique_ptr<SVGBrush> makeDashLineBrush(uint32_t colour, int dash)
{
    return std::make_unique<SVGDashLineBrush>(colour, dash);
}

std::unique_ptr<SVGBrush> makeMetalTextureBrush(uint32_t colour)
{
    return std::make_unique<SVGMetalTextureBrush>(colour);
}

std::unique_ptr<SVGBrush> makeTransformedBrush(uint32_t base, const double c[6])
{
    return std::make_unique<SVGTransformedBrush>(base, c);
}

std::unique_ptr<SVGBrush> makeGradientBrush(DrawSVGImpl& writer, double x1, double y1, double x2, double y2, int count,
                                            const int stops[], bool periodic)
{
    auto brush = std::make_unique<DefinedBrush>(kLinear, kGradientTransform);
    if (letsThrough(count, stops))
        brush->setTranslucent();
    if (count != 0 && stops) {
        SvgXmlWriter w;
        linearGradientElement(w, brush->getId(), x1, y1, x2, y2, periodic);
        writeColorStops(w, count, stops);
        writer.addDefinition(w);
        brush->stops().keepColours(count, stops);
    }
    return brush;
}

std::unique_ptr<SVGBrush> makeRadialGradientBrush(DrawSVGImpl& writer, int cx, int cy, int rx, int ry, int count,
                                                  const int stops[], bool periodic)
{
    auto brush = std::make_unique<DefinedBrush>(kRadial, kGradientTransform);
    if (letsThrough(count, stops))
        brush->setTranslucent();
    if (count != 0 && stops && rx > 0 && ry > 0) {
        brush->setOwnTransform(radialSqueeze(rx, ry));
        SvgXmlWriter w;
        radialGradientElement(w, brush->getId(), cx, cy, rx, ry, periodic);
        writeColorStops(w, count, stops);
        writer.addDefinition(w);
        brush->stops().keepColours(count, stops);
    }
    return brush;
}

std::unique_ptr<SVGBrush> makeRelativeGradientBrush(const DrawSVGImpl& writer, int count, const int stops[],
                                                    double angle, double scale, double offset)
{
    return std::make_unique<SurfaceShadingBrush>(writer, false, stops ? count : 0, stops, kTransparent, angle, scale,
                                                 offset);
}

std::unique_ptr<SVGBrush> makeLightingBrush(DrawSVGImpl& writer, int count, const int profile[], uint32_t base,
                                            double x1, double y1, double x2, double y2, bool periodic)
{
    auto brush = std::make_unique<VeilBrush>(kLinear, base);
    if (count > 0 && profile) {
        SvgXmlWriter w;
        linearGradientElement(w, brush->getId(), x1, y1, x2, y2, periodic);
        writeLightingStops(w, count, profile);
        writer.addDefinition(w);
        brush->stops().keepProfile(count, profile);
    }
    return brush;
}

std::unique_ptr<SVGBrush> makeRadialLightingBrush(DrawSVGImpl& writer, int count, const int profile[], uint32_t base,
                                                  int cx, int cy, int rx, int ry)
{
    auto brush = std::make_unique<VeilBrush>(kRadial, base);
    if (count > 0 && profile && rx > 0 && ry > 0) {
        brush->setOwnTransform(radialSqueeze(rx, ry));
        SvgXmlWriter w;
        radialGradientElement(w, brush->getId(), cx, cy, rx, ry, false);
        writeLightingStops(w, count, profile);
        writer.addDefinition(w);
        brush->stops().keepProfile(count, profile);
    }
    return brush;
}

std::unique_ptr<SVGBrush> makeRelativeLightingBrush(const DrawSVGImpl& writer, int count, const int profile[],
                                                    uint32_t base, double angle, double scale, double offset)
{
    return std::make_unique<SurfaceShadingBrush>(writer, true, profile ? count : 0, profile, base, angle, scale,
                                                 offset);
}

std::unique_ptr<SVGBrush> makeZoneBrush(SplitLine* boundary, uint32_t a, uint32_t b)
{
    return std::make_unique<SVGXYZoneBrush>(boundary, a, b);
}

}  // namespace pv
