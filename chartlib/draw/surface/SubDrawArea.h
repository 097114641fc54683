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
    // Where the corner (0, 0) of the turned image lands on the parent.
    void turnedOrigin(int x, int y, double a, double& ox, double& oy) const;
    // What parent_->pixel does, with the common cases inline: a clear cell
    // leaves the parent as it is (turned labels are mostly clear cells), and
    // a plain colour over a parent cell that holds a colour is blended there.
    void putOnParent(int x, int y, uint32_t cell)
    {
        if (cell == kTransparent) return;
        if (cell < kTransparent && parent_->insideClip(x, y)) {
            uint32_t& target = parent_->row(y)[x];
            if (!CoverageRecords::isHandle(target)) {
                target = parent_->blendAt(target, cell, x, y);
                return;
            }
        }
        parent_->pixel(x, y, cell);
    }

    DrawAreaImpl* parent_;
};

}  // namespace pv
