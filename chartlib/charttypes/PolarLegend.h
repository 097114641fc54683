#pragma once
// PolarLegend: the legend entry text of a polar layer, the legend's entry
// template expanded for the whole layer (fields of item -1).

#include "chartlib/chart/LegendText.h"

#include <string>

namespace pv {

class PolarLayerImpl;

class PolarLegend : public LegendText {
public:
    explicit PolarLegend(PolarLayerImpl& layer) : layer_(layer) {}
    const char* getText(const char* tmpl, int escapeMode) override;

private:
    PolarLayerImpl& layer_;
    std::string text_;
};

}  // namespace pv
