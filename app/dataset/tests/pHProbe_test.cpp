/*
 * Checks how a probe turns its calibrations into a correction over time. AddCalibration collects
 * them in order of their dates, Spline1DBuildLinear copies dates and corrections into the knots X
 * and Y, and Spline1DCalc interpolates between those knots. A calibration added after a build has
 * no effect on the result until the next build, while Update changes a calibration and rebuilds in
 * one call.
 */
#include "app/dataset/pHProbe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marvist {
namespace {

// SetTotalSeconds replaces the date given to the constructor, so a test can name its knots by
// plain seconds.
fw::Ref<fw::Date> AtSeconds(double seconds) {
  fw::Ref<fw::Date> date = fw::New<fw::Date>(1904, 1, 1);
  date->SetTotalSeconds(seconds);
  return date;
}

TEST(pHProbe, NewProbeAndCalibrationDefaults) {
  pHProbe probe("pH1");
  EXPECT_EQ(probe.Spline1DCalc(123), 0);
  EXPECT_EQ(probe.X->Count(), 0);
  EXPECT_FALSE(probe.lastSelectedCalibrationKey.has_value());
  const pHCalibration calibration;
  EXPECT_EQ(calibration.Slope, 1.0);
  EXPECT_EQ(calibration.Offset, 0);
  EXPECT_EQ(calibration.Correction, 0);
  // A nil date raises before anything is stored, since the date supplies the key.
  EXPECT_THROW(probe.AddCalibration(1, 0, 0, nullptr), fw::NilObjectException);
  EXPECT_EQ(probe.Calibrations.Count(), 0);
}

TEST(pHProbe, CorrectionFollowsTheBuiltCalibrations) {
  pHProbe probe("pH1");
  probe.AddCalibration(1, 0, 0.4, AtSeconds(300));
  probe.AddCalibration(1, 0, 0.0, AtSeconds(100));
  probe.AddCalibration(1, 0, 0.2, AtSeconds(200));
  probe.AddCalibration(1, 0, 0.1, AtSeconds(100));  // same time: replaces
  EXPECT_EQ(probe.Spline1DCalc(150), 0);     // not built yet
  probe.Spline1DBuildLinear();
  EXPECT_EQ(probe.X->Items(), (std::vector<double>{100, 200, 300}));
  EXPECT_EQ(probe.Y->Items(), (std::vector<double>{0.1, 0.2, 0.4}));
  EXPECT_EQ(probe.lastSelectedCalibrationKey, 100);
  struct Case { double t; double correction; };
  // Between knots the correction is linear: 150 lies halfway from 100 to 200, giving 0.1 + 0.5 *
  // (0.2 - 0.1) = 0.15. Before the first knot and after the last, the end value holds.
  for (const Case& c : {Case{50, 0.1}, Case{100, 0.1}, Case{150, 0.15}, Case{200, 0.2}, Case{250, 0.30000000000000004},
                        Case{300, 0.4}, Case{1e9, 0.4}}) {
    EXPECT_DOUBLE_EQ(probe.Spline1DCalc(c.t), c.correction) << c.t;
  }
  probe.AddCalibration(1, 0, 9, AtSeconds(400));
  EXPECT_DOUBLE_EQ(probe.Spline1DCalc(1e9), 0.4);  // stale until the next build
}

TEST(pHProbe, OneCalibrationHoldsEverywhereAndNoneGivesTheDefault) {
  pHProbe probe("pH1");
  probe.AddCalibration(1, 0, 0.25, AtSeconds(1000));
  probe.Spline1DBuildLinear();
  // A single knot leaves nothing to interpolate, so even a NaN time gives its correction.
  for (double t : {0.0, 1000.0, 5000.0, double(NAN)}) EXPECT_EQ(probe.Spline1DCalc(t), 0.25) << t;

  pHProbe empty("pH2");
  // Building without calibrations selects nothing, so the earlier key must survive.
  empty.lastSelectedCalibrationKey = 42;
  empty.Spline1DBuildLinear();
  EXPECT_EQ(empty.lastSelectedCalibrationKey, 42);
  EXPECT_EQ(empty.Spline1DCalc(10), 0);
}

TEST(pHProbe, UpdateEditsTheEarliestCalibrationAndRebuilds) {
  pHProbe probe("pH1");
  probe.AddCalibration(1, 0, 0.0, AtSeconds(200));
  probe.AddCalibration(1, 0, 0.0, AtSeconds(100));
  // Index 0 counts by date, not by order of adding: it is the calibration at 100 s, added second.
  // Its new correction 1.0 and the 0.0 at 200 s give 0.5 at 150 s.
  probe.Update(0, 0.9, 0.01, 1.0);
  const fw::Ref<pHCalibration> first = probe.GetCalibration(0);
  EXPECT_EQ(first->Slope, 0.9);
  EXPECT_EQ(first->Offset, 0.01);
  EXPECT_EQ(probe.Spline1DCalc(100), 1.0);
  EXPECT_EQ(probe.Spline1DCalc(150), 0.5);
  EXPECT_EQ(probe.lastSelectedCalibrationKey, 100);
  probe.Update(5, 9, 9, 9);  // no such calibration: nothing happens
  EXPECT_EQ(probe.GetCalibration(1)->Slope, 1);
}

TEST(pHProbe, KnotsTakeTheCalibrationDateAtBuildTime) {
  pHProbe probe("pH1");
  probe.AddCalibration(1, 0, 0.0, AtSeconds(100));
  probe.AddCalibration(1, 0, 1.0, AtSeconds(200));
  // The key was taken when the calibration was added, so a new date moves the knot to 150 but
  // leaves the key at 100.
  probe.GetCalibration(0)->CalibrationDate = AtSeconds(150);
  probe.Spline1DBuildLinear();
  EXPECT_EQ(probe.Calibrations.Key(0).DoubleValue(), 100);
  EXPECT_EQ(probe.X->Items(), (std::vector<double>{150, 200}));
}

}  // namespace
}  // namespace marvist
