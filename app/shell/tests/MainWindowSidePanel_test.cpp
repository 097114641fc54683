// The side panel: what it shows for the selected point in each temperature
// mode, how its numeric fields take keys and focus, and when the Compute
// button asks for a recompute.

#include <gtest/gtest.h>

#include <set>

#include "app/shell/pHRecomputation.h"
#include "app/shell/tests/WindowFixture.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "framework/core/Text.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"

namespace marvist::shelltest {
namespace {

constexpr fw::Color kFocused = fw::RGB(0xEBCBCB);
constexpr fw::Color kWhite = fw::RGB(0xFFFFFF);

TEST_F(WindowTest, NumericFieldsPassOnlyDigitsSignsThePointAndEditingKeys) {
  for (char c : std::string("0123456789+-.\x08\x7f\t")) {
    const std::string key(1, c);
    EXPECT_FALSE(window.vtxtPHSlope_KeyDown(0, key)) << int(c);
    EXPECT_FALSE(window.txtTempOffset_KeyDown(2, key)) << int(c);
  }
  for (const std::string key : {"a", "E", " ", "\r", "\x1b", "\x1c", "\x1d", "\x1e", "\x1f", ",", "\xc3\xa9"}) {
    EXPECT_TRUE(window.vtxtPHCorr_KeyDown(1, key)) << key;
    EXPECT_TRUE(window.vtxtPHOffset_KeyDown(0, key)) << key;
  }
  // Typed for real: letters and blanks never reach the field.
  ASSERT_TRUE(fw::test::ShowAndActivate(window));
  auto* slope = window.vtxtPHSlope(0);
  fw::test::FocusByClick(*slope);
  slope->SetText("");
  fw::test::TypeText("0a.9 5x");
  EXPECT_EQ(slope->Text(), "0.95");
}

TEST_F(WindowTest, FocusTintsAFieldAndAValidLeaveArmsCompute) {
  window.setData(LoggerLike());
  window.addDefaultTabs();
  window.bRecomputeNeeded = true;
  window.cmdCompute_Action();
  ASSERT_EQ(window.cmdCompute->Caption(), "Compute (ok)");
  ASSERT_TRUE(fw::test::ShowAndActivate(window));
  ValidatingTextField* offset = window.vtxtPHOffset(1);
  fw::test::FocusByClick(*offset);
  EXPECT_EQ(offset->BackColor(), kFocused);
  window.vtxtPHSlope(1)->SetFocus();  // leaving with the stored, valid text
  fw::test::ProcessEvents();
  EXPECT_EQ(offset->BackColor(), kWhite);
  EXPECT_EQ(window.cmdCompute->Caption(), "Compute (needed)");
  EXPECT_TRUE(window.bRecomputeNeeded);
}

TEST_F(WindowTest, InvalidTextKeepsTheFocusSelectedAndTinted) {
  ASSERT_TRUE(fw::test::ShowAndActivate(window));
  ValidatingTextField* slope = window.vtxtPHSlope(0);
  fw::test::FocusByClick(*slope);
  slope->SetText("");
  fw::test::TypeText("1..0");
  fw::test::KeyClick("\t");
  fw::test::ProcessEvents(20);
  EXPECT_TRUE(slope->HasFocus());
  EXPECT_EQ(slope->SelText(), "1..0");
  EXPECT_EQ(slope->BackColor(), kFocused);
}

TEST_F(WindowTest, CorrectedTemperatureIsRawPlusOffsetWithFourDecimals) {
  window.setData(LoggerLike());
  window.addDefaultTabs();
  window.txtTempOffset(1)->SetText("0.5");
  window.txtTempOffset(0)->SetText("0.25");
  window.txtTempRaw(0)->SetText("");
  window.txtTempRaw(0)->SetText("21.5");
  EXPECT_EQ(window.txtTempCorrected(0)->Text(), "21.7500");
  // A text that is no number has nothing to correct: no "NaN", no number.
  for (const char* raw : {"warm", "12,1", "1e400"}) {
    window.txtTempRaw(0)->SetText(raw);
    EXPECT_EQ(window.txtTempCorrected(0)->Text(), "") << raw;
  }
  // Leaving row 1's offset: row 1 only, and a recompute is needed.
  window.bRecomputeNeeded = true;
  window.cmdCompute_Action();
  const std::string row0 = window.txtTempCorrected(0)->Text();
  window.txtTempOffset_LostFocus(1);
  EXPECT_EQ(window.txtTempCorrected(1)->Text(), "23.0000");  // 22.5 at the selected point
  EXPECT_EQ(window.txtTempCorrected(0)->Text(), row0);
  EXPECT_EQ(window.cmdCompute->Caption(), "Compute (needed)");
}

TEST_F(WindowTest, ThermistorModeShowsThreeRowsAndEditableCalibrations) {
  window.setData(ImportLike(2, 1));  // first the data system's mode disables them
  window.addDefaultTabs();
  EXPECT_FALSE(window.vtxtPHSlope(0)->Enabled());
  window.setData(LoggerLike());
  window.addDefaultTabs();
  EXPECT_EQ(window.gbSelectedTemp->Caption(), "Selected Point Thermistors");
  EXPECT_TRUE(window.cbThermPH1->Visible());
  EXPECT_TRUE(window.cbThermPH2->Visible());
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(window.stTemp(i)->Visible(), i < 3) << i;
    EXPECT_EQ(window.txtTempCorrected(i)->Visible(), i < 3) << i;
    EXPECT_TRUE(window.vtxtPHCorr(i)->Enabled()) << i;
  }
  EXPECT_EQ(window.txtTempRaw(2)->Text(), "23.5000");
  EXPECT_EQ(window.txtSelectedPH(1)->Text(), "7.1");
  EXPECT_EQ(window.txtSelectedPH(1)->TextColor(), fw::RGB(0x00FF00));
  EXPECT_FALSE(window.txtSelectedPH(2)->Visible());
}

TEST_F(WindowTest, DataSystemModeShowsStoredCalibrationsPerProbe) {
  fw::Ref<pHDataset> ds = ImportLike(3, 1);
  // Probe 1: two calibrations around the samples; probe 3: none at all.
  fw::Ref<pHProbe> first = ds->GetProbe(0);
  first->AddCalibration(0.95, 0.004, 0.2, At(kNov1 + 90));
  first->GetCalibration(0)->Correction = -0.1;
  ds->GetProbe(2)->Calibrations.Clear();
  window.setData(ds);
  window.addDefaultTabs();
  EXPECT_EQ(window.gbSelectedTemp->Caption(), "Selected Point Temperatures");
  EXPECT_FALSE(window.cbThermPH1->Visible());
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_FALSE(window.vtxtPHSlope(i)->Enabled()) << i;
    EXPECT_EQ(window.txtTempRaw(i)->Visible(), i < 3) << i;
    EXPECT_EQ(window.stPHCalibration(i)->Visible(), i < 3) << i;
  }
  EXPECT_EQ(window.txtTempRaw(0)->Text(), "12.1000");
  EXPECT_EQ(window.txtTempCorrected(0)->Text(), "12.1500");

