#pragma once
// The public face of an axis: turns data values into pixel positions along
// one edge of a plot and back, and decides where ticks and labels go.
// Created by the charts (which own it, see createAxis); it measures and
// paints itself, and carries marks and zones.

#include "chartlib/chart/LabelEntry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pv {

class AxisProjection;
class BaseChartImpl;
class Mark;
class TextBox;
class VxMLTable;

// Colour arguments meaning "derived from another setting".
inline constexpr uint32_t kAxisDerivedColor = 0xFFFFFFFFu;

class Axis {
public:
    virtual ~Axis() = default;
    // Deletes the whole object.
    virtual void destroy() = 0;

    // Styles of the labels and the title, and the colours and widths of
    // the line and the ticks. Colour 0xFFFF0002 is the text colour.
    virtual TextBox* setLabelStyle(const std::string& font = "", double fontSize = 8, uint32_t fontColor = 0xFFFF0002u,
                                   double fontAngle = 0) = 0;
    virtual void setLabelGap(int d) = 0;
    // An empty font is "bold".
    virtual TextBox* setTitle(const std::string& text, const std::string& font = "", double fontSize = 8,
                              uint32_t fontColor = 0xFFFF0002u) = 0;
    virtual void setTitlePos(int alignment, int titleGap = 3) = 0;
    // titleColor derived: the label colour; tickColor derived: the axis colour.
    virtual void setColors(uint32_t axisColor, uint32_t labelColor = 0xFFFF0002u,
                           uint32_t titleColor = kAxisDerivedColor, uint32_t tickColor = kAxisDerivedColor) = 0;
    // A minor width or colour that is derived follows the major one.
    virtual void setTickWidth(int majorTickWidth, int minorTickWidth = -1) = 0;
    virtual void setTickColor(uint32_t majorTickColor, uint32_t minorTickColor = kAxisDerivedColor) = 0;
    virtual void setWidth(int width) = 0;

    // Tick and geometry settings (stored for the painter).
    virtual void setTickLength2(int majorTickLen, int minorTickLen) = 0;
    // The minor length becomes half the major one, rounded away from zero.
    virtual void setTickLength(int majorTickLen) = 0;
    virtual void setLength(int length) = 0;
    virtual void setAngle(double angle) = 0;
    virtual void setTopMargin(int margin) = 0;
    virtual void setMargin(int topMargin, int bottomMargin = 0) = 0;
    virtual void setIndent(bool indent) = 0;
    virtual void setTickOffset(double offset) = 0;
    virtual void setLabelOffset(double offset) = 0;
    // 2 bottom, 4 left, 6 right, 8 top, 5 angled (the default).
    virtual void setSide(int side) = 0;
    // The axis origin, set by the plot area's layout.
    virtual void setPosition(int x, int y, int z = 0) = 0;
    virtual void setOffset(int x, int y) = 0;
    // Pixel positions along the axis where other axes cross it (labels
    // there make way); 0x7FFFFFFF: none.
    virtual void setCrossingPositions(int first, int second) = 0;
    // Whether layers are bound to the axis: an axis with data is drawn.
    virtual void setHasData(bool flag) = 0;

