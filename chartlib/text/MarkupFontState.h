#pragma once
// FontState: the mark-up's character-level reader. Applies the font tags
// it meets ("color", "size", "font", "sub" ...) and hands out characters.
// "font=" saves the attributes as they are at that item; "/font" restores
// the latest saved ones.

#include <cstdint>
#include <string>
#include <vector>

#include "chartlib/text/MarkupTags.h"

namespace pv {

inline constexpr uint32_t kDrawColor = 0xFFFFFFFFu;  // -1: the colour given when drawing

struct FontAttributes {
    std::string font;
    int faceIndex = 0;
    double height = 0, width = 0;
    uint32_t color = kDrawColor;
    uint32_t bgColor = 0xFF000000u;
    int underline = 0;
    int aaMode = 2;
    int advance = 0, advanceTo = 0;
    int xOffset = 0, yOffset = 0;
};

class FontState {
public:
    FontState() = default;
    explicit FontState(const FontAttributes& start) : attrs(start) {}

    // Starts reading a new segment; the attributes carry on.
    void setText(TextView segment) {
        text_ = segment;
        cursor_ = 0;
    }
    // Applies every font tag at the cursor and returns the next character,
    // 0 at the end of the segment. A plain character, nearly all of a
    // label, starts no tag.
    char16_t nextChar() {
        if (cursor_ < text_.size() && text_[cursor_] != u'<') return text_[cursor_++];
        return nextCharAfterTags();
    }
    // Font tags read so far: the attributes stay as they were while this
    // stays the same.
    uint32_t tagsRead() const { return tagsRead_; }
    // Applies the attributes of the tag body (no "<*", "*>").
    void parseFontTag(TextView body);
    void pushFont() { saved_.push_back(attrs); }
    void popFont();

    FontAttributes attrs;

private:
    char16_t nextCharAfterTags();
    void shrink(bool superscript);

    TextView text_;
    size_t cursor_ = 0;
    uint32_t tagsRead_ = 0;
    std::vector<FontAttributes> saved_;
};

// Fonts named in a tag are cut to this many characters.
inline constexpr size_t kMaxTagFontName = 511;

}  // namespace pv
