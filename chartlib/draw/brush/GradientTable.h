#pragma once

#include <array>
#include <cstdint>

namespace pv {

// Gradients look colours up in a table of 256 entries; positions along it are
// kept in 12-bit fixed point (4096 per entry).
constexpr int kGradientEntries = 256;
constexpr int kGradientFractionBits = 12;
constexpr int kGradientOne = 1 << kGradientFractionBits;

using GradientTable = std::array<uint32_t, kGradientEntries>;

// Entry i blends c0 into c1 channel by channel: (c0 (255 - i) + c1 i + 127) / 255.
GradientTable twoColorGradientTable(uint32_t c0, uint32_t c1);

// stops holds count integers: (position 0-256, colour) pairs with ascending
// positions. A list with fewer than two pairs gives a table of its one colour.
GradientTable stopsGradientTable(const int* stops, int count);

// Walks the segments of a list of (position, value) pairs the way gradient
// stops are walked: the first segment is current at entry 0, and before each
// later entry the next one becomes current when the current one ends below it
// and a further pair remains.
class StopSegmentWalker {
public:
    StopSegmentWalker(const int* pairs, int pointCount) : pairs_(pairs), points_(pointCount) {}
    // Index of the first point of the segment current at entry i (call with
    // i = 0, 1, 2 ... in order).
    int segmentAt(int i);
    int position(int point) const { return pairs_[2 * point]; }

private:
    const int* pairs_;
    int points_;
    int current_ = 0;
};

// Resolves the transparent end of a two-colour blend: kTransparent becomes the
// other colour with full transparency.
void substituteTransparentEnds(uint32_t& c0, uint32_t& c1);

}  // namespace pv
