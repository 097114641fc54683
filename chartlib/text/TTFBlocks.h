#pragma once
// TTFBlocks: a block of a text, its items (runs, nested blocks, images)
// arranged in lines within a maximum width and line count, with its own
// alignment, size, angle, background and line spacing. The object handed to
// callers is always a top-level block, which holds the font lock while it is
// built, laid out, drawn and destroyed.

#include <memory>
#include <vector>

#include "chartlib/text/MarkupBlockState.h"
#include "chartlib/text/MarkupFontState.h"
#include "chartlib/text/TTFText.h"
#include "chartlib/text/ThreadSpare.h"

namespace pv {

class TTFBlocks : public TTFText, public RecycledStorage<TTFBlocks> {
public:
    // Builds from the scanner's segments until this block (or the text)
    // ends; font is this block's own copy. depth counts the blocks around
    // this one (0 at the top level).
    TTFBlocks(DrawArea* surface, BlockState& scan, FontState font, bool vertical,
              bool topLevel, int depth = 0);
    ~TTFBlocks() override;

    void destroy() override { delete this; }
    int getWidth() override { return boxWidth_; }
    int getHeight() override { return boxHeight_; }
    int getLineWidth() override { return boxWidth_; }
    int getLineHeight() override;
    int getLineDistance() override { return lineDistance_; }
    int getAscent() override { return ascent_; }
    int getDescent() override { return descent_; }
    bool truncate(int startX, int maxWidth, int maxLines) override;
    TTFText* getOverflow() override { return nullptr; }
    void draw(int x, int y, uint32_t color, int alignment) override;
    void drawOn(DrawArea* surface, int x, int y, uint32_t color, int alignment) override;

    int plainWidth() const { return plainWidth_; }
    int plainHeight() const { return plainHeight_; }
    // Laid-out items: the text, its place in the block and its line.
    struct Entry {
        TTFText* text;
        int x = 0, y = 0, line = 0;
    };
    const std::vector<Entry>& laidOut() const { return laidOut_; }

private:
    void append(TTFText* text, int line);
    void layOutUnwrapped();
    bool layOutWrapped(int maxWidth, int maxLines);
    void arrangeLines();
    void drawPlain(DrawArea* surface, int x, int y, uint32_t color, int alignment);
    // Calls place(text, x, y) for each laid-out item at its place, with the
    // block's top-left corner at (x, y).
    template <typename Place>
    void forEachPlaced(int x, int y, int alignment, Place place);
    // Draws a block of plain glyph runs turned by a right angle straight onto
    // the surface, its turned box at (x, y); false when it needs the
    // sub-surface.
    bool drawQuarterTurned(DrawArea* surface, int x, int y, uint32_t color, int alignment);
    // Draws the turned block through the part of its layer that shows on the
    // surface, its layer's turned box at (x, y).
    void drawVisiblePart(class DrawAreaImpl& surface, int x, int y, uint32_t color, int alignment);

    DrawArea* surface_;
    bool locked_;
    BlockSettings settings_;
    int boxWidth_ = 0, boxHeight_ = 0, ascent_ = 0, descent_ = 0;
    int plainWidth_ = 0, plainHeight_ = 0, lineDistance_ = 0;
    using OwnedText = std::unique_ptr<TTFText, void (*)(TTFText*)>;
    // The items as built, in text order, with their source lines.
    struct Item {
        OwnedText text;
        int line;
    };
    // A label's lists keep their room for the next label's.
    static constexpr size_t kKeptEntries = 8;
    using ItemSpare = ThreadSpare<std::vector<Item>, kKeptEntries>;
    using EntrySpare = ThreadSpare<std::vector<Entry>, kKeptEntries>;
    std::vector<Item> items_;
    std::vector<Entry> laidOut_;
};

// Blocks nest at most this deep; a "block" tag deeper in is passed over and
// its text stays in the block around it, so hostile mark-up cannot recurse
// without bound.
inline constexpr int kMaxBlockDepth = 16;

// A block is turned unless its angle is within 0.1 degree of a right angle.
bool isRightAngle(double angle);

}  // namespace pv
