/*
 * Checks the in-memory side of a logger import: a dataset that holds probes and series, the
 * columns that store texts beside their times, and the adapter that gives one interface to a
 * column or to a fetched series. Indexes are tried on both sides of their range, because a
 * dataset, a column and a fetched series answer a bad one differently. Much of the rest concerns
 * ownership: a column copies the dates it is given but hands out its stored ones, while an adapter
 * passes the fetched series' own objects through. Chart times are compared as exact seconds.
 */
#include "app/dataset/pHDataset.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/dataset/tests/MemorySeries.h"
#include "framework/core/Clock.h"
#include "framework/core/RuntimeException.h"

namespace marvist {
namespace {

using Type = pHRecordAdapter::Type;

fw::Ref<pHRecordAdapter> Column(const std::string& name, Type type) {
  return fw::New<pHRecordAdapter>(fw::New<pHFileRecord>(name), type);
}

// An index into an empty dataset yields null instead of throwing, so callers have to test the
// result before using it.
TEST(pHDataset, NewDatasetIsEmpty) {
  pHDataset ds;
  EXPECT_EQ(ds.GetNumProbes(), 0);
  EXPECT_EQ(ds.GetNumRecordAdapters(), 0);
  EXPECT_EQ(ds.GetProbe(0), nullptr);
  EXPECT_EQ(ds.GetRecordAdapter(0), nullptr);
  EXPECT_EQ(ds.GetRecordAdapterByType(0, Type::PH), nullptr);
  EXPECT_EQ(ds.GetNumRecordAdaptersByType(Type::PH), 0);
  EXPECT_EQ(ds.GetRecordVariablesDesc(), "");
  EXPECT_EQ(ds.StartDate, nullptr);
}

TEST(pHDataset, SeriesAreFoundByKindAndOrdinal) {
  pHDataset ds;
  // Thermistors stand at positions 0, 1 and 4, so ordinal 2 of that kind must give added[4]. The
  // ordinal counts within the kind, from 0, and not over the whole list.
  const Type kinds[] = {Type::Thermistor, Type::Thermistor, Type::SensorVoltage, Type::PH, Type::Thermistor};
  std::vector<fw::Ref<pHRecordAdapter>> added;
  for (Type kind : kinds) {
    added.push_back(Column("s" + std::to_string(added.size()), kind));
    ds.AddRecordAdapter(added.back());
  }
  ds.AddProbe(fw::New<pHProbe>("pH1"));
  EXPECT_EQ(ds.GetRecordAdapterByType(2, Type::Thermistor).get(), added[4].get());
  EXPECT_EQ(ds.GetRecordAdapterByType(3, Type::Thermistor), nullptr);
  EXPECT_EQ(ds.GetRecordAdapterByType(-1, Type::Thermistor), nullptr);
  EXPECT_EQ(ds.GetRecordAdapterByType(5, Type::PH), nullptr);
  EXPECT_EQ(ds.GetNumRecordAdaptersByType(Type::Thermistor), 3);
  EXPECT_EQ(ds.GetRecordAdapter(-1), nullptr);
  EXPECT_EQ(ds.GetRecordAdapter(5), nullptr);
  EXPECT_EQ(ds.GetProbe(1), nullptr);
  EXPECT_EQ(ds.GetRecordVariablesDesc(), "s0,s1,s2,s3,s4");

  ds.StartDate = fw::New<fw::Date>(2010, 11, 1);
  ds.Version = "2.1";
  // The flags, version and start date are set first, so that what the reset clears can be told
  // from what was never set.
  ds.HeaderInitialized = ds.DateInitialized = ds.DatasetInitialized = true;
  const fw::Ref<fw::Date> start = ds.StartDate;
  // Calling this on a used dataset drops its series and probes and clears the version and the
  // three flags, but the start date stays the same object.
  ds.Constructor();
  EXPECT_EQ(ds.GetNumRecordAdapters() + ds.GetNumProbes(), 0);
  EXPECT_EQ(ds.Version, "");
  EXPECT_FALSE(ds.HeaderInitialized || ds.DateInitialized || ds.DatasetInitialized);
  EXPECT_EQ(ds.StartDate.get(), start.get());
}

TEST(pHFileRecord, ColumnKeepsCopiesOfDatesInGMT) {
  // The fixed clock reads 2011-01-01 12:34:56 GMT, which the date asked for past the column's end
  // must show.
  const fw::ScopedClock clock(1293885296.0);
  pHFileRecord column("  pH 1 \t");
  EXPECT_EQ(column.LongName, "pH 1");
  // The stored date keeps the fields 10:00:00 and takes offset 0; it is not shifted to 08:00.
  fw::Ref<fw::Date> running = fw::New<fw::Date>(2010, 11, 1, 10, 0, 0, 2);  // offset two hours
  for (int32_t hour : {10, 11, 12}) {
    // One date object is reused for all three rows. Without a copy on each Add, every row would
    // end up reading 12 o'clock.
    running->SetHour(hour);
    column.Add(hour == 10 ? "7.5" : hour == 11 ? "" : "abc", running);
  }
  // A nil date raises and must leave no half-added row behind, hence the length of 3 checked next.
  EXPECT_THROW(column.Add("x", nullptr), fw::NilObjectException);
  ASSERT_EQ(column.GetLength(), 3);
  const fw::Ref<fw::Date> first = column.GetDate(0);
  EXPECT_EQ(first->SQLDateTime(), "2010-11-01 10:00:00");
  EXPECT_EQ(first->GMTOffset(), 0);
  EXPECT_EQ(column.GetDate(2)->Hour(), 12);
  EXPECT_EQ(column.GetDate(0).get(), first.get());  // the stored object itself
  EXPECT_EQ(column.GetDate(3)->SQLDateTime(), "2011-01-01 12:34:56");
  EXPECT_EQ(column.GetValue(-1), "");
  EXPECT_EQ(column.GetValue(3), "");
  // Writes outside the column are ignored and do not lengthen it: three values still come back
  // below.
  column.SetValue(-1, "x");
  column.SetValue(3, "x");
  column.SetValue(1, "8");
  EXPECT_EQ(column.GetValue(1), "8");

  // Starts longer than the column, to show that the call resizes the array to the row count and
  // leaves no stale tail.
  fw::Array<double> values{1, 2, 3, 4, 5};
  column.GetDoubleValue(values);
  ASSERT_EQ(values.Count(), 3);
  EXPECT_EQ(values[0], 7.5);
  EXPECT_EQ(values[1], 8);
  EXPECT_TRUE(std::isnan(values[2]));  // a text is no number, not 0
  first->SetDay(2);  // a change to a handed-out date is the stored date's change
  column.GetDoubleDate(values);
  // Row 0 moved to 2 November, so it is the midnight of 1 November plus 86400 for the day and
  // 36000 for 10:00. The other two rows keep their day.
  EXPECT_EQ(values.Items(), (std::vector<double>{63424166400.0 + 86400 + 36000, 63424166400.0 + 39600,
                                                 63424166400.0 + 43200}));
  pHFileRecord empty("x");
  empty.GetDoubleValue(values);
  EXPECT_EQ(values.Count(), 0);
}

// Columns made over one list of times: whichever is furthest along and
// wherever their times part, each holds exactly the times it was given.
TEST(pHFileRecord, ColumnsOverSharedTimesHoldTheirOwnTimes) {
  // All columns get this same list, so a row added through one column must never show up in, or
  // alter, the times of another.
  const auto times = std::make_shared<SecondsList>();
  pHFileRecord a("a", times), b("b", times), c("c", times);
  auto add = [](pHFileRecord& column, std::initializer_list<int32_t> hours) {
    for (int32_t hour : hours) column.Add(std::to_string(hour), fw::New<fw::Date>(2010, 11, 1, hour));
  };
  for (int32_t hour : {1, 2, 3}) {
    add(a, {hour});
    add(b, {hour});
    if (hour != 2) add(c, {hour});  // a line that leaves c out
  }
  add(b, {4, 5});     // b runs ahead
  add(a, {4, 6});     // a follows, then parts
  add(b, {7});        // b goes on after a parted
  add(c, {8});
  auto hours = [](pHFileRecord& column) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < column.GetLength(); ++i) out.push_back(column.GetDate(i)->Hour());
    return out;
  };
  EXPECT_EQ(hours(a), (std::vector<int32_t>{1, 2, 3, 4, 6}));
  EXPECT_EQ(hours(b), (std::vector<int32_t>{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(hours(c), (std::vector<int32_t>{1, 3, 8}));
  // Chart times too, which read the times without handing out dates.
  pHFileRecord d("d", times);
  // Although the other columns were filled over the same list before, d starts at its own first
  // row and reports two times, not the longer run of a or b.
  add(d, {1, 2});
  fw::Array<double> values;
  d.GetDoubleDate(values);
  EXPECT_EQ(values.Items(), (std::vector<double>{63424166400.0 + 3600, 63424166400.0 + 7200}));
}

// The shape of the data-system client's series: samples and a variable.
struct Variable {
  std::string GetLongName() const { return "CTD Temperature"; }
};
// Has no base class in common with the other series: the adapter takes its length from
// GetNumSamples and its name from the record variable.
struct FetchedSeries {
  int32_t GetNumSamples() const { return 1; }
  fw::Ref<fw::Date> GetDate(int32_t) const { return date; }
  std::string GetValue(int32_t) const { return value; }
  void SetValue(int32_t, const std::string& v) { value = v; }
  fw::Ref<Variable> GetRecordVariable() const { return fw::New<Variable>(); }
  fw::Ref<fw::Date> date = fw::New<fw::Date>(2010, 11, 1);
  std::string value = "12.5";
};

TEST(pHRecordAdapter, WrapsTheDataSystemsSeries) {
  fw::Ref<FetchedSeries> fetched = fw::New<FetchedSeries>();
  pHRecordAdapter series(fetched, Type::CtdTemperature);
  EXPECT_EQ(series.GetLongName(), "CTD Temperature");
  EXPECT_EQ(series.GetDate(0).get(), fetched->date.get());
  series.SetValue(0, "13");
  EXPECT_EQ(fetched->value, "13");
  // A null reference is accepted as well and reads as a series of length 0.
  pHRecordAdapter none(fw::Ref<FetchedSeries>(), Type::PH);
  EXPECT_EQ(none.d, nullptr);
  EXPECT_EQ(none.GetLength(), 0);
}

TEST(pHRecordAdapter, ViewsAColumnOrAFetchedSeries) {
  const fw::ScopedClock clock(1293885296.0);
  fw::Ref<MemorySeries> fetched = fw::New<MemorySeries>("ADCP Velocity X");
  fetched->Append("7.5", fw::New<fw::Date>(2010, 11, 1));
  fetched->Append("", fw::New<fw::Date>(2010, 11, 1, 0, 0, 1));
  fetched->Append("abc", fw::New<fw::Date>(2010, 11, 1, 0, 0, 2));
  pHRecordAdapter series(fetched, Type::AdcpVelocityX);  // a derived series converts
  EXPECT_EQ(series.GetLongName(), "ADCP Velocity X");
  EXPECT_EQ(series.GetLength(), 3);
  EXPECT_EQ(series.GetValue(3), "");
  // Reading a value past the end gives an empty text, but reading a date or writing a value there
  // raises, unlike in a column, which tolerates both.
  EXPECT_THROW(series.GetDate(3), fw::OutOfBoundsException);
  EXPECT_THROW(series.SetValue(3, "x"), fw::OutOfBoundsException);
  EXPECT_EQ(series.GetDate(1).get(), fetched->GetDate(1).get());
  fw::Array<double> values;
  series.GetDoubleValue(values);
  ASSERT_EQ(values.Count(), 3);
  EXPECT_EQ(values[0], 7.5);
  EXPECT_TRUE(std::isnan(values[1]) && std::isnan(values[2]));  // neither the empty text nor letters are 0
  series.GetDoubleDate(values);
  EXPECT_EQ(values.Items(), (std::vector<double>{63424166400.0, 63424166401.0, 63424166402.0}));
  // Adding through the adapter has no effect on a fetched series; its length stays 3.
  series.Add("ignored", fw::New<fw::Date>());
  EXPECT_EQ(series.GetLength(), 3);

  pHRecordAdapter none(fw::Ref<pHFileRecord>(), Type::PH);
  // With no series behind the adapter the array is left untouched, whereas the existing but empty
  // series further down empties it.
  fw::Array<double> kept{1.0};
  none.GetDoubleDate(kept);
  EXPECT_EQ(kept.Items(), std::vector<double>{1.0});
  EXPECT_EQ(none.GetLength(), 0);
  EXPECT_EQ(none.GetLongName(), "");
  EXPECT_EQ(none.GetDate(0)->SQLDateTime(), "2011-01-01 12:34:56");

  fw::Ref<MemorySeries> empty = fw::New<MemorySeries>("e");
  pHRecordAdapter emptySeries(fw::Ref<DataSeries>(empty), Type::PH);
  emptySeries.GetDoubleValue(kept);
  EXPECT_EQ(kept.Count(), 0);
}

// Chart times are the whole seconds from 0001-01-01 to each date's calendar
// fields in its own offset, however the date came to be; a nil date raises.
TEST(pHRecordAdapter, ChartTimesOfAFetchedSeriesFollowEachDatesFields) {
  fw::Ref<MemorySeries> fetched = fw::New<MemorySeries>("x");
  // Expected as 63424166400 + 19800, the 5 h 30 min of its own fields. Converted to GMT it would
  // be midnight and lose the 19800.
  fetched->Append("", fw::New<fw::Date>(2010, 11, 1, 5, 30, 0, 5.5));  // fields in its own offset
  auto fraction = fw::New<fw::Date>(2010, 11, 1);
  // 12.7 seconds past midnight must chart as 12: the fraction is cut off, not rounded up to 13.
  fraction->SetTotalSeconds(fraction->TotalSeconds() + 12.7);  // whole seconds count
  fetched->Append("", fraction);
  fetched->Append("", fw::New<fw::Date>(1, 1, 1));
  fetched->Append("", fw::New<fw::Date>(9999, 12, 31, 23, 59, 59));
  // One second after the entry before it, so the count has to run on past year 9999 without a
  // break.
  fetched->Append("", fw::New<fw::Date>(10000, 1, 1));
  auto changed = fw::New<fw::Date>(2010, 11, 1);
  fetched->Append("", changed);
  // Changed after it was appended: the series holds the same object, so the chart time must come
  // out 86400 later.
  changed->SetDay(2);
  pHRecordAdapter series(fw::Ref<DataSeries>(fetched), Type::PH);
  fw::Array<double> times;
  series.GetDoubleDate(times);
  EXPECT_EQ(times.Items(), (std::vector<double>{63424186200.0, 63424166412.0, 0.0, 315537897599.0, 315537897600.0,
                                                63424252800.0}));

  fetched->Append("", nullptr);
  EXPECT_THROW(series.GetDoubleDate(times), fw::NilObjectException);
}

}  // namespace
}  // namespace marvist
