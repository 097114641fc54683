/*
 * Turns resolved pixels into one index byte each plus a palette of at most 256 entries. An exact
 * attempt collects the distinct colours; if there are too many and a palette is still wanted, the
 * pixels go to an adaptive octree when dithering is off, or to the web quantizer when it is on.
 * The quantizer hands over its palette before pixels are mapped, since the octree's lookups depend
 * on that step having numbered its entries. The transparent index is also fixed before mapping, so
 * that pixels of that colour skip the quantizer.
 */
#include "chartlib/draw/image/OutputPalette.h"

#include "chartlib/draw/image/OctreeQuantizer.h"

#include <algorithm>
#include <iterator>

namespace pv {

// The fifth value is -8, not -9: kept as the reference output has it.
const int kOrderedDitherMatrix[4][4] = {
    {15, -1, 11, -5}, {-8, 7, -13, 3}, {9, -7, 13, -3}, {-15, 1, -11, 5}};

namespace {

// Open-addressing map from RGB to palette index for the exact attempt; it
// never holds more than 257 colours.
class ExactColorMap {
public:
    // The probe ends because at most 257 of the 1024 slots are filled, which leaves an empty one
    // to meet.
    int find(uint32_t rgb) const {
        for (uint32_t slot = hash(rgb);; slot = (slot + 1) & kMask) {
            if (keys_[slot] == kEmpty)
                return -1;
            if (keys_[slot] == rgb)
                return values_[slot];
        }
    }
    // Does not look for duplicates, so find() must have missed first. The index passed has to
    // equal size(), because the palette is later read back in insertion order.
    void insert(uint32_t rgb, int index) {
        uint32_t slot = hash(rgb);
        while (keys_[slot] != kEmpty)
            slot = (slot + 1) & kMask;
        keys_[slot] = rgb;
        values_[slot] = index;
        colours_[size_++] = rgb;
    }
    int size() const { return size_; }
    uint32_t colour(int index) const { return colours_[index]; }

private:
    static constexpr uint32_t kSlots = 1024;
    static constexpr uint32_t kMask = kSlots - 1;
    // Keys are masked to 24 bits, so no stored colour can equal this marker.
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;
    // The shift by 22 keeps the top 10 bits of the 32-bit product, a slot from 0 to 1023.
    static uint32_t hash(uint32_t rgb) { return (rgb * 2654435761u) >> 22; }

    uint32_t keys_[kSlots] = {};
    int values_[kSlots] = {};
    uint32_t colours_[257] = {};
    int size_ = 0;

public:
    // Left at zero, the keys would read as stored black, and a search for another colour would
    // find no empty slot to stop at.
    ExactColorMap() { std::fill(std::begin(keys_), std::end(keys_), kEmpty); }
};

// Returns false when the image has more than 256 colours.
bool exactPalette(const PixelRows& pixels, uint32_t transparentColor, IndexedImage& out) {
    ExactColorMap map;
    bool transparent = hasTransparentColor(transparentColor);
    // The transparent colour takes entry 0 even if no pixel uses it, which leaves room for 255
    // others.
    if (transparent)
        map.insert(transparentColor & 0xFFFFFF, 0);
    uint8_t* index = out.indexes.data();
    uint32_t lastRgb = 0;
    int lastIndex = -1;
    for (int y = 0; y < pixels.height; ++y) {
        const uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t rgb = row[x] & 0xFFFFFF;
            // Runs of one colour skip the lookup. The test on lastIndex covers a first pixel of
            // black, which equals the initial lastRgb.
            if (rgb != lastRgb || lastIndex < 0) {
                int found = map.find(rgb);
                if (found < 0) {
                    // One colour too many ends the attempt. Index bytes written so far stay in
                    // out, while its palette is still untouched.
                    if (map.size() >= 256)
                        return false;
                    found = map.size();
                    map.insert(rgb, found);
                }
                lastRgb = rgb;
                lastIndex = found;
            }
            *index++ = uint8_t(lastIndex);
        }
    }
    for (int i = 0; i < map.size(); ++i)
        out.palette[i] = map.colour(i);
    out.colorCount = map.size();
    out.transparentIndex = transparent ? 0 : -1;
    return true;
}

// Compares RGB and ignores the top byte; an index of -1 turns the test off.
bool isTransparentPixel(uint32_t pixel, uint32_t transparentColor, int transparentIndex) {
    return transparentIndex >= 0 && transparentIndex <= 255 &&
           ((pixel ^ transparentColor) & 0xFFFFFF) == 0;
}

int clampByte(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

}  // namespace

// As with the two dithering versions, indexes must have room for width * height bytes, and an
// octree must have numbered its entries through getPalette().
void mapPixels(Quantizer& quantizer, const PixelRows& pixels, uint32_t transparentColor,
               int transparentIndex, uint8_t* indexes) {
    for (int y = 0; y < pixels.height; ++y) {
        const uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t p = row[x];
            *indexes++ = uint8_t(isTransparentPixel(p, transparentColor, transparentIndex)
                                     ? transparentIndex
                                     : quantizer.indexOf(p & 0xFFFFFF));
        }
    }
}