    // Scale settings.
    virtual void setAutoScale(double topExtension = 0.1, double bottomExtension = 0.1, double zeroAffinity = 0.8) = 0;
    virtual void setRounding(bool roundMin, bool roundMax) = 0;
    virtual void setTickDensity(int majorTickSpacing, int minorTickSpacing = -1) = 0;
    virtual void setReverse(bool value = true) = 0;
    virtual void setMinTickInc(double value) = 0;
    virtual void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0) = 0;
    virtual void setLinearScale2(double lowerLimit, double upperLimit, const std::vector<std::string>& labels) = 0;
    virtual void setLogScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0) = 0;
    virtual void setLogScale2(double lowerLimit, double upperLimit, const std::vector<std::string>& labels) = 0;
    virtual void setLogScaleMode(bool flag) = 0;
    virtual void setDateScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0) = 0;
    virtual void setDateScale2(double lowerLimit, double upperLimit, const std::vector<std::string>& labels) = 0;
    // A null axis, or this axis itself, means no master.
    virtual void syncAxis(Axis* axis, double slope = 1, double intercept = 0) = 0;
    virtual void copyAxis(Axis* axis) = 0;
    // Label texts may start with markers: "-" minor tick, "~" no tick, a
    // second "~" no label, a backslash keeps a leading "-" or "~".
    virtual void addLabel(double pos, const std::string& label) = 0;
    virtual TextBox* setLabels(const std::vector<std::string>& labels) = 0;
    virtual TextBox* setLabels2(const std::vector<double>& labels, const std::string& formatString = "") = 0;
    virtual TextBox* setTextLabels(const std::vector<std::string>& labels) = 0;
    virtual void setLabelStep(int majorTickStep, int minorTickStep = 0, double majorTickOffset = 0,
                              int minorTickOffset = -2147483647) = 0;
    virtual void setLabelFormat(const std::string& formatString) = 0;
    virtual void setMultiFormat2(int filter, const std::string& format, int labelSpan = 1, bool promoteFirst = true) = 0;
    virtual void setMultiFormat(int filter1, const std::string& format1, int filter2, const std::string& format2,
                                int labelSpan = 1, bool promoteFirst = true) = 0;
    virtual void setFormatCondition(const std::string& condition, double operand = 0) = 0;
    virtual void setLinearScale3(const std::string& formatString = "") = 0;
    virtual void setLogScale3(const std::string& formatString = "") = 0;
    virtual void setDateScale3(const std::string& formatString = "") = 0;
    // The stored text at position i; none when there is no entry.
    virtual std::optional<std::string> getLabel(double i) = 0;
    virtual std::optional<std::string> getLabelText(const std::string& format, double value) = 0;
    virtual std::string formatLabelTemplate(const std::string& labelTemplate, double value) = 0;
    virtual std::optional<std::string> getFirstFormat() = 0;
    virtual void setAutoScaleDefaults(double topExtension, double bottomExtension, double zeroAffinity) = 0;
    virtual void setFixedScale(double lowerLimit, double upperLimit) = 0;

    // Coordinates: pixel distances along the axis from its start.
    virtual int getCoor(double value) = 0;
    virtual double getExactCoor(double value) = 0;
    virtual double getValueAtCoor(double position) = 0;
    virtual int getLength() const = 0;
    virtual double getMinValue() = 0;
    virtual double getMaxValue() = 0;
    virtual bool isInRange(double value) = 0;
    virtual bool isReversedRange() = 0;
    virtual bool isVertical() const = 0;
    virtual int getSide() const = 0;
    virtual bool isLogScale() = 0;
    virtual double valueToFraction(double value) = 0;
    virtual double fractionToValue(double fraction) = 0;
    virtual int getScaleState() const = 0;
    virtual int getScaleKind() const = 0;
    // 3 linear, 4 logarithmic, 5 date, 2 fixed index range.
    virtual int getScaleMode() = 0;
    virtual double getTickOffsetValue() = 0;
    virtual double getLabelOffsetValue() = 0;
    virtual int getIndent() const = 0;

    // Ticks and labels.
    // Positions of the ticks and labels inside the range, ascending.
    virtual std::vector<double> getTicks() = 0;
    // The entry stored at exactly that position, or null.
    virtual LabelEntry* getLabelEntry(double position) = 0;
    virtual LabelEntry* findLabel(double position) = 0;

    // Values of the label map, ascending; all false: only those in range
    // with a tick or a label.
    virtual std::vector<double> getLabelValues(bool all) = 0;
    // Pixel offsets along the axis of every tick at value + tick offset;
    // minor ticks only withMinor, and then with the top bit set.
    virtual std::vector<int> getGridTicks(bool withMinor) = 0;
    // The same ticks as values, with a parallel list of minor flags.
    virtual void getTickValues(std::vector<double>& values, std::vector<bool>& minor) = 0;
    // The value whose label gets one more tick on an indented axis.
    virtual double getExtraTickValue() = 0;
    // A table of the labels, drawn in their place; owned by the axis.
    virtual VxMLTable* makeLabelTable() = 0;
    virtual VxMLTable* getLabelTable() = 0;
    virtual VxMLTable* getLabelTable2() = 0;

    // Marks and zones. The axis owns its marks.
    virtual Mark* addMark(double value, uint32_t lineColor, const std::string& text = "", const std::string& font = "",
                          double fontSize = 8) = 0;
    virtual void addZone(double startValue, double endValue, uint32_t color) = 0;
    // Null outside the list.
    virtual Mark* getMark(int index) = 0;

    // Drawing and measuring.
    virtual BaseChartImpl* getChart() = 0;
    // True when the axis has data, marks, a title or labels.
    virtual bool isActive() = 0;
    virtual int getAxisWidth() = 0;
    // The room the axis needs outside the plot area on its side.
    virtual int getThickness() = 0;
    virtual void drawAxis() = 0;
    // Mark lines across the plot region (x, y its bottom left; width or
    // height across it; dx, dy the 3-D depth) for one pass: onTop true
    // after the layers. farSide: the right (top) axis in the on-top pass.
    virtual void drawVerticalAxisMarks(int x, int y, int width, int dx, int dy, bool onTop, bool farSide) = 0;
    virtual void drawHorizontalAxisMarks(int x, int y, int height, int dx, int dy, bool onTop, bool farSide) = 0;
    virtual void drawVerticalAxisZones(int x, int y, int width, int dx, int dy) = 0;
    virtual void drawHorizontalAxisZones(int x, int y, int height, int dx, int dy) = 0;
    // Polar charts: marks as circles (or polygons through the spoke angles).
    virtual void drawRadialMarks(int cx, int cy, int angleCount, const double* angles, bool onTop) = 0;
    virtual void drawRadialZones(int cx, int cy, int angleCount, const double* angles) = 0;
    // Surface charts: ticks, labels and marks through the chart's view,
    // pushed out by extraOffset pixels (the title is placed, not painted);
    // then the axis line and the title.
    virtual void drawAxis3D(const AxisProjection& view, int extraOffset) = 0;
    virtual void drawAxisLine3D(const AxisProjection& view) = 0;

    // Image maps, owned by the axis until the next call; null when the
    // query format is "{disable}".
    virtual const char* getAxisImageMap(int noOfSegments, int mapWidth, const std::string& url,
                                        const std::string& queryFormat = "", const std::string& extraAttr = "",
                                        int offsetX = 0, int offsetY = 0) = 0;
    virtual const char* getHTMLImageMap(const std::string& url, const std::string& queryFormat = "",
                                        const std::string& extraAttr = "", int offsetX = 0, int offsetY = 0) = 0;

    // Layout: scale from the data range (when the scale is automatic), then
    // complete synchronised and copied axes.
    virtual void autoScale(double minValue, double maxValue) = 0;
    virtual void autoScaleSynced() = 0;
};

}  // namespace pv
