#include "chartlib/layers/HLOCLayerImpl.h"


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
        if (c == kAutoColor) c = layerchart::nextDataColor(chart_);
        for (const auto& ds : dataSets_)
            if (ds->dataColor == kAutoColor) ds->dataColor = c;
    }
    LayerImpl::prepareDataSets();
}

void HLOCLayerImpl::drawLayer()
{
    Axis* xAxis = layerchart::xAxis(chart_);
    painter_.openTickToLower = swapXY_ == (xAxis && xAxis->isReversedRange());
    closeCursor_ = 0;
    lastClose_ = kNoValue;
    BaseBoxLayerImpl::drawLayer();
}

void HLOCLayerImpl::paintItem(int index, const BoxItem& item)
{
    for (; closeCursor_ < index; ++closeCursor_)
        if (const double c = getValue(kCloseData, closeCursor_); c != kNoValue) lastClose_ = c;
    painter_.paint(item, lastClose_);
}

bool HLOCLayerImpl::resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                                      double value)
{
    return resolveBoxField(expander, field, item, kHLOCFields, 4) ||
           LayerImpl::resolveLayerField(expander, field, dataSet, item, value);
}

}  // namespace pv
