#include "app/dataset/TextList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marvist {
namespace {

TEST(TextList, KeepsTextsThroughAppendsAndReplacements) {
  TextList list;
  std::vector<std::string> expected;
  const std::string longText(40000, 'L');  // a block of its own
  for (int i = 0; i < 50000; ++i) {
    // Lengths around the one-byte limit of 255 too.
    const std::string text = i % 1000 == 8   ? longText
                             : i % 1000 == 9 ? std::string(254 + static_cast<size_t>(i / 1000 % 3), 'm')
                             : i % 3 == 0    ? ""
                                             : std::to_string(i * 7919);
    list.push_back(text);
    expected.push_back(text);
  }
  // Shorter in place, longer at the end, many times over: dead bytes get repacked.
  for (int round = 0; round < 6; ++round) {
    for (size_t i = 0; i < expected.size(); i += 2) {
      expected[i] = round % 2 == 0 ? "7.0000-" + std::to_string(round) : "x";
      list.Replace(i, expected[i]);
    }
  }
  ASSERT_EQ(list.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(list.Text(i), expected[i]) << i;
}

// Every length around the short way's copies of 1 to 16 bytes, in a block
// that fills up in between: each text distinct in every byte, so that a byte
// copied from the wrong place or left out shows.
TEST(TextList, KeepsEveryByteOfShortTexts) {
  TextList list;
  std::vector<std::string> expected;
  for (int round = 0; round < 400; ++round) {
    for (size_t length = 0; length <= 40; ++length) {
      std::string text(length, ' ');
      for (size_t k = 0; k < length; ++k) text[k] = static_cast<char>('!' + (round * 7 + length * 3 + k) % 90);
      list.push_back(text);
      expected.push_back(text);
    }
  }
  ASSERT_EQ(list.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(list.Text(i), expected[i]) << i;
}

}  // namespace
}  // namespace marvist