void orderedDither(Quantizer& quantizer, const PixelRows& pixels, uint32_t transparentColor,
                   int transparentIndex, uint8_t* indexes) {
    for (int y = 0; y < pixels.height; ++y) {
        const uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t p = row[x];
            if (isTransparentPixel(p, transparentColor, transparentIndex)) {
                *indexes++ = uint8_t(transparentIndex);
                continue;
            }
            // The matrix value scales to an offset from -23 to 23, truncated toward zero: 15 * 51
            // / 32 = 23 and -1 * 51 / 32 = -1. One offset serves the three channels; a red of 240
            // under the 15 becomes 263 and is clamped to 255.
            int offset = kOrderedDitherMatrix[y & 3][x & 3] * 51 / 32;
            int r = clampByte(int((p >> 16) & 0xFF) + offset);
            int g = clampByte(int((p >> 8) & 0xFF) + offset);
            int b = clampByte(int(p & 0xFF) + offset);
            *indexes++ = uint8_t(quantizer.nearestIndex(r, g, b));
        }
    }
}

void errorDiffusionDither(Quantizer& quantizer, const PixelRows& pixels,
                          uint32_t transparentColor, int transparentIndex, uint8_t* indexes) {
    int w = pixels.width;
    // Current and next error rows, per channel.
    std::vector<int> current[3], next[3];
    for (int c = 0; c < 3; ++c) {
        current[c].assign(size_t(w), 0);
        next[c].assign(size_t(w), 0);
    }
    for (int y = 0; y < pixels.height; ++y) {
        if (y > 0) {
            // The errors gathered for this row become current, and the used row is zeroed to
            // collect those of the row after it.
            for (int c = 0; c < 3; ++c) {
                current[c].swap(next[c]);
                std::fill(next[c].begin(), next[c].end(), 0);
            }
        }
        const uint32_t* row = pixels.row(y);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            // Error that has reached a transparent pixel is dropped, and the pixel passes none on.
            if (isTransparentPixel(p, transparentColor, transparentIndex)) {
                *indexes++ = uint8_t(transparentIndex);
                continue;
            }
            int value[3] = {clampByte(int((p >> 16) & 0xFF) + current[0][size_t(x)]),
                            clampByte(int((p >> 8) & 0xFF) + current[1][size_t(x)]),
                            clampByte(int(p & 0xFF) + current[2][size_t(x)])};
            int mapped[3] = {value[0], value[1], value[2]};
            *indexes++ = uint8_t(quantizer.nearestIndex(mapped[0], mapped[1], mapped[2]));
            for (int c = 0; c < 3; ++c) {
                // Measured from the clamped value, so whatever clamping cut off is not carried
                // further.
                int e = value[c] - mapped[c];
                // Floyd-Steinberg shares in sixteenths: 5 below, 3 below left, 7 right and 1 below
                // right, each rounded on its own. An error of 10 gives 3, 2, 4 and 1, which add up
                // to 10, but an error of 1 gives four zeros and is lost. Shares that would leave
                // the row are dropped.
                next[c][size_t(x)] += (e * 5 + 8) >> 4;
                if (x > 0)
                    next[c][size_t(x - 1)] += (e * 3 + 8) >> 4;
                if (x < w - 1) {
                    current[c][size_t(x + 1)] += (e * 7 + 8) >> 4;
                    next[c][size_t(x + 1)] += (e * 1 + 8) >> 4;
                }
            }
        }
    }
}

