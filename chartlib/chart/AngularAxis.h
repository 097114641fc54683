#pragma once
// The public face of a polar chart's angular axis: maps values to screen
// angles around the plot centre, holds the angular labels (which are also
// the spokes of the chart's grid) and the angular zones, and draws them
// when its chart asks. Made and owned by the polar chart.
//
// Screen angles are degrees, 0 up (12 o'clock), growing clockwise.
//
// Label texts may carry markers: "^" is the value formatted by the label
// style's text; "-" starts a minor label (no text), "~" a label that is no
// spoke, "~~" one that is neither drawn nor a spoke (its text still serves
// links); a backslash keeps a leading "-" or "~".

#include <cstdint>
#include <string>
#include <vector>

namespace pv {

class TextBox;

class AngularAxis {
public:
    virtual ~AngularAxis() = default;
    // Deletes the axis.
    virtual void destroy() = 0;

    // Font, size, colour and angle of every label; returns the label style.
    virtual TextBox* setLabelStyle(const char* font = "bold", double fontSize = 8, uint32_t fontColor = 0xFFFF0002u,
                                   double fontAngle = 0) = 0;
    // Pixels between the plot circle and the labels.
    virtual void setLabelGap(int d) = 0;
    // The angle of the scale's lower limit, and the direction of growth.
    virtual void setStartAngle(double angle) = 0;
    virtual void setCounterClockwise(bool flag) = 0;

    // Label i at value i, the scale 0 to the label count; an empty array
    // changes nothing. setLabels2 formats the numbers by formatString (empty:
    // "{value}"); kNoValue gives an empty label.
    virtual TextBox* setLabels2(const double* labels, int count, const char* formatString = "") = 0;
    virtual TextBox* setLabels(const char* const* labels, int count) = 0;
    // The scale from lowerLimit to upperLimit (one full turn). A major step
    // of 0 or kNoValue keeps the labels; otherwise major labels "^" and minor
    // labels "-" are made, the upper limit getting none.
    virtual void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                                double minorTickInc = 0) = 0;
    // The scale with the labels spread evenly from lowerLimit.
    virtual void setLinearScale2(double lowerLimit, double upperLimit, const char* const* labels, int count) = 0;
    // Stores the text (null as empty) at the value, replacing one there.
    virtual void addLabel(double pos, const char* label) = 0;

    // Zones: a sector between two values, from the centre (or startRadius)
    // to the rim (or endRadius) in radial-axis values; an edge colour of -1
    // is the fill colour.
    virtual void addZone2(double startValue, double endValue, uint32_t fillColor, uint32_t edgeColor = 0xFFFFFFFFu) = 0;
    virtual void addZone(double startValue, double endValue, double startRadius, double endRadius,
                         uint32_t fillColor, uint32_t edgeColor) = 0;

    // Image maps, owned by the axis until the next call of either; null for
    // the url "{disable}". getAxisImageMap divides the rim into segments;
    // getHTMLImageMap gives one area per label the last drawing painted.
    virtual const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat = "",
                                        const char* extraAttr = "", int offsetX = 0, int offsetY = 0) = 0;
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                        int offsetX = 0, int offsetY = 0) = 0;

    // Screen angle of a value, rounded half up, and exact in [0, 360).
    virtual int getAngle(double value) = 0;
    virtual double getExactAngle(double value) = 0;
    // The raw text stored at exactly that value, or null.
    virtual const char* getLabelAt(double value) = 0;
    // The label values in ascending order without those that show no text
    // or are no spoke ("~~", empty), minor ("-") ones only with includeDash
    // and "~" ones only with includeTilde. Owned by the axis until the next
    // call.
    virtual const std::vector<double>& getFilteredLabelValues(bool includeDash, bool includeTilde) = 0;
    virtual const std::vector<double>& getAllLabelValues() = 0;
    // The text the label at value shows in links (markers resolved), or
    // null when it has none; owned by the axis until the next call.
    virtual const char* getLabelText(double value) = 0;
    // The counter-clockwise flag, inverted when the scale runs backwards.
    virtual bool isCounterClockwise() = 0;

    // Drawing, called by the polar chart.
    virtual void drawAngularLabels(int cx, int cy, int radius) = 0;
    virtual void drawAngularZones(int cx, int cy, int radius, bool polygonGrid) = 0;
};

}  // namespace pv
