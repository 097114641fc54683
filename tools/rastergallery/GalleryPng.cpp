/*
 * Turns a drawing surface into RGBA bytes, moves such bytes to and from PNG files through libpng's
 * simplified API, and counts the pixels in which two images differ. The functions share one
 * layout, rows from y = 0 without padding and four bytes a pixel, so an image from a surface and
 * one from a file can be compared byte for byte.
 */
#include "tools/rastergallery/GalleryPng.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace gallery {

Rgba toRgba(pv::DrawAreaImpl& surface)
{
    surface.resolvePixels();
    Rgba image;
    image.width = surface.getWidth();
    image.height = surface.getHeight();
    image.bytes.reserve(static_cast<size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint32_t c = surface.getPixel(x, y);
            image.bytes.push_back(static_cast<uint8_t>(c >> 16));
            image.bytes.push_back(static_cast<uint8_t>(c >> 8));
            image.bytes.push_back(static_cast<uint8_t>(c));
            // The top byte counts transparency, so 0x40C02020 ends with alpha 255 - 64 = 191.
            image.bytes.push_back(static_cast<uint8_t>(255 - (c >> 24)));
        }
    }
    return image;
}

bool writePng(const std::string& path, const Rgba& image)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, path.c_str(), 0, image.bytes.data(), 0, nullptr) != 0;
}

bool readPng(const std::string& path, Rgba& image)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    // Must be set before PNG_IMAGE_SIZE is taken: it replaces the file's own format, and libpng
    // then converts to four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.bytes.assign(PNG_IMAGE_SIZE(png), 0);
    const bool ok = png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return ok;
}

Difference compareImages(const Rgba& drawn, const Rgba& golden)
{
    Difference d;
    for (size_t i = 0; i + 3 < drawn.bytes.size() && i + 3 < golden.bytes.size(); i += 4) {
        if (std::equal(drawn.bytes.begin() + static_cast<long>(i), drawn.bytes.begin() + static_cast<long>(i) + 4,
                       golden.bytes.begin() + static_cast<long>(i)))
            continue;
        // The old count is tested, so the position is kept for the first difference alone: at
        // width 100, i = 1012 is pixel 253, x 53, y 2.
        if (d.count++ == 0) {
            d.firstX = static_cast<int>(i / 4) % drawn.width;
            d.firstY = static_cast<int>(i / 4) / drawn.width;
        }
    }
    return d;
}

}  // namespace gallery
