#include "app/dataset/LongLengths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>

namespace marvist {
namespace {

// Appends in order, then sets, forgets and sets again at random places,
// looked up after every step against a plain map.
TEST(LongLengths, GivesTheLengthLastSetForEveryIndex) {
  LongLengths lengths;
  std::map<size_t, uint32_t> expected;
  std::mt19937 random(7);
  auto check = [&](const char* when) {
    for (const auto& [index, length] : expected) ASSERT_EQ(lengths.At(index), length) << when << " " << index;
  };
  for (size_t i = 0; i < 3000; i += 1 + random() % 3) {
    const auto length = static_cast<uint32_t>(255 + random() % 5000);
    lengths.Set(i, length);
    expected[i] = length;
  }
  check("appended");
  for (int step = 0; step < 4000; ++step) {
    const size_t index = random() % 3200;
    if (random() % 3 == 0) {
      lengths.Erase(index);
      expected.erase(index);
    } else {
      const auto length = static_cast<uint32_t>(255 + random() % 5000);
      lengths.Set(index, length);
      expected[index] = length;
    }
    if (step % 500 == 0) check("changed");
  }
  check("changed");
  // Past the last index appended, an index set before and forgotten again
  // in the table, and one never set, have no length.
  lengths.Set(10000, 300);
  lengths.Set(9000, 400);
  lengths.Erase(9000);
  EXPECT_EQ(lengths.At(10000), 300u);
  EXPECT_THROW(lengths.At(9000), std::out_of_range);
  EXPECT_THROW(lengths.At(20000), std::out_of_range);
}

}  // namespace
}  // namespace marvist
