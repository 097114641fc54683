/*
 * Carries the layer's settings and the running previous close to the item painter. drawLayer()
 * sets the tick direction and clears the running close, then the base class draws, and paintItem()
 * brings the close up to date before each item is painted.
 */
#include "chartlib/layers/HLOCLayerImpl.h"

#include <algorithm>

#include "chartlib/chart/Axis.h"
#include "chartlib/layers/LayerChart.h"

namespace pv {

HLOCLayer* createHLOCLayer() { return new HLOCLayerImpl(); }

void HLOCLayerImpl::setColorMethod(int colorMethod, uint32_t riseColor, uint32_t fallColor, double leadValue)
{
    painter_.colorMethod = colorMethod;
    painter_.riseColor = riseColor;
    painter_.fallColor = fallColor;
    painter_.leadValue = leadValue;
}

void HLOCLayerImpl::prepareDataSets()
{
    // By default all four parts share one colour.
    if (!dataSets_.empty()) {
        uint32_t c = dataSets_.front()->dataColor;
        // Takes a chart colour only when the first data set has none of its own.
        if (c == kAutoColor) c = layerchart::nextDataColor(chart_);
        for (const auto& ds : dataSets_)
            if (ds->dataColor == kAutoColor) ds->dataColor = c;
    }
    LayerImpl::prepareDataSets();
}

void HLOCLayerImpl::drawLayer()
{
    Axis* xAxis = layerchart::xAxis(chart_);
    // Unswapped and unreversed gives true, and so does swapped and reversed; a missing axis counts
    // as unreversed.
    painter_.openTickToLower = swapXY_ == (xAxis && xAxis->isReversedRange());
    closeCursor_ = 0;
    lastClose_ = kNoValue;
    BaseBoxLayerImpl::drawLayer();
}

void HLOCLayerImpl::paintItem(int index, const BoxItem& item)
{
    // The last close before the item: only the items passed since the last
    // drawn one are looked at, latest first, as crowded columns skip most.
    if (const DataSetImpl* close = dataSetAt(kCloseData))
        for (int r = index - 1; r >= closeCursor_; --r)
            if (const double c = close->getValue(r); c != kNoValue) {
                lastClose_ = c;
                break;
            }
    // After items 3 and 7 are drawn in turn, the second search covers 6 down to 3; if all lack a
    // close, the older lastClose_ stands. This relies on ascending indices.
    closeCursor_ = std::max(closeCursor_, index);
    painter_.paint(item, lastClose_);
}

bool HLOCLayerImpl::resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                                      double value)
{
    return resolveBoxField(expander, field, item, kHLOCFields, 4) ||
           LayerImpl::resolveLayerField(expander, field, dataSet, item, value);
}

}  // namespace pv
