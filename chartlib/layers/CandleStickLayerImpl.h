#pragma once
// CandleStickLayerImpl: the candlestick layer; its rise and fall colours are
// the data colours of data sets 0 and 1.

#include "chartlib/layers/BaseBoxLayerImpl.h"
#include "chartlib/layers/CandleStickLayer.h"
#include "chartlib/layers/HLOCLayerImpl.h"

namespace pv {

class CandleStickLayerImpl : public virtual CandleStickLayer, public BaseBoxLayerImpl {
public:
    std::string getDefaultImageMapTemplate() override { return kHLOCImageMapTemplate; }
    std::string getDefaultLabelTemplate() override { return kHLOCLabelTemplate; }
    bool resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                           double value) override
    {
        return resolveBoxField(expander, field, item, kHLOCFields, 4) ||
               LayerImpl::resolveLayerField(expander, field, dataSet, item, value);
    }

protected:
    void paintItem(int index, const BoxItem& item) override;
};

}  // namespace pv