  // The point at 60 s lies between the calibrations at -3600 s and 90 s: the
  // first one's slope and offset, the spline's correction (negative kept).
  containerPlot& tab = Plot(0);
  tab.SelectedPointIndexX1 = 1;
  window.Refresh(true);
  EXPECT_EQ(window.vtxtPHSlope(0)->Text(), "1.0000");
  EXPECT_EQ(window.vtxtPHOffset(0)->Text(), "0.0000");
  EXPECT_EQ(window.vtxtPHCorr(0)->Text(), "0.1976");  // -0.1 + 0.3 * 3660 / 3690
  EXPECT_EQ(first->lastSelectedCalibrationKey, kNov1 - 3600);
  tab.SelectedPointIndexX1 = 2;
  window.Refresh(true);
  EXPECT_EQ(window.vtxtPHSlope(0)->Text(), "0.9500");
  EXPECT_EQ(window.vtxtPHCorr(0)->Text(), "0.2000");
  // One calibration: its own correction. No calibrations: the defaults.
  EXPECT_EQ(window.vtxtPHCorr(1)->Text(), "0.0000");
  EXPECT_EQ(window.vtxtPHSlope(2)->Text(), "1.0000");
  EXPECT_EQ(window.txtTempRaw(1)->Text(), "12.3000");
}

