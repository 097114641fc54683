#include "app/datasystem/DateArena.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace marvist {
namespace {

// 2010-11-01 00:00:00 is 3371414400 s after 1904-01-01.
constexpr double kNov1st2010 = 3371414400.0;

// Dates made in an arena are ordinary shared dates: they keep their values
// after the arena is gone, across many blocks, and each is its own object.
// Their memory goes back once the last of them is gone, not before.
TEST(DateArena, DatesOutliveTheArenaAcrossManyBlocks) {
  ReleaseKeptLargeBlocks();
  constexpr int kDates = 200000;
  std::vector<fw::Ref<fw::Date>> kept;
  {
    DateArena arena;
    for (int i = 0; i < kDates; ++i) {
      fw::Ref<fw::Date> date = arena.New(2010, 11, 1, 0, 0, i, 0.0);
      if (i % 1000 == 999) kept.push_back(date);
    }
  }
  ASSERT_EQ(200u, kept.size());
  std::set<const fw::Date*> objects;
  for (size_t k = 0; k < kept.size(); ++k) {
    EXPECT_EQ(kNov1st2010 + static_cast<double>(k * 1000 + 999), kept[k]->TotalSeconds());
    objects.insert(kept[k].get());
  }
  EXPECT_EQ(kept.size(), objects.size());
  // Every block still holds one of the kept dates.
  EXPECT_EQ(0u, KeptLargeBlockBytes());
  kept.clear();
  EXPECT_LE(kDates * sizeof(fw::Date), KeptLargeBlockBytes());
}

// A date kept from one reply must not be overwritten by the next reply's
// dates, although the freed blocks of the first are handed out again.
TEST(DateArena, AKeptDateSurvivesTheNextArenaReusingFreedBlocks) {
  ReleaseKeptLargeBlocks();
  fw::Ref<fw::Date> first;
  {
    DateArena arena;
    first = arena.New(2010, 11, 1, 0, 0, 0, 0.0);
    // The arena moves on to larger blocks, which go back when it is gone.
    for (int i = 0; i < 50000; ++i) arena.New(1999, 1, 1, 0, 0, 0, 0.0);
  }
  EXPECT_LT(0u, KeptLargeBlockBytes());
  std::vector<fw::Ref<fw::Date>> next;
  {
    DateArena arena;
    for (int i = 0; i < 100000; ++i) next.push_back(arena.New(1999, 1, 1, 0, 0, i, 0.0));
  }
  EXPECT_EQ(kNov1st2010, first->TotalSeconds());
  EXPECT_EQ(2010, first->Year());
  for (const fw::Ref<fw::Date>& d : next) ASSERT_NE(first.get(), d.get());
  // 1999-01-01 00:00:00 is 2997993600 s after 1904-01-01.
  EXPECT_EQ(2997993600.0 + 99999.0, next.back()->TotalSeconds());
}

}  // namespace
}  // namespace marvist
