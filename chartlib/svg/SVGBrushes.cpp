// The brush classes: combinations of other colours (brightness, dashes,
// metal, transforms, zones) and paint servers with a definition (gradients,
// lighting veils, colour scales). Patterns are SVGPatternBrush.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "chartlib/draw/brush/DynamicGradient.h"
#include "chartlib/draw/brush/TransformableGradient.h"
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

constexpr const char* kLinear = "linearGradient";
constexpr const char* kRadial = "radialGradient";
constexpr const char* kGradientTransform = "gradientTransform";
// The scratch code a colour scale registers its mapping under.
constexpr uint32_t kMappingCode = 0xFFFEFFF0u;

// A brush whose definition is fixed at creation; it paints by reference.
class DefinedBrush : public SVGBrush {
public:
    DefinedBrush(const char* element, const char* attribute) : element_(element), attribute_(attribute) {}
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        paintReference(writer, out, geometry, transform, element_, attribute_);
    }

private:
    const char* element_;
    const char* attribute_;
};

// A lighting veil over a base colour.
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
    SVGBrightnessAdjustmentBrush(uint32_t base, double factor) : base_(base)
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
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        if (overlay_ == kTransparent) {
            writer.paint(out, geometry, base_, transform, 0);
            return;
        }
        writer.paintLayered(out, geometry, base_, transform,
                            [&](SvgXmlWriter& veil) { writer.paint(veil, geometry, overlay_, transform, 0); });
    }

private:
    uint32_t base_;
    uint32_t overlay_ = kTransparent;
};

