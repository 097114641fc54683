/*
 * Checks the framework's basic pieces one by one: arrays and references that raise on misuse,
 * number conversions that saturate, and hooks that stand in for message boxes and yielding. An
 * installed yield hook outlasts the code that sets it, so its test puts the former one back.
 */
#include "framework/core/Array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/MsgBox.h"
#include "framework/core/Numeric.h"
#include "framework/core/Ref.h"
#include "framework/core/Yield.h"

namespace fw {
namespace {

TEST(Array, IndexOutsideRaisesAndRedimResizesInPlace) {
  Array<double> a{1, 2, 3};
  EXPECT_EQ(a.Ubound(), 2);
  EXPECT_THROW(a[3], OutOfBoundsException);
  EXPECT_THROW(a[-1], OutOfBoundsException);
  // Redim takes the last index: 4 makes five items, the new ones 0, while -1 empties the array and
  // -2 would mean a size of -1.
  a.Redim(4);
  EXPECT_EQ(a.Count(), 5);
  EXPECT_EQ(a[4], 0);
  a.Redim(-1);
  EXPECT_EQ(a.Count(), 0);
  EXPECT_THROW(a.Redim(-2), OutOfBoundsException);
  a.Append(7);
  a.Insert(0, 6);
  a.Remove(1);
  EXPECT_EQ(a.Items(), std::vector<double>{6});
  // One item is left, so only 0 and 1, the end, are places to insert at.
  EXPECT_THROW(a.Insert(3, 1), OutOfBoundsException);
}

TEST(Ref, NilDereferenceRaisesNilObjectException) {
  Ref<Array<int>> nil;
  EXPECT_THROW(nil->Count(), NilObjectException);
  Ref<Array<int>> shared = New<Array<int>>(2);
  Ref<Array<int>> same = shared;
  (*same)[1] = 5;
  EXPECT_EQ((*shared)[1], 5);
}

TEST(Numeric, ConversionsToIntegersSaturate) {
  // 3e9 fits 64 bits but not 32, so the two expected columns differ there.
  struct Case { double value; int32_t i32; int64_t i64; };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {1.9, 1, 1},
      {-1.9, -1, -1},
      {NAN, 0, 0},
      {3e9, 2147483647, 3000000000},
      {-3e9, -2147483647 - 1, -3000000000},
      {inf, 2147483647, std::numeric_limits<int64_t>::max()},
      {-inf, -2147483647 - 1, std::numeric_limits<int64_t>::min()},
      {1e300, 2147483647, std::numeric_limits<int64_t>::max()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToInt32(c.value), c.i32) << c.value;
    EXPECT_EQ(ToInt64(c.value), c.i64) << c.value;
  }
  // Halves round away from zero; rounding them up would give -2 for -2.5.
  EXPECT_EQ(Round(2.5), 3);
  EXPECT_EQ(Round(-2.5), -3);
  EXPECT_EQ(Sign(-0.1), -1);
}

TEST(Hooks, MsgBoxAndYieldGoToTheirHooks) {
  {
    MsgBoxRecorder recorder;
    MsgBox("first");
    MsgBox("second");
    EXPECT_EQ(recorder.Texts, (std::vector<std::string>{"first", "second"}));
  }
  int yields = 0;
  YieldHook previous = SetYieldHook([&] { ++yields; });
  YieldToNextThread();
  YieldToNextThread();
  SetYieldHook(previous);
  // The counting hook is gone by now, so this third yield must not be counted.
  YieldToNextThread();
  EXPECT_EQ(yields, 2);
}

}  // namespace
}  // namespace fw
