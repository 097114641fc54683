#pragma once
// TTFText: a laid-out text object. Built by the surface's text operations,
// owned by the caller (end it with destroy or the surface's close), bound to
// the surface it was built for.
//
// Use: 1. build; 2. optionally truncate (start x, maximum width, maximum
// lines) to lay it out again; 3. measure; 4. draw any number of times.

#include <cmath>
#include <cstdint>

namespace pv {

class DrawArea;

class TTFText {
public:
    // Deletes the object.
    virtual void destroy() = 0;
    virtual ~TTFText() = default;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual int getLineWidth() = 0;
    virtual int getLineHeight() = 0;
    virtual int getLineDistance() = 0;
    virtual int getAscent() = 0;
    virtual int getDescent() = 0;
    // Lays out again; true when the text was cut on the last allowed line.
    virtual bool truncate(int startX, int maxWidth, int maxLines) = 0;
    // The continuation that did not fit (owned by this object), or null.
    virtual TTFText* getOverflow() = 0;
    // Puts the point of the box named by alignment (1-9) at (x, y).
    virtual void draw(int x, int y, uint32_t color, int alignment) = 0;
    virtual void drawOn(DrawArea* surface, int x, int y, uint32_t color, int alignment) = 0;
};

// Alignment codes 1-9 follow the keypad: 7 top left, 5 centre, 3 bottom
// right. Other codes are left/top and give offset 0.
inline bool isCentreColumn(int alignment) { return alignment == 2 || alignment == 5 || alignment == 8; }
inline bool isRightColumn(int alignment) { return alignment == 3 || alignment == 6 || alignment == 9; }
inline bool isBottomRow(int alignment) { return alignment >= 1 && alignment <= 3; }
inline bool isMiddleRow(int alignment) { return alignment >= 4 && alignment <= 6; }

// Offsets of the anchor point named by an alignment code from the box's
// top-left corner.
inline int anchorOffsetX(int width, int alignment) {
    if (isCentreColumn(alignment)) return width / 2;
    if (isRightColumn(alignment)) return width - 1;
    return 0;
}
inline int anchorOffsetY(int height, int alignment) {
    if (isBottomRow(alignment)) return height - 1;
    if (isMiddleRow(alignment)) return height / 2;
    return 0;
}

inline constexpr int kTopLeft = 7;

// Pixel positions are held inside +-2e9 so that sums of two stay defined
// whatever sizes hostile mark-up asks for; NaN counts as 0.
inline int clampPixel(double v) {
    if (!(v > -2e9)) return v != v ? 0 : -2000000000;
    return v > 2e9 ? 2000000000 : static_cast<int>(v);
}
inline int roundPixel(double v) { return clampPixel(std::floor(v + 0.5)); }

}  // namespace pv
