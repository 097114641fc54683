#pragma once
// LegendBox: a chart's legend, a text box that lists keys (a coloured box, a
// line or an icon) each followed by a text. Chart types and layers add
// entries while the chart is laid out; callers may add keys of their own.
// The box's own text is the entry template that chart-type entries show.

#include <cstdint>

#include "chartlib/text/TextBox.h"

namespace pv {

class DrawArea;
class LegendText;
class Shape;
class TTFText;

// Order key that keeps an entry hidden: it only gives the keys their size
// and style.
inline constexpr int kHiddenLegendOrder = 0x7FFFFFFF;

class LegendBox : public virtual TextBox {
public:
    // Columns: n > 0 a grid of n columns, -2 a grid of as many columns as
    // fit, 0 (or other negatives) entries flowing in rows.
    virtual void setCols(int noOfCols) = 0;
    // Lists the entries in descending order.
    virtual void setReverse(bool b = true) = 0;
    // Adds an entry; the legend owns text and shape from now on. Without a
    // text, or at kHiddenLegendOrder, the entry stays hidden.
    virtual void addLegendEntry(int orderKey, LegendText* text, uint32_t color, int lineWidth, Shape* shape) = 0;
    // A user key at the given order position (user keys are 1, 2, 3 ...,
    // chart types and layers use 10000 and up).
    virtual void addKey2(int pos, const char* text, uint32_t color, int lineWidth = -1,
                         DrawArea* drawarea = nullptr) = 0;
    // addLegendEntry with the surface (kept by the caller) as the key icon.
    virtual void addDrawAreaEntry(int orderKey, LegendText* text, uint32_t color, int lineWidth,
                                  DrawArea* drawarea) = 0;
    // A user key after the keys added so far.
    virtual void addKey(const char* text, uint32_t color, int lineWidth = -1, DrawArea* drawarea = nullptr) = 0;
    // -1: automatic.
    virtual void setKeySize(int width = -1, int height = -1, int gap = -1) = 0;
    virtual void setKeySpacing(int keySpacing, int lineSpacing = -1) = 0;
    virtual void setKeyBorder(uint32_t edgeColor, int raisedEffect = 0) = 0;
    // The hot spot of shown entry dataItem, or null for another index.
    // Without offsets this name means the box's own area (TextBox).
    using TextBox::getImageCoor;
    virtual const char* getImageCoor(int dataItem, int offsetX, int offsetY) = 0;
    // An "<area" element per shown entry; null while the legend has no
    // position. The text stays valid until the next call.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                        int offsetX = 0, int offsetY = 0) = 0;
    // Draws keys as lines.
    virtual void setLineStyleKey(bool b = true) = 0;
    // The key size, or the rounded font height while automatic.
    virtual int getKeyWidth() = 0;
    virtual int getKeyHeight() = 0;
    // Draws one key and its text with the key's top-left corner at (x, y);
    // layer icons call it too (no text, transparent text colour).
    virtual void drawKey(DrawArea* surface, int x, int y, uint32_t color, int lineWidth, Shape* shape,
                         TTFText* textLayout, uint32_t textColor) = 0;
    // Sorts, sizes and places the entries; only the first call acts.
    virtual void layoutEntries(DrawArea* surface) = 0;
};

}  // namespace pv
