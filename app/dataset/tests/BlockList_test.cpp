#include "app/dataset/BlockList.h"

#include <gtest/gtest.h>

#include "app/dataset/SecondsList.h"

namespace {

TEST(BlockList, HoldsValuesAcrossEveryBlockSize) {
  BlockList<int64_t> list;
  const size_t count = 1024 + 65536 + 3 * (kLargeBlockBytes / sizeof(int64_t)) + 17;
  for (size_t i = 0; i < count; ++i) list.push_back(static_cast<int64_t>(i * 3));
  ASSERT_EQ(list.size(), count);
  for (size_t i = 0; i < count; i += 97) ASSERT_EQ(list[i], static_cast<int64_t>(i * 3)) << i;
  for (size_t i : {size_t{1023}, size_t{1024}, size_t{66559}, size_t{66560}, count - 1}) {
    EXPECT_EQ(list[i], static_cast<int64_t>(i * 3)) << i;
  }
}

TEST(SecondsList, PacksNearbyTimesAndWidensForFarOnes) {
  SecondsList times;
  const int64_t start = 3371414400;  // 2010-11-01
  for (int64_t i = 0; i < 3000; ++i) times.push_back(start + i);
  times.push_back(start - 5);
  times.push_back(start + (int64_t{1} << 40));  // far beyond 32 bits
  times.push_back(-start);
  ASSERT_EQ(times.size(), 3003u);
  EXPECT_EQ(times[0], start);
  EXPECT_EQ(times[2999], start + 2999);
  EXPECT_EQ(times[3000], start - 5);
  EXPECT_EQ(times[3001], start + (int64_t{1} << 40));
  EXPECT_EQ(times[3002], -start);
}

}  // namespace
