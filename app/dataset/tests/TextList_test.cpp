#include "app/dataset/TextList.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace marvist {
namespace {

// Every text of the list, read both ways, is the expected one.
void ExpectTexts(const TextList& list, const std::vector<std::string>& expected, const char* when) {
  ASSERT_EQ(list.size(), expected.size()) << when;
  std::string scratch;
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(list.Text(i), expected[i]) << when << " " << i;
    ASSERT_EQ(list.TextView(i, scratch), expected[i]) << when << " " << i;
  }
}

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

// A list appended to only finds each text from its group of texts: across
// the blocks (a group that a full block cuts goes on in the next one), past
// texts of blocks of their own, and as numbers; then every text keeps its
// place through the first change, a replacement or a text given as a
// number, and through the changes and appends after it.
TEST(TextList, FindsEveryTextFromItsGroupAndAfterTheFirstChange) {
  const size_t shapes[] = {0, 1, 3, 8, 16, 17, 40, 253, 254, 255, 600, 16384, 16385, 40000};
  auto textOf = [&shapes](size_t i) {
    if (i % 7 == 3) return std::to_string(i);
    std::string text(shapes[i * 5 % std::size(shapes)], ' ');
    for (size_t k = 0; k < text.size(); ++k) text[k] = static_cast<char>('!' + (i * 13 + k) % 90);
    return text;
  };
  for (const bool numberFirst : {false, true}) {
    SCOPED_TRACE(numberFirst ? "a number first" : "a replacement first");
    TextList list;
    std::vector<std::string> expected;
    auto append = [&](size_t count) {
      for (size_t n = 0; n < count; ++n) {
        expected.push_back(textOf(expected.size()));
        list.push_back(expected.back());
      }
    };
    auto check = [&](const char* when) { ExpectTexts(list, expected, when); };
    auto replace = [&] {
      list.Replace(20, "replaced");
      expected[20] = "replaced";
    };
    auto number = [&] {
      list.ReplaceByNumber(33, 2.5, [](double) { return std::string("2.5"); });
      expected[33] = "2.5";
    };
    append(3000);  // some 3 MB in the shared blocks: the two small ones and two large ones
    check("appended");
    for (size_t i = 3; i < expected.size(); i += 7 * 97) EXPECT_EQ(list.Number(i), static_cast<double>(i)) << i;
    append(45);  // numbers read on from the middle of a group
    for (size_t i = 3000; i < expected.size(); ++i) {
      if (i % 7 == 3) {
        EXPECT_EQ(list.Number(i), static_cast<double>(i)) << i;
      }
    }
    numberFirst ? number() : replace();
    check("changed once");
    numberFirst ? replace() : number();
    append(500);
    check("appended after the changes");
  }
}

// Replacements that leave more dead bytes than live ones repack the list,
// texts held as numbers and stored ones side by side.
// And the list's reading rule: texts replaced after a repack are read by it
// too, not by the default one.
TEST(TextList, RepackingKeepsTextsHeldAsNumbers) {
  TextList list;
  list.SetNumberRule([](std::string_view text) { return static_cast<double>(text.size()) + 0.5; });
  std::vector<std::string> expected;
  for (int i = 0; i < 300; ++i) {
    expected.push_back(std::string(10000, static_cast<char>('a' + i % 26)));
    list.push_back(expected.back());
  }
  for (int i = 0; i < 300; i += 2) {
    list.ReplaceByNumber(static_cast<size_t>(i), i, [](double number) { return std::to_string(static_cast<int>(number)); });
    expected[static_cast<size_t>(i)] = std::to_string(i);
  }
  for (size_t i = 1; i < 300; i += 2) {
    list.Replace(i, "x");  // 2 MB dead after some sixty of them
    expected[i].assign(1, 'x');  // not = "x": gcc 12 at -O3 warns of a restrict overlap there
  }
  list.Replace(299, "");
  expected[299].clear();
  std::string scratch;
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(list.Text(i), expected[i]) << i;
    ASSERT_EQ(list.TextView(i, scratch), expected[i]) << i;
    ASSERT_EQ(list.Number(i), i % 2 == 0 ? static_cast<double>(i) : i == 299 ? 0.5 : 1.5) << i;
  }
}

std::string Quarters(double number) { return std::to_string(number * 4) + "/4"; }
std::string Halves(double number) { return std::to_string(number * 2) + "/2"; }

// Numbers appended among texts stand in their groups as empty texts do: the
// texts around them keep their places across the blocks, and every number
// writes its text when read, also after another rule replaces some of them
// and after a replacement of one by a text.
TEST(TextList, AppendedNumbersKeepTheirTextsAndThoseAroundThem) {
  TextList list;
  std::vector<std::string> expected;
  auto isNumber = [](size_t i) { return i % 5 == 1 || i % 11 == 0; };
  for (size_t i = 0; i < 300000; ++i) {
    if (isNumber(i)) {
      list.push_back_number(static_cast<double>(i) / 4, Quarters);
      expected.push_back(Quarters(static_cast<double>(i) / 4));
    } else {
      // Letters before the digits but for every 23rd text.
      expected.push_back(std::string(i % 23, static_cast<char>('a' + i % 26)) + std::to_string(i));
      list.push_back(expected.back());
    }
  }
  auto check = [&](const char* when) { ExpectTexts(list, expected, when); };
  check("appended");
  for (size_t i = 0; i < expected.size(); i += 101) {
    const double number = isNumber(i) ? static_cast<double>(i) / 4 : (i % 23 == 0 ? static_cast<double>(i) : 0);
    EXPECT_EQ(list.Number(i), number) << i;
  }
  const double half = 0.5;
  list.ReplaceByNumbers(7, 1, &half, Halves);  // the quarters are written out first
  expected[7] = Halves(half);
  list.Replace(11, "eleven");
  expected[11] = "eleven";
  check("changed");
  // Every text has its own place now; texts appended after it read as numbers,
  // a long one (its length in the side table) among them.
  const size_t first = list.size();
  for (size_t k = 0; k < 40; ++k) list.push_back(k == 7 ? std::string(290, '0') + "12.5" : std::to_string(k) + ".25");
  for (size_t k = 0; k < 40; ++k) EXPECT_EQ(list.Number(first + k), k == 7 ? 12.5 : static_cast<double>(k) + 0.25) << k;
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
