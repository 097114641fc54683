#pragma once

#include <cstdint>

namespace pv {

// Maps colours onto a palette of at most 256 entries for indexed output.
// Palette values are 0x00RRGGBB.
class Quantizer {
public:
    virtual ~Quantizer() = default;
    // Palette index of a colour (the octree answers only for colours it saw).
    virtual int indexOf(uint32_t colour) = 0;
    // Index of a close palette colour; the components are replaced by it.
    virtual int nearestIndex(int& red, int& green, int& blue) = 0;
    // The palette; count receives its number of entries.
    virtual const uint32_t* getPalette(int& count) = 0;
};

// The fixed 216-colour web palette: channels snap to multiples of 51, red
// outermost, blue innermost.
class WebQuantizer : public Quantizer {
public:
    WebQuantizer();
    int indexOf(uint32_t colour) override;
    int nearestIndex(int& red, int& green, int& blue) override;
    const uint32_t* getPalette(int& count) override;

    static int snap(int value) { return (value + 25) / 51 * 51; }

private:
    static int indexOfSnapped(int red, int green, int blue) {
        return 36 * (red / 51) + 6 * (green / 51) + blue / 51;
    }

    uint32_t palette_[216];
};

}  // namespace pv
