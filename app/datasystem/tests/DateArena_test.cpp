#include "app/datasystem/DateArena.h"

#include <vector>

#include <gtest/gtest.h>

namespace marvist {
namespace {

// Dates made in an arena are ordinary shared dates: they keep their values
// after the arena is gone, across many blocks, and each is its own object.
TEST(DateArena, DatesOutliveTheArenaAcrossManyBlocks) {
  std::vector<fw::Ref<fw::Date>> kept;
  {
    DateArena arena;
    for (int i = 0; i < 200000; ++i) {
      fw::Ref<fw::Date> date = arena.New(2010, 11, 1, 0, 0, i, 0.0);
      if (i % 1000 == 999) kept.push_back(date);
    }
  }
  ASSERT_EQ(200u, kept.size());
  // 1 Nov 2010 00:00:00 plus i seconds; 2010-11-01 is 3371414400 s after 1904-01-01.
  for (size_t k = 0; k < kept.size(); ++k) {
    EXPECT_EQ(3371414400.0 + static_cast<double>(k * 1000 + 999), kept[k]->TotalSeconds());
  }
  EXPECT_NE(kept[0].get(), kept[1].get());
  EXPECT_EQ(1, kept[0].use_count());
}

}  // namespace
}  // namespace marvist