class SVGDashLineBrush : public SVGBrush {
public:
    SVGDashLineBrush(uint32_t colour, int dash) : colour_(colour), dash_(dash) {}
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

// The gradient line of a surface-wide shading as the raster brush lays it:
// position (x sin t / (scale W) + y cos t / (scale H)) + offset, repeating,
// at pixel centres. Start and end are the points of positions 0 and 1.
void surfaceGradientLine(DrawSVGImpl& writer, double t, double scale, double offset, double& x1, double& y1,
                         double& x2, double& y2)
{
    const double w = std::max(writer.getWidth(), 1), h = std::max(writer.getHeight(), 1);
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
// canvas when the document is written.
class SurfaceShadingBrush : public LateDefinitionBrush {
public:
    SurfaceShadingBrush(bool lighting, int count, const int values[], uint32_t base, double angle, double scale,
                        double offset)
        : lighting_(lighting), values_(values, values + std::max(count, 0)), base_(base), angle_(angle),
          scale_(scale), offset_(offset)
    {
    }
    bool getDefinition(DrawSVGImpl& writer, std::string& text) override
    {
        if (lighting_ && values_.empty())
            return false;
        double x1, y1, x2, y2;
        surfaceGradientLine(writer, angle_, scale_, offset_, x1, y1, x2, y2);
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
        auto shading = [&](SvgXmlWriter& to) { paintReference(writer, to, geometry, transform, kLinear, kGradientTransform); };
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
};

// The boundary is asked at the first paint: a chart makes its zone colours
// before the layout has placed the axis, so the split is known only when
// something is drawn with them. The raster brush owns the boundary and
// lives as long as the surface draws with its code.
class SVGXYZoneBrush : public LateDefinitionBrush {
public:
    SVGXYZoneBrush(SplitLine* boundary, uint32_t a, uint32_t b) : b_(b), a_(a), boundary_(boundary) {}
    bool getDefinition(DrawSVGImpl& writer, std::string& text) override
    {
        if (!known_)
            return false;
        const bool vertical = vertical_, keep = keep_;
        const double b = split_;
        const double W = writer.getWidth(), H = writer.getHeight();
        own_.reset();
        own_.startElement("clipPath", keep ? "ucp" : "lcp", getId());
        own_.startElement("rect");
        own_.boxAttributes(0, 0, vertical ? W : b, vertical ? b : H);
        own_.closeAll();
        own_.startElement("clipPath", keep ? "lcp" : "ucp", getId());
        own_.startElement("rect");
        own_.boxAttributes(vertical ? 0 : b, vertical ? b : 0, W, H);
        text = own_.text();
        return true;
    }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        askBoundary();
        // Each side is its own part: the pixels leave clear only the side
        // whose chain goes too deep.
        const bool upper = writer.paintPart(out, geometry, b_, transform, "clip-path", "ucp", getId());
        const bool lower = writer.paintPart(out, geometry, a_, transform, "clip-path", "lcp", getId());
        if (!upper && !lower)
            writer.leaveOutWhole();
    }

private:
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
};

// Stop position of a level of a colour scale (1 + offset x e), or, stepped,
// the pair that ends the band before it.
void addLevelStops(std::vector<SvgStop>& stops, double g, uint32_t colour, bool continuous, bool last)
{
    if (continuous) {
        stops.push_back({1 + g, colour});
        return;
    }
    const double at = g + (last ? 1 : 0.999);
    const uint32_t before = stops.empty() ? colour : stops.back().colour;
    stops.push_back({at, before});
    stops.push_back({at + 0.001, colour});
}

class SVGZColor : public LateDefinitionBrush {
public:
    explicit SVGZColor(DynamicGradient* scale) : scale_(scale) {}
    bool getDefinition(DrawSVGImpl&, std::string& text) override
    {
        LevelList levels;
        if (!scale_)
            return false;
        scale_->levels(levels);
        if (levels.count <= 0 || !levels.values)
            return false;
        double first = scale_->coordinateOf(levels.values[0]);
        double last = scale_->coordinateOf(levels.values[levels.count - 1]);
        if (first == last) {
            first -= 1;
            last += 1;
        }
        const double e = 254 / (last - first);
        const double s = e > 0 ? 1 : e < 0 ? -1 : 0;
        std::vector<SvgStop> stops{{0, scale_->colorOf(scale_->valueAt(first - s))}};
        const bool continuous = scale_->isContinuous();
        for (int i = 0; i < levels.count; ++i)
            addLevelStops(stops, (scale_->coordinateOf(levels.values[i]) - first) * e, scale_->colorOf(levels.values[i]),
                          continuous, i == levels.count - 1);
        stops.push_back({256, scale_->colorOf(scale_->valueAt(last + s))});
        const double o = scale_->axisStart(), u = 1 / e;
        own_.reset();
        if (scale_->isHorizontal())
            linearGradientElement(own_, getId(), o + first - u, 0, o + last + u, 0, false);
        else
            linearGradientElement(own_, getId(), 0, o - first + u, 0, o - last - u, false);
        writeColorStops(own_, stops);
        text = own_.text();
        return true;
    }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        paintReference(writer, out, geometry, transform, kLinear, kGradientTransform);
    }

private:
    DynamicGradient* scale_;
};

class SVGTransformedZColor : public LateDefinitionBrush {
public:
    SVGTransformedZColor(uint32_t code, TransformableGradient* scale) : scale_(scale), code_(code) {}
    bool getDefinition(DrawSVGImpl&, std::string& text) override
    {
        double first, last;
        if (!range(first, last))
            return false;
        const double e = 254 / (last - first);
        LevelList levels;
        scale_->levels(levels);
        std::vector<SvgStop> stops{{0, scale_->colorOf(first - std::fabs(first) * 0.01)}};
        const bool continuous = scale_->isContinuous();
        for (int i = 0; i < levels.count; ++i)
            addLevelStops(stops, (levels.values[i] - first) * e, scale_->colorOf(levels.values[i]), continuous,
                          i == levels.count - 1);
        stops.push_back({256, scale_->colorOf(last + std::fabs(last) * 0.01)});
        own_.reset();
        linearGradientElement(own_, getId(), 0, 0, 256, 0, false);
        writeColorStops(own_, stops);
        text = own_.text();
        return true;
    }
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        double a, b, c, brightness, first, last;
        if (scale_ && scale_->mapping(a, b, c, brightness) && range(first, last)) {
            const double k = 1040384 / (last - first);
            writer.transformedColor(kMappingCode, code_, k * a, k * b, 4096 - first * k + c * k, -b, a, 0);
            mapping_ = writer.findBrush(kMappingCode);
        }
        if (mapping_) {
            SVGBrush* mapping = mapping_;
            mapping_ = nullptr;  // the mapping paints this code: plain reference then
            mapping->paintServer(writer, out, geometry, transform);
            mapping_ = mapping;
            return;
        }
        paintReference(writer, out, geometry, transform, kLinear, kGradientTransform);
    }

private:
    bool range(double& first, double& last)
    {
        LevelList levels;
        if (!scale_)
            return false;
        scale_->levels(levels);
        if (levels.count <= 0 || !levels.values)
            return false;
        first = levels.values[0];
        last = levels.values[levels.count - 1];
        if (first == last) {
            first -= 1;
            last += 1;
        }
        return true;
    }

