#pragma once

#include "chartlib/draw/image/Quantizer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pv {

// Palette modes and dither methods besides the defaults kTryPalette and
// kQuantize (both 0, declared with the surface), and the "no transparent
// colour" value of indexed output.
inline constexpr int kForcePalette = 1;
inline constexpr int kNoPalette = 2;
inline constexpr int kOrderedDither = 1;
inline constexpr int kErrorDiffusion = 2;
constexpr uint32_t kNoTransparentColor = 0xFF000000u;
// For PNG the transparent colour -1 asks for a real alpha channel.
constexpr uint32_t kAlphaTransparentColor = 0xFFFFFFFFu;

// Read-only view of a surface's resolved cells (0xAARRGGBB), row after row.
struct PixelRows {
    const uint32_t* cells = nullptr;
    int width = 0;
    int height = 0;
    const uint32_t* row(int y) const { return cells + size_t(y) * size_t(width); }
};

// One index byte a pixel, row by row, with its palette (0x00RRGGBB, except
// that the transparent entry of a quantized palette keeps the stored colour).
struct IndexedImage {
    std::vector<uint8_t> indexes;
    uint32_t palette[256] = {};
    int colorCount = 0;
    int transparentIndex = -1;
};

struct PaletteSettings {
    int paletteMode = 0;   // kTryPalette
    int ditherMethod = 0;  // kQuantize
    uint32_t transparentColor = kNoTransparentColor;
};

inline bool hasTransparentColor(uint32_t colour) {
    return colour != kNoTransparentColor && colour != kAlphaTransparentColor;
}

// Builds the palette and index bytes of indexed output: exact when the image
// has at most 256 colours, else quantized when force is set or a transparent
// colour is set. Returns the number of colours, 0 when no palette was made
// (the caller then writes true colour). Throws std::bad_alloc.
int buildOutputPalette(const PixelRows& pixels, const PaletteSettings& settings, bool force,
                       IndexedImage& out);

// Copies the quantizer's palette into out and maps the pixels with the
// dither method; returns the number of colours.
int quantizeAndDither(Quantizer& quantizer, const PixelRows& pixels, int ditherMethod,
                      uint32_t transparentColor, IndexedImage& out);

// Maps the pixels with the mapping of the dither method.
void mapWithDither(Quantizer& quantizer, const PixelRows& pixels, int ditherMethod,
                   uint32_t transparentColor, int transparentIndex, uint8_t* indexes);

// The three mappings. A pixel whose RGB is the transparent colour's gets the
// transparent index (when it lies in 0..255) and takes no further part.
void mapPixels(Quantizer& quantizer, const PixelRows& pixels, uint32_t transparentColor,
               int transparentIndex, uint8_t* indexes);
void orderedDither(Quantizer& quantizer, const PixelRows& pixels, uint32_t transparentColor,
                   int transparentIndex, uint8_t* indexes);
void errorDiffusionDither(Quantizer& quantizer, const PixelRows& pixels,
                          uint32_t transparentColor, int transparentIndex, uint8_t* indexes);

// The 4x4 ordered-dither matrix shared with 1-bit output.
extern const int kOrderedDitherMatrix[4][4];

}  // namespace pv
