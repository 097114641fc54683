/*
 * Turns UTF-8 or wide text into a laid-out block. Both entry points decode into a scratch UTF-16
 * string and pass it to build, which tidies the numbers, fills the starting font state, creates
 * the top-level block and truncates it to the given limits. The scratch string lives until build
 * has returned.
 */
#include "chartlib/text/TextBlocks.h"

#include <climits>
#include <cmath>
#include <string>

#include "chartlib/engine/Engine.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/FontFace.h"
#include "chartlib/text/TTFBlocks.h"
#include "chartlib/text/ThreadSpare.h"
#include "chartlib/text/Utf8Decode.h"

namespace pv {

namespace {

// Room kept for the next text's characters.
constexpr size_t kKeptTextUnits = 4096;
using TextScratch = ThreadScratch<std::u16string, kKeptTextUnits>;

TTFText* build(DrawArea* surface, const std::u16string& text, const char* font, int faceIndex,
               double height, double width, double angle, bool vertical, int aaMode, int maxWidth,
               int maxLines) {
    height = fontSizeInRange(height);
    width = fontSizeInRange(width);
    // A negative width means no width of its own, like 0: the height serves.
    if (width < 0) width = 0;
    // A NaN or infinite angle would make the fmod below NaN, which compares unequal to 0 and would
    // count as slanted. For finite angles, 180 leaves 0 and keeps the automatic mode, while 45
    // leaves 45 and is smoothed.
    if (!std::isfinite(angle)) angle = 0;
    // Turned text is always smoothed: a monochrome glyph looks ragged at a slant.
    if (aaMode == kGlyphAuto && std::fmod(angle, 90.0) != 0) aaMode = kGlyphAntiAlias;

    // Taken before the block exists and held until return, so construction and layout both run
    // under it.
    FontLockHold hold;
    BlockState scan(text);
    scan.angle = angle;
    FontState state;
    FontAttributes& start = state.attrs;
    // A null font keeps the name FontState starts with.
    if (font) start.font = font;
    start.faceIndex = faceIndex;
    start.height = height;
    start.width = width;
    start.aaMode = aaMode;
    // state is moved from here, so start must not be used after this line.
    auto* block = new TTFBlocks(surface, scan, std::move(state), vertical, true);
    // A maxWidth of 0 or less means no width limit.
    block->truncate(0, maxWidth > 0 ? maxWidth : INT_MAX, maxLines);
    return block;
}

}  // namespace

TTFText* createTextBlocks(DrawArea* surface, const char* text, const char* font, int faceIndex,
                          double height, double width, double angle, bool vertical, int aaMode,
                          int maxWidth, int maxLines) {
    TextScratch units;
    decodeUtf8Text(text, units.value);
    return build(surface, units.value, font, faceIndex, height, width, angle, vertical, aaMode,
                 maxWidth, maxLines);
}

TTFText* createTextBlocksW(DrawArea* surface, const wchar_t* text, const char* font, int faceIndex,
                           double height, double width, double angle, bool vertical, int aaMode,
                           int maxWidth, int maxLines) {
    TextScratch units;
    decodeWideText(text, units.value);
    return build(surface, units.value, font, faceIndex, height, width, angle, vertical, aaMode,
                 maxWidth, maxLines);
}

}  // namespace pv
