// The colour scales: a colour axis's bar (zColor) and a surface chart's
// colouring (transformedZColor), each a linear gradient of the scale's
// colours laid out when the document is written. A colour of the scale
// that is itself a brush (a gradient, a pattern ...) has no place in a
// gradient: the pixels resolve it further where the scale gives it, so
// the gradient leaves its band clear and the brush paints the band through
// a mask of it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chartlib/draw/brush/DynamicGradient.h"
#include "chartlib/draw/brush/TransformableGradient.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/svg/DrawSVGImpl.h"
#include "chartlib/svg/SVGBrush.h"
#include "chartlib/svg/SvgId.h"
#include "chartlib/svg/SvgStops.h"
#include "chartlib/svg/SvgXmlWriter.h"

namespace pv {

namespace {

// The scratch code a colour scale registers its mapping under.
constexpr uint32_t kMappingCode = 0xFFFEFFF0u;
// A band's stops: white where its brush paints, clear elsewhere.
constexpr uint32_t kBandColour = 0x00FFFFFFu;
// The key of the band where the gradient itself paints (a plain colour,
// never a brush's code): a silhouette of the scale cuts the gradient's
// white to it.
constexpr uint32_t kGradientBand = 0;

// A scale of one level spans one unit either side of it, so its gradient
// has a length to lay its stops along.
void widenEmptyRange(double& first, double& last)
{
    if (first == last) {
        first -= 1;
        last += 1;
    }
}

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

// Between two levels of a continuous scale whose colours differ, one of them
// a code that is no colour (a brush ...): the pixels hold the code up to
// where the scale's colour turns, half-way to the next colour of its list,
// and blend no further into it. The step is found on the scale itself
// (colourOf, by value) and added at its positions.
void addCodeStep(std::vector<SvgStop>& stops, double from, double to, const std::function<uint32_t(double)>& colourOf,
                 const std::function<double(double)>& position)
{
    const uint32_t first = colourOf(from), last = colourOf(to);
    if (first == last || !(isSpecialColorCode(first) || isSpecialColorCode(last)))
        return;
    // Where the first colour ends when it is the code, else where the last
    // begins: below, the values before the step; above, those after it.
    const bool holdsFirst = isSpecialColorCode(first);
    double below = from, above = to;
    for (int i = 0; i < 64; ++i) {
        const double middle = below + (above - below) / 2;
        if (!(middle > below && middle < above))
            break;
        if (holdsFirst ? colourOf(middle) == first : colourOf(middle) != last)
            below = middle;
        else
            above = middle;
    }
    stops.push_back({position(below), colourOf(below)});
    stops.push_back({position(above), colourOf(above)});
}

// A colour scale's gradient and the bands of the brushes among its colours.
class ColourScaleBrush : public SVGBrush {
public:
    // Its gradient's stops are brightened; a brush in a band takes the
    // brightness on or misses it.
    bool takesBrightness() const override { return true; }
    bool getDefinition(DrawSVGImpl& writer, std::string& text) override
    {
        std::vector<SvgStop> all;
        if (!scaleStops(writer, all))
            return false;
        own_.reset();
        gradientElement(own_, getId());
        writeColorStops(own_, plainStops(all));
        for (const auto& [code, id] : bands_) {
            own_.closeAll();
            gradientElement(own_, id);
            writeColorStops(own_, bandStops(all, code));
        }
        text = own_.text();
        return true;
    }

protected:
    // The scale's stops (positions 0-256), colours as the surface resolves
    // them; false when the scale has none.
    virtual bool stops(std::vector<SvgStop>& out) = 0;
    // Starts the gradient element of the scale's layout with that id.
    virtual void gradientElement(SvgXmlWriter& w, int64_t id) = 0;

