/*
 * Pins down what the text functions return, mostly through tables of input and expected result
 * that a loop runs through one by one. The number tests form the larger part: they check Val, CDbl
 * and IsNumeric on the same texts, first by fixed values and then against the C library's strtod.
 * The messages streamed after an expectation name the failing case, since the line of a loop does
 * not. One test changes the process-wide locale and puts it back for the others.
 */
#include "framework/core/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include "framework/core/Format.h"

namespace fw {
namespace {

// Returns all pieces as a plain vector, so that one expectation checks their number, order and
// content together.
std::vector<std::string> Pieces(std::string_view text, std::string_view delimiter) {
  return Split(text, delimiter).Items();
}

// A split yields one piece more than there are delimiters, so an empty text still gives one empty
// piece, and a delimiter at the end adds an empty last one.
TEST(Text, SplitKeepsEveryPieceUntrimmed) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Pieces("a,b,c", ","), (V{"a", "b", "c"}));
  EXPECT_EQ(Pieces("10:00:00,,x,", ","), (V{"10:00:00", "", "x", ""}));
  EXPECT_EQ(Pieces(" a , b", ","), (V{" a ", " b"}));
  EXPECT_EQ(Pieces("abc", ","), (V{"abc"}));
  EXPECT_EQ(Pieces("", ","), (V{""}));
  EXPECT_EQ(Pieces("a<>b", "<>"), (V{"a", "b"}));
  // Two pieces have the indexes 0 and 1; reading past them must raise rather than return an empty
  // text.
  EXPECT_THROW(Split("a,b", ",")[2], OutOfBoundsException);
}

// Line ends are not blanks here: a text of CR and LF comes back unchanged, while one of spaces
// alone becomes empty.
TEST(Text, TrimRemovesBlanksAndTabsOnly) {
  EXPECT_EQ(Trim(" \t a b \t"), "a b");
  EXPECT_EQ(Trim("\r\n"), "\r\n");
  EXPECT_EQ(LTrim("  x "), "x ");
  EXPECT_EQ(RTrim("  x "), "  x");
  EXPECT_EQ(Trim("   "), "");
}

TEST(Text, ValReadsTheNumberAtTheStart) {
  struct Case { const char* text; double val; bool numeric; };
  const Case cases[] = {
      {"12", 12, true},        {" 0.980", 0.98, true},   {"-3.5e2x", -350, false},
      {"7.05", 7.05, true},    {"abc", 0, false},        {"", 0, false},
      {"+4", 4, true},         {".5", 0.5, true},        {"1e", 1, false},
      {"00.0", 0, true},       {"&hFF", 255, true},      {"1,000", 1, false},
      {"- 1", 0, false},       {" 12 ", 12, true},       {"1e999", INFINITY, true},
      {"1e-999", 0, true},     {"inf", 0, false},        {"NaN", 0, false},
      {".", 0, false},         {"-", 0, false},          {"+.e1", 0, false},
      {"e5", 0, false},
  };
  // Val and CDbl take the longest number at the start and ignore the rest, whereas IsNumeric wants
  // nothing but blanks around it. So "-3.5e2x" reads as -350 but is not numeric, and "1e" reads as
  // 1 because an exponent without digits does not count. The words "inf" and "NaN" are no numbers,
  // though strtod would accept them.
  for (const Case& c : cases) {
    EXPECT_EQ(Val(c.text), c.val) << c.text;
    EXPECT_EQ(CDbl(c.text), c.val) << c.text;
    EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
  }
}

