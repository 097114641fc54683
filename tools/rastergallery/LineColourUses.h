#pragma once
// LineColourUses: the uses of a colour in lines more than a pixel wide,
// whose ends and sides the SVG draws where the pixels do: the bars and
// ticks of an open-high-low-close chart, a box-whisker chart's whiskers,
// caps and medians, error bars, and lines at angles from 0 to 90 degrees
// of widths up to 20.

#include <vector>

#include "tools/rastergallery/ColourUses.h"

namespace gallery {

// Appends the line uses to uses. With sweep, the lines are every whole
// angle from 0 to 90 degrees in every width from 2 to 20 (a by-hand run);
// without, a few of them.
void addLineUses(std::vector<ColourUse>& uses, bool sweep = false);

}  // namespace gallery
