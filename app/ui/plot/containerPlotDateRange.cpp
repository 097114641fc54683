// The plot tab's date range for manual scaling: two date fields, each with a
// row of step buttons. The stored layout creates all of them disabled and
// nothing enables them, so the fields keep the range the constructor wrote;
// the handlers below act only should they ever be enabled.

#include "app/ui/daterange/DateValidator.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/PlotTime.h"
#include "app/ui/plot/containerPlot.h"

namespace marvist {

namespace {

constexpr uint32_t kFocusTint = 0xEBCBCB;

}  // namespace

void containerPlot::vtxtStart_Open() { OpenDateField(*vtxtStart); }
void containerPlot::vtxtEnd_Open() { OpenDateField(*vtxtEnd); }
void containerPlot::vtxtStart_GotFocus() { FocusDateField(*vtxtStart); }
void containerPlot::vtxtEnd_GotFocus() { FocusDateField(*vtxtEnd); }

void containerPlot::vtxtStart_LostFocus() {
  if (!vtxtStart->IsValid()) return;
  AcceptField(*vtxtStart);
  updateMinMax();
}

void containerPlot::vtxtEnd_LostFocus() {
  if (!vtxtEnd->IsValid()) return;
  AcceptField(*vtxtEnd);
  updateMinMax();
}

void containerPlot::StepRangeField(ValidatingTextField& field, int32_t seconds) {
  // A text that holds no date is left as it is.
  const fw::Ref<fw::Date> date = ConvertSQLDateStringToZtDate(field.Text());
  if (date == nullptr) return;
  date->SetTotalSeconds(date->TotalSeconds() + seconds);
  field.SetText(date->SQLDateTime());
  updateMinMax();
}

void containerPlot::RangeFieldToSample(ValidatingTextField& field, bool last) {
  // The pH/CTD grid, also where the constructor took the range from the ADCP.
  const DoubleArray& grid = PHGrid();
  if (grid.Count() == 0) return;
  field.SetText(DateTextOfChartTime(last ? grid[grid.Ubound()] : grid[0]));
  updateMinMax();
}

void containerPlot::OpenDateField(ValidatingTextField& field) {
  auto validator = fw::New<DateValidator>();
  validator->SetErrorMessage("Invalid date/time field");
  field.AddValidator(validator);
  ValidatingControl.push_back(&field);
}

void containerPlot::FocusDateField(ValidatingTextField& field) {
  field.SetBackColor(fw::RGB(kFocusTint));
  field.needsChecking = true;
}

void containerPlot::AcceptField(ValidatingTextField& field) { field.SetBackColor(fw::RGB(0xFFFFFF)); }

}  // namespace marvist
