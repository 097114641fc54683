/*
 * Measures and paints the legend key of one data set by passing both jobs to the chart's legend
 * box, reached from the data set through its layer. Without a data set or a legend the size is 0
 * and nothing is drawn. render sizes the registered surface first and then calls the virtual draw,
 * so a derived icon changes the key without touching the sizing.
 */
#include "chartlib/layers/LayerIcon.h"

#include <memory>

#include "chartlib/chart/DrawAreaShape.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/LayerImpl.h"

namespace pv {

namespace {

LegendBox* legendOf(DataSetImpl* ds) { return ds ? ds->layer()->chartLegend() : nullptr; }

}  // namespace

int LayerIcon::getWidth()
{
    LegendBox* legend = legendOf(dataSet_);
    return legend ? legend->getKeyWidth() : 0;
}

int LayerIcon::getHeight()
{
    LegendBox* legend = legendOf(dataSet_);
    return legend ? legend->getKeyHeight() : 0;
}

void LayerIcon::drawKey(DrawArea* surface, int x, int y, int lineWidth, DrawArea* symbol)
{
    LegendBox* legend = legendOf(dataSet_);
    if (!legend || !surface) return;
    std::unique_ptr<DrawAreaShape> shape;
    if (symbol) shape = std::make_unique<DrawAreaShape>(symbol);
    legend->drawKey(surface, x, y, dataSet_->dataColor, lineWidth, shape.get(), nullptr, kTransparent);
}

void LayerIcon::draw(DrawArea* surface, int x, int y) { drawKey(surface, x, y, 0, nullptr); }

void LineLayerIcon::draw(DrawArea* surface, int x, int y)
{
    drawKey(surface, x, y, dataSet_->lineWidth(), dataSet_->getSymbolImage());
}

void LayerIcon::render()
{
    if (!image_) return;
    const int w = getWidth(), h = getHeight();
    // A key size of 0, as when the chart has no legend, still gives a surface of 1 by 1 pixel.
    image_->setSize(w > 0 ? w : 1, h > 0 ? h : 1, kTransparent);
    draw(image_, 0, 0);
}

}  // namespace pv
