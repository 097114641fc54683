/*
 * Builds 256-entry colour tables by blending the four 8-bit channels of packed colours, either
 * between two colours or along a list of stops. The stop version asks a StopSegmentWalker for the
 * segment under each entry, so entries must be filled in ascending order.
 */
#include "chartlib/draw/brush/GradientTable.h"

#include <algorithm>

#include "chartlib/draw/surface/ColorCodes.h"

namespace pv {

namespace {

int channel(uint32_t c, int shift)
{
    return static_cast<int>((c >> shift) & 0xFF);
}

// Needed for entries outside their segment, where the blend extrapolates past the end colours.
uint32_t clampChannel(int64_t v)
{
    return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, 255));
}

}  // namespace

void substituteTransparentEnds(uint32_t& c0, uint32_t& c1)
{
    // Keeps the blend from drifting toward kTransparent's own colour channels; if both ends are
    // kTransparent, both stay so.
    if (c0 == kTransparent) c0 = c1 | kTransparent;
    if (c1 == kTransparent) c1 = c0 | kTransparent;
}

GradientTable twoColorGradientTable(uint32_t c0, uint32_t c1)
{
    substituteTransparentEnds(c0, c1);
    GradientTable table{};
    for (int i = 0; i < kGradientEntries; ++i) {
        uint32_t entry = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // Adding 127 rounds to nearest: from 10 to 20, entry 128 gives 3957 / 255 = 15.
            // Entries 0 and 255 reproduce the ends exactly.
            const int v = (channel(c0, shift) * (255 - i) + channel(c1, shift) * i + 127) / 255;
            entry |= static_cast<uint32_t>(v) << shift;
        }
        table[static_cast<std::size_t>(i)] = entry;
    }
    return table;
}

int StopSegmentWalker::segmentAt(int i)
{
    // Moves on by at most one segment a call, so skipped entries would leave it behind. With stops
    // at 0, 100 and 256, entry 100 is still in the first segment and entry 101 in the second.
    if (i > 0 && position(current_ + 1) < i && current_ + 2 < points_) ++current_;
    return current_;
}

GradientTable stopsGradientTable(const int* stops, int count)
{
    GradientTable table{};
    const int points = count / 2;
    if (points < 2) {
        table.fill(points == 1 ? static_cast<uint32_t>(stops[1]) : kTransparent);
        return table;
    }
    StopSegmentWalker walker(stops, points);
    for (int i = 0; i < kGradientEntries; ++i) {
        const int k = walker.segmentAt(i);
        const int64_t p0 = stops[2 * k];
        const int64_t p1 = stops[2 * k + 2];
        uint32_t c0 = static_cast<uint32_t>(stops[2 * k + 1]);
        uint32_t c1 = static_cast<uint32_t>(stops[2 * k + 3]);
        substituteTransparentEnds(c0, c1);
        // Two stops at one position would divide by zero; a length of 1 gives the later stop's
        // colour at the next entry, a hard edge.
        const int64_t e = std::max<int64_t>(p1 - p0, 1);
        const int64_t f = i - p0;
        uint32_t entry = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const int64_t v = (e / 2 + channel(c0, shift) * (e - f) + channel(c1, shift) * f) / e;
            entry |= clampChannel(v) << shift;
        }
        table[static_cast<std::size_t>(i)] = entry;
    }
    return table;
}

}  // namespace pv
