// The legend side of a layer: order keys, entries and legend icons.

#include <cstdio>

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/chart/LegendBox.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/layers/LayerLegend.h"

namespace pv {

// Keys step by 10 within a layer and, by default, by 10000 between layers: data set 2 of layer 1
// gets 20000 + 30 = 20030. A layerOrder_ other than -1 replaces that base. Outside normal mode the
// order is reversed, so of three data sets the first gets +30 and the last +10.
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
        // An unnamed data set gets an entry only if getLegendIcon() has already made its icon
        // text.
        if (!ds->name().empty())
            addDataSetLegend(i);
        else if (!ds->legendIconText().empty())
            addUnnamedLegendEntry(i);
    }
}

void LayerImpl::addDataSetLegend(int dataSet)
{
    LegendBox* legend = chartLegend();
    const DataSetImpl* ds = dataSetAt(dataSet);
    if (!legend || !ds) return;
    // The key is a box in the data colour.
    legend->addDrawAreaEntry(getLegendOrder(dataSet), new LayerLegend(this, dataSet), ds->dataColor, 0, nullptr);
}

int LayerImpl::registerLegendIcon(int dataSet, std::unique_ptr<LayerIcon> icon)
{
    DataSetImpl* ds = dataSetAt(dataSet);
    // On failure the icon is destroyed with its unique_ptr; on success the data set takes
    // ownership.
    if (!ds || !drawArea_) return -1;
    DrawArea* image = drawArea_->createSubArea(1, 1);
    const int index = drawArea_->registerImage(image);
    icon->setImage(image);
    ds->setLegendIcon(std::move(icon));
    return index;
}

int LayerImpl::makeLegendIcon(int dataSet)
{
    return registerLegendIcon(dataSet, std::make_unique<LayerIcon>(dataSetAt(dataSet)));
}

const char* LayerImpl::getLegendIcon(int dataSetNo)
{
    DataSetImpl* ds = dataSetAt(dataSetNo);
    if (!ds) return nullptr;
    std::string& text = ds->legendIconText();
    // The icon is registered on the first request only. Later calls return the stored text, which
    // lives in the data set.
    if (text.empty()) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "<*img=@@%d*>", makeLegendIcon(dataSetNo));
        text = buffer;
    }
    return text.c_str();
}

}  // namespace pv
