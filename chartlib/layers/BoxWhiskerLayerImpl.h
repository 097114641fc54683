#pragma once
// BoxWhiskerLayerImpl: the box-whisker layer. Box colours may be given per
// item; the whisker colour then follows each item's box colour, and the
// legend shows one entry per named item instead of one per data set.

#include <string>
#include <vector>

#include "chartlib/layers/BaseBoxLayerImpl.h"
#include "chartlib/layers/BoxWhiskerLayer.h"

namespace pv {

class BoxWhiskerLayerImpl : public virtual BoxWhiskerLayer, public BaseBoxLayerImpl {
public:
    // ---- BoxWhiskerLayer ----
    void setBoxColors(const uint32_t* colors, int colorCount, const char* const* names = nullptr,
                      int nameCount = 0) override;
    void setBoxColor(int item, uint32_t boxColor) override;
    void setWhiskerBrightness(double whiskerBrightness) override { whiskerBrightness_ = whiskerBrightness; }

    // ---- Layer ----
    void prepareDataSets() override;

    // ---- LayerProtocol ----
    void addLegendEntries() override;
    std::string getDefaultImageMapTemplate() override
    {
        return "x={x}&xLabel={xLabel}&top={top}&bottom={bottom}&max={max}&min={min}&med={med}";
    }
    std::string getDefaultLabelTemplate() override { return "{value}"; }
    bool resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                           double value) override;

    uint32_t boxColor(int item) const;
    uint32_t whiskerColor(int item) const;
    const std::string& boxName(int item) const;
    bool boxColorsGiven() const { return boxColorsGiven_; }

protected:
    void paintItem(int index, const BoxItem& item) override;

private:
    bool boxColorsGiven_ = false;
    std::vector<uint32_t> boxColors_;
    std::vector<std::string> boxNames_;
    double whiskerBrightness_ = 0.5;
};

}  // namespace pv