// A decimal too small for a double is 0 (or the nearest double), whether it
// says so by its exponent or by its zeros; one too large is infinite either
// way. The mantissa's digits and the exponent together decide.
TEST(Text, LongDecimalsUnderflowToZeroAndOverflowToInfinity) {
  const std::string zeros(400, '0');
  struct Case { std::string text; double val; };
  // The first digit's place plus the exponent gives the size. After 400 zeros the 1 stands for
  // 1e-401, so e+401 brings it back to exactly 1. With 2399 zeros it is 1e-2400: e2000 leaves
  // 1e-400, which is 0, and e2800 gives 1e400, which is infinite.
  const Case cases[] = {
      {"0." + zeros + "1", 0.0},
      {"-0." + zeros + "1", -0.0},
      {" 0." + zeros + "1 ", 0.0},
      {"0." + zeros + "1e+401", 1.0},
      {"0." + zeros + "1e-9999999999999999999999", 0.0},
      {"1" + zeros + ".5", INFINITY},
      {"-1" + zeros, -INFINITY},
      {"0.00001" + zeros + "e-320", 0.0},
      {"1" + zeros + "e-800", 0.0},
      {"1" + zeros + "e-300", 1e100},
      // Every digit of the exponent counts against the zeros before the first digit.
      {"0." + std::string(2399, '0') + "1e2000", 0.0},
      {"0." + std::string(2399, '0') + "1e2800", INFINITY},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Val(c.text), c.val) << c.text.size() << " bytes: " << c.text.substr(0, 8);
    // The sign needs its own check because -0.0 == 0.0 holds, so the comparison above would accept
    // a lost minus.
    EXPECT_EQ(std::signbit(CDbl(c.text)), std::signbit(c.val)) << c.text.substr(0, 8);
    EXPECT_TRUE(IsNumeric(c.text)) << c.text.substr(0, 8);
  }
}

// Every way of writing an exponent (either letter, either sign, more digits
// than any integer holds) and a mantissa of hundreds of digits beside one
// reach the value the digits and the exponent make together, the bounds of a
// double included.
TEST(Text, ExponentsInEveryFormReadTheirValue) {
  const std::string zeros(400, '0');
  const std::string ones(400, '1');
  struct Case { std::string text; double val; };
  // In "0.0" followed by ones the first 1 is the second decimal, so e300 gives 1.11e298. At the
  // lower end the smallest double is about 4.94e-324: 3e-324 lies above half of it and rounds up,
  // 2e-324 lies below and becomes 0.
  const Case cases[] = {
      {"1E-400", 0.0},
      {"-1E-400", -0.0},
      {"1E400", INFINITY},
      {"-1E+400", -INFINITY},
      {"2.5E-3", 0.0025},
      {"+2.5E-3", 0.0025},
      {"+1e400", INFINITY},
      {"0.001e+400", INFINITY},
      {"-0.001e+400", -INFINITY},
      {"0.001e+300", 1e297},
      {"1" + zeros + "e-50", INFINITY},
      {"-1" + zeros + "e-50", -INFINITY},
      {"-1" + zeros + "E-401", -0.1},
      {"0.0" + ones + "e400", INFINITY},
      {"0.0" + ones + "e300", 1.1111111111111112e+298},
      {"0.0" + ones + "E-1", 0.0011111111111111111},
      {"1e9999999999999999999", INFINITY},
      {"1e-9999999999999999999", 0.0},
      {"-1e9999999999999999999", -INFINITY},
      {"-1e-9999999999999999999", -0.0},
      // The last doubles at either end: the smallest above zero and the largest.
      {"1e-310", 1e-310},
      {"3e-324", 5e-324},
      {"2e-324", 0.0},
      {"1.7976931348623158e308", 1.7976931348623157e+308},
      {"1.7976931348623159e308", INFINITY},
  };
  for (const Case& c : cases) {
    // Both ends are shown because long cases often begin alike and differ only in the exponent at
    // the end.
    const std::string shown =
        c.text.size() > 24 ? c.text.substr(0, 8) + "…" + c.text.substr(c.text.size() - 8) : c.text;
    EXPECT_EQ(Val(c.text), c.val) << shown;
    EXPECT_EQ(std::signbit(Val(c.text)), std::signbit(c.val)) << shown;
    EXPECT_EQ(CDbl(c.text + " "), c.val) << shown;
    EXPECT_TRUE(IsNumeric(c.text)) << shown;
  }
}

// Val takes a view: a number that fills its buffer to the last byte, or one
// cut out of a longer text, is read from its own bytes alone.
TEST(Text, ValReadsNoByteBeyondItsText) {
  const std::string zeros(400, '0');
  struct Case { std::string text; double val; };
  const Case cases[] = {
      {"1" + zeros, INFINITY},
      {"1" + zeros + "e-5", INFINITY},
      {"0." + zeros + "1", 0.0},
      {"0." + zeros + "1E+9", 0.0},
      {"12.5", 12.5},
  };
  for (const Case& c : cases) {
    // The block is exactly as long as the text and has no terminator, so a reader that relies on a
    // closing zero byte would run out of it.
    const std::unique_ptr<char[]> exact(new char[c.text.size()]);
    std::memcpy(exact.get(), c.text.data(), c.text.size());
    EXPECT_EQ(Val(std::string_view(exact.get(), c.text.size())), c.val) << c.text.substr(0, 8);
    // What follows the view would change the value if it were read.
    const std::string longer = c.text + "00e-999";
    // The view is cut from the longer text without copying, so the extra bytes really follow it.
    // Read on, "12.5" would become 12.500e-999, which is 0, and the case ending in "1E+9" would
    // get the exponent 900 and turn infinite.
    EXPECT_EQ(Val(std::string_view(longer).substr(0, c.text.size())), c.val) << c.text.substr(0, 8);
  }
}

