#pragma once
// ColorBrush: the source of a dynamic colour; a surface asks it for the colour
// of every pixel it paints. A brush registered with addDynamicColor belongs to
// that surface and is deleted with it.

#include <cstdint>

namespace pv {

class ColorBrush {
public:
    virtual ~ColorBrush() = default;
    // Colour code of pixel (x, y); may be another dynamic or palette code.
    virtual uint32_t getColor(int x, int y) = 0;
};

}  // namespace pv
