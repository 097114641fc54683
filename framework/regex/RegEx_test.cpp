/*
 * Checks what patterns match under the default options, how a search continues, and what a match
 * still reads after later searches. A typical test sets SearchPattern and Options on a local
 * RegEx, searches, and compares the text, offsets and group count of the result. Several tests
 * reuse one RegEx across patterns and targets on purpose, because it keeps its compiled pattern,
 * target and last match between calls. There the order of the statements, and which results stay
 * in a Ref, is part of what is tested.
 */
#include "framework/regex/RegEx.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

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
  // A null whole marks a case that must find nothing. Each case gets a fresh RegEx, so the
  // defaults apply and no earlier pattern or target plays a part.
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
  // The unescaped "." accepts the comma as well as the dot. In "123" the greedy first group takes
  // all three digits and then gives back two: "1" stays, "." takes the 2, and "3" is the minor
  // number.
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
  // Two digits are too few: each group needs one and the "." between them needs a third character.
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
  // "x*" matches the empty text at offsets 0, 1 and 2, the last being the end of "ab", hence 3.
  // The bound of 10 ends the loop should a search stay in place.
  for (Ref<RegExMatch> m = re.Search("ab"); m != nullptr && count < 10; m = re.Search()) ++count;
  EXPECT_EQ(count, 3);
}

TEST(RegEx, HeldMatchesKeepTheirTextWhileTheExpressionSearchesOn) {
  RegEx re;
  re.SearchPattern = "(\\w+)=(\\d+)";
  Ref<RegExMatch> first = re.Search("a=1");
  Ref<RegExMatch> second = re.Search("bb=22");
  re.Search("ccc=333");  // let go at once
  // This string is gone when the statement ends, so the continuation below, and the matches read
  // later, depend on text the expression has kept for itself.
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
  // Offsets count from the start of the whole target, not from where the continuation began:
  // "dddd=4444 " takes bytes 0 to 9.
  EXPECT_EQ(fifth->SubExpressionStartB(0), 10);
}

// A result that is only compared is released when its statement ends, which frees that match for
// refilling; one stored in a Ref must keep both its spans and its text.
TEST(RegEx, ALetGoMatchIsRefilledButNeverOneStillHeld) {
  RegEx re;
  re.SearchPattern = "(\\w+)=(\\d+)";
  // The older match of a target is held, the later one let go: the next
  // target must not be written over the one the held match reads.
  Ref<RegExMatch> held = re.Search("a=1 b=2");
  ASSERT_NE(re.Search(), nullptr);
  ASSERT_NE(re.Search("zz=9"), nullptr);
  ASSERT_NE(re.Search("yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy=8"), nullptr);  // longer than any buffer so far
  EXPECT_EQ(held->SubExpressionString(0), "a=1");
  EXPECT_EQ(held->SubExpressionStartB(2), 2);
  // The only match of a target held, the continuation finding nothing.
  Ref<RegExMatch> only = re.Search("g=7 h");
  EXPECT_EQ(re.Search(), nullptr);
  ASSERT_NE(re.Search("ii=88"), nullptr);
  EXPECT_EQ(only->SubExpressionString(0), "g=7");
  // Only the match held last; the next search in a new target, then a
  // continuation held while the first of that target is let go.
  ASSERT_NE(re.Search("c=3"), nullptr);
  Ref<RegExMatch> last = re.Search("dd=44 e=5");
  ASSERT_NE(last, nullptr);
  last = re.Search();
  Ref<RegExMatch> next = re.Search("f=6");
  EXPECT_EQ(last->SubExpressionString(0), "e=5");
  EXPECT_EQ(next->SubExpressionString(0), "f=6");
  // A shorter target after a longer one: nothing of the longer one is seen.
  next = nullptr;
  last = nullptr;
  re.SearchPattern = "=(\\d+)";
  ASSERT_NE(re.Search("x=123456"), nullptr);
  Ref<RegExMatch> shorter = re.Search("x=1");
  ASSERT_NE(shorter, nullptr);
  // If bytes of "x=123456" were still readable behind the shorter target, the greedy \d+ would run
  // on past the "1".
  EXPECT_EQ(shorter->SubExpressionString(1), "1");
  EXPECT_EQ(re.Search(), nullptr);
  re.SearchPattern = "x*";
  Ref<RegExMatch> empty = re.Search("");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->SubExpressionString(0), "");
  // An empty target still gives one empty match at offset 0, and the continuation must then end
  // instead of finding it again.
  EXPECT_EQ(re.Search(), nullptr);
}

TEST(RegEx, AMatchReadOnAnotherThreadKeepsItsTextWhileTheExpressionSearchesOn) {
  RegEx re;
  re.SearchPattern = "^(\\d+),(\\d+)$";
  std::vector<std::string> seen;
  std::thread reader;
  for (int i = 0; i < 200; ++i) {
    const std::string line = std::to_string(i) + "," + std::to_string(i * 7);
    Ref<RegExMatch> m = re.Search(line);
    ASSERT_NE(m, nullptr) << line;
    if (i == 100) {
      // Capturing m by value holds the match after the loop's own Ref is gone, while the remaining
      // 99 searches run on this thread. Until join() only the reader touches seen, so it needs no
      // lock.
      reader = std::thread([m, &seen] {
        for (int k = 0; k < 1000; ++k) seen.push_back(m->SubExpressionString(1) + "," + m->SubExpressionString(2));
      });
    }
  }
  reader.join();
  ASSERT_EQ(seen.size(), 1000u);
  for (const std::string& s : seen) ASSERT_EQ(s, "100,700");
}

