#pragma once
// BoxItem: one item of a box layer as its painter sees it: where it stands,
// the values of the layer's data sets at it, their colours, and the pen.

#include <cstdint>
#include <functional>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/BoxItemBounds.h"
#include "chartlib/layers/BoxItemGeometry.h"

namespace pv {

// Edge or line colour marker: the item's whisker colour.
inline constexpr uint32_t kWhiskerColorMarker = 0xFFFFFFFEu;

struct BoxItem {
    BoxItemBounds* bounds = nullptr;
    int x = 0;  // pixel position of the item's centre line
    BoxItemHalves halves;
    int lineWidth = 1;
    int raisedEffect = 0;
    // Per data set, in list order: value at the item (kNoValue when absent),
    // data colour and edge colour.
    int dataSetCount = 0;
    const double* values = nullptr;
    const uint32_t* dataColors = nullptr;
    const uint32_t* edgeColors = nullptr;
    // Pixel position of a value along the value axis.
    std::function<int(double)> y;

    double value(int i) const { return i >= 0 && i < dataSetCount ? values[i] : kNoValue; }
    bool has(int i) const { return value(i) != kNoValue; }
};

}  // namespace pv
