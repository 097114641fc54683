#pragma once
// BaseMeterImpl: what the angular and linear meters share: the scale and
// its label table, tick and label drawing, pointers, and the order in which
// a meter paints. Each meter kind supplies the meter protocol: whether the
// scale is a closed circle, its pointer, the position of a value, and how
// the scale line, a tick and a label are drawn.
//
// A meter paints in this order: zones and rings (z-order 4095), drawable
// objects up to 8191, the scale line, ticks and labels, drawables up to
// 0xFFFE, then the legend, the pointers and, on a dial, the cap.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/charttypes/BaseMeter.h"
#include "chartlib/text/TextBoxImpl.h"

namespace pv {

class MeterPointerImpl;

// The z-order of zones, rings and ring sectors: before the scale.
inline constexpr int kMeterZoneZ = 4095;
// The most positions one generated scale walks through.
inline constexpr int kMaxScaleSteps = 100000;

class BaseMeterImpl : public virtual BaseMeter, public BaseChartImpl {
public:
    BaseMeterImpl(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect);

    void destroy() override { delete this; }

    // BaseMeter
    MeterPointer* addPointer(double value, uint32_t fillColor = 0xFFFF0001u,
                             uint32_t edgeColor = 0xFFFFFFFFu) override;
    void setScale3(double lowerLimit, double upperLimit, const double* values, int count,
                   const char* formatString = nullptr) override;
    void setScale2(double lowerLimit, double upperLimit, const char* const* labels, int count) override;
    void setScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0,
                  double microTickInc = 0) override;
    void addLabel(double v, const char* label) override;
    const char* getLabel(double v) override;
    CountedArray<const double> getTicks() override;
    TextBox* setLabelStyle(const char* font = nullptr, double fontSize = -1, uint32_t fontColor = 0xFFFF0002u,
                           double fontAngle = 0) override;
    void setLabelPos(bool inside, int offset = 0) override {
        labelsInside = inside;
        labelOffset = offset;
    }
    void setLabelFormat(const char* format) override { labelStyle.setText(format); }
    void setTickLength(int majorLen, int minorLen = kTickLengthUnset, int microLen = kTickLengthUnset) override;
    void setLineWidth(int axis, int major = 1, int minor = 1, int micro = 1) override;
    void setMeterColors(uint32_t axisColor, uint32_t labelColor = 0xFFFFFFFFu,
                        uint32_t tickColor = 0xFFFFFFFFu) override;
    int getCoor(double v) override;

    // Meter protocol.
    virtual bool isFullCircle() { return false; }
    virtual MeterPointerImpl* createPointer(double value, uint32_t fillColor, uint32_t edgeColor) = 0;
    virtual double valueToPosition(double v) = 0;
    virtual void drawMeterLine(DrawArea* surface, uint32_t color, int width) = 0;
    virtual void drawTick(DrawArea* surface, double v, int length, int width, uint32_t color) = 0;
    // Positions the label box for v and paints it.
    virtual void placeLabel(DrawArea* surface, TextBoxImpl& box, double v) = 0;

    // Chart protocol: meters have no legend entries, layout or image map.
    void addLegendEntries() override {}
    void layoutChart() override {}
    void drawChart() override;
    const char* writeImageMap(const char*, const char*, const char*, int, int) override { return nullptr; }

    // The label template text expanded for v: "^" is the main label format.
    std::string formatMeterLabel(const std::string& text, double v);
    void drawTicksAndLabels(DrawArea* surface);

    enum TickKind { kMajorTick, kMinorTick, kMicroTick };

    uint32_t axisColor = 0xFFFF0001u;
    int axisWidth = 1;
    double lowerLimit = 0, upperLimit = 100;
    std::map<double, std::string> labels;
    int labelOffset = 0;
    bool labelsInside = true;
    TextBoxImpl labelStyle;
    int tickLength[3] = {-10, -6, -3};
    int tickWidth[3] = {1, 1, 1};
    uint32_t tickColor[3] = {0xFFFF0001u, 0xFFFF0001u, 0xFFFF0001u};
    std::vector<double> tickBuffer;

private:
    // Replaces the table by count entries at equal steps over the range.
    template <typename LabelOf>
    void setEvenLabels(double lower, double upper, int count, LabelOf labelOf);
};

}  // namespace pv
