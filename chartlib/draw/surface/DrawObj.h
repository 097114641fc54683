#pragma once
// DrawObj: a drawable that a chart paints in the z-order of its drawable
// objects (lines, text boxes, tables). The chart owns the objects it lists
// and releases them with destroy.

#include <cstdint>

namespace pv {

class DrawArea;

class DrawObj {
public:
    static constexpr int kDefaultZOrder = 0xFFFF;

    virtual ~DrawObj() = default;
    // Deletes the object.
    virtual void destroy() { delete this; }
    virtual void setZOrder(int z) { zOrder_ = z; }
    virtual int getZOrder() const { return zOrder_; }
    // True when this object is painted before other.
    virtual bool isBelow(const DrawObj& other) const { return zOrder_ < other.getZOrder(); }
    virtual void paint(DrawArea& surface) = 0;

private:
    int zOrder_ = kDefaultZOrder;
};

}  // namespace pv