// Short decimals take a quicker reading; it must round as the C library
// does, to the last bit, including the digits where one division could go
// wrong (more than 2^53, seventeen and more digits, many decimals).
TEST(Text, ValRoundsEveryDecimalAsTheCLibraryDoes) {
  // 9007199254740993 is 2^53 + 1, which no double holds; it lies halfway between two and rounds to
  // the even one, 9007199254740992.
  const char* const fixed[] = {
      "0.1",  "-0",   "-0.0", "+.5",  "9007199254740993", "9007199254740992", "0.30000000000000004",
      "1.7976931348623157", "123456789012345678", "1234567890123456789", "0.000000000000000001",
      "4.35",  "-424.501", "33.4191", "5.", "000000000000000000012.5", "2.2250738585072014",
  };
  for (const char* text : fixed) {
    const double expected = std::strtod(text, nullptr);
    EXPECT_EQ(std::signbit(Val(text)), std::signbit(expected)) << text;
    EXPECT_EQ(Val(text), expected) << text;
  }
  // The fixed seed makes each run test the same texts, so a failure can be repeated.
  std::mt19937_64 random(20261214);
  for (int n = 0; n < 200000; ++n) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 20);
    // A point equal to digits is never reached by the loop below and gives a whole number. With
    // three digits, 0 gives a form like ".472" and 3 gives "472".
    const int point = static_cast<int>(random() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    // ASSERT stops at the first mismatch, where EXPECT could report up to 200000 of them.
    ASSERT_EQ(Val(text), std::strtod(text.c_str(), nullptr)) << text;
  }
}

TEST(Text, NumbersIgnoreTheProcessLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied because a later setlocale call may overwrite the text that the returned pointer refers
  // to.
  const std::string saved = previous ? previous : "C";
  // The second locale is tried only when the first is not installed. If both calls fail the locale
  // is unchanged, so the skip has nothing to restore.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr && std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  EXPECT_EQ(CDbl("7.25"), 7.25);
  EXPECT_EQ(Str(7.25), "7.25");
  EXPECT_EQ(Format(7.25, "-###.####"), "7.25");
  std::setlocale(LC_ALL, saved.c_str());
}

// Positions count from 1, and 0 means not found; with a start given, the result still counts from
// the beginning of the whole text. The variants ending in B respect letter case, and Replace
// changes the first match only.
TEST(Text, ReplaceAllAndInStrIgnoreCase) {
  EXPECT_EQ(ReplaceAll("2010-11-01t00:00:00z", "T", ","), "2010-11-01,00:00:00z");
  EXPECT_EQ(ReplaceAll("aAa", "a", "b"), "bbb");
  // Matches are taken from the left and do not overlap: the first two letters become "b" and the
  // third is left over.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAllB("aAa", "a", "b"), "bAb");
  EXPECT_EQ(Replace("x,y,z", ",", ";"), "x;y,z");
  EXPECT_EQ(InStr("Hello", "LL"), 3);
  EXPECT_EQ(InStr(4, "abcabc", "a"), 4);
  EXPECT_EQ(InStr("abc", "d"), 0);
  EXPECT_EQ(InStr(99, "abc", "a"), 0);
  EXPECT_EQ(InStrB(1, "Hello", "LL"), 0);
}

