#pragma once
// The axis: scale state, value mapping, automatic and explicit scaling,
// synchronisation with a master axis and the coordinate conversions. The
// labels and their formats are the embedded label map's; drawing, marks and
// zones the embedded painter's.
//
// Calling order during a chart's layout: 1. setSide, setLength, setMargin,
// 2. setAutoScaleDefaults, 3. autoScale(data min, data max), 4. autoScaleSynced
// on every axis, 5. coordinates.

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/AxisLabelMap.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/chart/ExactCoorMap.h"
#include "chartlib/chart/ScaleRecord.h"
#include "chartlib/chart/ValueMapping.h"
#include "chartlib/text/FormatSettings.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pv {

enum ScaleState {
    kScaleStateNone = 0,
    kScaleStatePending = 1,
    kScaleStateFixed = 2,
    kScaleStateLinear = 3,
    kScaleStateLog = 4,
    kScaleStateDate = 5,
    kScaleStateSynced = 6,
    kScaleStateCopied = 7,
};

class AxisImpl : public virtual Axis {
public:
    // An axis without a chart or a surface measures only (labels have no
    // size then) and formats with its own default settings.
    AxisImpl(BaseChartImpl* chart = nullptr, DrawArea* surface = nullptr, FormatSettings* settings = nullptr);
    ~AxisImpl() override;
    AxisImpl(const AxisImpl&) = delete;
    AxisImpl& operator=(const AxisImpl&) = delete;
    void destroy() override { delete this; }

    TextBox* setLabelStyle(const std::string& font = "", double fontSize = 8, uint32_t fontColor = 0xFFFF0002u,
                           double fontAngle = 0) override;
    void setLabelGap(int d) override { painter_.labelGap = d; }
    TextBox* setTitle(const std::string& text, const std::string& font = "", double fontSize = 8,
                      uint32_t fontColor = 0xFFFF0002u) override;
    void setTitlePos(int alignment, int titleGap = 3) override;
    void setColors(uint32_t axisColor, uint32_t labelColor = 0xFFFF0002u, uint32_t titleColor = kAxisDerivedColor,
                   uint32_t tickColor = kAxisDerivedColor) override;
    void setTickWidth(int majorTickWidth, int minorTickWidth = -1) override;
    void setTickColor(uint32_t majorTickColor, uint32_t minorTickColor = kAxisDerivedColor) override;
    void setWidth(int width) override { painter_.axisWidth = width; }
    void setPosition(int x, int y, int z = 0) override;
    void setOffset(int x, int y) override;
    void setCrossingPositions(int first, int second) override;
    void setHasData(bool flag) override { painter_.hasData = flag; }

    void setTickLength2(int majorTickLen, int minorTickLen) override;
    void setTickLength(int majorTickLen) override;
    // Held above INT_MIN, so that the painter can turn the length round.
    void setLength(int length) override { length_ = std::max(length, -INT_MAX); }
    void setAngle(double angle) override;
    void setTopMargin(int margin) override { topMargin_ = margin; }
    void setMargin(int topMargin, int bottomMargin = 0) override;
    void setIndent(bool indent) override { indent_ = indent ? 1 : 0; }
    void setTickOffset(double offset) override { tickOffset_ = offset; }
    void setLabelOffset(double offset) override { labelOffset_ = offset; }
    void setSide(int side) override { painter_.sideCode = side; }

