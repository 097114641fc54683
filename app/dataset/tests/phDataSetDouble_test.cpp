/*
 * Checks how initialize copies the series of a pHDataset into arrays of doubles and rebuilds the
 * splines of its probes. The pH arrays sit in six fixed slots and the CTD temperatures in two,
 * keyed from 0, with one date grid for pH and CTD and another for ADCP. Each refill replaces what
 * the one before left, and a slot without a series ends up empty rather than removed. The helpers
 * build small datasets whose dates and corrections are known in advance.
 */
#include "app/dataset/phDataSetDouble.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/dataset/tests/MemorySeries.h"

namespace marvist {
namespace {

using Type = pHRecordAdapter::Type;
using Doubles = std::vector<double>;

// Two zeros mark an array that was never filled. This differs from the empty array a refill leaves
// for a series the dataset lacks, and the tests rely on telling the two apart.
const Doubles kPlaceholder{0.0, 0.0};

Doubles ItemsAt(const fw::Dictionary& arrays, int32_t key) { return phDataSetDouble::ArrayAt(arrays, key)->Items(); }

// A fetched series of the given values at 2010-11-01 00:00:00, +1 s, ...
fw::Ref<pHRecordAdapter> Series(Type type, std::initializer_list<const char*> values) {
  fw::Ref<MemorySeries> data = fw::New<MemorySeries>("series");
  int32_t second = 0;
  for (const char* value : values) data->Append(value, fw::New<fw::Date>(2010, 11, 1, 0, 0, second++));
  return fw::New<pHRecordAdapter>(fw::Ref<DataSeries>(data), type);
}

fw::Ref<pHProbe> CalibratedProbe(const char* name) {
  fw::Ref<pHProbe> probe = fw::New<pHProbe>(name);
  probe->AddCalibration(1, 0, 0.5, fw::New<fw::Date>(2010, 11, 1));
  return probe;
}

TEST(phDataSetDouble, NewObjectHoldsPlaceholders) {
  const phDataSetDouble arrays;
  for (const auto& a : {arrays.datespHandCTD, arrays.datesADCP, arrays.dataADCPVelocityX, arrays.dataADCPVelocityY,
                        arrays.dataADCPVelocityZ}) {
    EXPECT_EQ(a->Items(), kPlaceholder);
  }
  ASSERT_EQ(arrays.datapHcorrected.Count(), 6);
  ASSERT_EQ(arrays.dataCTDTemp.Count(), 2);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(ItemsAt(arrays.datapHcorrected, i), kPlaceholder);
  for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(ItemsAt(arrays.dataCTDTemp, i), kPlaceholder);
}

TEST(phDataSetDouble, RefillCopiesTheDatasetsSeries) {
  fw::Ref<pHDataset> ds = fw::New<pHDataset>();
  ds->AddRecordAdapter(Series(Type::PH, {"7.05", "7.1"}));
  ds->AddRecordAdapter(Series(Type::PH, {"8", "x", "9"}));
  ds->AddRecordAdapter(Series(Type::AdcpVelocityX, {"1"}));
  ds->AddRecordAdapter(Series(Type::AdcpVelocityY, {"2"}));
  ds->AddProbe(CalibratedProbe("pH1"));
  ds->AddProbe(CalibratedProbe("pH2"));

  phDataSetDouble arrays;
  arrays.initialize(ds);
  // TotalSeconds counts from 0001-01-01: 734076 days up to 2010-11-01, times 86400, is
  // 63424166400. The grid has the two dates of the first pH series although the second series has
  // three values, so an array can be longer than its grid.
  EXPECT_EQ(arrays.datespHandCTD->Items(), (Doubles{63424166400.0, 63424166401.0}));
  EXPECT_EQ(ItemsAt(arrays.datapHcorrected, 0), (Doubles{7.05, 7.1}));
  // NaN is unequal even to itself, so this array can't be compared as a whole and is checked value
  // by value.
  const Doubles second = ItemsAt(arrays.datapHcorrected, 1);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0], 8);
  EXPECT_TRUE(std::isnan(second[1]));  // a text is a gap, not 0
  EXPECT_EQ(second[2], 9);
  EXPECT_EQ(arrays.datesADCP->Items(), Doubles{63424166400.0});
  // Braces make a list of one element with the value 1; parentheses would make one zero.
  EXPECT_EQ(arrays.dataADCPVelocityX->Items(), Doubles{1});
  EXPECT_EQ(arrays.dataADCPVelocityY->Items(), Doubles{2});
  EXPECT_EQ(ds->GetProbe(1)->Spline1DCalc(0), 0.5);  // splines rebuilt

  // Holding the first array keeps it alive, so the refill can't put a new one at the same address.
  // Different pointers then prove that a new array was made and that a holder of the old one keeps
  // its values.
  const fw::Ref<fw::Array<double>> firstDates = arrays.datespHandCTD;
  arrays.initialize(ds);
  EXPECT_NE(arrays.datespHandCTD.get(), firstDates.get());
  EXPECT_EQ(arrays.datespHandCTD->Items(), firstDates->Items());
}

