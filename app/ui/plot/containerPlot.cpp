// The plot tab's state: construction, which series are shown, the selected
// points' texts and the suggested Y range, and the conversions of dates.

#include "app/ui/plot/containerPlot.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/shell/MainWindow.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/PlotTime.h"
#include "app/ui/plot/UpdateListBox.h"
#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"
#include "framework/gui/Window.h"

namespace marvist {

namespace {

using Type = pHRecordAdapter::Type;

// Each axis of the view port counts in fractions of the full range.
constexpr double kFullRange = 1.0;
// Up to this index the selected row becomes the list's top row; beyond it
// this many rows stay above it.
constexpr int32_t kRowsAbove = 5;

const containerPlot::DoubleArray& NoSamples() {
  static const containerPlot::DoubleArray empty;
  return empty;
}

}  // namespace

containerPlot::containerPlot(const fw::Ref<phDataSetDouble>& dsdbl_, const fw::Ref<pHDataset>& ds_,
                             const std::vector<int32_t>& colorValues_)
    : fill_(std::make_shared<ListFill>()) {
  fill_->tab = this;
  CreateControls();
  BindControls();

  colorValues = colorValues_;
  dsdbl = dsdbl_;
  ds = ds_;
  for (fw::Listbox* list : {lbDataX1, lbDataX2}) {
    list->SetColumnCount(1);
    list->DeleteAllRows();
  }

  const ChartMembers& chart = ChartMembers::Bound();
  Viewport = chart.New("VxViewPortManagerQb");
  chart.ViewPortManagerConstructor(Viewport);
  chart.setViewPortHeight(Viewport, kFullRange);
  chart.setViewPortTop(Viewport, 0.0);
  chart.setViewPortWidth(Viewport, kFullRange);
  chart.setViewPortLeft(Viewport, 0.0);

  // The zoom rectangle: red, mostly see-through by its light-grey mask.
  RectanglePicture = fw::New<fw::Picture>(32, 32, 32);
  RectanglePicture->Graphics().ForeColor = fw::RGB(0xFF0000);
  RectanglePicture->Graphics().FillRect(0, 0, 32, 32);
  fw::Picture* mask = RectanglePicture->Mask();
  mask->Graphics().ForeColor = fw::RGB(0xCCCCCC);
  mask->Graphics().FillRect(0, 0, 32, 32);

  enableAxisScaleControls(false);
  for (int32_t n = 0; n < 2; ++n) {
    const bool present = ds->GetRecordAdapterByType(n, Type::CtdTemperature) != nullptr;
    chkCTD(n)->SetEnabled(present);
    txtCTDCheckBox(n)->SetEnabled(present);
    fw::YieldToNextThread();
  }
  for (int32_t n = 0; n < 6; ++n) {
    const bool present = ds->GetRecordAdapterByType(n, Type::PH) != nullptr;
    chkPH(n)->SetEnabled(present);
    txtpHCheckBox(n)->SetEnabled(present);
    fw::YieldToNextThread();
  }
  chkADCP->SetEnabled(ds->GetRecordAdapterByType(0, Type::AdcpVelocityX) != nullptr &&
                      ds->GetRecordAdapterByType(0, Type::AdcpVelocityY) != nullptr &&
                      ds->GetRecordAdapterByType(0, Type::AdcpVelocityZ) != nullptr);

  // A dataset without either grid (CTD temperatures only) leaves both empty.
  const DoubleArray& range = chkADCP->Enabled() ? ADCPGrid() : PHGrid();
  if (range.Count() > 0) {
    vtxtStart->SetText(DateTextOfChartTime(range[0]));
    vtxtEnd->SetText(DateTextOfChartTime(range[range.Ubound()]));
  }
  MinY = 0.0;
  MaxY = 0.0;
  FinishCreation();
}

containerPlot::~containerPlot() {
  // A fill still running finds the tab gone at its next yield.
  fill_->tab = nullptr;
}

const containerPlot::DoubleArray& containerPlot::PHGrid() const {
  if (ds == nullptr || dsdbl == nullptr || dsdbl->datespHandCTD == nullptr) return NoSamples();
  return ds->GetRecordAdapterByType(0, Type::PH) != nullptr ? *dsdbl->datespHandCTD : NoSamples();
}

const containerPlot::DoubleArray& containerPlot::ADCPGrid() const {
  if (ds == nullptr || dsdbl == nullptr || dsdbl->datesADCP == nullptr) return NoSamples();
  // The velocities are index for index with the dates; the shorter bounds both.
  if (ds->GetRecordAdapterByType(0, Type::AdcpVelocityX) == nullptr || dsdbl->dataADCPVelocityX == nullptr ||
      dsdbl->dataADCPVelocityX->Count() != dsdbl->datesADCP->Count()) {
    return NoSamples();
  }
  return *dsdbl->datesADCP;
}

bool containerPlot::isPlotEnabled(const fw::Ref<pHRecordAdapter>& adapter) {
  if (adapter == nullptr) return cbShowAll->Value();
  const auto type = adapter->GetType();
  // Only the series that have a box of their own can match; the other types
  // of each family fall through to "Show all ".
  const auto ownBox = [&](Type boxed, int32_t boxes, auto box) -> std::optional<bool> {
    const int32_t count = std::min(ds->GetNumRecordAdaptersByType(boxed), boxes);
    for (int32_t n = 0; n < count; ++n) {
      const bool same = ds->GetRecordAdapterByType(n, boxed) == adapter;
      fw::YieldToNextThread();
      if (same) return box(n)->Value();
    }
    return std::nullopt;
  };
  switch (type) {
    case Type::CtdTemperature:
    case Type::CtdValue1:
    case Type::CtdValue3:
    case Type::CtdValue4:
      if (auto shown = ownBox(Type::CtdTemperature, 2, [this](int32_t n) { return chkCTD(n); })) return *shown;
      break;
    case Type::SensorVoltage:
    case Type::PH:
    case Type::SensorTemperature:
    case Type::CorrectedTemperature:
      if (auto shown = ownBox(Type::PH, 6, [this](int32_t n) { return chkPH(n); })) return *shown;
      break;
    case Type::AdcpVelocityX:
    case Type::AdcpVelocityY:
    case Type::AdcpVelocityZ:
      return chkADCP->Value();
    default:
      break;
  }
  return cbShowAll->Value();
}

std::vector<containerPlot::ShownSeries> containerPlot::SeriesShown() {
  std::vector<ShownSeries> shown;
  const auto add = [&](const fw::Ref<pHRecordAdapter>& adapter, const fw::Ref<DoubleArray>& values,
                       ShownSeries series) {
    // No adapter, no series: the arrays keep placeholders for what is missing.
    if (adapter == nullptr || values == nullptr || values->Count() == 0 || !isPlotEnabled(adapter)) return;
    series.values = values;
    shown.push_back(std::move(series));
  };
  for (int32_t n = 0; n < 6; ++n) {
    add(ds->GetRecordAdapterByType(n, Type::PH), phDataSetDouble::ArrayAt(dsdbl->datapHcorrected, n),
        {nullptr, ColorValue(static_cast<size_t>(n)), "pH" + fw::Str(n + 1), 7, false, false});
    fw::YieldToNextThread();
  }
  // The CTD temperatures lie on the pH time grid: without it they have no place.
  for (int32_t n = 0; n < 2 && PHGrid().Count() > 0; ++n) {
    add(ds->GetRecordAdapterByType(n, Type::CtdTemperature), phDataSetDouble::ArrayAt(dsdbl->dataCTDTemp, n),
        {nullptr, ColorValue(static_cast<size_t>(n) + 6), "CTD  Temp" + fw::Str(n + 1), 1, false, true});
    fw::YieldToNextThread();
  }
  if (ADCPGrid().Count() > 0) {
    const Type types[] = {Type::AdcpVelocityX, Type::AdcpVelocityY, Type::AdcpVelocityZ};
    const fw::Ref<DoubleArray> values[] = {dsdbl->dataADCPVelocityX, dsdbl->dataADCPVelocityY,
                                           dsdbl->dataADCPVelocityZ};
    for (size_t k = 0; k < 3; ++k) {
      const fw::Ref<pHRecordAdapter> adapter = ds->GetRecordAdapterByType(0, types[k]);
      add(adapter, values[k], {nullptr, ColorValue(9 + k), adapter ? adapter->GetLongName() : "", 1, true, false});
    }
  }
  return shown;
}

int32_t containerPlot::ColorValue(size_t index) const {
  // A short colour table leaves the colour to the chart.
  return index < colorValues.size() ? colorValues[index] : -1;
}

void containerPlot::updateMinMax() {
  // 1. Point X1's row in the pH list; a row the running fill has not added
  // yet is not selected.
  const int32_t row = SelectedPointIndexX1;
  lbDataX1->SetListIndex(row < lbDataX1->ListCount() ? row : -1);
  lbDataX1->SetScrollPosition(row <= kRowsAbove ? row : row - kRowsAbove);

  // 2. Checks still pending on the fields that had the focus; each may move
  // the points and run this update again.
  for (ValidatingTextField* field :
       {vtxtYMin, vtxtYMax, vtxtStart, vtxtSelectedDateStringX1, vtxtSelectedDateStringX2, vtxtEnd}) {
    if (field->needsChecking) field->RaiseManualLostFocusEvent();
  }

  // 3. The dates of both points; a point without a sample shows none.
  const auto pointText = [](const DoubleArray& grid, int32_t index) {
    return index >= 0 && index < grid.Count() ? DateTextOfChartTime(grid[index]) : std::string();
  };
  vtxtSelectedDateStringX1->SetText(pointText(PHGrid(), SelectedPointIndexX1));
  vtxtSelectedDateStringX2->SetText(pointText(ADCPGrid(), SelectedPointIndexX2));

  // 4. The range of every value of the checked series that the chart can
  // show; with none, the first pH value (0 without pH series). A value that
  // is no number takes no part: where every one is none the chart's y axis
  // shows no numbers, and neither do the fields.
  std::optional<std::pair<double, double>> range;  // lowest, highest
  bool anyValue = false;
  for (const ShownSeries& series : SeriesShown()) {
    for (const double v : *series.values) {
      anyValue = true;
      if (v == v) range = range ? std::pair{std::min(range->first, v), std::max(range->second, v)} : std::pair{v, v};
      fw::YieldToNextThread();
    }
  }
  if (!anyValue) {
    double first = 0.0;
    if (PHGrid().Count() > 0) {
      const fw::Ref<DoubleArray> pH0 = phDataSetDouble::ArrayAt(dsdbl->datapHcorrected, 0);
      if (pH0 != nullptr && pH0->Count() > 0) first = (*pH0)[0];
    }
    if (first == first) range = std::pair{first, first};
  }
  vtxtYMax->SetText(range ? fw::FieldStr(range->second) : std::string());
  vtxtYMin->SetText(range ? fw::FieldStr(range->first) : std::string());

  // 5. The main window brings its side panel up to date for its current tab.
  if (auto* window = dynamic_cast<shell::MainWindow*>(TrueWindow())) window->Refresh(true);
}

void containerPlot::enableAxisScaleControls(bool enable) {
  for (fw::Control* control : std::initializer_list<fw::Control*>{vtxtYMax, vtxtYMin, lblXMin, lblYMax}) {
    control->SetEnabled(enable);
  }
  for (fw::RadioButton* tool : {ToolZoomIn, ToolZoomOut, ToolMove}) tool->SetEnabled(!enable);
  if (enable) ToolPointPicker->SetValue(true);
}

double containerPlot::ConvertZtDateToQmChartTime(const fw::Ref<fw::Date>& date) const {
  return ChartMembers::Bound().chartTime.Shared(date->Year(), date->Month(), date->Day(), date->Hour(),
                                                 date->Minute(), date->Second());
}

fw::Ref<fw::Date> containerPlot::ConvertSQLDateStringToZtDate(const std::string& text) const {
  return ParseDateTimeText(text);
}

std::optional<double> containerPlot::ConvertSQLDateStringToQmChartTime(const std::string& text) const {
  const fw::Ref<fw::Date> date = ConvertSQLDateStringToZtDate(text);
  if (date == nullptr) return std::nullopt;
  return ConvertZtDateToQmChartTime(date);
}

}  // namespace marvist
