#include "framework/regex/RegEx.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

TEST(RegEx, NewExpressionsMatchCaselessGreedyAndPerLine) {
  struct Case { const char* pattern; const char* target; const char* whole; };
  const Case cases[] = {
      {"^Time", "TIME,pH", "TIME"},
      {"^time", "x\ntime", "time"},               // "^" at every line start
      {"^null$", "a\nnull\nb", "null"},
      {"^null$", "null\r\n", nullptr},            // LF is the only line end
      {"a.c", "a\nc", nullptr},                   // "." stops at a line end
      {"^([^\\|]+)", "\nabc|d", "\nabc"},        // from the first line start, across the LF
      {"[^|]+", "|\nx|", "\nx"},                  // a negated class crosses lines
      {"b+", "abbbc", "bbb"},
      {"#[12][09][0-9][0-9]-[0-9]+-[0-9]+#", "Start #2010-11-01# x", "#2010-11-01#"},
      {"#[12][09][0-9][0-9]-[0-9]+-[0-9]+#", "#2110-11-01#", nullptr},
  };
  for (const Case& c : cases) {
    RegEx re;
    re.SearchPattern = c.pattern;
    Ref<RegExMatch> m = re.Search(c.target);
    if (c.whole == nullptr) {
      EXPECT_EQ(m, nullptr) << c.pattern << " in " << c.target;
    } else {
      ASSERT_NE(m, nullptr) << c.pattern << " in " << c.target;
      EXPECT_EQ(m->SubExpressionString(0), c.whole) << c.pattern;
    }
  }
}

TEST(RegEx, SubExpressionsCountTheWholeMatch) {
  struct Case { const char* target; const char* major; const char* minor; };
  const Case cases[] = {{"Version: 2.1", "2", "1"}, {"Version:\t2,1", "2", "1"}, {"version: 123", "1", "3"}};
  for (const Case& c : cases) {
    RegEx re;
    re.SearchPattern = "Version:[ \\t]*(\\d+).(\\d+)";
    Ref<RegExMatch> m = re.Search(c.target);
    ASSERT_NE(m, nullptr) << c.target;
    EXPECT_EQ(m->SubExpressionCount(), 3);
    EXPECT_EQ(m->SubExpressionString(1), c.major);
    EXPECT_EQ(m->SubExpressionString(2), c.minor);
    EXPECT_THROW(m->SubExpressionString(3), OutOfBoundsException);
  }
  RegEx re;
  re.SearchPattern = "Version:[ \\t]*(\\d+).(\\d+)";
  EXPECT_EQ(re.Search("Version: 12"), nullptr);
  re.SearchPattern = "(a)|(b)";
  EXPECT_EQ(re.Search("b")->SubExpressionString(1), "");
}

TEST(RegEx, SearchWithoutTargetContinuesAfterThePreviousMatch) {
  RegEx re;
  re.SearchPattern = "^\\d+\\|";
  std::vector<std::string> found;
  for (Ref<RegExMatch> m = re.Search("1|a\nx\n22|b\n333|c"); m != nullptr; m = re.Search()) {
    found.push_back(m->SubExpressionString(0));
  }
  EXPECT_EQ(found, (std::vector<std::string>{"1|", "22|", "333|"}));
  re.SearchPattern = "x*";  // empty matches still move on
  int count = 0;
  for (Ref<RegExMatch> m = re.Search("ab"); m != nullptr && count < 10; m = re.Search()) ++count;
  EXPECT_EQ(count, 3);
}

TEST(RegEx, HeldMatchesKeepTheirTextWhileTheExpressionSearchesOn) {
  RegEx re;
  re.SearchPattern = "(\\w+)=(\\d+)";
  Ref<RegExMatch> first = re.Search("a=1");
  Ref<RegExMatch> second = re.Search("bb=22");
  re.Search("ccc=333");  // let go at once
  Ref<RegExMatch> fourth = re.Search(std::string("dddd=4444 e=5"));
  Ref<RegExMatch> fifth = re.Search();
  re.SearchPattern = "x";
  EXPECT_EQ(re.Search("no"), nullptr);
  const std::pair<Ref<RegExMatch>, const char*> held[] = {
      {first, "a=1"}, {second, "bb=22"}, {fourth, "dddd=4444"}, {fifth, "e=5"}};
  for (const auto& [match, whole] : held) {
    ASSERT_NE(match, nullptr) << whole;
    EXPECT_EQ(match->SubExpressionString(0), whole);
    EXPECT_EQ(match->SubExpressionString(1) + "=" + match->SubExpressionString(2), whole);
  }
  EXPECT_EQ(fifth->SubExpressionStartB(0), 10);
}

TEST(RegEx, DotMatchAllAndLazyRecords) {
  RegEx re;
  re.SearchPattern = "^7[|].+?\\n";
  re.Options.DotMatchAll = true;
  Ref<RegExMatch> m = re.Search("7|ab\n7|cd\n");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->SubExpressionString(0), "7|ab\n");
  EXPECT_EQ(re.Search()->SubExpressionString(0), "7|cd\n");
  EXPECT_EQ(re.Search(), nullptr);
}

TEST(RegEx, ReplaceChangesTheFirstMatch) {
  RegEx re;
  re.SearchPattern = "Probe 1 Slope:";
  re.ReplacementPattern = "";
  EXPECT_EQ(re.Replace("x PROBE 1 SLOPE: 1, Probe 1 Slope: 2"), "x  1, Probe 1 Slope: 2");
  re.SearchPattern = "(\\d+)-(\\d+)";
  re.ReplacementPattern = "\\2/\\1\\\\";
  EXPECT_EQ(re.Replace("10-11 and 3-4"), "11/10\\ and 3-4");
  re.Options.ReplaceAllMatches = true;
  EXPECT_EQ(re.Replace("10-11 and 3-4"), "11/10\\ and 4/3\\");
  EXPECT_EQ(re.Replace("none"), "none");
}

TEST(RegEx, BadPatternsAndRunawaySearchesRaise) {
  RegEx re;
  re.SearchPattern = "(unclosed";
  EXPECT_THROW(re.Search("x"), RegExException);
  EXPECT_THROW(re.Replace("x"), RegExException);
  re.SearchPattern = "(a+)+$";
  re.Options.MatchLimit = 10000;
  EXPECT_THROW(re.Search(std::string(40, 'a') + "b"), RegExException);
  try {
    re.SearchPattern = "[";
    re.Search("x");
    FAIL();
  } catch (const RegExException& e) {
    EXPECT_FALSE(e.Message.empty());
  }
}

}  // namespace
}  // namespace fw
