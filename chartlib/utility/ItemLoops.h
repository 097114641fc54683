#pragma once
// The array maths' passes over whole arrays of items: element-wise
// arithmetic, selection, validity and the reductions. Each is built for
// AVX-512, AVX2 and plain x86-64, and the widest set the processor has is
// chosen at the first call: ten million items then take about as long as
// numpy takes for the same work. The results do not depend on the choice:
// every item is computed alone, and the sums run in sixteen lanes (item i in
// lane i mod 16) that are added up pairwise in a fixed order.
//
// "Valid" is as everywhere in the data utilities: neither kNoValue nor NaN.

#include <cstddef>
#include <vector>

namespace pv::loops {

enum class Arithmetic { Add, Sub, Mul, Div };

// x op v for every valid item x (v valid); others become kNoValue.
void withValue(Arithmetic op, double* items, std::size_t n, double v);
// x op y[i] where both are valid; kNoValue where either is not.
void withArray(Arithmetic op, double* items, const double* y, std::size_t n);
// x / y[i]; zeroByZero for 0 / 0, kNoValue for x / 0 and where either is not valid.
void financeDivide(double* items, const double* y, std::size_t n, double zeroByZero);
// |x| for every item but kNoValue.
void absolute(double* items, std::size_t n);
// Items equal to a become b.
void replaceEqual(double* items, std::size_t n, double a, double b);
// NaN items become kNoValue.
void replaceNaN(double* items, std::size_t n);
// to[i] = from[i], a NaN becoming kNoValue.
void copyReplacingNaN(double* __restrict to, const double* __restrict from, std::size_t n);

enum class Sign { Positive, NotNegative, Negative, NotPositive, Zero, NotZero };
// Keeps x where decision[i] has the sign, fill where it has not, kNoValue
// where either is not valid. decision may be items itself.
void selectBySign(Sign sign, double* items, const double* decision, std::size_t n, double fill);

std::size_t countValid(const double* items, std::size_t n);
// Appends the valid items x with low <= x <= high to `between` and returns
// the number of valid items below low.
std::size_t bracket(const double* items, std::size_t n, double low, double high, std::vector<double>& between);

enum class Earlier { Difference, Ratio, Copy };
// For i from offset up: items[i] becomes items[i] - items[i - offset],
// items[i] / items[i - offset] (1 for 0 / 0, kNoValue for x / 0) or
// items[i - offset], each from the items as they were; the first offset
// items stay. Where items i - offset to i are all valid, the moving
// windows' earlier item is this one: the pass stops at the first stretch of
// items that holds one that is not valid and returns where it stopped (n
// when done, 0 when nothing changed). Items from there on are unchanged,
// and `before` holds the offset items before it as they were.
std::size_t withEarlier(Earlier op, double* items, std::size_t n, std::size_t offset, std::vector<double>& before);

// The largest valid item greater than `start`, or `start`; equal items count
// in order, so a zero found is the first zero. smallest likewise.
double largest(const double* items, std::size_t n, double start);
double smallest(const double* items, std::size_t n, double start);
// The position of the first of the largest (smallest) valid items, an
// infinity counting too, or -1 when no item is valid.
std::ptrdiff_t firstLargest(const double* items, std::size_t n);
std::ptrdiff_t firstSmallest(const double* items, std::size_t n);

// The instruction sets the loops are built for. Tests run each set the
// processor has and compare: the choice must not show in any result.
enum class InstructionSet { Base, Avx2, Avx512 };
// Makes the loops use `set` from now on; false (nothing changes) when the
// processor cannot run it.
bool useInstructionSet(InstructionSet set);

struct Sums {
    double count = 0;
    double sum = 0;
    double sumOfSquares = 0;
};
// The count, sum and sum of squares of the valid items, each summed in the
// sixteen lanes.
Sums validSums(const double* items, std::size_t n);

}  // namespace pv::loops
