#pragma once
// SubDrawArea: a transparent surface over a parent, for blocks that are drawn
// turned (rotated text and the like). Colour codes mean in it what they mean
// in the parent: palette, metal and dynamic colours are resolved, and brushes
// registered, by the parent. The parent must outlive it.
//
// A sub-surface may keep only a window of a larger layer (createVisiblePart):
// its cell (0, 0) is then the layer's cell origin(), colours are resolved
// where the layer's cells are, and drawOnParent places and turns the whole
// layer, of which the cells outside the window are clear.

#include <cstdint>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

// Cells [left, right] x [top, bottom] of a layer; empty when right < left or
// bottom < top.
struct LayerWindow {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left || bottom < top; }
};

class SubDrawArea : public DrawAreaImpl {
public:
    SubDrawArea(DrawAreaImpl* parent, int width, int height);

    // The cells of a layer of width x height that drawOnParent(x, y, angle)
    // can bring into the parent's clip rectangle, with the neighbours a
    // turned sample reads.
    static LayerWindow visibleWindow(const DrawAreaImpl& parent, int width, int height, int x, int y,
                                     double angle);
    // A sub-surface keeping the visible window of a layer of width x height
    // (with the parent's anti-alias settings, as createSubArea gives them),
    // or null when no cell of the layer can show. The caller owns it. The
    // parent must have no vector output: its twin would need the whole layer.
    // The part keeps its cells in room's memory (whatever room holds) and
    // hands the memory back to room when it goes, so that room must outlive
    // it: a caller drawing label after label then asks the heap for nothing.
    static SubDrawArea* createVisiblePart(DrawAreaImpl* parent, int width, int height, int x, int y,
                                          double angle, std::vector<uint32_t>& room);
    ~SubDrawArea() override;
    // The layer's cell that cell (0, 0) stands for.
    int originX() const { return originX_; }
    int originY() const { return originY_; }

    uint32_t resolveColorAt(uint32_t code, int x, int y) override
    {
        return parent_->resolveColorAt(code, x + originX_, y + originY_);
    }
    uint32_t getARGBColor(uint32_t code) override { return parent_->getARGBColor(code); }
    uint32_t adjustBrightness(uint32_t code, double factor) override { return parent_->adjustBrightness(code, factor); }
    uint32_t addDynamicColor(ColorBrush* brush) override { return parent_->addDynamicColor(brush); }
    void releaseDynamicColor(uint32_t code) override { parent_->releaseDynamicColor(code); }

    // Paints this surface into the parent with the bounding box of the turned
    // image at (x, y); angle in degrees, counter-clockwise on screen.
    void drawOnParent(int x, int y, double angle) override;

    DrawAreaImpl* parent() const { return parent_; }

private:
    SubDrawArea(DrawAreaImpl* parent, int layerWidth, int layerHeight, const LayerWindow& window,
                std::vector<uint32_t>& room);
    void drawTurned(int x, int y, double angle);
    // The box of the cells that are not clear; empty when all are.
    LayerWindow inkedCells() const;
    // True when the cells a bilinear sample at (u, v) reads all lie on this
    // surface and are alike, cell: the sample is that cell.
    bool uniformAround(double u, double v, uint32_t& cell) const;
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

    // The layer's size: the kept cells and those around them.
    int layerWidth() const { return originX_ + width_ + pastRight_; }
    int layerHeight() const { return originY_ + height_ + pastBottom_; }

    DrawAreaImpl* parent_;
    // Where a visible part's cells go back to; null for other sub-surfaces.
    std::vector<uint32_t>* room_ = nullptr;
    // The layer's cells left of and above the kept ones, and right of and
    // below them (all 0 but for a visible part).
    int originX_ = 0, originY_ = 0, pastRight_ = 0, pastBottom_ = 0;
};

}  // namespace pv
