#pragma once
// AngularAxisImpl: the angular axis of a polar chart: the scale of one full
// turn, the labels by value, the label style, the zones, and the buffers of
// the texts it hands out. Its chart gives it the radial axis, the plot
// centre and radius, and the chart-wide template fields.
//
// Use by the chart, once per drawing: 1. drawAngularZones with the grid,
// 2. drawAngularLabels after the grid lines; getHTMLImageMap afterwards maps
// the labels the last drawing painted.

#include "chartlib/chart/AngularAxis.h"
#include "chartlib/chart/AngularAxisHost.h"
#include "chartlib/chart/AxisLabelMap.h"
#include "chartlib/chart/DrawnLabel.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/text/TextBoxImpl2.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pv {

class DrawArea;
class FormatSettings;
class TemplateExpander;

class AngularAxisImpl final : public AngularAxis {
public:
    struct Zone {
        double startValue, endValue;
        double startRadius, endRadius;  // kNoValue: from the centre, to the rim
        uint32_t fillColor, edgeColor;
    };

    AngularAxisImpl(AngularAxisHost* chart, DrawArea* drawArea, FormatSettings* formatSettings);
    AngularAxisImpl(const AngularAxisImpl&) = delete;
    AngularAxisImpl& operator=(const AngularAxisImpl&) = delete;
    void destroy() override { delete this; }

    TextBox* setLabelStyle(const char* font = "bold", double fontSize = 8, uint32_t fontColor = 0xFFFF0002u,
                           double fontAngle = 0) override;
    void setLabelGap(int d) override { labelGap_ = d; }
    void setStartAngle(double angle) override { startAngle_ = angle; }
    void setCounterClockwise(bool flag) override { counterClockwise_ = flag; }
    TextBox* setLabels2(const double* labels, int count, const char* formatString = "") override;
    TextBox* setLabels(const char* const* labels, int count) override;
    void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                        double minorTickInc = 0) override;
    void setLinearScale2(double lowerLimit, double upperLimit, const char* const* labels, int count) override;
    void addLabel(double pos, const char* label) override;
    void addZone2(double startValue, double endValue, uint32_t fillColor, uint32_t edgeColor = 0xFFFFFFFFu) override;
    void addZone(double startValue, double endValue, double startRadius, double endRadius, uint32_t fillColor,
                 uint32_t edgeColor) override;
    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat = "",
                                const char* extraAttr = "", int offsetX = 0, int offsetY = 0) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                int offsetX = 0, int offsetY = 0) override;
    int getAngle(double value) override;
    double getExactAngle(double value) override;
    const char* getLabelAt(double value) override;
    const std::vector<double>& getFilteredLabelValues(bool includeDash, bool includeTilde) override;
    const std::vector<double>& getAllLabelValues() override { return getFilteredLabelValues(true, true); }
    const char* getLabelText(double value) override;
    bool isCounterClockwise() override { return maxValue_ < minValue_ ? !counterClockwise_ : counterClockwise_; }
    void drawAngularLabels(int cx, int cy, int radius) override;
    void drawAngularZones(int cx, int cy, int radius, bool polygonGrid) override;

    // The label style's text as one drawing or image map reads it, once,
    // and the budget its "^" labels share there: a long style text over
    // many labels would otherwise make labels times style text, where one
    // label (getLabelText) needs no bound.
    struct LabelStyleTemplate {
        std::string text;
        std::size_t budget = AxisLabelMap::kLabelTextBudget;
    };

    // The text a label shows (markers resolved; forLink also shows "~~"
    // labels), none when it shows nothing. With a style template, a "^"
    // label past its budget shows the plain number.
    std::optional<std::string> formatLabelText(const char* text, double value, bool forLink,
                                               LabelStyleTemplate* style = nullptr);
    // The label an image-map area at value names: the text its label was
    // drawn with, else its text under the map's style template; null: none.
    const char* mapLabelText(double value, LabelStyleTemplate& style);
    // The value of a screen angle: the inverse of getExactAngle.
    double valueAtAngle(double angle) const;
    // A value outside the scale brought into it, a whole number of turns away.
    double wrapValue(double value) const;
    double minValue() const { return minValue_; }
    double maxValue() const { return maxValue_; }
    const std::vector<Zone>& zones() const { return zones_; }

private:
    // The template with every "{value}" field filled with value (in its
    // format); other fields stay as the expander leaves them.
    std::string formatLabelValue(const std::string& tmpl, double value);
    void drawPolygonZone(const Zone& zone, int cx, int cy, double inner, double outer);
    // A zone at least as long as the scale goes once round.
    bool coversWholeTurn(const Zone& zone) const
    {
        const double span = std::fabs(maxValue_ - minValue_);
        return span > 0 && std::fabs(zone.endValue - zone.startValue) >= span;
    }
    // The link and attribute texts of an image-map area for a value.
    std::pair<std::string, std::string> expandLinks(const std::string& link, const std::string& extra, double value,
                                                    LabelStyleTemplate& style);
    bool linkTemplate(const char* url, const char* queryFormat, std::string& link);
    const char* mapText();

    AngularAxisHost* chart_;
    DrawArea* drawArea_;
    FormatSettings* formatSettings_;
    double minValue_ = 0;
    double maxValue_ = 360;
    double startAngle_ = 0;
    bool counterClockwise_ = false;
    std::map<double, std::string> labels_;
    // The labels the last drawing painted, by value.
    std::map<double, DrawnLabel> labelBoxes_;
    int labelGap_ = 10;
    TextBoxImpl2 labelStyle_;
    std::vector<Zone> zones_;
    std::vector<double> valueBuffer_;
    ::qtz::ostrstream imageMapText_;
    std::string labelText_;
};

// The angular axis of a polar chart (scale 0 to 360, start angle 0,
// clockwise, no labels); owned by the caller, deleted by destroy().
AngularAxis* createAngularAxis(AngularAxisHost* chart, DrawArea* drawArea, FormatSettings* formatSettings);

// Here, so that the polar chart's mapping of every point inlines it.
inline double AngularAxisImpl::getExactAngle(double value)
{
    // A scale of no span (or of no finite span) puts every value at the
    // start angle.
    double b = (value - minValue_) / (maxValue_ - minValue_) * 360;
    if (!std::isfinite(b)) b = 0;
    const double a = counterClockwise_ ? startAngle_ - b : startAngle_ + b;
    // Most angles are in range already; the remainder is the slow part.
    if (a >= 0 && a < 360) return a;
    const double angle = std::fmod(a, 360.0);
    if (!std::isfinite(angle)) return 0;
    return angle < 0 ? angle + 360 : angle;
}

}  // namespace pv