    // Paints the gradient (through transform, the definition gradientId())
    // and then each brush of the scale in its band: the band's mask seen
    // through bandTransform, the brush through transform, as the pixels
    // resolve it where they lie.
    void paintScale(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform,
                    const char* bandTransform, const std::function<void(SvgXmlWriter&)>& gradient)
    {
        std::vector<SvgStop> all;
        gradientId_ = getId();
        if (!scaleStops(writer, all)) {
            gradient(out);
            return;
        }
        if (writer.brightening() != 0) {
            brightened_.keepColours(plainStops(all));
            gradientId_ = brightened_.paintedId(writer, getId(), kLinear);
        }
        std::vector<uint32_t> codes;
        bool letsThrough = false;
        for (const SvgStop& stop : all) {
            if (isDynamicCode(stop.colour)) {
                if (std::find(codes.begin(), codes.end(), stop.colour) == codes.end())
                    codes.push_back(stop.colour);
                letsThrough = true;
            } else if (stop.colour >> 24 != 0) {
                letsThrough = true;
            }
        }
        if (letsThrough)
            writer.noteTranslucentPaint();
        if (writer.paintingMask() && !codes.empty()) {
            out.startElement("g");
            out.urlAttribute("mask", "b", bandMask(writer, kGradientBand, bandTransform));
            gradient(out);
            out.endElement();
        } else {
            gradient(out);
        }
        for (const uint32_t code : codes) {
            // A band left out takes its mask with it.
            const std::size_t definitions = writer.definitionMark();
            if (!writer.paintPart(out, geometry, code, transform, "mask", "b", bandMask(writer, code, bandTransform)))
                writer.dropDefinitions(definitions);
        }
    }

    // The definition the gradient paints with now: the scale's own, or its
    // copy under the writer's brightness.
    int64_t gradientId() const { return gradientId_; }

private:
    // The gradient's own stops: a brush's band clear.
    static std::vector<SvgStop> plainStops(std::vector<SvgStop> stops)
    {
        for (SvgStop& stop : stops)
            if (isDynamicCode(stop.colour))
                stop.colour = kTransparent;
        return stops;
    }
    bool scaleStops(DrawSVGImpl& writer, std::vector<SvgStop>& out)
    {
        if (!stops(out))
            return false;
        for (SvgStop& stop : out)
            stop.colour = writer.argb(stop.colour);
        return true;
    }
    // A mask of the band of code over the canvas, laid out through transform.
    int64_t bandMask(DrawSVGImpl& writer, uint32_t code, const char* transform)
    {
        auto band = bands_.find(code);
        if (band == bands_.end())
            band = bands_.emplace(code, nextSvgId()).first;
        return writer.canvasMask(transformedCopy(writer, band->second, transform, kLinear, kGradientTransform));
    }
    static std::vector<SvgStop> bandStops(const std::vector<SvgStop>& all, uint32_t code)
    {
        std::vector<SvgStop> band = all;
        for (SvgStop& stop : band) {
            if (code == kGradientBand)
                stop.colour = isDynamicCode(stop.colour) ? kTransparent : (stop.colour & 0xFF000000u) | kBandColour;
            else
                stop.colour = stop.colour == code ? kBandColour : kTransparent;
        }
        return band;
    }

    SvgXmlWriter own_;
    // The gradient of each brush's band, by the brush's code.
    std::map<uint32_t, int64_t> bands_;
    BrightenedStops brightened_;
    int64_t gradientId_ = -1;
};

class SVGZColor : public ColourScaleBrush {
public:
    explicit SVGZColor(DynamicGradient* scale) : scale_(scale) {}
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        paintScale(writer, out, geometry, transform, transform, [&](SvgXmlWriter& to) {
            paintReference(writer, to, geometry, gradientId(), transform, kLinear, kGradientTransform);
        });
    }

protected:
    bool stops(std::vector<SvgStop>& out) override
    {
        if (!layOut())
            return false;
        const double e = 254 / (last_ - first_);
        const double s = e > 0 ? 1 : e < 0 ? -1 : 0;
        out = {{0, scale_->colorOf(scale_->valueAt(first_ - s))}};
        const bool continuous = scale_->isContinuous();
        const auto colourOf = [this](double value) { return scale_->colorOf(value); };
        const auto position = [this, e](double value) { return 1 + (scale_->coordinateOf(value) - first_) * e; };
        for (int i = 0; i < levels_.count; ++i) {
            if (continuous && i > 0)
                addCodeStep(out, levels_.values[i - 1], levels_.values[i], colourOf, position);
            addLevelStops(out, (scale_->coordinateOf(levels_.values[i]) - first_) * e,
                          scale_->colorOf(levels_.values[i]), continuous, i == levels_.count - 1);
        }
        out.push_back({256, scale_->colorOf(scale_->valueAt(last_ + s))});
        return true;
    }
    void gradientElement(SvgXmlWriter& w, int64_t id) override
    {
        const double e = 254 / (last_ - first_);
        const double o = scale_->axisStart(), u = 1 / e;
        if (scale_->isHorizontal())
            linearGradientElement(w, id, o + first_ - u, 0, o + last_ + u, 0, false);
        else
            linearGradientElement(w, id, 0, o - first_ + u, 0, o - last_ - u, false);
    }

private:
    // The levels and the coordinates of the first and the last.
    bool layOut()
    {
        if (!scale_)
            return false;
        scale_->levels(levels_);
        if (levels_.count <= 0 || !levels_.values)
            return false;
        first_ = scale_->coordinateOf(levels_.values[0]);
        last_ = scale_->coordinateOf(levels_.values[levels_.count - 1]);
        widenEmptyRange(first_, last_);
        return true;
    }

