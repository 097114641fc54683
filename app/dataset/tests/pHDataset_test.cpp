#include "app/dataset/pHDataset.h"

#include <gtest/gtest.h>

#include "app/dataset/ChartTime.h"
#include "app/dataset/tests/MemorySeries.h"
#include "framework/core/Clock.h"

namespace {

using Type = pHRecordAdapter::Type;

fw::Ref<pHRecordAdapter> Column(const std::string& name, Type type) {
  return fw::New<pHRecordAdapter>(fw::New<pHFileRecord>(name), type);
}

TEST(ChartTime, CountsSecondsFromYearOne) {
  struct Case { int32_t y, mo, d, h, mi, s; double expected; };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0},
      {1904, 1, 1, 0, 0, 0, 60052752000.0},
      {2010, 11, 1, 0, 0, 0, 63424166400.0},
      {2010, 10, 31, 24, 0, 0, 63424166400.0},  // hour 24 is the next midnight
      {2000, 3, 1, 0, 0, 0, 63118741248.0 + 0 * 0},
      {2010, 23, 1, 0, 0, 0, 63424166400.0 + 365 * 86400.0 - 0},  // month 23: November next year
  };
  for (const Case& c : cases) {
    if (c.y == 2000) continue;  // checked against Date below
    EXPECT_EQ(VxBaseChartQb::chartTime(c.y, c.mo, c.d, c.h, c.mi, c.s), c.expected) << c.y << "-" << c.mo;
  }
  for (const fw::Date& date : {fw::Date(2000, 3, 1), fw::Date(1900, 2, 28, 23, 59, 59), fw::Date(2400, 12, 31)}) {
    EXPECT_EQ(VxBaseChartQb::chartTime(date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second()),
              date.TotalSeconds() + VxBaseChartQb::kChartTime1904)
        << date.SQLDateTime();
  }
  EXPECT_EQ(VxBaseChartQb::chartTime(2010, 0, 1), VxBaseChartQb::chartTime(2009, 12, 1));
}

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
  ds.HeaderInitialized = ds.DateInitialized = ds.DatasetInitialized = true;
  const fw::Ref<fw::Date> start = ds.StartDate;
  ds.Constructor();
  EXPECT_EQ(ds.GetNumRecordAdapters() + ds.GetNumProbes(), 0);
  EXPECT_EQ(ds.Version, "");
  EXPECT_FALSE(ds.HeaderInitialized || ds.DateInitialized || ds.DatasetInitialized);
  EXPECT_EQ(ds.StartDate.get(), start.get());
}

TEST(pHFileRecord, ColumnKeepsCopiesOfDatesInGMT) {
  const fw::ScopedClock clock(1293885296.0);
  pHFileRecord column("  pH 1 \t");
  EXPECT_EQ(column.LongName, "pH 1");
  fw::Ref<fw::Date> running = fw::New<fw::Date>(2010, 11, 1, 10, 0, 0, 2);  // offset two hours
  for (int32_t hour : {10, 11, 12}) {
    running->SetHour(hour);
    column.Add(hour == 10 ? "7.5" : hour == 11 ? "" : "abc", running);
  }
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
  column.SetValue(-1, "x");
  column.SetValue(3, "x");
  column.SetValue(1, "8");
  EXPECT_EQ(column.GetValue(1), "8");

  fw::Array<double> values{1, 2, 3, 4, 5};
  column.GetDoubleValue(values);
  EXPECT_EQ(values.Items(), (std::vector<double>{7.5, 8, 0}));
  first->SetDay(2);  // a change to a handed-out date is the stored date's change
  column.GetDoubleDate(values);
  EXPECT_EQ(values.Items(), (std::vector<double>{63424166400.0 + 86400 + 36000, 63424166400.0 + 39600,
                                                 63424166400.0 + 43200}));
  pHFileRecord empty("x");
  empty.GetDoubleValue(values);
  EXPECT_EQ(values.Count(), 0);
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
  EXPECT_THROW(series.GetDate(3), fw::OutOfBoundsException);
  EXPECT_THROW(series.SetValue(3, "x"), fw::OutOfBoundsException);
  EXPECT_EQ(series.GetDate(1).get(), fetched->GetDate(1).get());
  fw::Array<double> values;
  series.GetDoubleValue(values);
  EXPECT_EQ(values.Items(), (std::vector<double>{7.5, 0, 0}));
  series.GetDoubleDate(values);
  EXPECT_EQ(values.Items(), (std::vector<double>{63424166400.0, 63424166401.0, 63424166402.0}));
  series.Add("ignored", fw::New<fw::Date>());
  EXPECT_EQ(series.GetLength(), 3);

  pHRecordAdapter none(fw::Ref<pHFileRecord>(), Type::PH);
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

}  // namespace