TEST_F(WindowTest, ComputeActsOnceUntilAFieldChanges) {
  window.setData(ImportLike(2, 1));
  window.addDefaultTabs();
  window.TabPanel1->SetValue(1);
  window.TabPanel1->SetValue(2);  // "+" adds a tab: pH, CTD, New4, +
  ASSERT_EQ(window.containerPlots.size(), 4u);
  for (auto& plot : window.containerPlots) plot->MinY = plot->MaxY = 5;
  EXPECT_EQ(window.cmdCompute->Caption(), "Compute (needed)");
  fw::Ref<pHRecordAdapter> pH = window.ds->GetRecordAdapterByType(0, Type::PH);
  window.cmdCompute->Push();
  EXPECT_EQ(window.cmdCompute->Caption(), "Compute (ok)");
  EXPECT_EQ(window.cmdCompute->Icon()->Pixel(100, 13), fw::RGB(0x00FF00));
  EXPECT_EQ(pH->GetValue(0), "6.8233");  // -10 mV at 12.1 degrees (Python: 6.823311...)
  for (auto& plot : window.containerPlots) {
    EXPECT_EQ(plot->MinY, 0);
    EXPECT_EQ(plot->MaxY, 0);
    EXPECT_EQ(plot->ds, window.ds);
    EXPECT_EQ(plot->dsdbl, window.dsdbl);
  }
  pH->SetValue(0, "unchanged");
  window.cmdCompute->Push();  // nothing needed: nothing done
  EXPECT_EQ(pH->GetValue(0), "unchanged");
  // Refreshing the panel sets the fields' texts but never arms Compute.
  window.Refresh(true);
  EXPECT_EQ(window.cmdCompute->Caption(), "Compute (ok)");
  window.vtxtPHCorr(0)->SetText("0.5");  // an edit does
  EXPECT_EQ(window.cmdCompute->Caption(), "Compute (needed)");
  EXPECT_EQ(window.cmdCompute->Icon()->Pixel(0, 0), fw::RGB(0xFF0000));
  EXPECT_FALSE(window.bIgnoreRecomputeNeededState);
}

// A number without a format shows seven significant digits at most; the
// calibration fields show their four decimals.
TEST_F(WindowTest, ThePanelShowsNumbersAsTheirFieldsCanHoldThem) {
  fw::Ref<pHDataset> ds = ImportLike(2, 1);
  ds->GetRecordAdapterByType(0, Type::PH)->SetValue(0, "7.123456789");
  ds->GetProbe(1)->GetCalibration(0)->Correction = 0.1 + 0.2;  // 0.30000000000000004
  window.setData(ds);
  window.addDefaultTabs();
  EXPECT_EQ(window.txtSelectedPH(0)->Text(), "7.123457");
  EXPECT_EQ(window.txtSelectedPH(1)->Text(), "7.9");
  EXPECT_EQ(window.vtxtPHCorr(1)->Text(), "0.3000");
}

