#pragma once
// Size and MIME type of an image file's bytes, for embedding it in SVG.

#include <string_view>

namespace pv {

struct SvgImageSize {
    int width = 0, height = 0;  // 0 x 0 when unknown
};

// PNG, GIF, BMP and JPEG (first frame header) are known.
SvgImageSize imageSize(int count, const unsigned char bytes[]);
std::string_view imageMimeType(int count, const unsigned char bytes[]);

// Base64 text of n bytes.
std::string base64Text(const unsigned char* data, int n);

}  // namespace pv
