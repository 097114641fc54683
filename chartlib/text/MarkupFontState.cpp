/*
 * Walks through text one character at a time and applies the font tags in between to attrs, so
 * after each call attrs describes the character just returned. Attributes take effect from left to
 * right within a tag. A "font" attribute saves the state before changing it and "/font" brings it
 * back.
 */
#include "chartlib/text/MarkupFontState.h"

#include <algorithm>
#include <cmath>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/text/FontFace.h"

namespace pv {

namespace {

// Sub- and superscripts: sizes times 2/3, to whole points from 7 up, to
// half points below; the shift is 0.4 of the new size.
constexpr double kScriptScale = 2.0 / 3.0;
constexpr double kWholePointSize = 7;
constexpr double kScriptShift = 0.4;


double scriptSize(double size) {
    // 12 becomes 8; 10 becomes 6.67, which is below 7 and so rounds to 6.5.
    double v = size * kScriptScale;
    return v >= kWholePointSize ? roundHalfUp(v) : roundHalfUp(v * 2) / 2;
}

int toInt(double v) {
    // NaN fails every comparison and lands here to become 0. The limits matter because converting
    // a double outside the range of int is undefined.
    if (!(v > -2e9)) return v != v ? 0 : -2000000000;
    return v > 2e9 ? 2000000000 : static_cast<int>(v);
}

}  // namespace

char16_t FontState::nextCharAfterTags() {
    // Several tags may stand in a row, so all are applied before a character is taken. At the end
    // of the text the result is 0.
    while (isTagStart(text_, cursor_)) {
        size_t end = tagEnd(text_, cursor_);
        parseFontTag(tagBody(text_, cursor_));
        cursor_ = end;
    }
    if (cursor_ >= text_.size()) return 0;
    if (isEscapedTag(text_, cursor_)) ++cursor_;
    return text_[cursor_++];
}

void FontState::popFont() {
    // A "/font" without a matching "font" changes nothing. Otherwise the whole set returns,
    // colours, sizes and offsets included.
    if (saved_.empty()) return;
    attrs = saved_.back();
    saved_.pop_back();
}

void FontState::shrink(bool superscript) {
    attrs.height = scriptSize(attrs.height);
    attrs.width = scriptSize(attrs.width);
    double size = attrs.height > 0 ? attrs.height : attrs.width;
    // Height 12 shrinks to 8 and shifts by 3.2, rounded to 3. A nested script shrinks again, to
    // 5.5, but its shift of 2 replaces the earlier one.
    int shift = toInt(roundHalfUp(kScriptShift * size));
    attrs.yOffset = superscript ? shift : -shift;
}

void FontState::parseFontTag(TextView body) {
    ++tagsRead_;
    for (const TagItem& item : splitTagItems(body)) {
        TextView key = item.key, value = item.value;
        if (equalsWord(key, "color")) attrs.color = readHex(value);
        else if (equalsWord(key, "bgcolor")) attrs.bgColor = readHex(value);
        else if (equalsWord(key, "size")) {
            attrs.height = fontSizeInRange(readReal(value));
            // Drops any earlier width so that the height alone sets the size; a "width" after
            // "size" in the tag still counts.
            attrs.width = 0;
        }
        else if (equalsWord(key, "height")) attrs.height = fontSizeInRange(readReal(value));
        else if (equalsWord(key, "width")) attrs.width = std::max(0.0, fontSizeInRange(readReal(value)));
        else if (equalsWord(key, "font")) {
            // Saved even when the name is empty, so that each "/font" finds its partner.
            // Attributes written before "font" in the same tag are saved with it and survive the
            // "/font".
            pushFont();
            TextView name = trimBlanks(value);
            if (!name.empty()) attrs.font = toUtf8(name.substr(0, kMaxTagFontName));
        }
        else if (equalsWord(key, "/font")) popFont();
        else if (equalsWord(key, "underline")) attrs.underline = static_cast<int>(readInteger(value));
        else if (equalsWord(key, "advance")) attrs.advance = static_cast<int>(readInteger(value));
        else if (equalsWord(key, "advanceto")) attrs.advanceTo = static_cast<int>(readInteger(value));
        else if (equalsWord(key, "xoffset")) attrs.xOffset = static_cast<int>(readInteger(value));
        else if (equalsWord(key, "yoffset")) attrs.yOffset = static_cast<int>(readInteger(value));
        else if (equalsWord(key, "sub")) shrink(false);
        else if (equalsWord(key, "super")) shrink(true);
    }
}

}  // namespace pv