// "1" and 400 zeros is no finite number: refused like any invalid entry when
// Compute is pressed (the field keeps the focus) or the field is left, and
// nothing is computed or stored.
TEST_F(WindowTest, ANumberTooLargeIsRefusedAndNothingIsComputed) {
  window.setData(LoggerLike());
  window.addDefaultTabs();
  ASSERT_TRUE(fw::test::ShowAndActivate(window));
  const fw::Ref<pHRecordAdapter> pH = window.ds->GetRecordAdapterByType(0, Type::PH);
  const std::vector<std::string> before = Values(pH);
  ValidatingTextField* slope = window.vtxtPHSlope(0);
  fw::test::FocusByClick(*slope);
  slope->SetSelStart(0);
  slope->SetSelLength(slope->Length());
  const std::string huge = "1" + std::string(400, '0');
  fw::test::TypeText(huge);
  ASSERT_EQ(slope->Text(), huge);
  ASSERT_EQ(window.cmdCompute->Caption(), "Compute (needed)");
  fw::test::Click(*window.cmdCompute);
  fw::test::ProcessEvents(20);
  EXPECT_TRUE(slope->HasFocus());
  EXPECT_EQ(slope->SelText(), huge);
  EXPECT_EQ(window.cmdCompute->Caption(), "Compute (needed)");
  EXPECT_EQ(window.ds->GetProbe(0)->GetCalibration(0)->Slope, 1.0);
  EXPECT_EQ(Values(pH), before);
  fw::test::KeyClick("\t");
  fw::test::ProcessEvents(20);
  EXPECT_TRUE(slope->HasFocus());
  EXPECT_EQ(slope->SelText(), huge);
}

// "T9" is no row of a thermistor choice: no thermistor is chosen, and probe
// 1 computes with the temperature used last, none at the first sample (0
// degrees) and probe 2's thermistor 1 of the sample before at the others.
TEST_F(WindowTest, TypedTextThatIsNoRowChoosesNoThermistor) {
  window.setData(LoggerLike());
  window.addDefaultTabs();
  window.cbThermPH1->SetText("T9");
  EXPECT_EQ(window.cbThermPH1->ListIndex(), -1);
  window.cmdCompute->Push();
  ASSERT_EQ(window.cmdCompute->Caption(), "Compute (ok)");
  const double mV[] = {-10, -11, -12}, celsius[] = {0, 21.5, 21.6};
  std::vector<std::string> expected;
  for (size_t i = 0; i < 3; ++i) {
    expected.push_back(
        shell::pHText(shell::pHFromVoltage(mV[i], celsius[i], 1, 0, 0, shell::kNernstFactor, shell::kKelvin)));
  }
  EXPECT_EQ(Values(window.ds->GetRecordAdapterByType(0, Type::PH)), expected);
}

