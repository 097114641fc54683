#pragma once
// LinearMeterImpl: the bar gauge on the base meter. Values map linearly
// onto the bar's length (growing right and up unless reversed); ticks stand
// on the axis side, by default across the whole bar; labels stand outside
// it; zones are text boxes across the bar; pointers start at the rail on
// the other side and reach across the bar. Zones and pointers read the
// bar's settings when painted, so setMeter and setRail may come later.

#include <cstdint>

#include "chartlib/charttypes/BaseMeterImpl.h"
#include "chartlib/charttypes/LinearMeter.h"
#include "chartlib/charttypes/MeterPointerImpl.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

// Tick-length codes: the full bar depth pointing into the bar, and six and
// three tenths of it.
inline constexpr int kFullDepthTick = 0x7FFF;
inline constexpr int kSixTenthsDepthTick = 0x7FFE;
inline constexpr int kThreeTenthsDepthTick = 0x7FFD;

class LinearMeterImpl : public LinearMeter, public BaseMeterImpl {
public:
    LinearMeterImpl(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect);

    // LinearMeter
    void setMeter(int leftX, int topY, int width, int height, int axisPos = kMeterLeft,
                  bool isReversed = false) override;
    void setRail(uint32_t color, int width = 2, int offset = 6) override;
    TextBox* addZone(double startValue, double endValue, uint32_t color, const char* label = nullptr) override;

    // Meter protocol.
    MeterPointerImpl* createPointer(double value, uint32_t fillColor, uint32_t edgeColor) override;
    double valueToPosition(double v) override;
    void drawMeterLine(DrawArea* surface, uint32_t color, int width) override;
    void drawTick(DrawArea* surface, double v, int length, int width, uint32_t color) override;
    void placeLabel(DrawArea* surface, TextBoxImpl& box, double v) override;

    bool isHorizontal() const { return axisPosition == kMeterBottom || axisPosition == kMeterTop; }
    // A tick-length code resolved against the bar's depth.
    int resolveTickLength(int length) const;

    int left = 0, top = 0, meterWidth = 0, meterHeight = 0;
    int axisPosition = 0;
    bool reversed = false;
    int railOffset = 6;
    uint32_t railColor = 0xFFFF0001u;
    int railWidth = 2;
};

// A zone: a box across the bar between two values, showing its label.
class LinearMeterZone : public TextBoxImpl2 {
public:
    LinearMeterZone(LinearMeterImpl* meter, double startValue, double endValue);
    void paint(DrawArea* surface) override;

private:
    LinearMeterImpl* meter_;
    double startValue_, endValue_;
};

// A pointer from the rail across the bar; its shape's y runs from the rail
// (0) to the tip (1000), one x unit is a tenth of a pixel.
class LinearPointer : public MeterPointerImpl {
public:
    LinearPointer(LinearMeterImpl* meter, double value, uint32_t fill, uint32_t edge);
    void paint(DrawArea* surface) override;

private:
    LinearMeterImpl* meter_;
};

}  // namespace pv
