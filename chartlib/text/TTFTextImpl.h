#pragma once
// TTFTextImpl: a run of characters between two block-level tags or line
// breaks, one GlyphItem per character. truncate breaks it at the width it
// is given; what did not fit is its overflow, a further run over the same
// items. The first run of a chain owns the items and their references.
//
// Use: 1. build from a segment with the block's FontState; 2. truncate;
// 3. measure, getOverflow for the rest; 4. drawOn.

#include <memory>
#include <vector>

#include "chartlib/text/GlyphItem.h"
#include "chartlib/text/MarkupFontState.h"
#include "chartlib/text/TTFText.h"
#include "chartlib/text/ThreadSpare.h"

namespace pv {

class TTFTextImpl : public TTFText, public RecycledStorage<TTFTextImpl> {
public:
    TTFTextImpl(DrawArea* surface, FontState& state, TextView segment, bool vertical, bool tightLastLine);
    ~TTFTextImpl() override;

    void destroy() override { delete this; }
    int getWidth() override { return width_; }
    int getHeight() override { return height_; }
    int getLineWidth() override { return width_; }
    int getLineHeight() override { return height_; }
    int getLineDistance() override { return lineDistance_; }
    int getAscent() override { return ascent_; }
    int getDescent() override { return descent_; }
    bool truncate(int startX, int maxWidth, int maxLines) override;
    TTFText* getOverflow() override;
    void draw(int x, int y, uint32_t color, int alignment) override;
    void drawOn(DrawArea* surface, int x, int y, uint32_t color, int alignment) override;

    const std::vector<GlyphItem>& items() const { return *items_; }
    size_t first() const { return first_; }
    size_t end() const { return end_; }
    // True when drawing the run paints glyphs only: no character
    // backgrounds, no underlines.
    bool glyphsOnly() const;
    // True when drawing the run draws underlines.
    bool underlined() const;

private:
    // An overflow run over the parent's items from index first.
    TTFTextImpl(TTFTextImpl& parent, size_t first);
    size_t findBreak(int startX, int maxWidth, bool lastLine);
    size_t applyEllipsis(size_t overflowAt, double available);
    void positionItem(GlyphItem& item, double runStartX, double x, double y) const;
    void restorePristine();
    void dropOverflow();
    void drawUnderlines(DrawArea* surface, int x, int y, uint32_t color) const;

    DrawArea* surface_;
    std::unique_ptr<TTFTextImpl> overflow_;
    std::vector<GlyphItem> ownItems_;
    // The items as built, kept once an ellipsis replaced some, so that a
    // later layout with more room shows the text again.
    std::vector<GlyphItem> pristine_;
    std::vector<GlyphItem>* items_;
    TTFTextImpl* owner_;
    size_t first_ = 0, end_ = 0;
    int width_ = 0, height_ = 0, ascent_ = 0, descent_ = 0, lineDistance_ = 0;
    bool vertical_;
    bool tightLastLine_;
    bool cut_ = false;
};

// Adds the references of an item's face and glyph, or gives them back.
void retainItem(const GlyphItem& item);
void releaseItem(const GlyphItem& item);

}  // namespace pv
