#pragma once
// HLOCItemPainter: draws one high-low-open-close item: the high-low line, the
// open tick toward the left and the close tick toward the right, in a colour
// chosen by the layer's colour method.

#include <cstdint>

#include "chartlib/layers/BoxItem.h"

namespace pv {

inline constexpr int kHLOCDefault = 0;
inline constexpr int kHLOCOpenClose = 1;
inline constexpr int kHLOCUpDown = 2;

// Positions of the data sets of a high-low-open-close or candlestick layer.
inline constexpr int kHighData = 0;
inline constexpr int kLowData = 1;
inline constexpr int kOpenData = 2;
inline constexpr int kCloseData = 3;

struct HLOCItemPainter {
    int colorMethod = kHLOCDefault;
    uint32_t riseColor = 0xFFFFFFFFu;
    uint32_t fallColor = 0xFFFFFFFFu;
    double leadValue = -kNoValue;
    // Whether the open tick extends toward lower x before the swap: true
    // when the swap flag equals the x axis' reversed flag.
    bool openTickToLower = true;

    // The colour of the item; reference is the close of the nearest earlier
    // item that has one, or kNoValue when there is none.
    uint32_t itemColor(const BoxItem& item, double reference) const;
    void paint(const BoxItem& item, double reference) const;
};

}  // namespace pv
