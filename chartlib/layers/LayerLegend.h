#pragma once
// LayerLegend: the legend entry text of one data set. The legend asks it
// for its text whenever it lays out or paints; the layer expands the
// legend's entry template for the data set (fields of item -1).

#include <string>

#include "chartlib/chart/LegendText.h"

namespace pv {

class LayerImpl;

class LayerLegend : public LegendText {
public:
    LayerLegend(LayerImpl* layer, int dataSet) : layer_(layer), dataSet_(dataSet) {}
    const char* getText(const char* tmpl, int escapeMode) override;

private:
    LayerImpl* layer_;
    int dataSet_;
    std::string text_;
};

}  // namespace pv
