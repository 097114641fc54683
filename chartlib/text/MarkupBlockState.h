#pragma once
// BlockState: the mark-up's block-level scanner. Cuts a text into segments
// at line breaks and the block-level tags ("br", "block", "img", the block
// end "/"), and holds the settings of the latest "block" or "img" tag.
//
// Use: 1. construct over the whole text; 2. call nextSegment until it
// reports the end; after a nested-block or image segment the block or image
// settings are in the state.

#include <cstdint>
#include <string>

#include "chartlib/text/MarkupTags.h"

namespace pv {

// Alignment codes of lines and of items in a line.
inline constexpr int kAlignBaseline = 0;
inline constexpr int kAlignTop = 1;
inline constexpr int kAlignBottom = 2;
inline constexpr int kAlignCenter = 3;
inline constexpr int kAlignAbsCenter = 4;
inline constexpr int kAlignLeft = 5;
inline constexpr int kAlignRight = 6;

inline constexpr uint32_t kNoBackground = 0xFF000000u;

enum class SegmentEnd { End, LineBreak, NestedBlock, Image, Continue };

struct BlockSettings {
    int vAlign = kAlignBaseline;
    int hAlign = kAlignLeft;
    int width = -1, height = -1;
    int maxWidth = -1;
    int maxLines = -1;
    double angle = 0;
    uint32_t bgColor = kNoBackground;
    double lineSpacing = 1;
    std::string image;
    bool hasImage = false;
};

struct BlockState : BlockSettings {
    explicit BlockState(TextView text) : text(text) {}

    // The next segment (possibly empty) and its terminator; an empty view
    // with End when the text is used up.
    TextView nextSegment();
    // Resets the settings and applies the attributes of a block or image tag.
    void parseBlockTag(TextView body);

    TextView text;
    size_t cursor = 0;
    SegmentEnd terminator = SegmentEnd::End;
};

// Alignment word to code, matched by prefix without regard to case.
int parseAlignment(TextView word);

}  // namespace pv
