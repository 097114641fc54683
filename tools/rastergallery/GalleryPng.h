#pragma once
// PNG files of drawing surfaces for the gallery and its golden test.

#include <cstdint>
#include <string>
#include <vector>

namespace pv {
class DrawAreaImpl;
}

namespace gallery {

// Pixels as 8-bit RGBA rows (alpha = 255 - the surface's transparency).
struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

// The resolved surface's cells as RGBA.
Rgba toRgba(pv::DrawAreaImpl& surface);
bool writePng(const std::string& path, const Rgba& image);
// False when the file cannot be read as a PNG.
bool readPng(const std::string& path, Rgba& image);

// Pixels that differ between two images of the same size, and the first one.
struct Difference {
    int count = 0;
    int firstX = -1, firstY = -1;
};
Difference compareImages(const Rgba& drawn, const Rgba& golden);

}  // namespace gallery
