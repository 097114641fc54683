/*
 * Resolves each setting of a text box along its chain of parent styles at the moment it is asked
 * for, then measures, places and paints the box from the results. firstSet does the search for
 * nearly all getters; getLayout feeds the effective font, margins and limits to the bound surface
 * and keeps the text in laidOut_. Size, position, outline and painting all draw on that text and
 * never store what they compute, so an automatic size stays automatic. Setters that alter the
 * text's shape call resetLayout, while those for position, colour and anchor leave the laid-out
 * text alone.
 */
#include "chartlib/text/TextBoxImpl2.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/imagemap/ImageMapArea.h"
#include "chartlib/text/BoxFrame.h"
#include "chartlib/text/BoxMargins.h"
#include "chartlib/text/TextBoxImpl.h"

namespace pv {

namespace {

using namespace box_side;

// A style chain longer than this is taken as a loop and ends at the root.
constexpr int kMaxChain = 256;

// Takes long long so that sums of several int values are complete before they are clamped to the
// pixel range.
int clampedTotal(long long v) { return clampPixel(static_cast<double>(v)); }

// Being its own parent is what firstSet recognises as the end of a chain. It has no surface, so
// getLayout gives null for it.
class RootTextStyle final : public TextBoxImpl2 {
public:
    RootTextStyle() : TextBoxImpl2(RootTag{}) {}
    TextBoxImpl2* getParentStyle() override { return this; }
};

}  // namespace

// The reference is mutable and shared: a setting changed here reaches every box whose chain leaves
// that setting unset.
TextBoxImpl2& rootTextStyle() {
    static RootTextStyle root;
    return root;
}

// The surface is borrowed, not owned, and must live as long as the box may lay text out. With a
// null surface getLayout returns null.
TextBoxImpl2::TextBoxImpl2(DrawArea* surface) : surface_(surface) {}

// Every field a getter searches for needs a real value here, because firstSet returns the root
// even when its test fails there. INT_MAX stands for no limit on lines or width, and -1 makes a
// margin automatic.
TextBoxImpl2::TextBoxImpl2(RootTag)
    : x_(0), y_(0), width_(0), height_(0), faceIndex_(0), fontWidth_(8), fontHeight_(8), angle_(0),
      fontColor_(kTextColorCode), alignment_(5), maxLines_(INT_MAX), edgeColor_(kSameAsBackground),
      bgColor_(kNoBoxBackground), raisedEffect_(0), maxWidth_(INT_MAX) {
    for (int& m : margins_) m = -1;
}

// Fields are copied one by one, so a new setting has to be added here or copies fall back to its
// default. Unset markers are copied as they are, which leaves the copy inheriting the same
// settings. laidOut_ has a single owner; the copy builds its own text when first needed.
TextBoxImpl2::TextBoxImpl2(const TextBoxImpl2& other)
    : TextBox(), text_(other.text_), x_(other.x_), y_(other.y_), width_(other.width_), height_(other.height_),
      offsetX_(other.offsetX_), offsetY_(other.offsetY_), anchor_(other.anchor_), font_(other.font_),
      faceIndex_(other.faceIndex_), fontWidth_(other.fontWidth_), fontHeight_(other.fontHeight_),
      angle_(other.angle_), vertical_(other.vertical_), fontColor_(other.fontColor_), alignment_(other.alignment_),
      maxLines_(other.maxLines_), edgeColor_(other.edgeColor_), bgColor_(other.bgColor_),
      raisedEffect_(other.raisedEffect_), surface_(other.surface_), maxWidth_(other.maxWidth_) {
    for (int i = 0; i < 4; ++i) margins_[i] = other.margins_[i];
    copyCorners(const_cast<TextBoxImpl2*>(&other));
}

TextBoxImpl2::~TextBoxImpl2() = default;

// A subclass overrides this to put other styles between the box and the root.
TextBoxImpl2* TextBoxImpl2::getParentStyle() { return &rootTextStyle(); }

// The caller ends the box with destroy().
TextBox* TextBoxImpl2::createTextBox(DrawArea* surface) { return new TextBoxImpl2(surface); }

// Returns the box rather than the value, so a getter can test one field and read its companions
// from the same box, as the font name goes with the face index.
template <typename IsSet>
TextBoxImpl2& TextBoxImpl2::firstSet(IsSet isSet) {
    TextBoxImpl2* box = this;
    for (int hop = 0; hop < kMaxChain; ++hop) {
        if (isSet(*box)) return *box;
        TextBoxImpl2* parent = box->getParentStyle();
        if (!parent || parent == box) {
            // A box that names itself (or nothing) ends at the root.
            if (box == &rootTextStyle()) return *box;
            parent = &rootTextStyle();
        }
        box = parent;
    }
    // Reached when styles form a loop: two that name each other are tested 128 times each before
    // the root answers.
    return rootTextStyle();
}

// ---- setters ----

void TextBoxImpl2::setPos(int x, int y) {
    x_ = x;
    y_ = y;
}

void TextBoxImpl2::setSize(int width, int height) {
    // Zero or a negative size counts as set and ends the search, and getWidth and getHeight then
    // measure the text. Only kUnsetInt hands the question to the parent. The maximum width is
    // untouched here, unlike in setWidth.
    width_ = width;
    height_ = height;
}

void TextBoxImpl2::setBackground(uint32_t color, uint32_t edgeColor, int raisedEffect) {
    // An omitted edge colour or effect takes the default argument, which counts as set, so a call
    // with a colour alone also stops the box inheriting its parent's edge and effect.
    bgColor_ = color;
    edgeColor_ = edgeColor;
    raisedEffect_ = raisedEffect;
}

void TextBoxImpl2::setText(const char* text) {
    text_ = text ? text : "";
    // Frees the laid-out text, so a pointer obtained earlier from getLayout must not be used
    // afterwards.
    resetLayout();
}

void TextBoxImpl2::setFontStyle(const char* font, int faceIndex) {
    font_ = font ? font : "";
    // The face index alone marks the font as set: with kUnsetInt here, the name just stored is
    // passed over by the getters.
    faceIndex_ = faceIndex;
    resetLayout();
}

void TextBoxImpl2::setFontSize(double height, double width) {
    // The width is the mark that a size was set. A call with height 10 alone stores width 0, which
    // counts as set, and both getters then give 10.
    fontHeight_ = height;
    fontWidth_ = width;
    resetLayout();
}

void TextBoxImpl2::setFontAngle(double angle, bool vertical) {
    // kNoValue must pass through unchanged, or firstSet would take the result for a real angle.
    // Others are wrapped, so -90 becomes 270; getOutline relies on that range when it picks a
    // quadrant.
    angle_ = angle == kNoValue ? angle : positiveFmod(angle, 360);
    vertical_ = vertical;
    resetLayout();
}

void TextBoxImpl2::setMargin2(int left, int right, int top, int bottom) {
    margins_[kLeft] = left;
    margins_[kRight] = right;
    margins_[kTop] = top;
    margins_[kBottom] = bottom;
    // Margins reduce the width left for the text, so the line breaks may change.
    resetLayout();
}

void TextBoxImpl2::setWidth(int width) {
    width_ = width;
    // A width of zero or less passes the unset marker, so the maximum is inherited again instead
    // of becoming a limit that no text fits.
    setMaxWidth(width > 0 ? width : kUnsetInt);
}

void TextBoxImpl2::setTruncate(int maxWidth, int maxLines) {
    maxWidth_ = maxWidth;
    // Stored as given, because kUnsetInt must survive for the search; getLayout raises a limit
    // below 1 to one line.
    maxLines_ = maxLines;
    resetLayout();
}

void TextBoxImpl2::setAnchor(int offsetX, int offsetY, int alignment) {
    // Offsets and anchor belong to this box alone and are not looked up in the parent.
    // anchoredEdge applies them on each query, so the laid-out text stays valid.
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    anchor_ = alignment;
}

// ---- effective settings ----

uint32_t TextBoxImpl2::getFontColor() {
    return firstSet([](TextBoxImpl2& b) { return b.fontColor_ != kUnsetColor; }).fontColor_;
}
int TextBoxImpl2::getAlignment() {
    return firstSet([](TextBoxImpl2& b) { return b.alignment_ != kUnsetInt; }).alignment_;
}
int TextBoxImpl2::getLeftMarginSetting() {
    // Each side is searched on its own. -1 is a set value, so it ends the search with an automatic
    // margin even if the parent has a number.
    return firstSet([](TextBoxImpl2& b) { return b.margins_[kLeft] != kUnsetInt; }).margins_[kLeft];
}
int TextBoxImpl2::getRightMarginSetting() {
    return firstSet([](TextBoxImpl2& b) { return b.margins_[kRight] != kUnsetInt; }).margins_[kRight];
}
int TextBoxImpl2::getTopMarginSetting() {
    return firstSet([](TextBoxImpl2& b) { return b.margins_[kTop] != kUnsetInt; }).margins_[kTop];
}
int TextBoxImpl2::getBottomMarginSetting() {
    return firstSet([](TextBoxImpl2& b) { return b.margins_[kBottom] != kUnsetInt; }).margins_[kBottom];
}
int TextBoxImpl2::getXSetting() { return firstSet([](TextBoxImpl2& b) { return b.x_ != kUnsetInt; }).x_; }
int TextBoxImpl2::getYSetting() { return firstSet([](TextBoxImpl2& b) { return b.y_ != kUnsetInt; }).y_; }
int TextBoxImpl2::getWidthSetting() {
    return firstSet([](TextBoxImpl2& b) { return b.width_ != kUnsetInt; }).width_;
}
int TextBoxImpl2::getHeightSetting() {
    return firstSet([](TextBoxImpl2& b) { return b.height_ != kUnsetInt; }).height_;
}
int TextBoxImpl2::getMaxLines() {
    return firstSet([](TextBoxImpl2& b) { return b.maxLines_ != kUnsetInt; }).maxLines_;
}
int TextBoxImpl2::getMaxWidth() {
    // Goes through the virtual call instead of firstSet so that an override in a parent is
    // respected.
    if (maxWidth_ != kUnsetInt) return maxWidth_;
    TextBoxImpl2& root = rootTextStyle();
    // The root has nobody left to ask; without this return it would call itself.
    if (this == &root) return maxWidth_;
    TextBoxImpl2* parent = getParentStyle();
    if (!parent || parent == this) parent = &root;
    // Asked of the parent, which may have its own rule; a chain that loops
    // ends at the root.
    static thread_local int depth = 0;
    if (depth >= kMaxChain) return root.maxWidth_;
    // Counts nested calls on this thread and is back at zero once the outermost call returns, so
    // separate queries do not use up each other's allowance.
    ++depth;
    const int width = parent->getMaxWidth();
    --depth;
    return width;
}
uint32_t TextBoxImpl2::getBackgroundColor() {
    return firstSet([](TextBoxImpl2& b) { return b.bgColor_ != kUnsetColor; }).bgColor_;
}
uint32_t TextBoxImpl2::getEdgeColor() {
    const uint32_t edge = firstSet([](TextBoxImpl2& b) { return b.edgeColor_ != kUnsetColor; }).edgeColor_;
    // The background is looked up from this box, not from the one that set the edge: a parent's
    // same-as-background edge takes this box's own colour.
    return edge == kSameAsBackground ? getBackgroundColor() : edge;
}
int TextBoxImpl2::getRaisedEffect() {
    return firstSet([](TextBoxImpl2& b) { return b.raisedEffect_ != kUnsetInt; }).raisedEffect_;
}
int TextBoxImpl2::getFaceIndex() {
    return firstSet([](TextBoxImpl2& b) { return b.faceIndex_ != kUnsetInt; }).faceIndex_;
}
const std::string& TextBoxImpl2::getFontName() {
    // The reference points into the string of the box that was found, so a later setFontStyle on
    // that box changes it.
    return firstSet([](TextBoxImpl2& b) { return b.faceIndex_ != kUnsetInt; }).font_;
}
bool TextBoxImpl2::isVertical() {
    // vertical_ has no unset value of its own, so the angle decides which box supplies it.
    return firstSet([](TextBoxImpl2& b) { return b.angle_ != kNoValue; }).vertical_;
}
double TextBoxImpl2::getFontAngle() {
    return firstSet([](TextBoxImpl2& b) { return b.angle_ != kNoValue; }).angle_;
}
double TextBoxImpl2::getFontHeight() {
    // An unset box already holds height 8, so the height cannot show whether a size was set; the
    // width can. A height of zero or less then falls back to the width.
    TextBoxImpl2& b = firstSet([](TextBoxImpl2& s) { return s.fontWidth_ != kNoValue; });
    return b.fontHeight_ > 0 ? b.fontHeight_ : b.fontWidth_;
}
double TextBoxImpl2::getFontWidth() {
    TextBoxImpl2& b = firstSet([](TextBoxImpl2& s) { return s.fontWidth_ != kNoValue; });
    return b.fontWidth_ > 0 ? b.fontWidth_ : b.fontHeight_;
}

int TextBoxImpl2::getMargin() {
    return averageAutoMargin(*this, (raisedEffectMagnitude(getRaisedEffect()) & kPackedEffectBit) != 0);
}

// Sides: 0 top, 1 right, 2 bottom, 3 left.
int TextBoxImpl2::effectiveSideMargin(int side) {
    // The side number is not an index into margins_, which is ordered left, right, top, bottom.
    const int setting = side == 0   ? getTopMarginSetting()
                        : side == 1 ? getRightMarginSetting()
                        : side == 2 ? getBottomMarginSetting()
                                    : getLeftMarginSetting();
    return effectiveMargin(*this, setting, side);
}

// ---- layout and measurement ----

TTFText* TextBoxImpl2::getLayout() {
    if (!surface_) return nullptr;
    // The box keeps ownership; the pointer is good until the next resetLayout or the end of the
    // box.
    if (laidOut_) return laidOut_.get();
    // The text as the virtual getText gives it: a derived box may show a
    // text other than its own setting.
    const char* text = getText();
    if (!text || !*text) return nullptr;
    const int left = effectiveSideMargin(3), right = effectiveSideMargin(1);
    // A maximum of 30 with margins of 15 and 15 leaves 0, which becomes 1. Negative margins could
    // push an INT_MAX maximum past int, hence the long long and the upper cap before the cast.
    long long available = 0LL + getMaxWidth() - right - left;
    if (available < 2) available = 1;
    if (available > INT_MAX) available = INT_MAX;
    // A line limit below 1 would show nothing at all: one line is the least.
    TextBoxImpl2& font = firstSet([](TextBoxImpl2& b) { return b.faceIndex_ != kUnsetInt; });
    laidOut_.reset(surface_->truncatedText(text, font.font_.c_str(), font.faceIndex_, getFontHeight(),
                                           getFontWidth(), getFontAngle(), isVertical(),
                                           static_cast<int>(available), std::max(1, getMaxLines())));
    return laidOut_.get();
}

int TextBoxImpl2::getWidth() {
    const int setting = getWidthSetting();
    // A positive setting answers without laying out the text. Otherwise margins of 4 and 4 around
    // a text 30 wide give 38, and a box without text gives 0.
    if (setting > 0) return setting;
    TTFText* text = getLayout();
    if (!text) return 0;
    return clampedTotal(0LL + effectiveSideMargin(3) + text->getWidth() + effectiveSideMargin(1));
}

int TextBoxImpl2::getHeight() {
    const int setting = getHeightSetting();
    if (setting > 0) return setting;
    TTFText* text = getLayout();
    if (!text) return 0;
    return clampedTotal(0LL + effectiveSideMargin(0) + text->getHeight() + effectiveSideMargin(2));
}

// The given position is the point of the box the anchor (or the text
// alignment) names; a set width with no anchor makes it the left edge.
int TextBoxImpl2::anchoredEdge(int position, int offset, int sizeSetting, bool horizontal) {
    const int base = clampedTotal(0LL + position + offset);
    // Without text there is nothing to align, so the position is the box's left or top edge.
    if (!getLayout()) return base;
    if (anchor_ == kAnchorByTextAlignment && sizeSetting > 0) return base;
    // An explicit anchor applies even when the size is set. Position 100 with offset 5 gives 105,
    // and an anchor offset of 20 then puts the edge at 85.
    const int code = anchor_ != kAnchorByTextAlignment ? anchor_ : getAlignment();
    const int shift = horizontal ? anchorOffsetX(getWidth(), code) : anchorOffsetY(getHeight(), code);
    return clampedTotal(0LL + base - shift);
}

// Each axis looks only at its own size setting: with a set width and automatic height, x may be
// the left edge while y still follows the text alignment.
int TextBoxImpl2::getLeftX() { return anchoredEdge(getXSetting(), offsetX_, getWidthSetting(), true); }
int TextBoxImpl2::getTopY() { return anchoredEdge(getYSetting(), offsetY_, getHeightSetting(), false); }

// ---- painting ----

void TextBoxImpl2::paintFrameAt(DrawArea* surface, int x, int y, int width, int height) {
    // x and y are the anchored top left corner; the far edges passed on are inclusive.
    const int radii[4] = {radius(0), radius(1), radius(2), radius(3)};
    paintBoxFrame(surface, parentChart(), x, y, clampedTotal(0LL + x + width - 1), clampedTotal(0LL + y + height - 1),
                  radii, getEdgeColor(), getBackgroundColor(), getRaisedEffect());
}

void TextBoxImpl2::paintAt(DrawArea* surface, int dx, int dy) {
    if (!surface) return;
    const int x = clampedTotal(0LL + getLeftX() + dx), y = clampedTotal(0LL + getTopY() + dy);
    TTFText* text = getLayout();
    if (!text) {
        const int w = getWidthSetting(), h = getHeightSetting();
        // A box without text can still serve as a plain rectangle, but only if both sizes are set.
        if (w >= 1 && h >= 1) paintFrameAt(surface, x, y, w, h);
        return;
    }
    const int width = getWidth(), height = getHeight();
    // The frame goes first so that its background does not cover the text.
    paintFrameAt(surface, x, y, width, height);
    const int left = effectiveSideMargin(3), right = effectiveSideMargin(1);
    const int top = effectiveSideMargin(0), bottom = effectiveSideMargin(2);
    const int alignment = getAlignment();
    // The alignment works inside the margins: width 60 with margins 4 and 6 leaves 50 to align in.
    // draw gets the same alignment, so tx and ty name that anchor point.
    const int tx = clampedTotal(0LL + x + left + anchorOffsetX(clampedTotal(0LL + width - right - left), alignment));
    const int ty = clampedTotal(0LL + y + top + anchorOffsetY(clampedTotal(0LL + height - bottom - top), alignment));
    text->draw(tx, ty, getFontColor(), alignment);
}

void TextBoxImpl2::paintAligned(DrawArea* surface, int alignment) {
    const int own = alignment_;
    // Every getter sees the replaced alignment while painting, so a box anchored by its text
    // alignment may move as well. The raw field is saved, not the effective value, so an unset
    // alignment is inherited again afterwards. The laid-out text does not depend on it and is
    // kept.
    alignment_ = alignment;
    paint(surface);
    alignment_ = own;
}

// ---- outline ----

std::vector<int> TextBoxImpl2::getOutline() {
    const int width = getWidth(), height = getHeight();
    // Callers must expect three lengths: nothing for a box without size, four numbers for a
    // rectangle, eight for a tilted box.
    if (width < 1 || height < 1) return {};
    const int x = getLeftX(), y = getTopY();
    const double a = getFontAngle();
    const double turn = std::fmod(a, 90.0);
    TTFText* text = getLayout();
    // Within 10 degrees of a quarter turn the upright rectangle is used: 95 leaves 5 and gives
    // four numbers, 45 gives eight.
    if (!text || turn < 10 || turn > 80)
        return {x, y, clampedTotal(0LL + x + width - 1), clampedTotal(0LL + y + height - 1)};

    const double L = effectiveSideMargin(3), R = effectiveSideMargin(1);
    const double T = effectiveSideMargin(0), B = effectiveSideMargin(2);
    const double tw = text->getWidth(), th = text->getHeight();
    const int alignment = getAlignment();
    // x0 and y0 are the top left corner of the text's measured rectangle, placed inside the
    // margins by the alignment.
    const double x0 = x + anchorOffsetX(clampedTotal(0LL + width - text->getWidth() - (int)R - (int)L), alignment) + L;
    const double y0 = y + anchorOffsetY(clampedTotal(0LL + height - text->getHeight() - (int)B - (int)T), alignment) + T;
    const double rad = a * M_PI / 180, c = std::cos(rad), s = std::sin(rad);
    const double d = std::fabs(s * tw), e = std::fabs(c * tw);
    double A, P, C, Q;
    // (A, P) and (C, Q) are the starting points of the first two corners within the text's
    // rectangle, and the other two mirror them. At 30 degrees with tw 100, d is 50 and e about 87,
    // giving (0, 50), (87, 0), (100, th - 50) and (13, th).
    if (a <= 90) A = 0, P = d, C = e, Q = 0;
    else if (a <= 180) A = e, P = th, C = 0, Q = th - d;
    else if (a <= 270) A = tw, P = th - d, C = tw - e, Q = th;
    else A = tw - e, P = 0, C = tw, Q = d;
    // Margins are pushed outward along the turned axes, with y growing downward: at 90 degrees the
    // left margin moves a corner down by L. The corners run top left, top right, bottom right,
    // bottom left as the text reads.
    const double corners[8] = {
        x0 - L * c - T * s + A,      y0 + L * s - T * c + P,
        x0 + R * c - T * s + C,      y0 - R * s - T * c + Q,
        x0 + R * c + B * s + tw - A, y0 - R * s + B * c + th - P,
        x0 - L * c + B * s + tw - C, y0 + L * s + B * c + th - Q,
    };
    std::vector<int> out;
    // Rounding waits until here so that the margin and rotation terms add up unrounded.
    for (double v : corners) out.push_back(roundPixel(v));
    return out;
}

const char* TextBoxImpl2::getImageCoor(int offsetX, int offsetY) {
    const std::vector<int> outline = getOutline();
    // The number of coordinates tells areaCoordsText which form it gets. The string is kept in the
    // box, so the returned pointer lasts until the next call.
    imageMapText_ = areaCoordsText(static_cast<int>(outline.size()), outline.data(), offsetX, offsetY);
    return imageMapText_.c_str();
}

}  // namespace pv