// A series the dataset lacks is an empty array, which the charts leave out:
// neither a placeholder 0 nor the series of the dataset refilled from before.
TEST(phDataSetDouble, RefillKeepsNothingTheDatasetLacks) {
  fw::Ref<pHDataset> full = fw::New<pHDataset>();
  // Six pH series fill every slot with a value of its own, so anything left over in slots 2 to 5
  // after the smaller refill would show.
  for (const char* value : {"1", "2", "3", "4", "5", "6"}) full->AddRecordAdapter(Series(Type::PH, {value, value}));
  full->AddRecordAdapter(Series(Type::CtdTemperature, {"11", "11"}));
  full->AddRecordAdapter(Series(Type::CtdTemperature, {"12", "12"}));
  full->AddRecordAdapter(Series(Type::AdcpVelocityX, {"0.1"}));
  full->AddRecordAdapter(Series(Type::AdcpVelocityY, {"0.2"}));
  full->AddRecordAdapter(Series(Type::AdcpVelocityZ, {"0.3"}));

  // Two pH series and no probe, as a logger import that stops before its end.
  fw::Ref<pHDataset> fewer = fw::New<pHDataset>();
  fewer->AddRecordAdapter(Series(Type::PH, {"7.9", "7.91"}));
  fewer->AddRecordAdapter(Series(Type::PH, {"8.1", "8.11"}));
  fewer->AddRecordAdapter(Series(Type::CtdTemperature, {"13", "13"}));
  fewer->AddRecordAdapter(Series(Type::AdcpVelocityX, {"0.4"}));
  ASSERT_EQ(fewer->GetNumProbes(), 0);

  struct Case {
    const char* name;
    bool fullFirst;
  };
  // The fresh object would reveal placeholders that were left standing, the refilled one values
  // left from the fuller dataset.
  for (const Case& c : {Case{"fresh", false}, Case{"after six pH series", true}}) {
    phDataSetDouble arrays;
    if (c.fullFirst) arrays.initialize(full);
    arrays.initialize(fewer);
    EXPECT_EQ(arrays.datespHandCTD->Items(), (Doubles{63424166400.0, 63424166401.0})) << c.name;
    EXPECT_EQ(ItemsAt(arrays.datapHcorrected, 0), (Doubles{7.9, 7.91})) << c.name;
    EXPECT_EQ(ItemsAt(arrays.datapHcorrected, 1), (Doubles{8.1, 8.11})) << c.name;
    for (int32_t i = 2; i < 6; ++i) EXPECT_EQ(ItemsAt(arrays.datapHcorrected, i), Doubles{}) << c.name << " pH " << i;
    EXPECT_EQ(ItemsAt(arrays.dataCTDTemp, 0), (Doubles{13, 13})) << c.name;
    EXPECT_EQ(ItemsAt(arrays.dataCTDTemp, 1), Doubles{}) << c.name;
    EXPECT_EQ(arrays.datesADCP->Items(), Doubles{63424166400.0}) << c.name;
    EXPECT_EQ(arrays.dataADCPVelocityX->Items(), Doubles{0.4}) << c.name;
    EXPECT_EQ(arrays.dataADCPVelocityY->Items(), Doubles{}) << c.name;
    EXPECT_EQ(arrays.dataADCPVelocityZ->Items(), Doubles{}) << c.name;
    // The slots themselves stay, so a lookup by key still works for a series that is absent.
    EXPECT_EQ(arrays.datapHcorrected.Count(), 6) << c.name;
    EXPECT_EQ(arrays.dataCTDTemp.Count(), 2) << c.name;
  }

  // Without pH or ADCP series neither grid holds a date.
  fw::Ref<pHDataset> ctdOnly = fw::New<pHDataset>();
  ctdOnly->AddRecordAdapter(Series(Type::CtdTemperature, {"12.5"}));
  phDataSetDouble arrays;
  // Filling from the full dataset first gives both grids dates that the next refill has to clear.
  arrays.initialize(full);
  arrays.initialize(ctdOnly);
  EXPECT_EQ(arrays.datespHandCTD->Items(), Doubles{});
  EXPECT_EQ(arrays.datesADCP->Items(), Doubles{});
  EXPECT_EQ(ItemsAt(arrays.dataCTDTemp, 0), Doubles{12.5});
  EXPECT_EQ(ItemsAt(arrays.datapHcorrected, 0), Doubles{});
  EXPECT_EQ(arrays.dataADCPVelocityX->Items(), Doubles{});
}

// The two limits act differently: probes past the sixth are passed over in silence, while a third
// CTD series raises.
TEST(phDataSetDouble, SplinesOfSixProbesAndTwoCTDSeriesAtMost) {
  phDataSetDouble arrays;
  fw::Ref<pHDataset> seven = fw::New<pHDataset>();
  for (int32_t i = 0; i < 7; ++i) seven->AddProbe(CalibratedProbe("p"));
  arrays.initialize(seven);
  EXPECT_EQ(seven->GetProbe(5)->Spline1DCalc(0), 0.5);
  // S is still null because no build ever ran for this probe.
  EXPECT_EQ(seven->GetProbe(6)->S, nullptr);  // the seventh is not rebuilt

  fw::Ref<pHDataset> threeCtd = fw::New<pHDataset>();
  for (int32_t i = 0; i < 3; ++i) threeCtd->AddRecordAdapter(Series(Type::CtdTemperature, {"3"}));
  // The third series would need key 2, but only 0 and 1 exist. The first two were copied before
  // the exception, so the object is left partly refilled, without a new slot.
  EXPECT_THROW(arrays.initialize(threeCtd), fw::KeyNotFoundException);
  EXPECT_EQ(ItemsAt(arrays.dataCTDTemp, 1), Doubles{3});
  EXPECT_EQ(arrays.dataCTDTemp.Count(), 2);
}

}  // namespace
}  // namespace marvist