TEST(RegEx, PatternAndOptionChangesTakeEffectOnTheNextSearch) {
  RegEx re;
  re.SearchPattern = "a(b)";
  EXPECT_EQ(re.Search("xAB")->SubExpressionString(1), "B");
  // "a(b)" becomes "a(c)" without a change of length, so a stale compiled pattern can only be
  // noticed by comparing the characters.
  re.SearchPattern[2] = 'c';  // edited in place, same length
  EXPECT_EQ(re.Search("xab"), nullptr);
  EXPECT_EQ(re.Search("xac")->SubExpressionString(1), "c");
  re.SearchPattern += "(d)";
  EXPECT_EQ(re.Search("acd")->SubExpressionCount(), 3);
  re.Options.CaseSensitive = true;
  EXPECT_EQ(re.Search("ACD"), nullptr);
  EXPECT_NE(re.Search("acd"), nullptr);
  re.Options.CaseSensitive = false;
  EXPECT_NE(re.Search("ACD"), nullptr);
  re.SearchPattern = "^b";
  re.Options.TreatTargetAsOneLine = true;
  EXPECT_EQ(re.Search("a\nb"), nullptr);
  re.Options.TreatTargetAsOneLine = false;
  EXPECT_NE(re.Search("a\nb"), nullptr);
}

TEST(RegEx, EachExpressionKeepsItsOwnMatchLimit) {
  // Needs more steps than 10,000 but far fewer than the default limit.
  const std::string target = std::string(18, 'a') + "b";
  RegEx strict;
  // The 18 letters can be split into runs in 2^17 = 131,072 ways, and "$" fails at the "b" after
  // each of them.
  strict.SearchPattern = "(a+)+$";
  strict.Options.MatchLimit = 10000;
  RegEx lenient;
  lenient.SearchPattern = "(a+)+$";
  // The two expressions take turns twice, so a limit carried over from the other one would show in
  // either round.
  for (int round = 0; round < 2; ++round) {
    EXPECT_THROW(strict.Search(target), RegExException) << round;
    EXPECT_EQ(lenient.Search(target), nullptr) << round;
  }
  // Only the limit changes here, not the pattern, and the next search must already obey it.
  lenient.Options.MatchLimit = 10000;
  EXPECT_THROW(lenient.Search(target), RegExException);
  strict.Options.MatchLimit = 10'000'000;
  EXPECT_EQ(strict.Search(target), nullptr);
}

TEST(RegEx, GroupsThatTookNoPartAreUnsetWhateverTheirNumber) {
  RegEx re;
  re.SearchPattern = "(a)(b)?";
  Ref<RegExMatch> m = re.Search("xa");
  ASSERT_NE(m, nullptr);
  // The count comes from the pattern, not from the last group that matched: the unset "(b)?" is
  // still included.
  EXPECT_EQ(m->SubExpressionCount(), 3);
  EXPECT_EQ(m->SubExpressionStartB(1), 1);
  EXPECT_EQ(m->SubExpressionStartB(2), -1);
  EXPECT_EQ(m->SubExpressionString(2), "");
  // More groups than the match data first held, then fewer again.
  re.SearchPattern.clear();
  // Builds "(a)(b)...(t)(z)?": 20 letters, the optional group and the whole match make 22. Group
  // 20 is the "t", at 2 dashes + 19 letters = offset 21.
  for (char c = 'a'; c < 'a' + 20; ++c) re.SearchPattern += std::string("(") + c + ")";
  re.SearchPattern += "(z)?";
  m = re.Search("--abcdefghijklmnopqrst--");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->SubExpressionCount(), 22);
  EXPECT_EQ(m->SubExpressionString(20), "t");
  EXPECT_EQ(m->SubExpressionStartB(20), 21);
  EXPECT_EQ(m->SubExpressionStartB(21), -1);
  re.SearchPattern = "(q)";
  m = re.Search("q");
  EXPECT_EQ(m->SubExpressionCount(), 2);
  EXPECT_THROW(m->SubExpressionString(2), OutOfBoundsException);
  EXPECT_THROW(m->SubExpressionStartB(-1), OutOfBoundsException);
}

TEST(RegEx, DotMatchAllAndLazyRecords) {
  RegEx re;
  // With "." crossing line ends, only the lazy "+?" stops the record at its first LF; a greedy one
  // would take both records. The second record then starts at a line start, so "^" holds there.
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
  // Matching is caseless by default, so the capitals come first and are the match removed; the
  // spaces on both sides of it stay.
  EXPECT_EQ(re.Replace("x PROBE 1 SLOPE: 1, Probe 1 Slope: 2"), "x  1, Probe 1 Slope: 2");
  re.SearchPattern = "(\\d+)-(\\d+)";
  // Without the C++ escapes this reads \2/\1\\, where the doubled backslash stands for a single
  // one: "10-11" becomes "11/10\".
  re.ReplacementPattern = "\\2/\\1\\\\";
  EXPECT_EQ(re.Replace("10-11 and 3-4"), "11/10\\ and 3-4");
  re.Options.ReplaceAllMatches = true;
  EXPECT_EQ(re.Replace("10-11 and 3-4"), "11/10\\ and 4/3\\");
  EXPECT_EQ(re.Replace("none"), "none");
}

TEST(RegEx, BadPatternsAndRunawaySearchesRaise) {
  RegEx re;
  re.SearchPattern = "(unclosed";
  // Assigning a bad pattern raises nothing; the exception comes from the search or replacement
  // that has to compile it.
  EXPECT_THROW(re.Search("x"), RegExException);
  EXPECT_THROW(re.Replace("x"), RegExException);
  re.SearchPattern = "(a+)+$";
  re.Options.MatchLimit = 10000;
  EXPECT_THROW(re.Search(std::string(40, 'a') + "b"), RegExException);
  // EXPECT_THROW would not give access to the exception, so it is caught by hand to read its
  // message; FAIL() covers a search that returns.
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
