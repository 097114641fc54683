// The legend side of a layer: order keys, entries and legend icons.

#include <cstdio>

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/LayerImpl.h"

namespace pv {

int LayerImpl::getLegendOrder(int dataSet)
{
    const int base = layerOrder_ != -1 ? layerOrder_ : 10000 * (layerIndex_ + 1);
    if (legendMode_ == kNormalLegend) return base + 10 * (dataSet + 1);
    if (dataSets_.empty()) return base - 10 * dataSet;
    return base + 10 * (dataSetCount() - dataSet);
}

void LayerImpl::addLegendEntries()
{
    for (int i = 0; i < dataSetCount(); ++i) {
        DataSetImpl* ds = dataSets_[static_cast<std::size_t>(i)].get();
        if (!ds->name().empty())
            addDataSetLegend(i);
        else if (!ds->legendIconText().empty())
            addUnnamedLegendEntry(i);
    }
}

void LayerImpl::addDataSetLegend(int) {}

int LayerImpl::makeLegendIcon(int)
{
    if (!drawArea_) return -1;
    return drawArea_->registerImage(drawArea_->createSubArea(1, 1));
}

const char* LayerImpl::getLegendIcon(int dataSetNo)
{
    DataSetImpl* ds = dataSetAt(dataSetNo);
    if (!ds) return nullptr;
    std::string& text = ds->legendIconText();
    if (text.empty()) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "<*img=@@%d*>", makeLegendIcon(dataSetNo));
        text = buffer;
    }
    return text.c_str();
}

}  // namespace pv