    DynamicGradient* scale_;
    LevelList levels_;
    double first_ = 0, last_ = 1;
};

class SVGTransformedZColor : public ColourScaleBrush {
public:
    SVGTransformedZColor(uint32_t code, TransformableGradient* scale) : scale_(scale), code_(code) {}
    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        if (throughMapping_) {
            // The mapping paints this code: the gradient seen through it.
            paintReference(writer, out, geometry, gradientId(), transform, kLinear, kGradientTransform);
            return;
        }
        double a, b, c, brightness, first, last;
        LevelList levels;
        if (scale_ && scale_->mapping(a, b, c, brightness) && range(levels, first, last)) {
            // The plane is over pixel coordinates; a pixel's centre lies half
            // a unit further on in the document.
            const double k = 1040384 / (last - first);
            const double centred = c - (a + b) / 2;
            const double coefficients[6] = {k * a, k * b, 4096 - first * k + centred * k, -b, a, 0};
            writer.transformedColor(kMappingCode, code_, coefficients[0], coefficients[1], coefficients[2],
                                    coefficients[3], coefficients[4], coefficients[5]);
            mapping_ = writer.findBrush(kMappingCode);
            matrix_ = invertedMatrix(coefficients);
        }
        if (!mapping_) {
            paintScale(writer, out, geometry, transform, transform, [&](SvgXmlWriter& to) {
                paintReference(writer, to, geometry, gradientId(), transform, kLinear, kGradientTransform);
            });
            return;
        }
        // The bands are laid out as the gradient is, through the mapping.
        std::string mapped = matrix_;
        if (transform && *transform)
            mapped.append(" ").append(transform);
        paintScale(writer, out, geometry, transform, mapped.c_str(), [&](SvgXmlWriter& to) {
            throughMapping_ = true;
            mapping_->paintServer(writer, to, geometry, transform);
            throughMapping_ = false;
        });
    }

protected:
    bool stops(std::vector<SvgStop>& out) override
    {
        double first, last;
        LevelList levels;
        if (!range(levels, first, last))
            return false;
        const double e = 254 / (last - first);
        out = {{0, scale_->colorOf(first - std::fabs(first) * 0.01)}};
        const bool continuous = scale_->isContinuous();
        const auto colourOf = [this](double value) { return scale_->colorOf(value); };
        const auto position = [first, e](double value) { return 1 + (value - first) * e; };
        for (int i = 0; i < levels.count; ++i) {
            if (continuous && i > 0)
                addCodeStep(out, levels.values[i - 1], levels.values[i], colourOf, position);
            addLevelStops(out, (levels.values[i] - first) * e, scale_->colorOf(levels.values[i]), continuous,
                          i == levels.count - 1);
        }
        out.push_back({256, scale_->colorOf(last + std::fabs(last) * 0.01)});
        return true;
    }
    // The scale laid out along x in position units.
    void gradientElement(SvgXmlWriter& w, int64_t id) override { linearGradientElement(w, id, 0, 0, 256, 0, false); }

private:
    // The scale's levels, and the first and the last of them.
    bool range(LevelList& levels, double& first, double& last)
    {
        if (!scale_)
            return false;
        scale_->levels(levels);
        if (levels.count <= 0 || !levels.values)
            return false;
        first = levels.values[0];
        last = levels.values[levels.count - 1];
        widenEmptyRange(first, last);
        return true;
    }

    TransformableGradient* scale_;
    uint32_t code_;
    SVGBrush* mapping_ = nullptr;
    std::string matrix_;
    bool throughMapping_ = false;
};

}  // namespace

std::unique_ptr<SVGBrush> makeZColorBrush(DynamicGradient* scale) { return std::make_unique<SVGZColor>(scale); }

std::unique_ptr<SVGBrush> makeTransformedZColorBrush(uint32_t code, TransformableGradient* scale)
{
    return std::make_unique<SVGTransformedZColor>(code, scale);
}

}  // namespace pv
