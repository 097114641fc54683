#pragma once
// Mark: a reference line at one value of an axis, drawn across the plot
// area, with a label. A mark is its own label box, so every text-box
// setting (text, font, alignment, background ...) applies to the label.
// The axis that made the mark owns it.

#include "chartlib/text/TextBox.h"

#include <cstdint>

namespace pv {

class LineObj;

class Mark : public virtual TextBox {
public:
    virtual void setValue(double value) = 0;
    virtual double getValue() = 0;
    // textColor and tickColor 0xFFFFFFFF: the line colour.
    virtual void setMarkColor(uint32_t lineColor, uint32_t textColor = 0xFFFFFFFFu,
                              uint32_t tickColor = 0xFFFFFFFFu) = 0;
    virtual uint32_t getMarkColor() = 0;
    virtual void setLineWidth(int width) = 0;
    virtual int getLineWidth() = 0;
    // On top (the default): drawn after the layers; otherwise before them.
    virtual void setDrawOnTop(bool onTop) = 0;
    // The mark line as a curve source, for fills between lines: its value
    // is the mark's pixel offset from the plot region's start (left or top).
    virtual LineObj* getLine() = 0;
    virtual bool isLineVisible() = 0;
    virtual bool markInRange() = 0;
    virtual bool isDrawOnTop() = 0;
};

}  // namespace pv
