#pragma once
// The number a sample's value text stands for, or NaN when it stands for
// none. A value is a number only when the whole text (blanks and tabs around
// it aside) reads as one, and a finite one: "7,91" is no 7, "#N/A" and the
// empty cell no 0, and "1e400", which reads only as infinity, no number at
// all. Whatever reads a series as numbers (the chart, its scale, the
// recomputation) takes NaN as a sample without a number: a gap, never a
// made-up value.

#include <string_view>

namespace marvist {

double SampleNumber(std::string_view text);

// Whether the text stands for a number (SampleNumber is not NaN).
bool IsSampleNumber(std::string_view text);

}  // namespace marvist
