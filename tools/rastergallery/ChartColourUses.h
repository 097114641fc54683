#pragma once
// ChartColourUses: the uses charts make of a colour, each drawing one brush
// composition (BrushGrammar.h) as a small chart: a legend key; pie sectors
// flat, in 3-D and pulled apart, in each shading; a pyramid and a cone; a
// meter's pointer and band, linear and angular; polar area and line
// layers; a surface chart's walls and its colour axis; a text box's
// background and raised border; axis labels; an axis title and a chart
// title turned at odd angles; a steep thick line.

#include <vector>

#include "tools/rastergallery/ColourUses.h"

namespace gallery {

// Appends the chart uses to uses.
void addChartUses(std::vector<ColourUse>& uses);

}  // namespace gallery