// A file from which no sample came in, with its columns (its header) or
// without any, after a data-system import or after a logger file: no field
// of the panel shows a value of the data shown before (the shown ones are
// empty), the rows without data are hidden, the thermistor choices with the
// thermistor rows, and the next data shows its own values again.
TEST_F(WindowTest, ADatasetWithoutSamplesShowsNothingOfTheDataBefore) {
  struct Case {
    const char* name;
    fw::Ref<pHDataset> (*before)();
    const char* firstPH;
    bool columns;
  };
  const auto import = [] { return ImportLike(2, 1); };
  for (const Case& c : {Case{"import, columns without samples", import, "7.9", true},
                        Case{"import, no columns", import, "7.9", false},
                        Case{"logger, columns without samples", LoggerLike, "7.1", true},
                        Case{"logger, no columns", LoggerLike, "7.1", false}}) {
    fw::Ref<pHDataset> before = c.before();
    before->GetProbe(0)->GetCalibration(0)->Slope = 0.97;
    window.setData(before);
    window.addDefaultTabs();
    ASSERT_EQ(window.txtSelectedPH(0)->Text(), c.firstPH) << c.name;
    ASSERT_EQ(window.vtxtPHSlope(0)->Text(), "0.9700") << c.name;
    ASSERT_TRUE(window.stSelectedPointCaption(1)->Visible()) << c.name;
    ASSERT_TRUE(window.txtTempCorrected(1)->Visible()) << c.name;

    auto empty = fw::New<pHDataset>();
    AddProbe(*empty, "pH1", {{kNov1, 1, 0, 0}});
    AddProbe(*empty, "pH2", {{kNov1, 1, 0, 0}});
    if (c.columns) {
      for (Type type : {Type::Thermistor, Type::Thermistor, Type::Thermistor, Type::SensorVoltage,
                        Type::SensorVoltage, Type::PH, Type::PH}) {
        AddSeries(*empty, type, {kNov1}, {});
      }
    }
    window.setData(empty);
    window.addDefaultTabs();
    const std::set<std::string> earlier{"7.9",     "7.91",    "7.92",    "7.1",     "7.2",     "7.3",
                                        "0.9700",  "12.1000", "12.2000", "12.3000", "12.1500", "12.2500",
                                        "12.3500", "12.5",    "12.6",    "12.7",    "21.5000", "22.5000",
                                        "23.5000"};
    for (int32_t i = 0; i < 6; ++i) {
      for (fw::TextField* field : std::initializer_list<fw::TextField*>{
               window.txtSelectedPH(i), window.txtTempRaw(i), window.txtTempCorrected(i), window.vtxtPHSlope(i),
               window.vtxtPHOffset(i), window.vtxtPHCorr(i)}) {
        if (!field->Visible()) continue;
        EXPECT_EQ(earlier.count(field->Text()), 0u) << c.name << " " << i << " " << field->Text();
      }
      for (fw::TextField* field : {window.txtSelectedPH(i), window.txtTempRaw(i), window.txtTempCorrected(i)}) {
        if (field->Visible()) {
          EXPECT_EQ(field->Text(), "") << c.name << " " << i;
        }
      }
      // The voltages of probes 1 and 2 make their rows, the thermistors rows T1 to T3.
      const bool probeRow = c.columns && i < 2, temperatureRow = c.columns && i < 3;
      EXPECT_EQ(window.stSelectedPointCaption(i)->Visible(), probeRow) << c.name << " " << i;
      EXPECT_EQ(window.stPHCalibration(i)->Visible(), probeRow) << c.name << " " << i;
      EXPECT_EQ(window.vtxtPHSlope(i)->Visible(), probeRow) << c.name << " " << i;
      EXPECT_EQ(window.stTemp(i)->Visible(), temperatureRow) << c.name << " " << i;
      EXPECT_EQ(window.txtTempRaw(i)->Visible(), temperatureRow) << c.name << " " << i;
      EXPECT_EQ(window.txtTempCorrected(i)->Visible(), temperatureRow) << c.name << " " << i;
    }
    EXPECT_EQ(window.cbThermPH1->Visible(), c.columns) << c.name;
    EXPECT_EQ(window.cbThermPH2->Visible(), c.columns) << c.name;

    window.setData(LoggerLike());
    window.addDefaultTabs();
    EXPECT_TRUE(window.txtSelectedPH(0)->Visible()) << c.name;
    EXPECT_EQ(window.txtSelectedPH(0)->Text(), "7.1") << c.name;
    EXPECT_TRUE(window.txtTempRaw(0)->Visible()) << c.name;
    EXPECT_EQ(window.txtTempRaw(0)->Text(), "21.5000") << c.name;
    EXPECT_TRUE(window.vtxtPHSlope(1)->Visible()) << c.name;
    EXPECT_TRUE(window.cbThermPH1->Visible()) << c.name;
    EXPECT_TRUE(window.cbThermPH2->Visible()) << c.name;
  }
}

TEST_F(WindowTest, AFailedRefillDoesNotLeaveEditsIgnored) {
  window.setData(ImportLike(2, 1));
  window.addDefaultTabs();
  window.colorValues.resize(1);  // no colour for probe 2: the refill fails midway
  EXPECT_ANY_THROW(window.updateGUI(&Plot(0)));
  EXPECT_FALSE(window.bIgnoreRecomputeNeededState);
  window.bRecomputeNeeded = false;
  window.vtxtPHSlope(0)->SetText("1.5");
  EXPECT_TRUE(window.bRecomputeNeeded);
}

}  // namespace
}  // namespace marvist::shelltest
