#pragma once
// The public face of an axis: turns data values into pixel positions along
// one edge of a plot and back, and decides where ticks and labels go.
// Created by the charts (which own it); the operations of the label texts,
// the painter and the marks join this interface as they are built.

#include "chartlib/chart/LabelEntry.h"

#include <optional>
#include <string>
#include <vector>

namespace pv {

class Axis {
public:
    virtual ~Axis() = default;

    // Tick and geometry settings (stored for the painter).
    virtual void setTickLength2(int majorTickLen, int minorTickLen) = 0;
    // The minor length becomes half the major one, rounded away from zero.
    virtual void setTickLength(int majorTickLen) = 0;
    virtual void setLength(int length) = 0;
    virtual void setAngle(int angle) = 0;
    virtual void setTopMargin(int margin) = 0;
    virtual void setMargin(int topMargin, int bottomMargin = 0) = 0;
    virtual void setIndent(bool indent) = 0;
    virtual void setTickOffset(double offset) = 0;
    virtual void setLabelOffset(double offset) = 0;
    virtual void setSide(int side) = 0;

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
    virtual void setLabels(const std::vector<std::string>& labels) = 0;
    virtual void setLabels2(const std::vector<double>& labels, const std::string& formatString = "") = 0;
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

    // Layout: scale from the data range (when the scale is automatic), then
    // complete synchronised and copied axes.
    virtual void autoScale(double minValue, double maxValue) = 0;
    virtual void autoScaleSynced() = 0;
};

}  // namespace pv
