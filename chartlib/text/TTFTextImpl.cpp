/*
 * Turns a segment of marked-up text into glyph items, breaks them into lines and draws them. The
 * constructor makes the items but leaves their positions at zero; truncate picks where the line
 * ends, places its items and measures the box. getOverflow then makes a continuation for the rest,
 * which needs its own truncate before it draws anything. The first object owns the item list, and
 * its continuations work on ranges of that same list. Laying out the first object again therefore
 * drops its continuations.
 */
#include "chartlib/text/TTFTextImpl.h"

#include <algorithm>
#include <cmath>

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/MarkupBlockState.h"

namespace pv {

namespace {

constexpr size_t kReservedItems = 256;
// A run's items keep their room for the next label's run.
using ItemSpare = ThreadSpare<std::vector<GlyphItem>, kReservedItems>;
// Most items a run takes room for before it has made them (12 MB): a label
// of up to 128K characters is made in one allocation.
constexpr size_t kMaxReservedItems = size_t{1} << 17;
// Ink box extremes before any item.
constexpr double kInkEmpty = 32000;
// Thickest underline drawn, so a hostile "underline=" cannot stall drawing.
constexpr int kMaxUnderline = 1000;

bool isBlankCode(uint16_t c) { return c == ' ' || c == '\t'; }

}  // namespace

// Each stored copy of an item holds its own reference to face and glyph. Copying the struct does
// not count them, so a copy that is kept needs this call and a matching releaseItem.
void retainItem(const GlyphItem& item) {
    if (item.face) item.face->addRef();
    if (item.glyph) item.glyph->addRef();
}

void releaseItem(const GlyphItem& item) {
    if (item.glyph) item.glyph->release();
    if (item.face) item.face->release();
}

TTFTextImpl::TTFTextImpl(DrawArea* surface, FontState& state, TextView segment, bool vertical,
                         bool tightLastLine)
    : surface_(surface), ownItems_(ItemSpare::take()), items_(&ownItems_), owner_(this), vertical_(vertical),
      tightLastLine_(tightLastLine) {
    // Room for one item per character at once (mark-up inside the segment
    // only leaves some over, trimmed below): a long label grown by doubling
    // would copy its items again and again, and take fresh pages each time.
    // Characters without a glyph make no item, so a huge segment starts
    // from a bounded share and grows with what it really holds.
    ownItems_.reserve(std::min(segment.size(), kMaxReservedItems));
    state.setText(segment);
    FontFace* face = nullptr;
    FontAttributes faceFor;  // what face was resolved for
    bool resolved = false;
    uint32_t faceTags = 0;  // tags read when it was checked last
    auto currentFace = [&]() -> FontFace* {
        const FontAttributes& a = state.attrs;
        // With no tag read since the last check the face is still right. After a tag, only font,
        // face index, height and width matter, so a change of colour keeps the face.
        if (resolved && state.tagsRead() == faceTags) return face;
        faceTags = state.tagsRead();
        if (resolved && a.font == faceFor.font && a.faceIndex == faceFor.faceIndex &&
            a.height == faceFor.height && a.width == faceFor.width)
            return face;
        if (face) face->release();
        face = nullptr;
        faceFor = a;
        resolved = true;
        // A height of zero or less leaves the face null: characters are then skipped, though
        // advances still make items.
        if (a.height > 0)
            face = getFontFace(surface_->resolveFont(a.font.c_str()), a.faceIndex, a.height, a.width, 0);
        return face;
    };
    // Items are made in place with every field given: a whole item copied
    // from a fresh one on the stack waits for its field stores to land
    // before it can be read, and one cleared first and then filled costs a
    // block clear per character.
    auto makeItem = [&](uint16_t code, FontFace* f) -> GlyphItem& {
        const FontAttributes& a = state.attrs;
        int ascent = 0, descent = 0, gap = 0;
        if (f) {
            f->addRef();
            ascent = f->ascent;
            descent = f->descent;
            gap = f->lineHeight - f->ascent;
        }
        return ownItems_.emplace_back(GlyphItem{code, f, a.aaMode, nullptr, ascent, descent, gap, a.color, a.bgColor,
                                                a.underline, 0.0, 0.0, 0.0, 0.0, a.xOffset, a.yOffset});
    };
    for (;;) {
        char16_t c = state.nextChar();
        FontAttributes& a = state.attrs;
        // A pending advance becomes an item of its own ahead of the character. This comes before
        // the end test, so an advance at the very end of the segment still counts.
        if (a.advance > 0 || a.advanceTo > 0) {
            GlyphItem& item = makeItem(kAdvanceItemCode, currentFace());
            item.xOffset = a.advance;
            item.yOffset = a.advanceTo;
            a.advance = a.advanceTo = 0;
        }
        if (c == 0) break;
        FontFace* f = currentFace();
        if (!f) continue;
        GlyphItem& item = makeItem(c, f);
        item.glyph = f->getGlyph(c, a.aaMode);
        // Glyph 0 stands in for a character the font lacks. If that fails too, the item is taken
        // back together with the face reference makeItem added.
        if (!item.glyph) item.glyph = f->getGlyph(0, a.aaMode);
        if (!item.glyph) {
            f->release();
            ownItems_.pop_back();
        }
    }
    // This gives up the lambda's own reference; the items keep theirs.
    if (face) face->release();
    // A chart may keep thousands of short runs laid out at once (one or two
    // per label): each holds exactly its items, not the growth slack nor a
    // larger spare's room.
    ownItems_.shrink_to_fit();
    end_ = ownItems_.size();
}

// A continuation has no items of its own: it starts at first in the owner's list and is empty
// until truncate sets its end. The tight box is left to the first object.
TTFTextImpl::TTFTextImpl(TTFTextImpl& parent, size_t first)
    : surface_(parent.surface_), items_(parent.items_), owner_(parent.owner_), first_(first),
      end_(first), vertical_(parent.vertical_), tightLastLine_(false) {}

// In a continuation both lists are empty, so the references are released once, by the owner.
TTFTextImpl::~TTFTextImpl() {
    dropOverflow();
    for (const GlyphItem& item : ownItems_) releaseItem(item);
    for (const GlyphItem& item : pristine_) releaseItem(item);
    ItemSpare::giveBack(ownItems_);
}

// y grows upwards here, so vertical text runs to negative values. An item without a glyph is an
// advance, with the relative distance in xOffset and the target position in yOffset. At x 30 in a
// run starting at 20, an advance to 100 gives max(30, 100 - 20) = 80; a target already passed
// moves nothing back.
void TTFTextImpl::positionItem(GlyphItem& item, double runStartX, double x, double y) const {
    item.x = x;
    item.y = y;
    if (item.glyph) {
        item.nextX = x + item.glyph->advance;
        item.nextY = y - item.glyph->lineAdvance;
    } else {
        item.nextX = std::max(x + item.xOffset, item.yOffset - runStartX);
        item.nextY = std::min(y - item.xOffset, static_cast<double>(-item.yOffset));
    }
}

// Returns the index just past the line's last item. With glyphs 10 wide and 35 available, "ab cd"
// overflows at "c" (30 to 40), so the result is 2: the line is "ab", and getOverflow skips the
// blank and starts at "c". Vertical text is not wrapped.
size_t TTFTextImpl::findBreak(int startX, int maxWidth, bool lastLine) {
    std::vector<GlyphItem>& items = *items_;
    const size_t n = items.size();
    if (vertical_ || first_ >= n) return n;
    const double available = static_cast<double>(maxWidth) - startX;
    size_t lineEnd = first_, wordStart = first_, overflowAt = n;
    double x = 0;
    for (size_t i = first_; i < n; ++i) {
        GlyphItem& item = items[i];
        positionItem(item, startX, x, 0);
        // Blanks are noted before the width test, so a blank that itself overflows still ends the
        // line after the word. Only the first of several blanks sets lineEnd, which keeps the
        // others out of the width.
        if (isBlankCode(item.code)) {
            if (i > first_ && !isBlankCode(items[i - 1].code)) lineEnd = i;
            wordStart = i + 1;
        }
        if (item.nextX > available) {
            overflowAt = i;
            break;
        }
        x = item.nextX;
    }
    if (overflowAt == n) return n;
    if (lastLine) return applyEllipsis(overflowAt, available);
    if (lineEnd > first_) return lineEnd;
    // An empty line is allowed only when something already stands before the run on this line.
    if (startX >= 1) return first_;  // all of the run goes to the next line
    if (wordStart > first_) return wordStart;
    // A word wider than the line is split, with at least one item taken so that wrapping moves on.
    return std::max(overflowAt, first_ + 1);
}

// Walks left from the overflowing item until three dots fit, and returns the end after them. With
// glyphs 10 wide, dots 4 wide and 35 available, item 3 at x 30 needs 42, but item 2 at x 20 needs
// 32, so items 2 to 4 become dots. The line's first item is not replaced; if no place fits, it
// stands alone.
size_t TTFTextImpl::applyEllipsis(size_t overflowAt, double available) {
    std::vector<GlyphItem>& items = *items_;
    if (overflowAt == first_) return first_ + 1;
    // The dots overwrite the shared list, so the owner keeps one copy of the untouched items for
    // its next layout.
    if (owner_->pristine_.empty()) {
        owner_->pristine_ = items;
        for (const GlyphItem& item : owner_->pristine_) retainItem(item);
    }
    for (size_t candidate = overflowAt; candidate > first_; --candidate) {
        GlyphItem& item = items[candidate];
        if (item.glyph) item.glyph->release();
        item.glyph = nullptr;
        item.xOffset = item.yOffset = 0;
        item.code = '.';
        if (item.face) {
            item.glyph = item.face->getGlyph('.', item.aaMode);
            if (!item.glyph) item.glyph = item.face->getGlyph(0, item.aaMode);
        }
        // Without any glyph for the dot, the line just ends here.
        if (!item.glyph) return candidate;
        if (std::floor(item.x + 3 * item.glyph->advance) > available) continue;
        cut_ = true;
        for (size_t k = candidate + 1; k <= candidate + 2; ++k) {
            // The dots may reach past the end of the list. Growing it can move the items, so from
            // here on they are reached by index and not through item.
            if (k == items.size()) items.push_back(GlyphItem{});
            releaseItem(items[k]);
            items[k] = items[candidate];
            retainItem(items[k]);
        }
        return candidate + 3;
    }
    return first_ + 1;
}

void TTFTextImpl::dropOverflow() {
    // One link at a time: a long text wrapped into thousands of lines must
    // not recurse that deep.
    std::unique_ptr<TTFTextImpl> next = std::move(overflow_);
    while (next) {
        std::unique_ptr<TTFTextImpl> after = std::move(next->overflow_);
        next = std::move(after);
    }
}

void TTFTextImpl::restorePristine() {
    if (pristine_.empty()) return;
    for (const GlyphItem& item : ownItems_) releaseItem(item);
    ownItems_.swap(pristine_);
    // After the swap this holds the altered items, whose references were released above, so they
    // are cleared without a second release.
    pristine_.clear();
}

// Lays out one line from first_. Continuations go first, since their ranges refer to the list that
// restorePristine replaces; only the owner may restore it, because the lines before a continuation
// use the same items.
bool TTFTextImpl::truncate(int startX, int maxWidth, int maxLines) {
    const bool lastLine = maxLines < 2;
    dropOverflow();
    if (owner_ == this) restorePristine();
    cut_ = false;
    end_ = std::min(findBreak(startX, maxWidth, lastLine), items_->size());
    std::vector<GlyphItem>& items = *items_;

    double x = 0, y = 0;
    int maxAscent = 0, maxDescent = 0, maxGap = 0;
    double inkLeft = kInkEmpty, inkRight = -kInkEmpty, inkTop = -kInkEmpty, inkBottom = kInkEmpty;
    for (size_t i = first_; i < end_; ++i) {
        GlyphItem& item = items[i];
        positionItem(item, startX, x, y);
        if (vertical_)
            y = item.nextY;
        else
            x = item.nextX;
        maxAscent = std::max(maxAscent, item.ascent);
        maxDescent = std::max(maxDescent, item.descent);
        maxGap = std::max(maxGap, item.gap);
        if (item.glyph) {
            const FontGlyph& g = *item.glyph;
            inkLeft = std::min(inkLeft, item.x + g.left);
            inkRight = std::max(inkRight, item.x + g.left + g.width);
            inkTop = std::max(inkTop, item.y + g.top);
            inkBottom = std::min(inkBottom, item.y + g.top - g.rows);
        } else {
            // An advance has no bitmap, so its end point counts as ink: a trailing gap widens the
            // tight box.
            inkLeft = std::min(inkLeft, std::floor(vertical_ ? item.x : item.nextX));
            inkRight = std::max(inkRight, std::ceil(vertical_ ? item.x : item.nextX));
            inkTop = std::max(inkTop, std::ceil(vertical_ ? item.nextY : item.y));
            inkBottom = std::min(inkBottom, std::floor(vertical_ ? item.nextY : item.y));
        }
    }
    // With no items the extremes keep their starting values, left beyond right, and the box
    // measures zero.
    const bool hasInk = inkRight >= inkLeft && inkTop >= inkBottom;
    bool onlyBlanksFollow = true;
    for (size_t i = end_; i < items.size() && onlyBlanksFollow; ++i)
        onlyBlanksFollow = isBlankCode(items[i].code);

    // The distance from the box's top down to the baseline. It is subtracted from each y below, so
    // that drawing can start from the top-left corner.
    double lower = maxAscent;
    // The tight box holds just the ink: top 8 and bottom -2 give height 10, and the baseline lies
    // 8 below the top.
    if (tightLastLine_ && onlyBlanksFollow) {
        width_ = hasInk ? roundPixel(inkRight - inkLeft) : 0;
        height_ = hasInk ? roundPixel(inkTop - inkBottom) : 0;
        ascent_ = height_;
        descent_ = 0;
        lineDistance_ = height_;
        lower = hasInk ? inkTop : 0;
    } else if (!vertical_) {
        width_ = roundPixel(x);
        height_ = maxAscent + maxDescent;
        ascent_ = maxAscent;
        descent_ = maxDescent;
        lineDistance_ = maxAscent + maxGap;
    } else {
        width_ = hasInk ? roundPixel(inkRight - inkLeft) : 0;
        height_ = roundPixel(-y);
        descent_ = maxDescent;
        ascent_ = height_ - descent_;
        lineDistance_ = ascent_ + maxGap;
    }
    for (size_t i = first_; i < end_; ++i) {
        items[i].y -= lower;
        items[i].nextY -= lower;
    }
    // cut_ is needed because the dots can end exactly at the end of the list, where end_ alone
    // would look like a text that fitted.
    return lastLine && (cut_ || end_ < items.size());
}

// Made on the first call and kept until the next truncate. Blanks at the break are skipped, so a
// rest of blanks alone gives null.
TTFText* TTFTextImpl::getOverflow() {
    if (overflow_) return overflow_.get();
    const std::vector<GlyphItem>& items = *items_;
    size_t next = end_;
    while (next < items.size() && isBlankCode(items[next].code)) ++next;
    if (next >= items.size()) return nullptr;
    overflow_.reset(new TTFTextImpl(*this, next));
    return overflow_.get();
}

void TTFTextImpl::draw(int x, int y, uint32_t color, int alignment) {
    drawOn(surface_, x, y, color, alignment);
}

void TTFTextImpl::drawOn(DrawArea* surface, int x, int y, uint32_t color, int alignment) {
    if (first_ >= end_ || !surface) return;
    const std::vector<GlyphItem>& items = *items_;
    uint32_t argb = surface->getARGBColor(color);
    x = clampPixel(double(x) - anchorOffsetX(width_, alignment));
    y = clampPixel(double(y) - anchorOffsetY(height_, alignment));
    for (size_t i = first_; i < end_; ++i) {
        const GlyphItem& item = items[i];
        // Backgrounds are filled before any glyph is drawn, so a later item's background cannot
        // cover an earlier glyph's overhang.
        if (item.bgColor == kNoBackground) continue;
        int left = clampPixel(double(x) + roundPixel(item.x));
        // One pixel short of the next item's left edge, so neighbouring backgrounds do not
        // overlap.
        int right = clampPixel(double(x) + roundPixel(item.nextX) - 1);
        if (!vertical_) {
            surface->rect(left, y, right, clampPixel(double(y) + height_ - 1), item.bgColor, item.bgColor, 0);
        } else {
            // item.y already includes the line's largest ascent, so this finds the item's own
            // cell: with 12 for the line and 10 for the item, the first cell starts at y + 2.
            int top = clampPixel(double(y) - roundPixel(item.y) - item.ascent);
            int bottom = clampPixel(double(y) - roundPixel(item.nextY) - item.ascent - 1);
            surface->rect(x, top, clampPixel(double(x) + width_ - 1), bottom, item.bgColor, item.bgColor, 0);
        }
    }
    surface->drawGlyphs(items.data(), static_cast<int>(first_), static_cast<int>(end_), x, y, argb);
    drawUnderlines(surface, x, y, argb);
}

// True when the laid-out items need nothing but their glyphs drawn: no backgrounds and no
// underlines.
bool TTFTextImpl::glyphsOnly() const {
    const std::vector<GlyphItem>& items = *items_;
    for (size_t i = first_; i < end_; ++i)
        if (items[i].bgColor != kNoBackground) return false;
    return !underlined();
}

bool TTFTextImpl::underlined() const {
    const std::vector<GlyphItem>& items = *items_;
    for (size_t i = first_; i < end_; ++i)
        if (items[i].underline > 0) return true;
    return false;
}

// Joins neighbouring items of like colour, thickness and height into one line: 10 to 19 and 20 to
// 29 are drawn as 10 to 29. An item without underline leaves a gap in x, which ends the join.
void TTFTextImpl::drawUnderlines(DrawArea* surface, int x, int y, uint32_t color) const {
    const std::vector<GlyphItem>& items = *items_;
    struct Segment {
        int x1, x2, y, thickness;
        uint32_t color;
    };
    bool open = false;
    Segment pending{};
    for (size_t i = first_; i < end_; ++i) {
        const GlyphItem& item = items[i];
        if (item.underline <= 0) continue;
        int thickness = std::min(item.underline, kMaxUnderline);
        // The line lies below the baseline: ascent 12 and thickness 3 put it at y + 14. In a tight
        // box ascent_ is the full ink height, so it falls under the ink.
        Segment s{clampPixel(double(x) + roundPixel(item.x)), clampPixel(double(x) + roundPixel(item.nextX) - 1),
                  clampPixel(double(y) + ascent_ + 1 + thickness / 2), thickness,
                  item.color == kDrawColor ? color : item.color};
        if (open && s.color == pending.color && s.thickness == pending.thickness && s.y == pending.y &&
            s.x1 == pending.x2 + 1) {
            pending.x2 = s.x2;
            continue;
        }
        if (open) surface->line(pending.x1, pending.y, pending.x2, pending.y, pending.color, pending.thickness);
        pending = s;
        open = true;
    }
    // The last joined line is still waiting when the loop ends.
    if (open) surface->line(pending.x1, pending.y, pending.x2, pending.y, pending.color, pending.thickness);
}

}  // namespace pv
