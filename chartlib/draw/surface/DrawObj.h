#pragma once
// DrawObj: anything a chart keeps in its list of drawable objects (lines,
// text boxes, tables) and paints in ascending z-order in its render pass.
// The chart owns the objects it lists and releases them with destroy.

namespace pv {

class DrawArea;

inline constexpr int kDefaultZOrder = 0xFFFF;

class DrawObj {
public:
    virtual ~DrawObj() = default;
    // Deletes the complete object.
    virtual void destroy() = 0;
    virtual void setZOrder(int z) { zOrder_ = z; }
    virtual int getZOrder() { return zOrder_; }
    // True when this object is painted before other.
    virtual bool isBelow(DrawObj* other) { return other && zOrder_ < other->getZOrder(); }
    virtual void paint(DrawArea* surface) = 0;

private:
    int zOrder_ = kDefaultZOrder;
};

}  // namespace pv
