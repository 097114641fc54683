#pragma once
// Moving-window statistics over the valid items of an array, in place. The
// window holds the last n valid items; kNoValue and NaN items are passed over
// (they keep their value and do not count). An item becomes kNoValue until n
// valid items have been seen. A window of 1 or less changes nothing.

namespace pv {

void movingAverage(double* items, int count, int window);
// Population deviation from running sums; 0 when the radicand is not positive.
void movingStdDev(double* items, int count, int window);
// Percentile p of the window by the engine's percentile rule; p = 0 and
// p = 100 give the window's minimum and maximum.
void movingPercentile(double* items, int count, int window, double p);
// The window's largest and smallest item (percentile 100 and 0).
void movingMaximum(double* items, int count, int window);
void movingMinimum(double* items, int count, int window);
// Item minus the valid item offset places earlier.
void movingDelta(double* items, int count, int offset);
// Item over the valid item offset places earlier; 0/0 gives 1, x/0 kNoValue.
void movingRate(double* items, int count, int offset);
// Each valid item takes the valid item offset places earlier; then the first
// min(count, offset) positions become fillValue.
void movingShift(double* items, int count, int offset, double fillValue);
// Pearson correlation of (items, y) over a window of n valid pairs; an empty
// y stands for 0, 1, 2 ...; positions from min(count, yCount) on become kNoValue.
void movingCorrelation(double* items, int count, int window, const double* y, int yCount);

}  // namespace pv
