// The side panel below the tabs: the selected point's pH per probe, the
// temperature rows and the calibration fields, refilled for the current tab
// by updateGUI; and the events of its numeric fields.

#include "app/shell/MainWindow.h"

#include <cmath>
#include <cstring>

#include "app/dataset/SampleNumber.h"
#include "app/shell/pHRecomputation.h"
#include "app/ui/daterange/NumericValidator.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/containerPlot.h"
#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist::shell {

namespace {

using Type = pHRecordAdapter::Type;

constexpr fw::Color kFocusedField = fw::RGB(0xEBCBCB);
constexpr fw::Color kField = fw::RGB(0xFFFFFF);

// The keys a numeric field lets through: digits, signs and the point, and
// backspace, delete and tab. True takes (swallows) the key.
bool NotNumericKey(const std::string& key) {
  if (key.size() != 1) return true;
  const char c = key[0];
  if (c == 8 || c == 127 || c == 9) return false;
  return c == '\0' || std::strchr("0123456789+-.", c) == nullptr;
}

void AttachNumericValidator(ValidatingTextField& field) {
  auto validator = fw::New<NumericValidator>();
  validator->SetErrorMessage("Invalid numeric field");
  field.AddValidator(validator);
}

// The value of the series at index, "" without the series or the index.
std::string ValueAt(const fw::Ref<pHRecordAdapter>& series, int32_t index) {
  return series != nullptr ? series->GetValue(index) : std::string();
}

// Holds a flag set for as long as the scope runs.
class FlagWhile {
 public:
  explicit FlagWhile(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagWhile() { flag_ = false; }
  FlagWhile(const FlagWhile&) = delete;
  FlagWhile& operator=(const FlagWhile&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void MainWindow::updateGUI(containerPlot* tab) {
  if (!bInitialized || tab == nullptr) return;
  // The texts set here are not the user's edits: they arm no recompute.
  const FlagWhile ignoring(bIgnoreRecomputeNeededState);
  const int32_t sel = tab->getSelectedPointX1();
  std::array<bool, 6> probeRowShown{};
  for (int32_t i = 0; i < 6; ++i) {
    updateSelectedPoint(sel, *txtSelectedPH(i), *phDataSetDouble::ArrayAt(dsdbl->datapHcorrected, i));
    const fw::Ref<pHProbe> probe = ds->GetProbe(i);
    const fw::Ref<pHRecordAdapter> voltage = ds->GetRecordAdapterByType(i, Type::SensorVoltage);
    const fw::Ref<pHRecordAdapter> pH = ds->GetRecordAdapterByType(i, Type::PH);
    const bool dated = voltage != nullptr && sel >= 0 && sel < voltage->GetLength();
    const double seconds = dated ? voltage->GetDate(sel)->TotalSeconds() : 0;
    // A probe without calibrations shows the defaults, as a missing probe does.
    fw::Ref<pHCalibration> calibration = fw::New<pHCalibration>();
    double correction = 0;
    if (probe != nullptr && probe->Calibrations.Count() > 0) {
      const int32_t p = dated ? std::max(0, binarySearch(*probe->X, seconds)) : 0;
      const fw::Variant& key = probe->Calibrations.Key(std::min(p, probe->Calibrations.Count() - 1));
      probe->lastSelectedCalibrationKey = key.DoubleValue();
      calibration = probe->Calibrations.Value(key).ObjectValue<pHCalibration>();
      correction = probe->Calibrations.Count() < 2 || !dated ? calibration->Correction : probe->Spline1DCalc(seconds);
    }
    // A probe's row stands for its pH series: a logger file whose header
    // stops at pH1 still has the voltage of probe 2, but no pH 2 to show.
    const bool shown = voltage != nullptr && pH != nullptr;
    probeRowShown[static_cast<size_t>(i)] = shown;
    for (fw::Control* c : ProbeRowControls(i)) c->SetVisible(shown);
    if (shown) {
      txtSelectedPH(i)->SetEnabled(true);
      txtSelectedPH(i)->SetTextColor(fw::RGB(static_cast<uint32_t>(colorValues.at(static_cast<size_t>(i)))));
    }
    // Hidden rows take their probe's calibration too: in thermistor mode
    // Compute stores the fields of probes 1 and 2 whether they show or not.
    if (shown || probe != nullptr) {
      vtxtPHSlope(i)->SetText(fw::Str(calibration->Slope));
      vtxtPHOffset(i)->SetText(fw::Str(calibration->Offset));
      vtxtPHCorr(i)->SetText(fw::Str(correction));
    }
    fw::YieldToNextThread();
  }
  ShowTemperatureRows(sel, probeRowShown);
  if (!bHasTherms) redrawPlot(tab);
}

void MainWindow::ShowTemperatureRows(int32_t sel, const std::array<bool, 6>& probeRowShown) {
  // A probe's thermistor choice belongs to its row, and chooses among
  // thermistors only where there are any.
  const bool thermistors = ds->GetRecordAdapterByType(0, Type::Thermistor) != nullptr;
  cbThermPH1->SetVisible(bHasTherms && thermistors && probeRowShown[0]);
  cbThermPH2->SetVisible(bHasTherms && thermistors && probeRowShown[1]);
  for (int32_t i = 0; i < 6; ++i) {
    // The fields are inputs in thermistor mode and show stored values from
    // the data system otherwise.
    for (ValidatingTextField* f : {vtxtPHCorr(i), vtxtPHSlope(i), vtxtPHOffset(i)}) f->SetEnabled(bHasTherms);
  }
  if (bHasTherms) {
    gbSelectedTemp->SetCaption("Selected Point Thermistors");
    std::array<fw::Ref<pHRecordAdapter>, 3> thermistor;
    for (int32_t n = 0; n < 3; ++n) {
      thermistor[static_cast<size_t>(n)] = ds->GetRecordAdapterByType(n, Type::Thermistor);
      txtTempRaw(n)->SetText(ValueAt(thermistor[static_cast<size_t>(n)], sel));
    }
    for (int32_t i = 0; i < 6; ++i) {
      const bool shown = i < 3 && thermistor[static_cast<size_t>(i)] != nullptr;
      for (fw::Control* c : TemperatureRowControls(i)) c->SetVisible(shown);
      fw::YieldToNextThread();
    }
    return;
  }
  gbSelectedTemp->SetCaption("Selected Point Temperatures");
  for (int32_t i = 0; i < 6; ++i) {
    const fw::Ref<pHRecordAdapter> sensor = ds->GetRecordAdapterByType(i, Type::SensorTemperature);
    for (fw::Control* c : std::initializer_list<fw::Control*>{stTemp(i), txtTempOffset(i), txtTempRaw(i)}) {
      c->SetVisible(sensor != nullptr);
    }
    txtTempRaw(i)->SetFormat("0.0000");
    txtTempOffset(i)->SetFormat("0.0000");
    if (sensor != nullptr) txtTempRaw(i)->SetText(sensor->GetValue(sel));
    const fw::Ref<pHRecordAdapter> corrected = ds->GetRecordAdapterByType(i, Type::CorrectedTemperature);
    txtTempCorrected(i)->SetVisible(corrected != nullptr);
    if (corrected != nullptr) txtTempCorrected(i)->SetText(corrected->GetValue(sel));
    fw::YieldToNextThread();
  }
}

// A new dataset's tabs fill the panel again, each row that has data shown
// by updateGUI; a dataset without samples, or one that gets no tab, must not
// show the values of the data before it.
void MainWindow::ClearSidePanel() {
  // The thermistor choices belong to the thermistor rows: shown again with them.
  cbThermPH1->SetVisible(false);
  cbThermPH2->SetVisible(false);
  for (int32_t i = 0; i < 6; ++i) {
    txtSelectedPH(i)->SetText("");
    txtTempRaw(i)->SetText("");
    for (fw::Control* c : ProbeRowControls(i)) c->SetVisible(false);
    for (fw::Control* c : TemperatureRowControls(i)) c->SetVisible(false);
  }
}

std::array<fw::Control*, 6> MainWindow::ProbeRowControls(int32_t i) {
  return {vtxtPHSlope(i), vtxtPHOffset(i), vtxtPHCorr(i), stPHCalibration(i), txtSelectedPH(i),
          stSelectedPointCaption(i)};
}

std::array<fw::Control*, 4> MainWindow::TemperatureRowControls(int32_t i) {
  return {stTemp(i), txtTempRaw(i), txtTempOffset(i), txtTempCorrected(i)};
}

void MainWindow::updateSelectedPoint(int32_t index, fw::TextField& field, const fw::Array<double>& values) {
  if (!field.Enabled() || index > values.Ubound()) return;
  if (index < 0) {
    field.SetText("");
    field.SetEnabled(false);
    field.SetVisible(false);
    return;
  }
  // A sample whose text is no number has no pH to show.
  field.SetText(std::isnan(values[index]) ? std::string() : fw::FieldStr(values[index]));
}

void MainWindow::updateTemperature(int32_t row, bool arm) {
  // No sample at the point (a file without any), or a text that is no
  // number, is nothing to correct: the field stays empty.
  const double raw = SampleNumber(txtTempRaw(row)->Text());
  txtTempCorrected(row)->SetText(
      std::isnan(raw) ? std::string() : fw::Format(raw + fw::CDbl(txtTempOffset(row)->Text()), "0.0000"));
  if (arm) setRecomputeNeededState(true);
}

void MainWindow::txtTempRaw_TextChange(int32_t index) { updateTemperature(index, false); }

void MainWindow::txtTempOffset_GotFocus(int32_t index) { txtTempOffset(index)->SetBackColor(kFocusedField); }
bool MainWindow::txtTempOffset_KeyDown(int32_t, const std::string& key) { return NotNumericKey(key); }
void MainWindow::txtTempOffset_Open(int32_t index) { AttachNumericValidator(*txtTempOffset(index)); }
void MainWindow::txtTempOffset_LostFocus(int32_t index) {
  updateTemperature(index, true);
  txtTempOffset(index)->SetBackColor(kField);
}

void MainWindow::vtxtPHSlope_GotFocus(int32_t index) { vtxtPHSlope(index)->SetBackColor(kFocusedField); }
bool MainWindow::vtxtPHSlope_KeyDown(int32_t, const std::string& key) { return NotNumericKey(key); }
void MainWindow::vtxtPHSlope_Open(int32_t index) { AttachNumericValidator(*vtxtPHSlope(index)); }
void MainWindow::vtxtPHSlope_LostFocus(int32_t index) {
  setRecomputeNeededState(true);
  vtxtPHSlope(index)->SetBackColor(kField);
}
void MainWindow::vtxtPHSlope_TextChange(int32_t) { setRecomputeNeededState(true); }

void MainWindow::vtxtPHOffset_GotFocus(int32_t index) { vtxtPHOffset(index)->SetBackColor(kFocusedField); }
bool MainWindow::vtxtPHOffset_KeyDown(int32_t, const std::string& key) { return NotNumericKey(key); }
void MainWindow::vtxtPHOffset_Open(int32_t index) { AttachNumericValidator(*vtxtPHOffset(index)); }
void MainWindow::vtxtPHOffset_LostFocus(int32_t index) {
  setRecomputeNeededState(true);
  vtxtPHOffset(index)->SetBackColor(kField);
}
void MainWindow::vtxtPHOffset_TextChange(int32_t) { setRecomputeNeededState(true); }

void MainWindow::vtxtPHCorr_GotFocus(int32_t index) { vtxtPHCorr(index)->SetBackColor(kFocusedField); }
bool MainWindow::vtxtPHCorr_KeyDown(int32_t, const std::string& key) { return NotNumericKey(key); }
void MainWindow::vtxtPHCorr_Open(int32_t index) { AttachNumericValidator(*vtxtPHCorr(index)); }
void MainWindow::vtxtPHCorr_LostFocus(int32_t index) {
  setRecomputeNeededState(true);
  vtxtPHCorr(index)->SetBackColor(kField);
}
void MainWindow::vtxtPHCorr_TextChange(int32_t) { setRecomputeNeededState(true); }

}  // namespace marvist::shell
