#pragma once
// SubDrawArea: a transparent surface over a parent, for blocks that are drawn
// turned (rotated text and the like). Colour codes mean in it what they mean
// in the parent: palette, metal and dynamic colours are resolved, and brushes
// registered, by the parent. The parent must outlive it.
//
// A sub-surface may stand for a layer far larger than what can show on the
// parent (a visible part, DrawAreaImpl::createVisiblePart): it has the whole
// layer's canvas, coordinates and vector twin, so that everything drawn on
// it is drawn as on the whole layer, but it keeps only the cells that can
// show, its clip rectangle; the others are clear.

#include <cstdint>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

// Cells [left, right] x [top, bottom] of a layer; empty when right < left or
// bottom < top.
struct LayerWindow {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left || bottom < top; }
    long long cells() const { return empty() ? 0 : (right - left + 1LL) * (bottom - top + 1LL); }
};

class SubDrawArea : public DrawAreaImpl {
public:
    SubDrawArea(DrawAreaImpl* parent, int width, int height);

    // The cells of a layer of width x height that drawOnParent(x, y, angle)
    // can bring into the parent's clip rectangle, with the neighbours a
    // turned sample reads.
    static LayerWindow visibleWindow(const DrawAreaImpl& parent, int width, int height, int x, int y,
                                     double angle);
    // The visible part of such a layer (see DrawAreaImpl::createVisiblePart).
    // It keeps its cells in room's memory (whatever room holds) and hands
    // the memory back to room when it goes, so that room must outlive it: a
    // caller drawing label after label then asks the heap for nothing.
    static SubDrawArea* createVisiblePart(DrawAreaImpl* parent, int width, int height, int x, int y,
                                          double angle, std::vector<uint32_t>& room);
    ~SubDrawArea() override;
    // The cells kept: the whole canvas, or a visible part's window.
    LayerWindow window() const
    {
        return {storeLeft_, storeTop_, storeLeft_ + storeWidth_ - 1, storeTop_ + storeHeight_ - 1};
    }

    uint32_t resolveColorAt(uint32_t code, int x, int y) override { return parent_->resolveColorAt(code, x, y); }
    uint32_t resolveColorAcross(uint32_t code, int x, int y, const LineStep& step) override
    {
        return parent_->resolveColorAcross(code, x, y, step);
    }
    ColorBrush* plainBrush(uint32_t code) override { return parent_->plainBrush(code); }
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
    // The vector twin of a layer of width x height, when the parent has one.
    void startVectorTwin(int width, int height);
    void drawTurned(int x, int y, double angle);
    // The box of the kept cells that are not clear; empty when all are.
    LayerWindow inkedCells() const;
    // True when the cells a bilinear sample at (u, v) reads all lie in the
    // kept cells and are alike, cell: the sample is that cell.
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

    DrawAreaImpl* parent_;
    // Where a visible part's cells go back to; null for other sub-surfaces.
    std::vector<uint32_t>* room_ = nullptr;
};

}  // namespace pv