    TransformableGradient* scale_;
    uint32_t code_;
    SVGBrush* mapping_ = nullptr;
};

}  // namespace

SVGBrush::SVGBrush() : id_(nextSvgId()) {}

bool SVGBrush::getDefinition(DrawSVGImpl&, std::string&) { return false; }

void SVGBrush::paintReference(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform,
                              const char* element, const char* attribute)
{
    writer.paintWithServer(out, geometry, transformedCopy(writer, id_, transform, element, attribute));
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
    writer.addDefinition(copy);
    return n;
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
    if (count != 0 && stops) {
        SvgXmlWriter w;
        linearGradientElement(w, brush->getId(), x1, y1, x2, y2, periodic);
        writeColorStops(w, count, stops);
        writer.addDefinition(w);
    }
    return brush;
}

std::unique_ptr<SVGBrush> makeRadialGradientBrush(DrawSVGImpl& writer, int cx, int cy, int rx, int ry, int count,
                                                  const int stops[], bool periodic)
{
    auto brush = std::make_unique<DefinedBrush>(kRadial, kGradientTransform);
    if (count != 0 && stops && rx > 0 && ry > 0) {
        SvgXmlWriter w;
        radialGradientElement(w, brush->getId(), cx, cy, rx, ry, periodic);
        writeColorStops(w, count, stops);
        writer.addDefinition(w);
    }
    return brush;
}

std::unique_ptr<SVGBrush> makeRelativeGradientBrush(int count, const int stops[], double angle, double scale,
                                                    double offset)
{
    return std::make_unique<SurfaceShadingBrush>(false, stops ? count : 0, stops, kTransparent, angle, scale, offset);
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
    }
    return brush;
}

std::unique_ptr<SVGBrush> makeRadialLightingBrush(DrawSVGImpl& writer, int count, const int profile[], uint32_t base,
                                                  int cx, int cy, int rx, int ry)
{
    auto brush = std::make_unique<VeilBrush>(kRadial, base);
    if (count > 0 && profile && rx > 0 && ry > 0) {
        SvgXmlWriter w;
        radialGradientElement(w, brush->getId(), cx, cy, rx, ry, false);
        writeLightingStops(w, count, profile);
        writer.addDefinition(w);
    }
    return brush;
}

std::unique_ptr<SVGBrush> makeRelativeLightingBrush(int count, const int profile[], uint32_t base, double angle,
                                                    double scale, double offset)
{
    return std::make_unique<SurfaceShadingBrush>(true, profile ? count : 0, profile, base, angle, scale, offset);
}

std::unique_ptr<SVGBrush> makeZoneBrush(SplitLine* boundary, uint32_t a, uint32_t b)
{
    return std::make_unique<SVGXYZoneBrush>(boundary, a, b);
}

std::unique_ptr<SVGBrush> makeZColorBrush(DynamicGradient* scale) { return std::make_unique<SVGZColor>(scale); }

std::unique_ptr<SVGBrush> makeTransformedZColorBrush(uint32_t code, TransformableGradient* scale)
{
    return std::make_unique<SVGTransformedZColor>(code, scale);
}

}  // namespace pv
