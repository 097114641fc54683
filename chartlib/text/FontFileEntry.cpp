/*
 * Keeps an open FreeType face together with the sized faces made from it, and builds the keys that
 * order both. The sized faces share the one pixel size of that face, so setPixelSize() remembers
 * the last request and skips FreeType when it repeats. close() also forgets that size, so a face
 * opened later starts afresh.
 */
#include "chartlib/text/FontFileEntry.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace pv {

namespace {

// Sizes are held inside this many points before they become key figures.
constexpr double kMaxKeyPoints = 1e5;

int64_t twentieths(double points) {
    // Written so that NaN fails the test as well and gives 0; casting a NaN to an integer would be
    // undefined.
    if (!(points > -kMaxKeyPoints)) return 0;
    if (points > kMaxKeyPoints) points = kMaxKeyPoints;
    return static_cast<int64_t>(points * 20);
}

}  // namespace

bool FontFileKey::operator<(const FontFileKey& other) const {
    int order = strcasecmp(name.c_str(), other.name.c_str());
    if (order != 0) return order < 0;
    return faceIndex < other.faceIndex;
}

uint64_t sizedFaceKey(uint32_t styleFlags, double height, double width) {
    uint64_t w = static_cast<uint64_t>(twentieths(width)) & 0xFFFF;
    uint64_t h = static_cast<uint64_t>(twentieths(height)) & 0xFFFFFF;
    // Style sits from bit 48, width in bits 24 to 39, height below: bold at height 12 and width 10
    // gives 0x00020000C80000F0.
    return (uint64_t(styleFlags) << 48) | (w << 24) | h;
}

bool isType1Path(const std::string& path) {
    size_t n = path.size();
    if (n <= 4) return false;
    return path[n - 4] == '.' && std::toupper(static_cast<unsigned char>(path[n - 3])) == 'P' &&
           std::toupper(static_cast<unsigned char>(path[n - 2])) == 'F';
}

FontFileEntry::~FontFileEntry() { close(); }

void FontFileEntry::close() {
    sizedFaces.clear();
    pixelWidth = pixelHeight = kNoPixelSize;
    if (face) FT_Done_Face(face);
    face = nullptr;
}

void FontFileEntry::setPixelSize(double width, double height) {
    int w = pointsToPixels(width), h = pointsToPixels(height);
    if (w == pixelWidth && h == pixelHeight) return;
    // Recorded before FreeType answers, so a refused size is not tried again on the next call.
    pixelWidth = w;
    pixelHeight = h;
    // FreeType takes pixel sizes up to 0xFFFF; negative ones are refused here.
    bool ok = w >= 0 && h >= 0 && w <= 0xFFFF && h <= 0xFFFF &&
              FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(w), static_cast<FT_UInt>(h)) == 0;
    if (ok || face->num_fixed_sizes <= 0) return;
    int best = 0;
    // Ties keep the earlier size: for 12 pixels, heights 10 and 14 give 10.
    for (int i = 1; i < face->num_fixed_sizes; ++i)
        if (std::abs(face->available_sizes[i].height - h) < std::abs(face->available_sizes[best].height - h))
            best = i;
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(face->available_sizes[best].width),
                       static_cast<FT_UInt>(face->available_sizes[best].height));
}

}  // namespace pv
