#pragma once
// SubDrawArea: a transparent surface over a parent, for blocks that are drawn
// turned (rotated text and the like). Colour codes mean in it what they mean
// in the parent: palette, metal and dynamic colours are resolved, and brushes
// registered, by the parent. The parent must outlive it.

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

class SubDrawArea : public DrawAreaImpl {
public:
    SubDrawArea(DrawAreaImpl* parent, int width, int height);

    uint32_t resolveColorAt(uint32_t code, int x, int y) override { return parent_->resolveColorAt(code, x, y); }
    uint32_t getARGBColor(uint32_t code) override { return parent_->getARGBColor(code); }
    uint32_t adjustBrightness(uint32_t code, double factor) override { return parent_->adjustBrightness(code, factor); }
    uint32_t addDynamicColor(ColorBrush* brush) override { return parent_->addDynamicColor(brush); }
    void releaseDynamicColor(uint32_t code) override { parent_->releaseDynamicColor(code); }

    // Paints this surface into the parent with the bounding box of the turned
    // image at (x, y); angle in degrees, counter-clockwise on screen.
    void drawOnParent(int x, int y, double angle) override;

    DrawAreaImpl* parent() const { return parent_; }

private:
    void drawTurned(int x, int y, double angle);
    // A clear cell leaves the parent as it is: skip the call (turned labels
    // are mostly clear cells).
    void putOnParent(int x, int y, uint32_t cell)
    {
        if (cell != kTransparent) parent_->pixel(x, y, cell);
    }

    DrawAreaImpl* parent_;
};

}  // namespace pv
