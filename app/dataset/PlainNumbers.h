#pragma once
// Whether the cells of a run of a line are each empty or a plain decimal
// number: digits with at most one point and a sign at most before them,
// which fw::CDbl reads whole.
//
// The run's bytes are looked at sixteen at a time where the processor
// compares them together, each kind of byte (point, sign, comma, anything
// but a digit) marked by one bit, and the cells are then checked by a few
// operations on those masks: looking at each byte of each value apart cost
// a file of millions of lines a fifth more time to import.

#include <cstddef>
#include <string_view>

namespace marvist {

// The longest run looked at in one go. No plain number this short reads as
// infinity, so a run found plain holds finite numbers only.
inline constexpr size_t kPlainNumbersBytes = 127;

// Whether the cells of line[begin, end), a run of whole cells (begin at a
// cell's start, end at a cell's end), are each empty or a plain decimal
// number. False says nothing: a cell with blanks, an exponent or any other
// byte, or a run longer than kPlainNumbersBytes, needs a look of its own.
bool PlainNumbers(std::string_view line, size_t begin, size_t end);

}  // namespace marvist
