#pragma once
// FontFileEntry: one opened font file (or a remembered failure) in the font
// driver's cache, with the sized faces made from it. FontFileKey orders
// entries by name without regard to case, then by face index.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "chartlib/text/LibTTFSizedFontFace.h"

namespace pv {

struct FontFileKey {
    std::string name;
    int faceIndex = 0;
    bool operator<(const FontFileKey& other) const;
};

// Sized faces agree when style flags and sizes to a twentieth of a point do.
uint64_t sizedFaceKey(uint32_t styleFlags, double height, double width);

inline constexpr int kNoPixelSize = static_cast<int>(0x80000001u);

struct FontFileEntry {
    FontFileEntry() = default;
    FontFileEntry(const FontFileEntry&) = delete;
    FontFileEntry& operator=(const FontFileEntry&) = delete;
    ~FontFileEntry();

    // Sets FreeType's pixel size for these point sizes unless it is already
    // set; falls back to the nearest fixed bitmap size when refused.
    void setPixelSize(double width, double height);
    // Destroys the sized faces and closes the FreeType face.
    void close();
    bool negative() const { return path.empty(); }

    FT_Face face = nullptr;
    std::string path;  // empty: a remembered failure
    int32_t lastUse = 0;
    bool type1 = false;
    std::map<uint64_t, std::unique_ptr<LibTTFSizedFontFace>> sizedFaces;
    int pixelWidth = kNoPixelSize;
    int pixelHeight = kNoPixelSize;
};

// True for paths ending in ".pf?" (Type-1 fonts), without regard to case.
bool isType1Path(const std::string& path);

}  // namespace pv
