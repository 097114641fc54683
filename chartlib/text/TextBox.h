#pragma once
// TextBox: a box that shows one laid-out text placed inside margins by an
// alignment code. A virtual base of every text-box implementation.

#include <climits>
#include <cstdint>
#include <vector>

#include "chartlib/text/Box.h"

namespace pv {

class TextBox : public Box {
public:
    virtual void setText(const char* text) = 0;
    virtual const char* getText() = 0;
    virtual void setAlignment(int alignment) = 0;
    virtual void setFontStyle(const char* font, int faceIndex = 0) = 0;
    virtual void setFontSize(double height, double width = 0) = 0;
    virtual void setFontAngle(double angle, bool vertical = false) = 0;
    virtual void setFontColor(uint32_t color) = 0;
    virtual void setMargin(int m) { setMargin2(m, m, m, m); }
    virtual void setMargin2(int left, int right, int top, int bottom) = 0;
    // Sets the width and makes it the maximum width.
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;
    virtual void setMaxWidth(int width) { setTruncate(width, INT_MAX); }
    virtual void setTruncate(int maxWidth, int maxLines = 1) = 0;
    virtual void paintAt(DrawArea* surface, int offsetX, int offsetY) = 0;
    // The box's outline: 4 values (corners left, top, right, bottom) or 8
    // (the corners of turned text).
    virtual std::vector<int> getOutline() = 0;
    virtual double getFontHeight() = 0;
    virtual double getFontWidth() = 0;
    virtual double getFontAngle() = 0;
    virtual int getRaisedEffect() = 0;
    virtual int getMargin() = 0;
    // The extra margin a raised border of width w needs.
    virtual int raisedEffectMargin(int w) = 0;
};

}  // namespace pv
