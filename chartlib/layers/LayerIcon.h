#pragma once
// LayerIcon: the legend key of one data set, shown inside any text as
// "<*img=@@n*>" mark-up. Text mark-up draws registered surfaces, so the
// icon keeps one registered with the chart's surface and paints the key
// into it once colours and the legend's key size are known (the layer's
// colour resolution, before anything is painted). The kinds replace draw.

#include <cstdint>

#include "chartlib/chart/Shape.h"

namespace pv {

class DataSetImpl;
class DrawArea;

class LayerIcon : public Shape {
public:
    explicit LayerIcon(DataSetImpl* dataSet) : dataSet_(dataSet) {}
    // The chart legend's key size.
    int getWidth() override;
    int getHeight() override;
    // A box in the data colour, drawn by the legend's key painter.
    void draw(DrawArea* surface, int x, int y) override;

    // The surface registered for the mark-up; owned by the chart's surface.
    void setImage(DrawArea* image) { image_ = image; }
    DrawArea* image() const { return image_; }
    // Resizes the registered surface to the key and paints the key into it.
    void render();

protected:
    // Draws the key with the given width and symbol (null: a box).
    void drawKey(DrawArea* surface, int x, int y, int lineWidth, DrawArea* symbol);

    DataSetImpl* dataSet_;
    DrawArea* image_ = nullptr;
};

// The line layers' key: a line of the data set's width with its symbol.
class LineLayerIcon : public LayerIcon {
public:
    using LayerIcon::LayerIcon;
    void draw(DrawArea* surface, int x, int y) override;
};

}  // namespace pv