TEST(Text, MidLeftRightClampToTheText) {
  EXPECT_EQ(Mid("12:34:56", 1, 2), "12");
  EXPECT_EQ(Mid("12:34:56", 7, 2), "56");
  EXPECT_EQ(Mid("12:34:5", 7, 2), "5");
  EXPECT_EQ(Mid("abc", 9, 2), "");
  // A start of 0 is treated as 1 and does not shorten the piece.
  EXPECT_EQ(Mid("abc", 0, 2), "ab");
  EXPECT_EQ(Mid("abc", 2), "bc");
  EXPECT_EQ(Mid("abc", 1, -1), "");
  EXPECT_EQ(Left("abc", 5), "abc");
  EXPECT_EQ(Right("abc", 2), "bc");
  EXPECT_EQ(Right("abc", -2), "");
  EXPECT_EQ(Len("abc"), 3);
}

// Mode 0 compares bytes, so "a" (97) comes after "B" (66); mode 1 orders by letter first, yet
// still tells "pH1" from "PH1".
TEST(Text, ComparisonsAndCase) {
  EXPECT_TRUE(TextEquals("Time", "TIME"));
  EXPECT_FALSE(TextEquals("Time", "Times"));
  EXPECT_EQ(StrComp("a", "B", 1), -1);
  EXPECT_EQ(StrComp("a", "B", 0), 1);
  EXPECT_NE(StrComp("pH1", "PH1", 1), 0);
  EXPECT_EQ(StrComp("pH1", "pH1", 1), 0);
  EXPECT_EQ(Uppercase("aZ1"), "AZ1");
  EXPECT_EQ(Lowercase("aZ1"), "az1");
}

TEST(Text, StrWritesShortestDecimals) {
  EXPECT_EQ(Str(3371414400.0), "3371414400");
  EXPECT_EQ(Str(7.05), "7.05");
  EXPECT_EQ(Str(-0.5), "-0.5");
  EXPECT_EQ(Str(int32_t{42}), "42");
  EXPECT_EQ(Str(size_t{7}), "7");
  EXPECT_EQ(CStr(int64_t{-9000000000}), "-9000000000");
  EXPECT_EQ(Str(1e300), "1e+300");
  EXPECT_EQ(Str(NAN), "NaN");
}

TEST(Text, FormatFollowsItsPlaceholders) {
  struct Case { double value; const char* spec; const char* text; };
  // Sections split by semicolons serve positive, negative and zero values, and a negative section
  // replaces the minus sign by its own characters. A value that rounds to zero shows neither digit
  // nor sign under "#", so -0.00001 gives an empty text. A backslash makes the next character
  // literal.
  const Case cases[] = {
      {7.05, "-###.####", "7.05"},        {-7.123456, "-###.####", "-7.1235"},
      {3371414400.0, "#", "3371414400"},  {0.5, "#.##", ".5"},
      {0.5, "0.00", "0.50"},              {1234567.891, "#,###.##", "1,234,567.89"},
      {0.256, "#%", "26%"},               {5, "+#", "+5"},
      {-5, "#", "-5"},                    {-5, "#;(#)", "(5)"},
      {0, "#;(#);zero", "zero"},          {-0.00001, "-#.##", ""},
      {12, "\\##", "#12"},                {7, "000", "007"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.value, c.spec), c.text) << c.value << " " << c.spec;
}

// An index outside the fields gives an empty text, the same answer as an empty field.
TEST(Text, NthFieldCountsFromOneToTheLastField) {
  struct Case { const char* text; const char* delimiter; int64_t index; const char* field; };
  const Case cases[] = {
      {"a|b|c", "|", 1, "a"},      {"a|b|c", "|", 2, "b"},   {"a|b|c", "|", 3, "c"},
      {"a|b|c", "|", 4, ""},       {"a|b|c", "|", 0, ""},    {"a|b|c", "|", -1, ""},
      {"abc", "|", 1, "abc"},      {"abc", "|", 2, ""},      {"a||c", "|", 2, ""},
      {"a||c", "|", 3, "c"},       {"a|b|", "|", 3, ""},     {"a, b, c", ", ", 3, "c"},
      {"x::y::z", "::", 2, "y"},   {"", "|", 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NthField(c.text, c.delimiter, c.index), c.field) << c.text << " field " << c.index;
  }
}

TEST(Text, FieldsAndCharacters) {
  EXPECT_EQ(CountFields("a|b|c", "|"), 3);
  EXPECT_EQ(Chr(65), "A");
  EXPECT_EQ(Asc("A"), 65);
  EXPECT_EQ(Hex(255), "FF");
  EXPECT_EQ(Join(Split("a,b", ","), ";"), "a;b");
}

}  // namespace
}  // namespace fw
