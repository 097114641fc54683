/*
 * Collects the keys of a chart legend, lays them out in columns or flowing rows, and paints them
 * or maps them to HTML areas. layoutEntries does its work once: it sorts the entries, resolves
 * automatic key sizes and margins, builds the texts, then runs gridLayout or flowLayout. Both end
 * in placeBox, which turns the anchor position into the box's top-left corner. Entry positions are
 * relative to the content area, so painting and image maps add the box position and margins to
 * them. Entries, position and settings must therefore be in place before the first layout.
 */
#include "chartlib/chart/LegendBoxImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "chartlib/chart/DrawAreaShape.h"
#include "chartlib/chart/UserLegendText.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/imagemap/ImageMapArea.h"
#include "chartlib/text/TemplateSubstitution.h"

namespace pv {

namespace {

enum Margin { kLeft, kRight, kTop, kBottom };

// Positions below this count as unset.
constexpr int kUnsetPosLimit = -0xFFFFE;
constexpr uint32_t kFirstDynamicColor = 0xFFFE0000u;
constexpr uint32_t kLastDynamicColor = 0xFFFEFFFFu;
// Allowed width when nothing limits the texts; large enough to leave ample room after layOutTexts
// subtracts key and gap.
constexpr long long kNoTextLimit = 0x3FFFFFFF;
constexpr const char* kDefaultEntryTemplate = "{dataSetName}";
constexpr const char* kDefaultQueryFormat = "dataSet={dataSet}&dataSetName={dataSetName}";

// Truncation to int that survives NaN and huge values.
int toInt(double v) { return clampPixel(v); }
int toInt(long long v) { return clampPixel(static_cast<double>(v)); }
const char* orEmpty(const char* text) { return text ? text : ""; }

// The offset of the anchor point from the near edge of an extent.
long long anchorOffset(long long extent, bool centred, bool farEdge) {
    // Centring wins if both flags are set. An extent of 100 gives 50 centred, 99 for the far edge
    // (its last pixel) and 0 otherwise.
    return centred ? extent / 2 : farEdge ? extent - 1 : 0;
}

// One direction of the box's placement. A set size keeps the box and
// shifts the content (the return value) inside it by the alignment; an
// automatic size wraps the content in its margins and moves the position,
// which names the anchor point, to the near edge.
int placeAlong(long long& pos, long long& size, long long nearMargin, long long farMargin, long long content,
               bool centred, bool farEdge) {
    // A set size of 100 with a far-edge anchor at 299 moves pos to 200, so the box covers 200 to
    // 299.
    if (size > 0) {
        pos -= anchorOffset(size, centred, farEdge);
        return toInt(anchorOffset(size - farMargin - nearMargin - content, centred, farEdge));
    }
    size = nearMargin + farMargin + content;
    // The anchor is the middle of the content, not of the box, which matters when the margins
    // differ: margins 10 and 30 around content of 60 move an anchor at 200 to 160.
    if (centred) pos -= nearMargin + content / 2;
    // An anchor at 299 and a size of 80 give 220, so the last pixel stays on the anchor.
    if (farEdge) pos += 1 - size;
    return 0;
}

}  // namespace

LegendBoxImpl::LegendBoxImpl(int x, int y) {
    TextBoxImpl::setPos(x, y);
    TextBoxImpl::setFontSize(fontHeight_, fontWidth_);
    TextBoxImpl::setAlignment(alignment_);
    // The vertical-text flag is the grid flag: a legend starts in columns.
    TextBoxImpl::setFontAngle(0, grid_);
}

LegendBoxImpl::~LegendBoxImpl() = default;

bool LegendBoxImpl::isPositionUnset() { return getLeftX() < kUnsetPosLimit || getTopY() < kUnsetPosLimit; }

void LegendBoxImpl::setCols(int noOfCols) {
    cols_ = noOfCols;
    // Positive counts are fixed columns and -2 is a grid of as many columns as fit; 0 and the
    // other negative counts flow in rows.
    grid_ = noOfCols > 0 || noOfCols == -2;
    TextBoxImpl::setFontAngle(getFontAngle(), grid_);
}

// Takes ownership of text and shape. Entries without a text go to the hidden list, so layOutTexts
// and getHTMLImageMap can use the text of a visible entry unchecked. Hidden entries are not drawn
// but still count in resolveKeyMeasures. An entry added after the layout gets no text layout and
// no position.
void LegendBoxImpl::addLegendEntry(int orderKey, LegendText* text, uint32_t color, int lineWidth, Shape* shape) {
    auto entry = std::make_unique<LegendEntry>();
    entry->legendBox = this;
    entry->orderKey = orderKey;
    entry->text.reset(text);
    entry->color = color;
    entry->lineWidth = lineWidth;
    entry->shape.reset(shape);
    auto& list = (orderKey == kHiddenLegendOrder || !text) ? hiddenEntries_ : entries_;
    list.push_back(std::move(entry));
}

void LegendBoxImpl::addKey2(int pos, const char* text, uint32_t color, int lineWidth, DrawArea* drawarea) {
    addDrawAreaEntry(pos, new UserLegendText(text), color, lineWidth, drawarea);
}

void LegendBoxImpl::addDrawAreaEntry(int orderKey, LegendText* text, uint32_t color, int lineWidth,
                                     DrawArea* drawarea) {
    addLegendEntry(orderKey, text, color, lineWidth, drawarea ? new DrawAreaShape(drawarea) : nullptr);
}

void LegendBoxImpl::addKey(const char* text, uint32_t color, int lineWidth, DrawArea* drawarea) {
    // The order key is one past the number of visible entries: after three of them the new key
    // gets 4, and still sorts before an entry added earlier with key 10.
    addKey2(toInt(static_cast<long long>(entries_.size()) + 1), text, color, lineWidth, drawarea);
}

void LegendBoxImpl::setKeySize(int width, int height, int gap) {
    keyWidth_ = width;
    keyHeight_ = height;
    keyGap_ = gap;
}

void LegendBoxImpl::setKeySpacing(int keySpacing, int lineSpacing) {
    keySpacing_ = keySpacing;
    lineSpacing_ = lineSpacing;
}

void LegendBoxImpl::setKeyBorder(uint32_t edgeColor, int raisedEffect) {
    keyBorderColor_ = edgeColor;
    keyRaisedEffect_ = raisedEffect;
}

// Until the layout resolves an automatic size, the font height stands in for it, for the width
// too, so drawKey also works on a legend that was not laid out.
int LegendBoxImpl::getKeyWidth() { return keyWidth_ >= 0 ? keyWidth_ : roundPixel(getFontHeight()); }

int LegendBoxImpl::getKeyHeight() { return keyHeight_ >= 0 ? keyHeight_ : roundPixel(getFontHeight()); }

void LegendBoxImpl::setAlignment(int alignment) {
    alignment_ = alignment;
    TextBoxImpl::setAlignment(alignment);
}

void LegendBoxImpl::setFontStyle(const char* font, int faceIndex) {
    font_ = font ? font : "";
    faceIndex_ = faceIndex;
    TextBoxImpl::setFontStyle(font, faceIndex);
}

void LegendBoxImpl::setFontSize(double height, double width) {
    fontHeight_ = height;
    fontWidth_ = width;
    TextBoxImpl::setFontSize(height, width);
}

void LegendBoxImpl::setFontAngle(double angle, bool vertical) {
    // The vertical flag selects the layout here: false, the default argument, switches the legend
    // to flowing rows.
    grid_ = vertical;
    TextBoxImpl::setFontAngle(angle, vertical);
}

void LegendBoxImpl::setFontColor(uint32_t color) {
    fontColor_ = color;
    TextBoxImpl::setFontColor(color);
}

void LegendBoxImpl::setBackground(uint32_t color, uint32_t edgeColor, int raisedEffect) {
    bgColor_ = color;
    edgeColor_ = edgeColor;
    raisedEffect_ = raisedEffect;
    TextBoxImpl::setBackground(color, edgeColor, raisedEffect);
}

// Meaningful only after resolveKeyMeasures, since an unresolved -1 would shrink the sum. Key 10,
// gap 5 and text 40 give 55.
int LegendBoxImpl::entryWidth(const LegendEntry& e) const {
    const long long text = e.textLayout ? e.textLayout->getWidth() : 0;
    return toInt(0LL + keyGap_ + keyWidth_ + text);
}

int LegendBoxImpl::entryHeight(const LegendEntry& e) const {
    const long long text = e.textLayout ? e.textLayout->getLineDistance() : 0;
    // A key takes at least one pixel more than its height: key height 10 with a line distance of 8
    // gives 11.
    return toInt(std::max(keyHeight_ + 1LL, text));
}

// An explicit limit wins, then a set box width, then the room beside the anchor. On a surface 400
// wide with x at 100 that is 300 for left alignment, 200 centred and 100 for right. An anchor off
// the surface can make it zero or negative, so callers clamp what they derive from it.
long long LegendBoxImpl::availableWidth(int surfaceWidth) {
    if (maxWidth() > 0) return maxWidth();
    if (getWidth() > 0) return getWidth();
    const long long x = getLeftX(), w = surfaceWidth;
    if (isCentreColumn(alignment_)) return 2 * std::min(w - x, x);
    if (isRightColumn(alignment_)) return x;
    return w - x;
}

// Replaces automatic measures with values from the font and the largest shape, and writes the
// margins back to the text box, where the later layout steps read them.
void LegendBoxImpl::resolveKeyMeasures(DrawArea* surface) {
    const double w = getFontWidth(), h = getFontHeight();
    int maxW = toInt(w), maxH = toInt(h);
    bool hasIcon = false, hasLine = false;
    auto visit = [&](const LegendEntry& e) {
        if (e.shape) {
            const int sw = e.shape->getWidth(), sh = e.shape->getHeight();
            if (sw != 0 && sh != 0) {
                hasIcon = true;
                maxW = std::max(maxW, sw);
                maxH = std::max(maxH, sh);
            }
        }
        if (e.lineWidth > 0) hasLine = true;
        // A dash-line colour only shows as a line, so it turns every key
        // into a line key.
        bool dashed = false;
        if (e.lineWidth > 0) {
            const uint32_t c = surface->getARGBColor(e.color);
            dashed = c >= kFirstDynamicColor && c <= kLastDynamicColor;
        }
        // The flags gather over the entries, so a shape on one entry and a line on another are
        // enough. Once set, the style stays on.
        if (lineStyleKey_ || (hasIcon && hasLine) || dashed) lineStyleKey_ = true;
    };
    for (const auto& e : hiddenEntries_) visit(*e);
    for (const auto& e : entries_) visit(*e);

    // Has to follow both loops, which settle lineStyleKey_ and the maxima. A widest key of 10
    // becomes 20 for line keys, to leave line visible beside an icon.
    if (keyWidth_ < 0) keyWidth_ = lineStyleKey_ ? toInt(2.0 * maxW) : maxW;
    if (keyHeight_ < 0) keyHeight_ = maxH;
    if (keyGap_ == -1) keyGap_ = toInt(w * 0.5);
    if (keySpacing_ == -1) keySpacing_ = toInt(grid_ ? w * 2 : w * 3);
    if (lineSpacing_ == -1) lineSpacing_ = toInt(h * 0.2);
    int left = margin(kLeft), right = margin(kRight), top = margin(kTop), bottom = margin(kBottom);
    if (left == -1) left = toInt(w);
    // An unset right margin copies the resolved left one, so setting only left to 4 gives 4 on
    // both sides; bottom follows top likewise.
    if (right == -1) right = left;
    if (top == -1) top = toInt(h);
    if (bottom == -1) bottom = top;
    TextBoxImpl::setMargin2(left, right, top, bottom);
}

void LegendBoxImpl::layOutTexts(DrawArea* surface, long long allowedWidth) {
    const std::string tmpl = getText();
    // Key and gap come out of the entry's share: 155 allowed with key 10 and gap 5 leaves 140. The
    // floor of 1 covers a box too narrow for its keys.
    const int maxTextWidth = toInt(std::max(1LL, allowedWidth - keyWidth_ - keyGap_));
    for (auto& e : entries_) {
        const char* text = orEmpty(e->text->getText(tmpl.c_str(), LegendText::kDisplayText));
        e->textLayout.reset(surface->truncatedText(text, font_.c_str(), faceIndex_, fontHeight_,
                                                   fontWidth_, 0, false, maxTextWidth, maxLines()));
    }
}

void LegendBoxImpl::layoutEntries(DrawArea* surface) {
    // A null surface leaves the flag clear, so a later call with a surface still does the layout.
    if (entriesLaidOut_ || !surface) return;
    // Set before the position check below, so a legend must be placed before the first call:
    // giving it a position afterwards does not start a layout.
    entriesLaidOut_ = true;
    // The stable sort keeps entries with equal keys in the order they were added; reversing
    // afterwards flips that order as well.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const auto& a, const auto& b) { return a->orderKey < b->orderKey; });
    if (reverse_) std::reverse(entries_.begin(), entries_.end());
    if (!*getText()) setText(kDefaultEntryTemplate);
    if (edgeColor_ == kSameAsBackground) {
        // The automatic border depends on the layout: a grid gets a line, flowing rows get none.
        edgeColor_ = grid_ ? kLegendLineColor : kLegendNoBorder;
        TextBoxImpl::setBackground(bgColor_, edgeColor_, raisedEffect_);
    }
    resolveKeyMeasures(surface);
    if (isPositionUnset()) return;

    const int surfaceWidth = surface->getWidth();
    const long long margins = 0LL + margin(kLeft) + margin(kRight);
    long long allowed;
    if (cols_ != 0 && cols_ != 1) {
        allowed = availableWidth(surfaceWidth) - margins;
        // The gaps between columns come off before the division: 380 with three columns and
        // spacing 20 gives (380 - 40) / 3 = 113 per entry.
        if (grid_ && cols_ > 1) allowed = (allowed - (cols_ - 1LL) * keySpacing_) / cols_;
    } else {
        allowed = maxWidth() > 0 ? maxWidth() - margins : kNoTextLimit;
    }
    layOutTexts(surface, allowed);
    if (grid_)
        gridLayout(surfaceWidth);
    else
        flowLayout(surfaceWidth);
}

// Fills the grid row by row with columns of equal width, each row as high as its tallest entry.
void LegendBoxImpl::gridLayout(int surfaceWidth) {
    long long widest = 0;
    for (const auto& e : entries_) widest = std::max<long long>(widest, entryWidth(*e));
    const long long left = margin(kLeft), right = margin(kRight);
    long long n = cols_;
    if (n <= 0) {
        // As many columns as fit; an empty legend with no spacing has no
        // column width to divide by and keeps one column.
        const long long divisor = widest + keySpacing_;
        // The last column needs no spacing after it, so one spacing is added to the room first.
        // With 400 available, margins totalling 20, spacing 20 and a widest entry of 80, this is
        // 400 / 100 = 4 columns.
        n = divisor > 0 ? (availableWidth(surfaceWidth) + keySpacing_ - left - right) / divisor : 1;
        n = std::max(1LL, n);
    }
    double cw = static_cast<double>(widest);
    if (getWidth() > 0) {
        // A set box width is shared out evenly instead of using the widest entry: 400 less margins
        // of 20 and two gaps of 20 gives three columns of 113.33.
        cw = static_cast<double>(getWidth() - (n - 1) * keySpacing_ - right - left) / static_cast<double>(n);
        cw = std::max(cw, 1.0);
    }
    const double pitch = keySpacing_ + cw;
    long long rowTop = 0, rowHeight = 0;
    const long long count = static_cast<long long>(entries_.size());
    for (long long i = 0; i < count; ++i) {
        LegendEntry& e = *entries_[static_cast<std::size_t>(i)];
        const long long c = i % n;
        if (c == 0 && i != 0) {
            rowTop += lineSpacing_ + rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max<long long>(rowHeight, entryHeight(e));
        // Rounding each product, not a running sum, keeps errors from adding up: a pitch of 133.33
        // gives 0, 133 and 267.
        e.x = toInt(std::floor(pitch * static_cast<double>(c) + 0.5));
        e.y = toInt(rowTop);
    }
    // Without entries the formula leaves minus one spacing: an empty legend
    // is its margins wide, not narrower, as in the flow layout.
    const long long contentWidth = std::max(
        0LL, static_cast<long long>(std::floor(pitch * static_cast<double>(std::min(n, count)) - keySpacing_ + 0.5)));
    // rowTop is the top of the last row, so that row's height is still to be added.
    placeBox(contentWidth, rowTop + rowHeight);
}

// Puts entries side by side until the next would reach the limit, then starts a new row. The first
// entry is placed even if it is wider than the limit.
void LegendBoxImpl::flowLayout(int surfaceWidth) {
    const long long limit = availableWidth(surfaceWidth) - margin(kRight) - margin(kLeft);
    long long x = 0, rowTop = 0, rowHeight = 0, widest = 0;
    bool first = true;
    for (auto& entry : entries_) {
        LegendEntry& e = *entry;
        const long long height = entryHeight(e), width = entryWidth(e);
        rowHeight = std::max(rowHeight, height);
        if (!first) {
            // The comparison is strict: at x 100 with spacing 30 and a limit of 200, an entry 70
            // wide wraps.
            if (width + keySpacing_ + x < limit) {
                x += keySpacing_;
            } else {
                // The row moves down by the height that includes the entry
                // being wrapped.
                rowTop += lineSpacing_ + rowHeight;
                rowHeight = height;
                x = 0;
            }
        }
        first = false;
        e.x = toInt(x);
        e.y = toInt(rowTop);
        x += width;
        widest = std::max(widest, x);
    }
    placeBox(widest, rowTop + rowHeight);
}

// Must run just once per legend: it overwrites the anchor with the top-left corner and an
// automatic size with the computed one, and a second pass would take these as the caller's
// settings.
void LegendBoxImpl::placeBox(long long contentWidth, long long contentHeight) {
    long long x = getLeftX(), y = getTopY();
    long long width = getWidth(), height = getHeight();
    const int shiftX = placeAlong(x, width, margin(kLeft), margin(kRight), contentWidth, isCentreColumn(alignment_),
                                  isRightColumn(alignment_));
    const int shiftY = placeAlong(y, height, margin(kTop), margin(kBottom), contentHeight, isMiddleRow(alignment_),
                                  isBottomRow(alignment_));
    for (auto& e : entries_) {
        e->x = toInt(0LL + e->x + shiftX);
        e->y = toInt(0LL + e->y + shiftY);
    }
    TextBoxImpl::setPos(toInt(x), toInt(y));
    TextBoxImpl::setSize(toInt(width), toInt(height));
}

void LegendBoxImpl::paintAt(DrawArea* surface, int dx, int dy) {
    if (!surface || isPositionUnset()) return;
    layoutEntries(surface);
    paintFrame(surface, dx, dy);
    // Read after layoutEntries, which may have just changed both position and margins.
    const long long x = 0LL + getLeftX() + margin(kLeft) + dx, y = 0LL + getTopY() + margin(kTop) + dy;
    for (const auto& e : entries_) {
        // Repeated before each key so that colours given as this code resolve to the current
        // entry's colour.
        surface->setPaletteColors(1, &e->color, static_cast<int>(kSameAsMainColorCode));
        drawKey(surface, toInt(x + e->x), toInt(y + e->y), e->color, e->lineWidth, e->shape.get(),
                e->textLayout.get(), fontColor_);
    }
}

void LegendBoxImpl::drawKey(DrawArea* surface, int x, int y, uint32_t color, int lineWidth, Shape* shape,
                            TTFText* textLayout, uint32_t textColor) {
    if (!surface) return;
    const long long kw = getKeyWidth(), kh = getKeyHeight();
    const long long kg = keyGap_ != -1 ? keyGap_ : toInt(getFontWidth() * 0.5);
    const long long lh = textLayout ? textLayout->getLineHeight() : 0;
    long long lineY, boxTop, textY;
    // The taller of text and key fills the height and the other is centred on it. Line height 20
    // with key height 10 puts the text at y, the box at y + 5 and the line at y + 10.
    if (textLayout && lh >= kh) {
        lineY = y + lh / 2;
        boxTop = y + (lh - kh) / 2;
        textY = y;
    } else {
        lineY = y + kh / 2;
        boxTop = y;
        textY = y + (kh - lh) / 2;
    }
    // A line width alone is not enough for a line key; without lineStyleKey_ or a shape the key is
    // a filled box. The line goes first so that the shape lies over it.
    if ((lineWidth > 0 && lineStyleKey_) || shape) {
        surface->line(static_cast<double>(x), static_cast<double>(lineY), static_cast<double>(x + kw - 1),
                      static_cast<double>(lineY), color, lineWidth);
        if (shape)
            shape->draw(surface, toInt(x + (kw - shape->getWidth()) / 2), toInt(lineY - shape->getHeight() / 2));
    } else {
        surface->rect(x, toInt(boxTop), toInt(x + kw - 1), toInt(boxTop + kh - 1), keyBorderColor_, color,
                      keyRaisedEffect_);
    }
    if (textLayout) textLayout->draw(toInt(x + kw + kg), toInt(textY), textColor, kTopLeft);
}

// dataItem indexes the entries in their current order, which after the layout is the sorted one,
// not the order of adding. The result lives in coorText_ and lasts until the next call.
const char* LegendBoxImpl::getImageCoor(int dataItem, int offsetX, int offsetY) {
    if (dataItem < 0 || static_cast<std::size_t>(dataItem) >= entries_.size()) return nullptr;
    const LegendEntry& e = *entries_[static_cast<std::size_t>(dataItem)];
    const int left = toInt(0LL + getLeftX() + margin(kLeft) + e.x + offsetX);
    const int top = toInt(0LL + getTopY() + margin(kTop) + e.y + offsetY);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", left, top,
                  toInt(0LL + left + entryWidth(e) - 1), toInt(0LL + top + entryHeight(e) - 1));
    coorText_ = buffer;
    return coorText_.c_str();
}

// Returns null for an unplaced legend and otherwise text held in textOut_, which the next call
// resets. It does not start a layout itself, so the areas are right only once layoutEntries has
// run.
const char* LegendBoxImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                           int offsetX, int offsetY) {
    if (isPositionUnset()) return nullptr;
    const std::string query = queryFormat && *queryFormat ? queryFormat : kDefaultQueryFormat;
    // The joined link still holds its placeholders; getText fills them in for each entry below.
    const std::string link = substituteQueryParam(url ? url : "", query);
    const char* attributes = extraAttr ? extraAttr : "";
    textOut_.reset();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const char* coords = getImageCoor(toInt(static_cast<long long>(i)), offsetX, offsetY);
        if (!coords) continue;
        const std::string coordsText = coords;
        // Each getText call reuses the entry's buffer: copy before the next.
        const std::string attr = orEmpty(entries_[i]->text->getText(attributes, LegendText::kHTMLText));
        const std::string href = orEmpty(entries_[i]->text->getText(link.c_str(), LegendText::kURLText));
        writeAreaTagCoords(textOut_, coordsText, href, attr);
    }
    if (!textOut_.terminate()) return "";
    return reinterpret_cast<const char*>(textOut_.data());
}

}  // namespace pv
