#include "app/dataset/PlainNumbers.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace marvist {
namespace {

// Each cell text, at every place of a line from near its start to past the
// bytes looked at in one go (so across every sixteen-byte bound and the
// 64-byte one), alone, first, in the middle and last in its run: a plain
// number or an empty cell keeps the run plain, anything else does not.
TEST(PlainNumbers, TellACellOfEveryTextWhereverItStands) {
  struct Case { const char* cell; bool plain; };
  const Case cases[] = {
      {"7", true},      {"7.5", true},    {"-50.125", true}, {"+7.5", true},   {".5", true},     {"7.", true},
      {"-.5", true},    {"-0", true},     {"-5.", true},     {"", true},       {"1234567890123456789", true},
      {"-", false},     {"+", false},     {".", false},      {"-.", false},    {"+.", false},    {"..5", false},
      {"1.2.3", false}, {"1.5.", false},  {".5.", false},    {"5-", false},    {"5-3", false},   {"--5", false},
      {"+-5", false},   {"1e3", false},   {" 7", false},     {"7 ", false},    {"#N/A", false},  {"7.5x", false},
      {"12:30", false}, {"/5", false},    {"5/", false},     {"*", false},     {"\x80", false},  {"9\xEF\xBC\x9A", false},
  };
  for (const Case& c : cases) {
    const std::string cell = c.cell;
    for (size_t pad = 0; pad <= kPlainNumbersBytes; ++pad) {
      // The time, a cell that moves the text along, the text, a number, one more cell.
      const std::string line = "10:00:00," + std::string(pad, '1') + "," + cell + ",2.5,x";
      const size_t at = 10 + pad, after = at + cell.size();
      const std::string name = "\"" + cell + "\" after " + std::to_string(pad) + " digits";
      EXPECT_EQ(PlainNumbers(line, 9, after + 4), c.plain && after + 4 - 9 <= kPlainNumbersBytes)
          << name << ", in the middle";
      EXPECT_EQ(PlainNumbers(line, at, after), c.plain) << name << ", alone";
      EXPECT_EQ(PlainNumbers(line, at, after + 4), c.plain) << name << ", first";
      EXPECT_EQ(PlainNumbers(line, 9, after), c.plain && after - 9 <= kPlainNumbersBytes) << name << ", last";
    }
  }
}

// A run that ends the line, as a spreadsheet's line ends with its last
// value, in lines of every length from those shorter than sixteen bytes on
// (looked at a byte at a time);
// a regular expression of the plain numbers says what each last cell is.
TEST(PlainNumbers, ARunMayEndTheLine) {
  const std::regex number("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)");
  for (const std::string last : {"5", "0", ".0", "-", "1.2.", ".", "-.", "x", "9."}) {
    for (size_t length = 8; length <= kPlainNumbersBytes + 4; ++length) {
      const std::string head = "1,";
      const std::string cell = std::string(length - head.size() - last.size(), '7') + last;
      const std::string line = head + cell;
      EXPECT_EQ(PlainNumbers(line, 0, line.size()), std::regex_match(cell, number) && line.size() <= kPlainNumbersBytes)
          << line;
      EXPECT_EQ(PlainNumbers(line, 2, line.size()), std::regex_match(cell, number) && cell.size() <= kPlainNumbersBytes)
          << line;
    }
  }
}

}  // namespace
}  // namespace marvist
