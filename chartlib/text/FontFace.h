#pragma once
// FontFace and FontGlyph: the sized-font and rendered-glyph interfaces the
// font driver hands to the text layout. Both are reference counted; what the
// driver hands out stays cached after its last release until housekeeping
// evicts it. Every call happens under the font lock.

#include <cstdint>
#include <vector>

namespace pv {

// Anti-alias modes for getGlyph.
inline constexpr int kGlyphMono = 0;
inline constexpr int kGlyphAntiAlias = 1;
inline constexpr int kGlyphAuto = 2;

// One rendered character: an 8-bit coverage bitmap (0 empty to 255 full,
// rows from the top) with its placement against the pen and baseline.
class FontGlyph {
public:
    virtual ~FontGlyph() = default;
    virtual void addRef() = 0;
    virtual void release() = 0;

    double advance = 0;      // horizontal pen move, pixels
    double lineAdvance = 0;  // the face's line height, pixels
    int top = 0;             // baseline to the bitmap's top row
    int left = 0;            // pen to the bitmap's first column
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> coverage;  // width x rows
};

// A font at one size and style.
class FontFace {
public:
    virtual ~FontFace() = default;
    // A glyph with a reference taken for the caller, or null when the face
    // has none for code (code 0 gives the hollow box glyph).
    virtual FontGlyph* getGlyph(uint16_t code, int aaMode) = 0;
    virtual void addRef() = 0;
    virtual void release() = 0;
    virtual bool isItalic() = 0;
    virtual bool isBold() = 0;
    virtual int getPixelSize() = 0;
    virtual const char* getFamilyName() = 0;

    int ascent = 0;
    int descent = 0;  // positive, below the baseline
    int lineHeight = 0;
};

// Points at 96 dots per inch, rounded half up. Sizes beyond any font's
// reach are held to a million points so the conversion stays defined.
inline int pointsToPixels(double points) {
    constexpr double kMaxPoints = 1e6;
    if (!(points > -kMaxPoints)) points = points != points ? 0 : -kMaxPoints;
    if (points > kMaxPoints) points = kMaxPoints;
    return static_cast<int>(points * 96 + 36) / 72;
}

// Font sizes above kMaxFontSize points are laid out at kFallbackFontSize;
// sizes that are no number count as 0 (no face, so no text).
inline constexpr double kMaxFontSize = 4096;
inline constexpr double kFallbackFontSize = 100;
inline double fontSizeInRange(double size) {
    if (size != size) return 0;
    return size > kMaxFontSize ? kFallbackFontSize : size;
}

}  // namespace pv
