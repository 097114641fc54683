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
    // The coverage cut to drawing weights (glyphWeight), width x rows; for
    // glyphs of at most kTurnedGlyphCells cells then the same turned by one,
    // two and three quarter turns counter-clockwise (rows x width, width x
    // rows, rows x width); and eight zero bytes more so that rows can be
    // read eight bytes at a time. Empty until prepareWeights; painters then
    // cut the coverage themselves.
    std::vector<uint8_t> weights;
    void prepareWeights();
    // The weights turned by quarterTurns (0 to 3), or null when not prepared.
    const uint8_t* turnedWeights(int quarterTurns) const {
        const size_t cells = static_cast<size_t>(width) * rows;
        return weights.size() > quarterTurns * cells + kSpareWeights ? weights.data() + quarterTurns * cells : nullptr;
    }
    static constexpr size_t kSpareWeights = 8;
    static constexpr size_t kTurnedGlyphCells = 4096;
};

// A coverage value's drawing weight: coverage is cut to eight levels, and
// below the first level nothing is drawn. The weight is 0 or 32 n - 1 for
// the levels n = 1 ... 8; every weight above 0 is odd, so two of them always
// share a bit.
inline uint8_t glyphWeight(uint8_t coverage) {
    constexpr int kCoverageStep = 32, kMinCoverage = 31;
    return coverage >= kMinCoverage ? static_cast<uint8_t>(((coverage + 1) & ~(kCoverageStep - 1)) - 1) : 0;
}

inline void FontGlyph::prepareWeights() {
    const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(rows), cells = w * h;
    const bool turned = cells <= kTurnedGlyphCells;
    weights.assign((turned ? 4 * cells : cells) + kSpareWeights, 0);
    for (size_t i = 0; i < cells; ++i) weights[i] = glyphWeight(coverage[i]);
    if (!turned) return;
    uint8_t* quarter = &weights[cells];   // h x w: row r is column w - 1 - r
    uint8_t* half = &weights[2 * cells];  // w x h: turned about the centre
    uint8_t* three = &weights[3 * cells]; // h x w: row r is column r, upwards
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x) {
            const uint8_t v = weights[y * w + x];
            quarter[(w - 1 - x) * h + y] = v;
            half[(h - 1 - y) * w + (w - 1 - x)] = v;
            three[x * h + (h - 1 - y)] = v;
        }
}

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