    void setAutoScale(double topExtension = 0.1, double bottomExtension = 0.1, double zeroAffinity = 0.8) override;
    void setRounding(bool roundMin, bool roundMax) override;
    void setTickDensity(int majorTickSpacing, int minorTickSpacing = -1) override;
    void setReverse(bool value = true) override { reversed_ = value; }
    void setMinTickInc(double value) override { scale_.minTickInc = value; }
    void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0) override;
    void setLinearScale2(double lowerLimit, double upperLimit, const std::vector<std::string>& labels) override;
    void setLogScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0) override;
    void setLogScale2(double lowerLimit, double upperLimit, const std::vector<std::string>& labels) override;
    void setLogScaleMode(bool flag) override { scale_.scaleKind = flag ? kScaleLog : kScaleLinear; }
    void setDateScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0) override;
    void setDateScale2(double lowerLimit, double upperLimit, const std::vector<std::string>& labels) override;
    void syncAxis(Axis* axis, double slope = 1, double intercept = 0) override;
    void copyAxis(Axis* axis) override;
    void addLabel(double pos, const std::string& label) override;
    TextBox* setLabels(const std::vector<std::string>& labels) override;
    TextBox* setLabels2(const std::vector<double>& labels, const std::string& formatString = "") override;
    TextBox* setTextLabels(const std::vector<std::string>& labels) override { return setLabels(labels); }
    void setLabelStep(int majorTickStep, int minorTickStep = 0, double majorTickOffset = 0,
                      int minorTickOffset = -2147483647) override;
    void setLabelFormat(const std::string& formatString) override;
    void setMultiFormat2(int filter, const std::string& format, int labelSpan = 1, bool promoteFirst = true) override;
    void setMultiFormat(int filter1, const std::string& format1, int filter2, const std::string& format2,
                        int labelSpan = 1, bool promoteFirst = true) override;
    void setFormatCondition(const std::string& condition, double operand = 0) override;
    void setLinearScale3(const std::string& formatString = "") override;
    void setLogScale3(const std::string& formatString = "") override;
    void setDateScale3(const std::string& formatString = "") override;
    std::optional<std::string> getLabel(double i) override;
    std::optional<std::string> getLabelText(const std::string& format, double value) override;
    std::string formatLabelTemplate(const std::string& labelTemplate, double value) override;
    // formatLabelTemplate with an escape mode of TemplateExpander.
    std::string expandAxisTemplate(const std::string& labelTemplate, double value, int escapeMode);
    std::optional<std::string> getFirstFormat() override;
    // The settings the labels are formatted with (not owned); null: the
    // axis's own defaults.
    void setFormatSettings(FormatSettings* settings) { labels_.setFormatSettings(settings); }
    FormatSettings* formatSettings() { return labels_.formatSettings(); }
    void setAutoScaleDefaults(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setFixedScale(double lowerLimit, double upperLimit) override;

    int getCoor(double value) override;
    double getExactCoor(double value) override;
    // getExactCoor's arithmetic for the axis as it stands; false (nothing
    // taken) for a synced axis, whose values go through its master.
    bool exactCoorMap(ExactCoorMap& map);
    double getValueAtCoor(double position) override;
    int getLength() const override { return length_; }
    double getMinValue() override;
    double getMaxValue() override;
    bool isInRange(double value) override;
    bool isReversedRange() override { return getMaxValue() < getMinValue(); }
    bool isVertical() const override { return painter_.isVertical(); }
    int getSide() const override { return painter_.sideCode; }
    bool isLogScale() override { return getScaleMode() == kScaleStateLog; }
    double valueToFraction(double value) override;
    double fractionToValue(double fraction) override;
    int getScaleState() const override { return scaleState_; }
    int getScaleKind() const override { return scale_.scaleKind; }
    int getScaleMode() override;
    double getTickOffsetValue() override;
    double getLabelOffsetValue() override;
    int getIndent() const override { return indent_; }

    std::vector<double> getTicks() override;
    LabelEntry* getLabelEntry(double position) override { return findLabel(position); }
    LabelEntry* findLabel(double position) override;

    std::vector<double> getLabelValues(bool all) override;
    std::vector<int> getGridTicks(bool withMinor) override;
    void getTickValues(std::vector<double>& values, std::vector<bool>& minor) override;
    double getExtraTickValue() override;
    VxMLTable* makeLabelTable() override;
    VxMLTable* getLabelTable() override { return labelTable_; }
    VxMLTable* getLabelTable2() override { return labelTable_; }

    Mark* addMark(double value, uint32_t lineColor, const std::string& text = "", const std::string& font = "",
                  double fontSize = 8) override;
    void addZone(double startValue, double endValue, uint32_t color) override;
    Mark* getMark(int index) override;

    BaseChartImpl* getChart() override { return chart_; }
    bool isActive() override;
    int getAxisWidth() override { return painter_.axisWidth; }
    int getThickness() override { return painter_.thickness(); }
    void drawAxis() override;
    void drawVerticalAxisMarks(int x, int y, int width, int dx, int dy, bool onTop, bool farSide) override;
    void drawHorizontalAxisMarks(int x, int y, int height, int dx, int dy, bool onTop, bool farSide) override;
    void drawVerticalAxisZones(int x, int y, int width, int dx, int dy) override;
    void drawHorizontalAxisZones(int x, int y, int height, int dx, int dy) override;
    void drawRadialMarks(int cx, int cy, int angleCount, const double* angles, bool onTop) override;
    void drawRadialZones(int cx, int cy, int angleCount, const double* angles) override;
    void drawAxis3D(const AxisProjection& view, int extraOffset) override;
    void drawAxisLine3D(const AxisProjection& view) override;
    const char* getAxisImageMap(int noOfSegments, int mapWidth, const std::string& url,
                                const std::string& queryFormat = "", const std::string& extraAttr = "",
                                int offsetX = 0, int offsetY = 0) override;
    const char* getHTMLImageMap(const std::string& url, const std::string& queryFormat = "",
                                const std::string& extraAttr = "", int offsetX = 0, int offsetY = 0) override;

    void autoScale(double minValue, double maxValue) override;
    void autoScaleSynced() override;

    // Major tick spacing in pixels when setTickDensity gave none: wider for
    // labels that run along the axis.
    int defaultTickSpacing() { return painter_.defaultTickSpacing(); }
    int majorTickLength() const { return painter_.majorTickLength; }
    int minorTickLength() const { return painter_.minorTickLength; }
    double angle() const { return painter_.angle; }
    AxisPainter& painter() { return painter_; }
    DrawArea* drawArea() const { return surface_; }
    // The box measured without drawing (the room the axis takes).
    AxisBox measure() { return painter_.measure(); }
    double tickOffsetSetting() const { return tickOffset_; }
    // setTickDensity's spacings; below 1: not given.
    int majorTickSpacing() const { return majorTickSpacing_; }
    int minorTickSpacing() const { return minorTickSpacing_; }
    // The tick offset the grid and tick lists use: the setting, with a
    // multiple of tick steps resolved to a value.
    double resolvedGridOffset();
    double labelOffsetSetting() const { return labelOffset_; }
    double tickStep() const { return tickStep_; }
    const ScaleRecord& scaleRecord() const { return scale_; }
    const std::map<double, LabelEntry>& labelMap() const { return labels_.entries(); }

protected:
    // Fills in the texts of the entries the scale made.
    virtual void generateLabels();
    // Builds the painter: a colour axis draws without an axis line.
    AxisImpl(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings, bool colorAxis);

private:
    friend class AxisPainter;
    bool isSynced() const { return master_ != nullptr; }
    // Held inside the int range whatever margins were set.
    int usableLength() const;
    // Reversal, indent, length and margin of this axis itself.
    void ownGeometry(ExactCoorMap& map);
    void autoScaleRange(double minValue, double maxValue);
    void autoScaleSyncedRange();
    void intervalCounts(int& n, int& m);
    void setLimits(double lower, double upper);
    void applyTicks(const std::vector<double>& majors, const std::vector<double>& minors);
    std::pair<std::size_t, std::size_t> trimWindow(std::size_t count, bool texts);
    void placeLabels(double lowerLimit, double upperLimit, const std::vector<std::string>& labels, bool logarithmic);
    double effectiveOffset(double stored, double (Axis::*fromMaster)());

    int scaleState_ = kScaleStateNone;
    // Fractions come from valueToFraction (through the master when synced)
    // and are laid along this axis's own length: set for a colour axis.
    bool ownMapping_ = false;
    ValueMapping mapping_;
    ScaleRecord scale_;
    double upperLimit_ = kNoValue;
    double lowerLimit_ = kNoValue;
    bool reversed_ = false;
    int majorTickSpacing_ = -1;
    int minorTickSpacing_ = -1;
    double tickStep_ = 0;
    Axis* master_ = nullptr;
    double syncSlope_ = 0;
    double syncIntercept_ = 0;
    bool busy_ = false;
    AxisLabelMap labels_;
    double tickOffset_ = 0;
    double labelOffset_ = 0;
    int length_ = 100;
    int topMargin_ = 0;
    int bottomMargin_ = 0;
    int indent_ = -1;
    bool syncedTicksDone_ = false;

    BaseChartImpl* chart_ = nullptr;
    DrawArea* surface_ = nullptr;
    VxMLTable* labelTable_ = nullptr;
    AxisPainter painter_;
};

}  // namespace pv
