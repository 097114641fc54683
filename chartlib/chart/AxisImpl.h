#pragma once
// The axis: scale state, value mapping, automatic and explicit scaling, the
// label map, synchronisation with a master axis and the coordinate
// conversions, and the label texts and formats. Drawing is the painter's.
//
// Calling order during a chart's layout: 1. setSide, setLength, setMargin,
// 2. setAutoScaleDefaults, 3. autoScale(data min, data max), 4. autoScaleSynced
// on every axis, 5. coordinates.

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/FormatEntry.h"
#include "chartlib/chart/ScaleRecord.h"
#include "chartlib/chart/ValueMapping.h"
#include "chartlib/text/FormatSettings.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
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
    void setTickLength2(int majorTickLen, int minorTickLen) override;
    void setTickLength(int majorTickLen) override;
    void setLength(int length) override { length_ = length; }
    void setAngle(int angle) override;
    void setTopMargin(int margin) override { topMargin_ = margin; }
    void setMargin(int topMargin, int bottomMargin = 0) override;
    void setIndent(bool indent) override { indent_ = indent ? 1 : 0; }
    void setTickOffset(double offset) override { tickOffset_ = offset; }
    void setLabelOffset(double offset) override { labelOffset_ = offset; }
    void setSide(int side) override { side_ = side; }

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
    void setLabels(const std::vector<std::string>& labels) override;
    void setLabels2(const std::vector<double>& labels, const std::string& formatString = "") override;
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
    std::optional<std::string> getFirstFormat() override;
    // The settings the labels are formatted with (not owned); null: the
    // axis's own defaults.
    void setFormatSettings(FormatSettings* settings) { settings_ = settings; }
    FormatSettings* formatSettings();
    void setAutoScaleDefaults(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setFixedScale(double lowerLimit, double upperLimit) override;

    int getCoor(double value) override;
    double getExactCoor(double value) override;
    double getValueAtCoor(double position) override;
    int getLength() const override { return length_; }
    double getMinValue() override;
    double getMaxValue() override;
    bool isInRange(double value) override;
    bool isReversedRange() override { return getMaxValue() < getMinValue(); }
    bool isVertical() const override { return side_ == 4 || side_ == 6; }
    int getSide() const override { return side_; }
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

    void autoScale(double minValue, double maxValue) override;
    void autoScaleSynced() override;

    // Major tick spacing in pixels when setTickDensity gave none: wider for
    // labels that run along the axis.
    int defaultTickSpacing() const;
    int majorTickLength() const { return majorTickLength_; }
    int minorTickLength() const { return minorTickLength_; }
    int angle() const { return angle_; }
    double tickStep() const { return tickStep_; }
    const ScaleRecord& scaleRecord() const { return scale_; }
    const std::map<double, LabelEntry>& labelMap() const { return labels_; }

protected:
    // Fills in the texts of the entries the scale made.
    virtual void generateLabels();

private:
    bool isSynced() const { return master_ != nullptr; }
    int usableLength() const { return length_ - topMargin_ - bottomMargin_; }
    void autoScaleRange(double minValue, double maxValue);
    void autoScaleSyncedRange();
    void intervalCounts(int& n, int& m) const;
    void setLimits(double lower, double upper);
    void applyTicks(const std::vector<double>& majors, const std::vector<double>& minors);
    void placeLabels(double lowerLimit, double upperLimit, const std::vector<std::string>& labels, bool logarithmic);
    double effectiveOffset(double stored, double (Axis::*fromMaster)());
    void setLabelText(LabelEntry& entry, const std::string& text);
    LabelEntry* addLabelValue(double position, double value, int flags);
    std::string formatLabel(double value, const std::string& format);

    int scaleState_ = kScaleStateNone;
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
    std::map<double, LabelEntry> labels_;
    double tickOffset_ = 0;
    double labelOffset_ = 0;
    int length_ = 100;
    int topMargin_ = 0;
    int bottomMargin_ = 0;
    int indent_ = -1;
    bool syncedTicksDone_ = false;
    std::vector<FormatEntry> formats_;
    bool multiFormatUsed_ = false;
    FormatSettings* settings_ = nullptr;
    std::unique_ptr<FormatSettings> ownSettings_;

    // Painter geometry; the painter takes these over when it is built.
    int side_ = 5;
    int angle_ = 0;
    int majorTickLength_ = 4;
    int minorTickLength_ = 3;
    double labelFontAngle_ = 0;
};

}  // namespace pv
