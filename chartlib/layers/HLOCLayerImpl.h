#pragma once
// HLOCLayerImpl: the high-low-open-close layer: its colour method, its
// shared default colour, and the item painter with its open and close ticks.

#include "chartlib/layers/BaseBoxLayerImpl.h"
#include "chartlib/layers/HLOCItemPainter.h"
#include "chartlib/layers/HLOCLayer.h"

namespace pv {

// Templates and fields of the high-low-open-close and candlestick layers.
inline constexpr const char* kHLOCImageMapTemplate = "x={x}&xLabel={xLabel}&high={high}&low={low}&open={open}&close={close}";
inline constexpr const char* kHLOCLabelTemplate = "{open}\n{high}\n{low}\n{close}";
inline constexpr const char* kHLOCFields[] = {"high", "low", "open", "close"};

class HLOCLayerImpl : public virtual HLOCLayer, public BaseBoxLayerImpl {
public:
    void setColorMethod(int colorMethod, uint32_t riseColor, uint32_t fallColor = 0xFFFFFFFFu,
                        double leadValue = -1.7E308) override;
    void prepareDataSets() override;
    void drawLayer() override;

    std::string getDefaultImageMapTemplate() override { return kHLOCImageMapTemplate; }
    std::string getDefaultLabelTemplate() override { return kHLOCLabelTemplate; }
    bool resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                           double value) override;

protected:
    void paintItem(int index, const BoxItem& item) override;

private:
    HLOCItemPainter painter_;
    // Close of the nearest earlier item that has one, found walking forward.
    int closeCursor_ = 0;
    double lastClose_ = kNoValue;
};

}  // namespace pv
