// Image maps of the angular axis: one area per label the last drawing
// painted, or the rim divided into equal ring segments.

#include "chartlib/chart/AngularAxisImpl.h"

#include "chartlib/chart/ChartPi.h"
#include "chartlib/imagemap/HotSpotOutline.h"
#include "chartlib/imagemap/ImageMapArea.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"
#include "chartlib/text/TemplateSubstitution.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

namespace pv {

namespace {

constexpr const char* kAngularDefaultQuery = "value={value}&label={label}";
// Rings wider than this cover any image.
constexpr int kAngularMaxMapWidth = 65536;

// "value", "label", then the chart's extra fields at the value's item. The
// label is made once, however often an area's texts name it.
class AngularLinkResolver : public TemplateFieldResolver {
public:
    AngularLinkResolver(AngularAxisImpl& axis, AngularAxisHost* chart, double value,
                        AngularAxisImpl::LabelStyleTemplate& style)
        : axis_(axis), chart_(chart), value_(value), style_(style)
    {
    }
    bool resolveField(TemplateExpander& expander, const FormatSettings* settings, const char* name) override
    {
        const std::string_view field(name);
        if (field == "value") {
            expander.appendFormatted(settings, value_);
            return true;
        }
        if (field == "label") {
            // Kept as a copy: a chart field may ask the axis for another
            // label, which replaces the axis's buffer.
            if (!label_) {
                const char* text = axis_.mapLabelText(value_, style_);
                label_ = text ? text : "";
            }
            expander.appendEscaped(*label_);
            return true;
        }
        if (!chart_) return false;
        const double item = std::floor(value_ + 0.5);
        const int itemIndex = item >= INT_MIN && item <= INT_MAX ? static_cast<int>(item) : -1;
        return chart_->lookupAxisField(expander, settings, itemIndex, name);
    }

private:
    AngularAxisImpl& axis_;
    AngularAxisHost* chart_;
    double value_;
    AngularAxisImpl::LabelStyleTemplate& style_;
    std::optional<std::string> label_;
};

}  // namespace

bool AngularAxisImpl::linkTemplate(const char* url, const char* queryFormat, std::string& link)
{
    const std::string_view target = url ? url : "";
    if (target == "{disable}") return false;
    link = substituteQueryParam(target, substituteDefault(queryFormat ? queryFormat : "", kAngularDefaultQuery));
    return true;
}

std::pair<std::string, std::string> AngularAxisImpl::expandLinks(const std::string& link, const std::string& extra,
                                                                 double value, LabelStyleTemplate& style)
{
    AngularLinkResolver resolver(*this, chart_, value, style);
    return {expandTemplateFields(link, TemplateExpander::kEscapeURL, resolver, formatSettings_),
            expandTemplateFields(extra, TemplateExpander::kEscapeHTML, resolver, formatSettings_)};
}

const char* AngularAxisImpl::mapLabelText(double value, LabelStyleTemplate& style)
{
    // An area of a drawn label names the text it shows, made once.
    const auto drawn = labelBoxes_.find(value);
    if (drawn != labelBoxes_.end()) return drawn->second.box->getText();
    std::optional<std::string> text = formatLabelText(getLabelAt(value), value, true, &style);
    if (!text) return nullptr;
    labelText_ = std::move(*text);
    return labelText_.c_str();
}

const char* AngularAxisImpl::mapText()
{
    if (!imageMapText_.terminate() || !imageMapText_.data()) return "";
    return reinterpret_cast<const char*>(imageMapText_.data());
}

const char* AngularAxisImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                             int offsetX, int offsetY)
{
    std::string link;
    if (!linkTemplate(url, queryFormat, link)) return nullptr;
    const std::string extra = extraAttr ? extraAttr : "";
    LabelStyleTemplate style{labelStyle_.getText()};
    imageMapText_.reset();
    const std::vector<double> values = getAllLabelValues();
    for (double value : values) {
        const auto drawn = labelBoxes_.find(value);
        if (drawn == labelBoxes_.end()) continue;
        const std::vector<int>& outline = drawn->second.outline;
        const auto [href, attributes] = expandLinks(link, extra, value, style);
        writeAreaTag(imageMapText_, static_cast<int>(outline.size()), outline.data(), offsetX, offsetY, href,
                     attributes);
    }
    return mapText();
}

const char* AngularAxisImpl::getAxisImageMap(int noOfSegments, int mapWidth, const char* url,
                                             const char* queryFormat, const char* extraAttr, int offsetX,
                                             int offsetY)
{
    const int n = std::max(noOfSegments, 2);
    if (chart_) {
        offsetX = clampPixel(0.0 + offsetX + chart_->getCenterX());
        offsetY = clampPixel(0.0 + offsetY + chart_->getCenterY());
    }
    std::string link;
    if (!linkTemplate(url, queryFormat, link)) return nullptr;
    const std::string extra = extraAttr ? extraAttr : "";
    LabelStyleTemplate style{labelStyle_.getText()};
    const int width = std::clamp(mapWidth, -kAngularMaxMapWidth, kAngularMaxMapWidth);
    const double outer = (chart_ ? 0.0 + chart_->getRadius() : 0.0) + width / 2;
    const double inner = outer - width;
    const int step = 360 / n;
    const double span = std::fabs(maxValue_ - minValue_);
    const double nearWhole = span / (n * 10000.0);
    imageMapText_.reset();
    // Past 360 segments the whole-degree step is 0: every segment is empty
    // and the map has no area, however many segments are asked for.
    if (step == 0) return mapText();
    for (int i = 0; i < n; ++i) {
        const double a1 = (i * 360) / n + startAngle_;
        const double a2 = positiveFmod(a1 + step, 360.0);
        double value = valueAtAngle(a1 + step / 2.0);
        // A segment's middle next to a whole value (a label index) is it.
        const double below = std::floor(value), above = std::ceil(value);
        if (std::fabs(value - below) <= nearWhole) value = below;
        else if (std::fabs(value - above) <= nearWhole) value = above;
        int storage[kArcPolygonCapacity];
        const AreaOutline outline = arcPolygon(storage, outer, outer, inner, inner,
                                               positiveFmod(a1, 360.0) * kChartPi / 180, a2 * kChartPi / 180);
        const auto [href, attributes] = expandLinks(link, extra, value, style);
        writeAreaTag(imageMapText_, outline.count, outline.values, offsetX, offsetY, href, attributes);
    }
    return mapText();
}

}  // namespace pv
