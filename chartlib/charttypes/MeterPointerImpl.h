#pragma once
// MeterPointerImpl: the settings every meter pointer has: its value,
// colours, shape (a built-in code or a polygon of its own) and the length
// and width ratios. The meter kind paints it (AngularPointer,
// LinearPointer).

#include <cstdint>
#include <vector>

#include "chartlib/charttypes/BaseMeter.h"

namespace pv {

class MeterPointerImpl : public MeterPointer {
public:
    MeterPointerImpl(double value, uint32_t fillColor, uint32_t edgeColor)
        : fillColor(fillColor), edgeColor(edgeColor), value(value) {}

    void destroy() override { delete this; }
    void setColor(uint32_t fill, uint32_t edge = 0xFFFFFFFFu) override {
        fillColor = fill;
        edgeColor = edge;
    }
    void setPos(double v) override { value = v; }
    void setShape2(const int* pointerCoor, int count, double lengthRatio = 1.7e308,
                   double widthRatio = 1.7e308) override;
    void setShape(int pointerType, double lengthRatio = 1.7e308, double widthRatio = 1.7e308) override;

    // The custom shape when there is one, else the table's shape of the code.
    // Pairs (x, y) alternating; a shape table has one row per code 0..5.
    const std::vector<int>& shapeOf(const std::vector<int> (&table)[6]) const;
    // The value as drawn: a value that is not a number is drawn at 0.
    double drawnValue() const { return value == value ? value : 0; }

    int shape = kDiamondPointer;
    std::vector<int> customShape;
    uint32_t fillColor, edgeColor;
    double lengthRatio = 1, widthRatio = 1;
    double value;

private:
    void setRatios(double length, double width);
};

}  // namespace pv
