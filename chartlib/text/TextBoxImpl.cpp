/*
 * Measures a text box on a surface and paints it, writing the results back into the fields the
 * setters fill. paintAt runs layout first, which replaces automatic margins, width and height by
 * measured ones and moves x_ and y_ from the anchor point to the top left corner. Position, size
 * and image-map getters read those fields as they stand, so they are final only after layout.
 * laidOutWidth_ survives releaseText and tells layout that the box must not be measured or moved
 * again.
 */
#include "chartlib/text/TextBoxImpl.h"

#include <cstdio>
#include <cstdlib>

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/BoxFrame.h"
#include "chartlib/text/BoxMargins.h"

namespace pv {

namespace {

using namespace box_side;

// Callers start their sums with 0LL, so the addition runs in long long and cannot overflow int
// before the clamp.
int clampedSum(long long v) { return clampPixel(static_cast<double>(v)); }

}  // namespace

TextBoxImpl::TextBoxImpl(const TextBoxImpl& other) : TextBox() { assign(other); }

void TextBoxImpl::assign(const TextBoxImpl& other) {
    // Zeroing laidOutWidth_ makes the next layout measure afresh. If other was already measured,
    // its resolved margins, size and corner are copied, and a positive width or height is then
    // kept as a fixed one.
    laidOut_.reset();
    laidOutWidth_ = 0;
    setParentChart(nullptr);
    copyCorners(const_cast<TextBoxImpl*>(&other));
    x_ = other.x_;
    y_ = other.y_;
    width_ = other.width_;
    height_ = other.height_;
    edgeColor_ = other.edgeColor_;
    bgColor_ = other.bgColor_;
    raisedEffect_ = other.raisedEffect_;
    text_ = other.text_;
    font_ = other.font_;
    faceIndex_ = other.faceIndex_;
    fontWidth_ = other.fontWidth_;
    fontHeight_ = other.fontHeight_;
    angle_ = other.angle_;
    vertical_ = other.vertical_;
    fontColor_ = other.fontColor_;
    alignment_ = other.alignment_;
    maxWidth_ = other.maxWidth_;
    maxLines_ = other.maxLines_;
    for (int i = 0; i < 4; ++i) margins_[i] = other.margins_[i];
}

// The right and bottom edges are inclusive: x 10 and width 50 give 59. The pointer returned is
// valid until the next call or the end of the box.
const char* TextBoxImpl::getImageCoor(int offsetX, int offsetY) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", clampedSum(0LL + x_ + offsetX),
                  clampedSum(0LL + y_ + offsetY), clampedSum(0LL + x_ + width_ - 1 + offsetX),
                  clampedSum(0LL + y_ + height_ - 1 + offsetY));
    imageMapText_ = buffer;
    return imageMapText_.c_str();
}

void TextBoxImpl::setMargin2(int left, int right, int top, int bottom) {
    margins_[kLeft] = left;
    margins_[kRight] = right;
    margins_[kTop] = top;
    margins_[kBottom] = bottom;
}

std::vector<int> TextBoxImpl::getOutline() {
    return {x_, y_, clampedSum(0LL + x_ + width_ - 1), clampedSum(0LL + y_ + height_ - 1)};
}

// The effect's sign is dropped before the bit test.
int TextBoxImpl::getMargin() { return averageAutoMargin(*this, (std::abs(raisedEffect_) & kPackedEffectBit) != 0); }

void TextBoxImpl::paintFrame(DrawArea* surface, int dx, int dy) {
    const int radii[4] = {radius(0), radius(1), radius(2), radius(3)};
    paintBoxFrame(surface, parentChart(), clampedSum(0LL + x_ + dx), clampedSum(0LL + y_ + dy),
                  clampedSum(0LL + x_ + width_ - 1 + dx), clampedSum(0LL + y_ + height_ - 1 + dy), radii,
                  edgeColor_ == kSameAsBackground ? bgColor_ : edgeColor_, bgColor_, raisedEffect_);
}

void TextBoxImpl::layout(DrawArea* surface) {
    if (laidOut_ || text_.empty() || !surface) return;
    // Measured before and released since: the same text again, with the
    // size and place as they are.
    const bool measured = laidOutWidth_ > 0;
    if (!measured) {
        // The last argument numbers the sides 0 top, 1 right, 2 bottom, 3 left, unlike the order
        // inside margins_.
        setMargin2(effectiveMargin(*this, margins_[kLeft], 3), effectiveMargin(*this, margins_[kRight], 1),
                   effectiveMargin(*this, margins_[kTop], 0), effectiveMargin(*this, margins_[kBottom], 2));
        const int left = margins_[kLeft], right = margins_[kRight];
        // A maximum width wins over a set width. A maximum of 20 with margins of 12 and 12 leaves
        // -4, which becomes 1, so laidOutWidth_ stays positive and can serve as the measured mark.
        long long available = maxWidth_ > 0 ? 0LL + maxWidth_ - left - right
                              : width_ >= 1 ? 0LL + width_ - right - left
                                            : INT_MAX;
        laidOutWidth_ = available < 1 ? 1 : static_cast<int>(available);
    }
    laidOut_.reset(surface->truncatedText(text_.c_str(), font_.c_str(), faceIndex_, fontHeight_, fontWidth_,
                                          angle_, vertical_, laidOutWidth_, maxLines_));
    if (measured) return;
    const int left = margins_[kLeft], right = margins_[kRight], top = margins_[kTop], bottom = margins_[kBottom];
    const int tw = laidOut_->getWidth(), th = laidOut_->getHeight();
    if (width_ < 1) {
        width_ = clampedSum(0LL + tw + left + right);
        // x is the anchor the alignment names: the text's centre or the right edge.
        if (isCentreColumn(alignment_)) x_ = clampedSum(0LL + x_ - (left + tw / 2));
        // Needs the width just stored: x 100 and width 40 give 61, whose last pixel is again 100.
        if (isRightColumn(alignment_)) x_ = clampedSum(0LL + x_ + 1 - width_);
    }
    if (height_ <= 0) {
        height_ = clampedSum(0LL + top + bottom + th);
        if (isBottomRow(alignment_)) y_ = clampedSum(0LL + y_ + 1 - height_);
        if (isMiddleRow(alignment_)) y_ = clampedSum(0LL + y_ - (top + th / 2));
    }
}

void TextBoxImpl::paintAt(DrawArea* surface, int dx, int dy) {
    if (!surface) return;
    layout(surface);
    // Also true when the text was emptied after a layout; a box with a size then still shows its
    // frame.
    if (!laidOutText()) {
        if (width_ > 0 && height_ > 0) paintFrame(surface, dx, dy);
        return;
    }
    paintFrame(surface, dx, dy);
    const int left = margins_[kLeft], right = margins_[kRight], top = margins_[kTop], bottom = margins_[kBottom];
    // The point passed to draw is the one the alignment names inside the margins, since draw
    // receives the alignment too.
    const int x = clampedSum(0LL + x_ + left + anchorOffsetX(clampedSum(0LL + width_ - right - left), alignment_) + dx);
    const int y = clampedSum(0LL + y_ + top + anchorOffsetY(clampedSum(0LL + height_ - bottom - top), alignment_) + dy);
    laidOut_->draw(x, y, fontColor_, alignment_);
}

}  // namespace pv
