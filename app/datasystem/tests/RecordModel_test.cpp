/*
 * Tests the objects that describe data-system records and the series that hold their samples.
 * Descriptive objects are filled from dictionaries of texts, so most cases feed a small dictionary
 * in and read the converted values back, including texts that cannot be converted and keys that
 * are absent. The series cases add text values with date objects that the caller still holds, then
 * check that values, dates and seconds stay together when a date is changed or when several series
 * share their dates. Every test builds its own objects, so the tests need no order among
 * themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/datasystem/Data.h"
#include "app/datasystem/DataContainer.h"
#include "app/datasystem/DataProducer.h"
#include "app/datasystem/RecordDescription.h"
#include "app/datasystem/RecordVariable.h"
#include "framework/core/RuntimeException.h"

namespace marvist {
namespace {

// Values go in as plain text, numbers and truth values too, so the object being filled has to do
// the conversion itself.
fw::Ref<fw::Dictionary> Dict(std::initializer_list<std::pair<const char*, const char*>> entries) {
  auto d = fw::New<fw::Dictionary>();
  for (const auto& [key, value] : entries) d->SetValue(key, value);
  return d;
}

// A new variable has id -1 while the other objects start at 0. The starting endian word is one
// that SetEndian itself does not accept, so it can only be there as a default.
TEST(RecordModel, NewObjectsHoldTheirDefaults) {
  DataContainer container;
  EXPECT_EQ("TYPE_FILE", container.GetDataContainerType());
  EXPECT_FALSE(container.Original);
  EXPECT_EQ(0, container.GetId());
  EXPECT_EQ(nullptr, container.GetRecordDescription());
  EXPECT_EQ(0, DataProducer().GetId());
  RecordVariable variable;
  EXPECT_EQ(-1, variable.GetId());
  EXPECT_EQ(0, variable.GetColumnIndex());
  RecordDescription description;
  EXPECT_EQ("ENDIAN_LITTLE", description.GetEndian());
  EXPECT_EQ("", description.GetBufferStyle());
  EXPECT_EQ(0.0, description.GetRecordType());
  EXPECT_FALSE(description.IsParseable());
  EXPECT_EQ(0, description.GetRecordVariables().Count());
}

// The same id text must give the same number in all four classes. 1e30 lies far beyond the int64_t
// limit of about 9.2e18, and a plain cast of such a double, or of NaN, is undefined in C++; hence
// the expected ends of the range and the 0.
TEST(RecordModel, IdsPassThroughADoubleAndSaturate) {
  struct Case {
    const char* text;
    int64_t id;
  };
  const Case cases[] = {{"4711", 4711},
                        {"abc", 0},
                        {"9007199254740993", 9007199254740992},  // 2^53 + 1 comes out as 2^53
                        {"1e30", INT64_MAX},
                        {"-1e30", INT64_MIN},
                        {"nan", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DataProducer producer;
    producer.SetValuesFromDictionary(Dict({{"id", c.text}}));
    EXPECT_EQ(c.id, producer.GetId());
    DataContainer container;
    container.SetValuesFromDictionary(Dict({{"ID", c.text}}));  // keys match in any case
    EXPECT_EQ(c.id, container.GetId());
    RecordVariable variable;
    variable.SetValuesFromDictionary(Dict({{"id", c.text}}));
    EXPECT_EQ(c.id, variable.GetId());
    RecordDescription description;
    description.SetValuesFromDictionary(Dict({{"id", c.text}, {"recordType", c.text}}));
    EXPECT_EQ(c.id, description.GetId());
  }
}

TEST(RecordModel, ContainerTakesOnlyTheKeysItHas) {
  DataContainer container;
  container.SetValuesFromDictionary(Dict({{"startDate", "2010-11-01T00:00:00Z"}, {"endDate", "2010-11-02T00:00:00Z"}}));
  ASSERT_TRUE(container.GetStartDate());
  EXPECT_EQ(2010, container.GetStartDate()->Year());
  container.SetValuesFromDictionary(Dict({{"name", "ctd"}}));  // dates stay
  EXPECT_EQ("ctd", container.GetName());
  EXPECT_TRUE(container.GetStartDate());
  // The word null, in capitals or not, clears a date that was set before, whereas a missing key
  // leaves it alone.
  container.SetValuesFromDictionary(Dict({{"startDate", "NULL"}, {"endDate", "null"}, {"original", "true"},
                                          {"uriString", "a=b"}, {"description", "Probe 1"},
                                          {"dataContainerType", "TYPE_STREAM"}}));
  EXPECT_EQ(nullptr, container.GetStartDate());
  EXPECT_EQ(nullptr, container.GetEndDate());
  EXPECT_TRUE(container.Original);
  EXPECT_EQ("a=b", container.UriString);
  EXPECT_EQ("Probe 1", container.GetDescription());
  EXPECT_EQ("TYPE_STREAM", container.GetDataContainerType());
  // A date it cannot read raises after the keys before it took effect.
  DataContainer partial;
  EXPECT_THROW(partial.SetValuesFromDictionary(Dict({{"name", "n"}, {"startDate", "garbage"}, {"uriString", "u"}})),
               fw::OutOfBoundsException);
  EXPECT_EQ("n", partial.GetName());
  EXPECT_EQ("", partial.UriString);
  EXPECT_THROW(partial.SetValuesFromDictionary(nullptr), fw::NilObjectException);
}

TEST(RecordModel, VariableFillsAndCopiesItsDescriptiveProperties) {
  auto source = fw::New<RecordVariable>();
  source->SetValuesFromDictionary(Dict({{"id", "7"}, {"name", "temp"}, {"description", "d"}, {"longName", "Temperature"},
                                        {"format", "%f"}, {"units", "degC"}, {"columnIndex", "3"},
                                        {"parseRegExp", "(\\d+)"}, {"OrvexDataContainerTypeName", "RecordVariable"}}));
  EXPECT_EQ(7, source->GetId());
  EXPECT_EQ("%f", source->GetFormat());
  EXPECT_EQ("degC", source->GetUnits());
  EXPECT_EQ(3, source->GetColumnIndex());
  EXPECT_EQ("(\\d+)", source->RegExp);
  RecordVariable copy;
  // The copy gets a name of its own first, to show that SetValuesFromSelf takes over id, long
  // name, description and expression but not the name: the source is called temp, the copy stays
  // mine.
  copy.SetName("mine");
  copy.SetValuesFromSelf(source);
  EXPECT_EQ("mine", copy.GetName());
  EXPECT_EQ(7, copy.GetId());
  EXPECT_EQ("Temperature", copy.GetLongName());
  EXPECT_EQ("d", copy.GetDescription());
  EXPECT_EQ("(\\d+)", copy.GetRegExp());
  EXPECT_THROW(copy.SetValuesFromSelf(nullptr), fw::NilObjectException);
  // Filling the descriptive properties adds no values, so even index 0 is out of bounds.
  EXPECT_THROW(copy.GetValue(0), fw::OutOfBoundsException);
}

TEST(RecordModel, DataKeepsSamplesInStepWithTheirOwnDates) {
  auto variable = fw::New<RecordVariable>();
  Data series(variable);
  EXPECT_EQ(0, series.GetNumSamples());
  // Outside the samples a value reads as empty text, but a date raises.
  EXPECT_EQ("", series.GetValue(0));
  EXPECT_EQ("", series.GetValue(-1));
  EXPECT_THROW(series.GetDate(0), fw::OutOfBoundsException);
  auto d1 = fw::New<fw::Date>(2010, 11, 1), d2 = fw::New<fw::Date>(2010, 11, 2);
  series.Add("7.1", d1);
  series.Add("7.2", d2);
  EXPECT_EQ(2, series.GetNumSamples());
  EXPECT_EQ("7.2", series.GetValue(1));
  // Comparing pointers shows that the series holds the caller's date object and not a copy.
  EXPECT_EQ(d2.get(), series.GetDate(1).get());
  series.SetValue(0, "7.0");
  EXPECT_EQ("7.0", series.GetValue(0));
  EXPECT_EQ(d1.get(), series.GetDate(0).get());
  // SetValue only replaces. Index 2 is one past the last of two samples, so it raises and the
  // count stays 2.
  EXPECT_THROW(series.SetValue(2, "x"), fw::OutOfBoundsException);
  EXPECT_EQ(2, series.GetNumSamples());
  variable->SetLongName("pH 1");
  EXPECT_EQ("pH 1", series.GetRecordVariable()->GetLongName());
}

// A caller's date changed after the series took it is the series' change:
// the seconds kept beside the dates follow every kind of change to it.
TEST(RecordModel, DataSecondsFollowChangesToACallersDate) {
  // Each change is applied to 2010-11-01 00:00, which is 3371414400 s. Values beyond a field's
  // range roll over: month 13 becomes January 2011, 61 days later, so 3371414400 + 61 * 86400 =
  // 3376684800; minute 360 gives the same 21600 s as hour 6.
  const std::pair<const char*, std::function<void(fw::Date&)>> changes[] = {
      {"year", [](fw::Date& d) { d.SetYear(2012); }},
      {"month", [](fw::Date& d) { d.SetMonth(13); }},
      {"day", [](fw::Date& d) { d.SetDay(5); }},
      {"hour", [](fw::Date& d) { d.SetHour(6); }},
      {"minute", [](fw::Date& d) { d.SetMinute(360); }},
      {"second", [](fw::Date& d) { d.SetSecond(30); }},
      {"total seconds", [](fw::Date& d) { d.SetTotalSeconds(3371760000); }},
      {"sql text", [](fw::Date& d) { ASSERT_TRUE(d.SetSQLDateTime("2011-01-01 00:00:00")); }},
      {"assignment", [](fw::Date& d) { d = fw::Date(2010, 11, 2); }},
  };
  // Seconds since 1904-01-01 00:00 GMT, worked out apart from the code.
  const double expected[] = {3434572800, 3376684800, 3371760000, 3371436000, 3371436000,
                             3371414430, 3371760000, 3376684800, 3371500800};
  for (size_t k = 0; k < std::size(changes); ++k) {
    // Fresh dates in each round keep the changes from adding up.
    auto first = fw::New<fw::Date>(2010, 11, 1), second = fw::New<fw::Date>(2010, 11, 2);
    Data series(nullptr);
    series.Add("7.1", first);
    series.Add("7.2", second);
    ASSERT_EQ(3371414400, series.GetTotalSeconds(0));  // the seconds read once before the change
    // The change goes through the caller's own reference; the series is not told of it.
    changes[k].second(*first);
    EXPECT_EQ(expected[k], series.GetTotalSeconds(0)) << changes[k].first;
    double both[2] = {};
    // Reading a range must agree with reading one sample, and the second date must keep its
    // seconds.
    series.GetTotalSeconds(0, 2, both);
    EXPECT_EQ(expected[k], both[0]) << changes[k].first;
    EXPECT_EQ(3371500800, both[1]) << changes[k].first;
  }
}

// Series that share their dates still behave as if each kept its own: one
// given other dates, or started again, leaves the others as they were.
TEST(RecordModel, SeriesSharingTheirDatesPartWhenTheirDatesDiffer) {
  std::vector<fw::Ref<fw::Date>> d;
  for (int day = 1; day <= 4; ++day) d.push_back(fw::New<fw::Date>(2010, 11, day));
  Data a(nullptr), b(nullptr), c(nullptr);
  // Sharing is set up while all three series are still empty.
  b.ShareDates(a);
  c.ShareDates(a);
  a.Add("a1", d[0]);
  b.Add("b1", d[0]);
  a.Add("a2", d[1]);
  b.Add("b2", d[2]);  // parts from a
  // Here c has one sample while a already has two, so a series may lag behind the dates it shares
  // and must still count only its own.
  c.Add("c1", d[0]);
  a.Add("a3", d[3]);
  b.Add("b3", d[3]);
  c.Add("c2", d[1]);
  c.Add("c3", d[3]);
  // Starting c again empties it after it matched all three dates of a; a must keep its three.
  c.Constructor(nullptr);
  c.Add("c", d[2]);
  // The numbers are indices into d, so 2 stands for 3 November.
  const std::pair<const Data*, std::vector<int>> expected[] = {{&a, {0, 1, 3}}, {&b, {0, 2, 3}}, {&c, {2}}};
  for (const auto& [series, days] : expected) {
    ASSERT_EQ(static_cast<int32_t>(days.size()), series->GetNumSamples());
    for (size_t i = 0; i < days.size(); ++i) {
      EXPECT_EQ(d[static_cast<size_t>(days[i])].get(), series->GetDate(static_cast<int32_t>(i)).get()) << i;
    }
  }
  EXPECT_EQ("b2", b.GetValue(1));
  EXPECT_THROW(c.GetDate(1), fw::OutOfBoundsException);
}

TEST(RecordDescription, WordedSettersStoreTheirOwnWordOrNothing) {
  RecordDescription d;
  d.SetEndian("LITTLE");
  EXPECT_EQ("little", d.GetEndian());
  d.SetEndian("big");
  // A word that is not accepted is ignored without a fault, and the earlier one stays.
  d.SetEndian("ENDIAN_LITTLE");
  EXPECT_EQ("big", d.GetEndian());
  d.SetBufferParseType("unique_token");
  EXPECT_EQ("unique_token", d.GetBufferParseType());
  d.SetBufferParseType("unique token");
  EXPECT_EQ("unique_token", d.GetBufferParseType());
  d.SetBufferLengthType("Variable");
  EXPECT_EQ("variable", d.GetBufferLengthType());
  // Unlike the container's dates, a record expression of null is kept as that very text.
  d.SetValuesFromDictionary(Dict({{"bufferStyle", "ASCII"}, {"recordParseRegExp", "null"}, {"parseable", "True"}}));
  EXPECT_EQ("ascii", d.GetBufferStyle());
  EXPECT_EQ("null", d.GetRecordParseRegExp());
  EXPECT_TRUE(d.IsParseable());
  d.SetValuesFromDictionary(Dict({{"bufferStyle", "ebcdic"}}));
  EXPECT_EQ("ascii", d.GetBufferStyle());
  d.SetValuesFromDictionary(Dict({{"id", "42"}}));
  EXPECT_EQ(42, d.GetId());
  EXPECT_EQ(0.0, d.GetRecordType());
  EXPECT_THROW(d.SetValuesFromDictionary(nullptr), fw::NilObjectException);
}

TEST(RecordDescription, AddsVariablesOncePerIdButAlwaysThoseWithoutId) {
  RecordDescription d;
  auto seven = fw::New<RecordVariable>(), otherSeven = fw::New<RecordVariable>(), noId = fw::New<RecordVariable>();
  seven->SetId(7);
  otherSeven->SetId(7);
  d.AddRecordVariable(seven);
  d.AddRecordVariable(otherSeven);
  d.AddRecordVariable(nullptr);
  d.AddRecordVariable(noId);
  d.AddRecordVariable(noId);
  // Three remain: the first variable with id 7, and noId twice, because its id is still -1. The
  // second 7 and the null reference are skipped.
  ASSERT_EQ(3, d.GetRecordVariables().Count());
  EXPECT_EQ(seven.get(), d.GetRecordVariables()[0].get());
  d.GetRecordVariables().Append(fw::New<RecordVariable>());  // the list itself, not a copy
  EXPECT_EQ(4, d.GetRecordVariables().Count());
}

TEST(RecordDescription, TextRepresentation) {
  RecordDescription d;
  // The record type is held as a double but written as 2, without decimals; fields never set
  // appear with nothing after the equals sign.
  d.SetValuesFromDictionary(Dict({{"id", "-3"}, {"recordType", "2"}, {"bufferStyle", "binary"}, {"endian", "big"}}));
  EXPECT_EQ(
      "RecordDescription;id=-3;recordType=2;bufferStyle=binary;bufferParseType=;bufferItemSeparator=;"
      "bufferLengthType=;recordTerminator=;parseable=False;endian=big;recordParseRegExp=",
      d.ToStringRepresentation(";"));
  // An empty separator is replaced by a space and a line break.
  EXPECT_EQ(0u, d.ToStringRepresentation("").find("RecordDescription \r\nid="));
}

}  // namespace
}  // namespace marvist
