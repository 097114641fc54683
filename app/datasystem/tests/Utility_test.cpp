#include "app/datasystem/Utility.h"

#include <gtest/gtest.h>

#include "framework/core/Clock.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"
#include "app/datasystem/tests/DataSystemTestSupport.h"

namespace marvist {
namespace {

using testing::kNov1st2010;

using marvist::Utility::CreateDateFromGMT8601String;
using marvist::Utility::CreateDateFromOrvexDateTime;
using marvist::Utility::CreateDateFromSQLDateTime;
using marvist::Utility::CreateGMT8601StringFromDate;
using marvist::Utility::OrvexDateTimeSeconds;

struct Expected {
  int32_t year, month, day, hour, minute, second;
};

void ExpectDate(const fw::Ref<fw::Date>& d, Expected e) {
  ASSERT_TRUE(d);
  EXPECT_EQ(e.year, d->Year());
  EXPECT_EQ(e.month, d->Month());
  EXPECT_EQ(e.day, d->Day());
  EXPECT_EQ(e.hour, d->Hour());
  EXPECT_EQ(e.minute, d->Minute());
  EXPECT_EQ(e.second, d->Second());
  EXPECT_EQ(0.0, d->GMTOffset());
}

TEST(DateTexts, AllThreeFormsReadTheSameMoment) {
  struct Case {
    const char* text;
    fw::Ref<fw::Date> (*reader)(std::string_view);
  };
  const Case cases[] = {
      {"2010-11-01T00:00:00Z", CreateDateFromGMT8601String},
      {"2010-11-01T00:00:00", CreateDateFromGMT8601String},
      {"2010-11-01t00:00:00z", CreateDateFromGMT8601String},
      {"2010-11-01,00:00:00", CreateDateFromGMT8601String},
      {"1 Nov 2010 00:00:00 GMT", CreateDateFromOrvexDateTime},
      {"01 Nov 2010 00:00:00 GMT", CreateDateFromOrvexDateTime},
      {"1 NOV 2010 00:00:00", CreateDateFromOrvexDateTime},
      {"2010-11-01 00:00:00", CreateDateFromSQLDateTime},
      {"2010-11-01,00:00:00", CreateDateFromSQLDateTime},
      {"2010-11-01 00:00:00.0", CreateDateFromSQLDateTime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fw::Ref<fw::Date> d = c.reader(c.text);
    ExpectDate(d, {2010, 11, 1, 0, 0, 0});
    EXPECT_EQ(kNov1st2010, d->TotalSeconds());
  }
}

TEST(DateTexts, NowNeverLeaksIntoAParsedDate) {
  // On 31 March setting month 2 on a "now" date would give 3 March; on
  // 29 February setting the year 2010 would give 1 March.
  for (double now : {1301529600.0 /* 2011-03-31 */, 1330473600.0 /* 2012-02-29 */}) {
    fw::ScopedClock clock(now);
    ExpectDate(CreateDateFromOrvexDateTime("28 Feb 2010 23:59:59 GMT"), {2010, 2, 28, 23, 59, 59});
    ExpectDate(CreateDateFromGMT8601String("2010-02-28T12:00:00Z"), {2010, 2, 28, 12, 0, 0});
    ExpectDate(CreateDateFromSQLDateTime("2011-04-30 01:02:03"), {2011, 4, 30, 1, 2, 3});
    ExpectDate(CreateDateFromOrvexDateTime("31 Jan 2010 23:59:59 GMT"), {2010, 1, 31, 23, 59, 59});
  }
}

TEST(DateTexts, MissingPiecesAndUnknownMonthsRaise) {
  EXPECT_THROW(CreateDateFromGMT8601String("2010-11-01 00:00:00"), fw::OutOfBoundsException);
  EXPECT_THROW(CreateDateFromGMT8601String(""), fw::OutOfBoundsException);
  EXPECT_THROW(CreateDateFromGMT8601String("2010-11T00:00:00Z"), fw::OutOfBoundsException);
  EXPECT_THROW(CreateDateFromSQLDateTime("2010-11-01 00:00"), fw::OutOfBoundsException);
  EXPECT_THROW(CreateDateFromOrvexDateTime("1 Nov 2010"), fw::OutOfBoundsException);
  EXPECT_THROW(CreateDateFromOrvexDateTime("1 Foo 2010 00:00:00 GMT"), fw::KeyNotFoundException);
}

// Texts at and near the usual form of a reply line, each read field by field
// as the general rules say: split at blanks (the fifth piece and on ignored),
// the time split at colons, a field that does not begin with a number 0.
TEST(DateTexts, TextsNearTheUsualFormReadByTheGeneralRules) {
  struct Case {
    const char* text;
    Expected date;
  };
  const Case cases[] = {
      {"7 Nov 2010 12:34:56 GMT", {2010, 11, 7, 12, 34, 56}},
      {"07 Nov 2010 12:34:56", {2010, 11, 7, 12, 34, 56}},
      {"17 nov 2010 12:34:56 ", {2010, 11, 17, 12, 34, 56}},
      {"17 Nov 2010 12:34:56 GMT and more", {2010, 11, 17, 12, 34, 56}},
      {"007 Nov 2010 12:34:56 GMT", {2010, 11, 7, 12, 34, 56}},
      {"7 Nov 10 12:34:56 GMT", {10, 11, 7, 12, 34, 56}},
      {"7 Nov 02010 12:34:56 GMT", {2010, 11, 7, 12, 34, 56}},
      {"7 Nov 2010 1:2:3 GMT", {2010, 11, 7, 1, 2, 3}},
      {"7 Nov 2010 12:34:56:78 GMT", {2010, 11, 7, 12, 34, 56}},
      {"7 Nov 2010 12:34:567 GMT", {2010, 11, 7, 12, 43, 27}},    // 567 s carry
      {"7 Nov 2010 12:34:56GMT", {2010, 11, 7, 12, 34, 56}},      // "56GMT" reads 56
      {"7 Nov 2010 12:34:xx GMT", {2010, 11, 7, 12, 34, 0}},
      {"7 Nov 2010 12:34:5.9 GMT", {2010, 11, 7, 12, 34, 5}},     // truncated
      {"+7 Nov 2010 12:34:56 GMT", {2010, 11, 7, 12, 34, 56}},
      {"x7 Nov 2010 12:34:56 GMT", {2010, 11, 1, 12, 34, 56}},    // day 0 stands for 1
      {"31 Nov 2010 00:00:00 GMT", {2010, 12, 1, 0, 0, 0}},
      {"31 Dec 2010 23:59:60 GMT", {2011, 1, 1, 0, 0, 0}},
      {"29 Feb 2012 24:00:00 GMT", {2012, 3, 1, 0, 0, 0}},
      {"7 Nov 2010 12:34:56\tGMT", {2010, 11, 7, 12, 34, 56}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectDate(CreateDateFromOrvexDateTime(c.text), c.date);
    EXPECT_EQ(OrvexDateTimeSeconds(c.text), CreateDateFromOrvexDateTime(c.text)->TotalSeconds());
  }
  // Pieces missing or out of place.
  for (const char* text : {"7 Nov 2010", "7 Nov", "", "7 Nov 2010 12:34 GMT"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(CreateDateFromOrvexDateTime(text), fw::OutOfBoundsException);
    EXPECT_THROW(OrvexDateTimeSeconds(text), fw::OutOfBoundsException);
  }
  for (const char* text : {"7  Nov 2010 12:34:56 GMT", " 7 Nov 2010 12:34:56 GMT", "7 No v 2010 12:34:56",
                           "7Nov 2010 12:34:56 GMT"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(OrvexDateTimeSeconds(text), fw::KeyNotFoundException);
  }
}

// The lines of a reply follow each other seconds apart, and each date is
// read knowing the one before: a text that differs from it anywhere but in
// its seconds is read anew, whatever came before.
TEST(DateTexts, EachDateOfASequenceReadsAsOnItsOwn) {
  const char* texts[] = {
      "7 Nov 2010 12:34:56 GMT", "7 Nov 2010 12:34:57 GMT", "7 Nov 2010 12:34:567GMT", "7 Nov 2010 12:34:58 GMT",
      "7 Nov 2010 12:35:57 GMT", "7 Nov 2010 13:35:57 GMT",
      "17 Nov 2010 13:35:57 GMT", "17 Nov 2010 13:35:99 GMT", "17 Nov 2010 13:35:5x GMT", "17 Nov 2010 13:35:05",
      "17 Nov 2010 13:35:06 GMT and more", "17 Nov 2010 13:35:06 GMT and mire", "17 Dec 2010 13:35:06 GMT",
      "17 dec 2010 13:35:07 GMT", "17 Dec 2011 13:35:07 GMT", "31 Dec 2010 23:59:59 GMT", "1 Jan 2011 00:00:00 GMT",
      "1 Jan 2011 00:00:01 GMT", "1 Jan 2011 00:00:1  GMT", "1 Jan 2011 00:00:02 GMT",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CreateDateFromOrvexDateTime(text)->TotalSeconds(), OrvexDateTimeSeconds(text));
  }
  EXPECT_EQ(kNov1st2010 + 6 * 86400 + 12 * 3600 + 34 * 60 + 57, OrvexDateTimeSeconds("7 Nov 2010 12:34:57 GMT"));
  EXPECT_THROW(OrvexDateTimeSeconds("7 Foo 2010 12:34:58 GMT"), fw::KeyNotFoundException);
}

// Month names are English abbreviations in any case of their ASCII letters,
// read alike by both readers of the data system's own form.
TEST(DateTexts, MonthNamesInAnyCase) {
  const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int32_t month = 1; month <= 12; ++month) {
    const std::string name = names[month - 1];
    const std::string mixed = fw::Lowercase(name.substr(0, 1)) + fw::Uppercase(name.substr(1));  // "nOV"
    for (const std::string& spelling : {name, fw::Uppercase(name), fw::Lowercase(name), mixed}) {
      const std::string text = "15 " + spelling + " 2010 12:00:00 GMT";
      SCOPED_TRACE(text);
      ExpectDate(CreateDateFromOrvexDateTime(text), {2010, month, 15, 12, 0, 0});
      EXPECT_EQ(OrvexDateTimeSeconds(text), fw::Date(2010, month, 15, 12).TotalSeconds());
    }
  }
}

// Anything but the twelve names raises, whatever its length or bytes.
TEST(DateTexts, OtherMonthNamesRaise) {
  const char* const names[] = {"Foo", "",    "No",  "Novem", "N0v",  "Nov.",
                               "M@Y", "J`N", "{an", "Mai",   "Sept", "\xC3\x91ov" /* N with tilde */,
                               "\xCEov"};
  for (const char* name : names) {
    const std::string text = "15 " + std::string(name) + " 2010 12:00:00 GMT";
    SCOPED_TRACE(text);
    EXPECT_THROW(CreateDateFromOrvexDateTime(text), fw::KeyNotFoundException);
    EXPECT_THROW(OrvexDateTimeSeconds(text), fw::KeyNotFoundException);
  }
}

TEST(DateTexts, FieldsThatAreNoNumbersReadAsZeroAndHugeOnesSaturate) {
  fw::Ref<fw::Date> d = CreateDateFromSQLDateTime("2010-11-01 xx:05:yy");
  EXPECT_EQ(0, d->Hour());
  EXPECT_EQ(5, d->Minute());
  EXPECT_EQ(0, d->Second());
  // Far beyond Int32: converted with saturation, never undefined behaviour.
  EXPECT_NO_THROW(CreateDateFromSQLDateTime("2010-11-01 00:00:1e300"));
  EXPECT_NO_THROW(CreateDateFromOrvexDateTime("1e300 Nov -1e300 00:00:00 GMT"));
  // Ten digits are beyond Int32 too: 2147483647 seconds after 1 Nov 2010,
  // counted by hand, not wrapped round.
  EXPECT_EQ(kNov1st2010 + 2147483647.0,
            CreateDateFromOrvexDateTime("1 Nov 2010 00:00:9999999999 GMT")->TotalSeconds());
  EXPECT_EQ(kNov1st2010 + 999999999.0, CreateDateFromOrvexDateTime("1 Nov 2010 00:00:999999999 GMT")->TotalSeconds());
}

TEST(DateTexts, RangeEndsAreWrittenInTheirOwnOffset) {
  EXPECT_EQ("2010-11-01T00:00:00Z", CreateGMT8601StringFromDate(fw::Date(2010, 11, 1)));
  EXPECT_EQ("2010-11-01T01:23:20Z", CreateGMT8601StringFromDate(fw::Date(2010, 11, 1, 1, 23, 20)));
  EXPECT_EQ("2010-11-01T02:00:00Z", CreateGMT8601StringFromDate(fw::Date(2010, 11, 1, 2, 0, 0, 2.0)));
}

}  // namespace
}  // namespace marvist