void mapWithDither(Quantizer& quantizer, const PixelRows& pixels, int ditherMethod,
                   uint32_t transparentColor, int transparentIndex, uint8_t* indexes) {
    if (ditherMethod == kOrderedDither)
        orderedDither(quantizer, pixels, transparentColor, transparentIndex, indexes);
    else if (ditherMethod == kErrorDiffusion)
        errorDiffusionDither(quantizer, pixels, transparentColor, transparentIndex, indexes);
    else
        mapPixels(quantizer, pixels, transparentColor, transparentIndex, indexes);
}

// The caller must already have sized out.indexes and set out.transparentIndex, which is read here
// and not chosen.
int quantizeAndDither(Quantizer& quantizer, const PixelRows& pixels, int ditherMethod,
                      uint32_t transparentColor, IndexedImage& out) {
    int n = 0;
    const uint32_t* palette = quantizer.getPalette(n);
    std::fill(std::begin(out.palette), std::end(out.palette), 0u);
    std::copy(palette, palette + n, out.palette);
    int t = out.transparentIndex;
    if (t >= 0 && t <= 255) {
        out.palette[t] = transparentColor;
        // With the transparent entry at 216 the count becomes at least 217, so the entry lies
        // inside the palette that gets written.
        n = std::max(n, t + 1);
    }
    mapWithDither(quantizer, pixels, ditherMethod, transparentColor, t, out.indexes.data());
    out.colorCount = n;
    return n;
}

int buildOutputPalette(const PixelRows& pixels, const PaletteSettings& settings, bool force,
                       IndexedImage& out) {
    std::fill(std::begin(out.palette), std::end(out.palette), 0u);
    out.indexes.assign(size_t(pixels.width) * size_t(pixels.height), 0);
    out.colorCount = 0;
    out.transparentIndex = -1;
    uint32_t transparentColor = settings.transparentColor;
    bool transparent = hasTransparentColor(transparentColor);
    if (exactPalette(pixels, transparentColor, out))
        return out.colorCount;
    if (!force && !transparent)
        return 0;
    if (settings.ditherMethod != 0 /* kQuantize */) {
        WebQuantizer web;
        out.transparentIndex = transparent ? 216 : -1;
        return quantizeAndDither(web, pixels, settings.ditherMethod, transparentColor, out);
    }
    OctreeQuantizer octree;
    // With transparency, entry 0 is reserved, and 255 colours numbered from 1 still end at 255.
    octree.initialize(transparent ? 255 : 256, transparent ? 1 : 0);
    for (int y = 0; y < pixels.height; ++y) {
        const uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t rgb = row[x] & 0xFFFFFF;
            // Leaving these pixels out keeps their colour from pulling an average or using up an
            // entry.
            if (!transparent || rgb != (transparentColor & 0xFFFFFF))
                octree.addColor(rgb);
        }
    }
    out.transparentIndex = transparent ? 0 : -1;
    // The dither method is 0 on this path, so pixels are mapped with indexOf(). The colours it
    // looks up were added above and therefore lead to a palette node.
    int n = quantizeAndDither(octree, pixels, settings.ditherMethod, transparentColor, out);
    octree.clear();
    return n;
}

}  // namespace pv
