// The drawables of a bar gauge: zones across the bar and pointers from the
// rail, each placed by the meter's current settings.
#include <algorithm>
#include <cmath>
#include <vector>

#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/charttypes/LinearMeterImpl.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

using namespace charttypes;

namespace {

// Pointer shapes by code: x across (tenths of a pixel), y from the rail to the tip.
const std::vector<int> kLinearShapes[6] = {
    {0, -150, -50, 0, 0, 1000, 50, 0},
    {-60, 0, 60, 0, 0, 1000},
    {-20, 0, 20, 0, 20, 650, 50, 650, 0, 1000, -50, 650, -20, 700},
    {-20, 0, 20, 0, 20, 650, 50, 500, 0, 1000, -50, 500, -20, 650},
    {-5, -50, 5, -50, 5, 1000, -5, 1000},
    {-30, 0, 30, 0, 30, 768, 0, 1000, -30, 768},
};

}  // namespace

LinearMeterZone::LinearMeterZone(LinearMeterImpl* meter, double startValue, double endValue)
    : TextBoxImpl2(meter->getDrawAreaField()), meter_(meter), startValue_(startValue), endValue_(endValue) {}

void LinearMeterZone::paint(DrawArea* surface) {
    // On a reversed scale, or when the end value is below the start, the first coordinate can be
    // the larger one, so the two are ordered before use.
    const int64_t a1 = meter_->getCoor(startValue_), a2 = meter_->getCoor(endValue_);
    const int64_t lo = std::min(a1, a2);
    // Both end pixels belong to the zone: coordinates 40 and 60 give a length of 21.
    const int len = clampPixel(static_cast<double>(std::max(a1, a2) - lo + 1));
    const int from = clampPixel(static_cast<double>(lo));
    if (meter_->isHorizontal()) {
        // The size is set anew before each paintAt, since the bar may have changed since the last
        // paint; the extra pixel takes in both edges of the bar.
        setSize(len, addPx(meter_->meterHeight, 1));
        paintAt(surface, from, meter_->top);
    } else {
        setSize(addPx(meter_->meterWidth, 1), len);
        paintAt(surface, meter_->left, from);
    }
}

LinearPointer::LinearPointer(LinearMeterImpl* meter, double value, uint32_t fill, uint32_t edge)
    : MeterPointerImpl(value, fill, edge), meter_(meter) {
    // Replaces the base class defaults, a diamond at ratio 1, with a pencil whose tip stops three
    // quarters into the bar.
    shape = kPencilPointer;
    lengthRatio = 0.75;
}

void LinearPointer::paint(DrawArea* surface) {
    const std::vector<int>& points = shapeOf(kLinearShapes);
    const LinearMeterImpl& m = *meter_;
    const double p = meter_->getCoor(drawnValue());
    const double depth = m.isHorizontal() ? m.meterHeight : m.meterWidth;
    // The length ratio applies to the bar alone and the rail gap is added whole: depth 20, ratio
    // 0.75 and offset 6 give 21, so the tip lands 15 pixels inside the bar.
    const double L = depth * lengthRatio + m.railOffset;
    const double w = widthRatio * 0.1;
    std::vector<int> xs, ys;
    // A custom shape with an odd count drops its last, unpaired number.
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        const double x = points[i], y = points[i + 1];
        const int along = truncPx(L * y / 1000);
        // The four cases turn the shape rather than mirror it, which is why the sign of x changes;
        // a lopsided shape keeps its handedness on every side.
        switch (m.axisPosition) {
            case kMeterBottom:
                xs.push_back(truncPx(p - x * w));
                ys.push_back(addPx(int64_t{m.top} - m.railOffset, along));
                break;
            case kMeterRight:
                xs.push_back(addPx(int64_t{m.left} - m.railOffset, along));
                ys.push_back(truncPx(p + x * w));
                break;
            case kMeterTop:
                xs.push_back(truncPx(p + x * w));
                ys.push_back(addPx(int64_t{m.top} + m.meterHeight + m.railOffset, -int64_t{along}));
                break;
            default:
                xs.push_back(addPx(int64_t{m.left} + m.meterWidth + m.railOffset, -int64_t{along}));
                ys.push_back(truncPx(p - x * w));
                break;
        }
    }
    surface->polygon2(static_cast<int>(xs.size()), xs.data(), static_cast<int>(ys.size()), ys.data(), edgeColor,
                      fillColor);
}

}  // namespace pv
