#pragma once
// The colour scale of a colour axis: ascending thresholds and one colour
// per interval, plus the colours below the first and from the last
// threshold on. A continuous scale splits every interval between two
// levels into many thresholds, so that colours blend along the scale.

#include <cstdint>
#include <vector>

namespace pv {

// The colour at a fractional index of a list: each byte (transparency,
// red, green, blue) blended between the two neighbours, rounded; a stop
// that is kTransparent takes the other stop's red, green and blue, so a
// fade into transparency does not darken. A code that is no colour (a
// brush's, a palette entry's) is not blended: the nearer of the two holds.
// Clamped to the list's ends.
uint32_t interpolateColor(const std::vector<uint32_t>& colors, double index);

class ColorScale {
public:
    // levels ascending (none counts as the single level 0); colors not
    // empty. overflowColor colours the values below the first threshold and
    // underflowColor those at or above the last (0xFFFFFFFF: the first and
    // the last colour of the list).
    ColorScale(const std::vector<double>& levels, const std::vector<uint32_t>& colors, bool isContinuous,
               uint32_t overflowColor, uint32_t underflowColor);

    uint32_t lookup(double z) const;
    const std::vector<double>& levels() const { return levels_; }
    const std::vector<double>& thresholds() const { return thresholds_; }
    const std::vector<uint32_t>& colors() const { return colors_; }
    bool isContinuous() const
    {
        return levels_.empty() ? !thresholds_.empty() : thresholds_.size() != levels_.size();
    }

private:
    std::vector<double> levels_;
    std::vector<double> thresholds_;
    std::vector<uint32_t> colors_;  // thresholds + 1 entries
};

}  // namespace pv
