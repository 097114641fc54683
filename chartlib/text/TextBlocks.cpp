#include "chartlib/text/TextBlocks.h"

#include <climits>
#include <cmath>
#include <string>

#include "chartlib/engine/Engine.h"
#include "chartlib/text/FontFace.h"
#include "chartlib/text/TTFBlocks.h"
#include "chartlib/text/Utf8Decode.h"

namespace pv {

namespace {

// Sizes that are no number, or negative widths, mean "no size" (0): such a
// height yields no face and so an empty text, such a width the height.
double sizeInRange(double size) {
    if (!std::isfinite(size)) return std::isnan(size) ? 0 : (size > 0 ? kFallbackFontSize : 0);
    return size > kMaxFontSize ? kFallbackFontSize : size;
}

TTFText* build(DrawArea* surface, const std::u16string& text, const char* font, int faceIndex,
               double height, double width, double angle, bool vertical, int aaMode, int maxWidth,
               int maxLines) {
    height = sizeInRange(height);
    width = sizeInRange(width);
    if (width < 0) width = 0;
    if (!std::isfinite(angle)) angle = 0;
    // Turned text is always smoothed: a monochrome glyph looks ragged at a slant.
    if (aaMode == kGlyphAuto && std::fmod(angle, 90.0) != 0) aaMode = kGlyphAntiAlias;

    LockGuard hold(&fontLock());
    BlockState scan(text);
    scan.angle = angle;
    FontAttributes start;
    start.font = font ? font : "";
    start.faceIndex = faceIndex;
    start.height = height;
    start.width = width;
    start.aaMode = aaMode;
    auto* block = new TTFBlocks(surface, scan, FontState(start), vertical, true);
    block->truncate(0, maxWidth > 0 ? maxWidth : INT_MAX, maxLines);
    return block;
}

}  // namespace

TTFText* createTextBlocks(DrawArea* surface, const char* text, const char* font, int faceIndex,
                          double height, double width, double angle, bool vertical, int aaMode,
                          int maxWidth, int maxLines) {
    return build(surface, decodeUtf8Text(text), font, faceIndex, height, width, angle, vertical, aaMode,
                 maxWidth, maxLines);
}

TTFText* createTextBlocksW(DrawArea* surface, const wchar_t* text, const char* font, int faceIndex,
                           double height, double width, double angle, bool vertical, int aaMode,
                           int maxWidth, int maxLines) {
    return build(surface, decodeWideText(text), font, faceIndex, height, width, angle, vertical, aaMode,
                 maxWidth, maxLines);
}

}  // namespace pv
