/*
 * Fills long lists by push_back and reads them back by index, so that values survive both the
 * change from one block size to the next and, in SecondsList, times that lie far from their
 * neighbours.
 */
#include "app/dataset/BlockList.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/dataset/SecondsList.h"

namespace marvist {
namespace {

TEST(BlockList, HoldsValuesAcrossEveryBlockSize) {
  BlockList<int64_t> list;
  // 1024 + 65536 = 66560, so indices 1023/1024 and 66559/66560 below lie on either side of a size
  // change; the 17 leaves the last block partly filled.
  const size_t count = 1024 + 65536 + 3 * (kLargeBlockBytes / sizeof(int64_t)) + 17;
  for (size_t i = 0; i < count; ++i) list.push_back(static_cast<int64_t>(i * 3));
  ASSERT_EQ(list.size(), count);
  for (size_t i = 0; i < count; i += 97) ASSERT_EQ(list[i], static_cast<int64_t>(i * 3)) << i;
  // The stride of 97 steps over these edges, so they are read separately.
  for (size_t i : {size_t{1023}, size_t{1024}, size_t{66559}, size_t{66560}, count - 1}) {
    EXPECT_EQ(list[i], static_cast<int64_t>(i * 3)) << i;
  }
}

TEST(SecondsList, PacksNearbyTimesAndWidensForFarOnes) {
  SecondsList times;
  const int64_t start = 3371414400;  // 2010-11-01
  for (int64_t i = 0; i < 3000; ++i) times.push_back(start + i);
  // An earlier time than the first needs a negative difference; the next two need more than 32
  // bits and a negative value. Times stored before them must still read the same.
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

TEST(SecondsList, EveryFormGivesBackWhatWasStored) {
  const int64_t start = 3371414400;  // 2010-11-01
  struct Case { const char* name; std::vector<int64_t> times; };
  std::vector<Case> cases = {{"one second apart", {}}, {"ten minutes apart", {}}, {"hourly", {}},
                             {"back to an earlier day", {}}, {"decades apart", {}}};
  for (int64_t i = 0; i < 5000; ++i) {
    cases[0].times.push_back(start + i);
    cases[1].times.push_back(start + 600 * i);
    cases[2].times.push_back(start + 3600 * i);
    // A single sample one day back, after which the times resume at start + 3001.
    cases[3].times.push_back(i == 3000 ? start - 86400 : start + i);
    cases[4].times.push_back(i == 4000 ? start + (int64_t{1} << 40) : (i == 4001 ? -start : start + i));
  }
  for (const Case& c : cases) {
    SecondsList list;
    for (int64_t t : c.times) list.push_back(t);
    ASSERT_EQ(list.size(), c.times.size()) << c.name;
    // Compared only after the whole list is filled, so later additions that disturb earlier
    // entries show up.
    for (size_t i = 0; i < c.times.size(); ++i) ASSERT_EQ(list[i], c.times[i]) << c.name << " " << i;
  }
}

}  // namespace
}  // namespace marvist
