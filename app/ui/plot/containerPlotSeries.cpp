// The plot tab's series boxes and the events of its two lists: a box change
// lays the chart out afresh and refills the lists; help tags name a series
// or repeat a cell; a click on a row selects its point; the selected row is
// painted in its marker's colour.

#include "app/ui/plot/containerPlot.h"

namespace marvist {

namespace {

using Type = pHRecordAdapter::Type;

// The help tag repeats the cell under the pointer, and is empty elsewhere.
void ShowCellAsHelpTag(fw::Listbox& list, int32_t x, int32_t y) {
  const int32_t row = list.RowFromXY(x, y), column = list.ColumnFromXY(x, y);
  const std::string text = row >= 0 && column >= 0 ? list.Cell(row, column) : "";
  if (list.HelpTag() != text) list.SetHelpTag(text);
}

// Row 0 is never painted as selected: its marker colour shows from row 1 on.
bool PaintRow(fw::Listbox& list, fw::Graphics& g, int32_t row, fw::Color selected) {
  g.ForeColor = list.Selected(row) && row > 0 ? selected : fw::RGB(255, 255, 255);
  g.FillRect(0, 0, g.Width(), g.Height());
  return true;
}

}  // namespace

void containerPlot::chkPH_Action(int32_t) { SeriesBoxChanged(); }
void containerPlot::chkCTD_Action(int32_t) { SeriesBoxChanged(); }
void containerPlot::chkADCP_Action() { SeriesBoxChanged(); }

// Whichever box changed: the next draw lays the axes out for the series now
// shown, and the lists are filled again.
void containerPlot::SeriesBoxChanged() {
  MinY = 0;
  MaxY = 0;
  updateListBoxCells();
  Refresh();
}

void containerPlot::cbShowAll_Action() { updateListBoxCells(); }

void containerPlot::chkPH_MouseMove(int32_t index, int32_t, int32_t) {
  if (const fw::Ref<pHRecordAdapter> adapter = ds->GetRecordAdapterByType(index, Type::PH)) {
    chkPH(index)->SetHelpTag(adapter->GetLongName());
  }
}

void containerPlot::chkCTD_MouseMove(int32_t index, int32_t, int32_t) {
  if (const fw::Ref<pHRecordAdapter> adapter = ds->GetRecordAdapterByType(index, Type::CtdTemperature)) {
    chkCTD(index)->SetHelpTag(adapter->GetLongName());
  }
}

void containerPlot::lbDataX1_MouseMove(int32_t x, int32_t y) { ShowCellAsHelpTag(*lbDataX1, x, y); }
void containerPlot::lbDataX2_MouseMove(int32_t x, int32_t y) { ShowCellAsHelpTag(*lbDataX2, x, y); }

// A click moves only its own list's point and leaves the rest (the other
// point, the fields) to the next update; the list goes on to select the row.
bool containerPlot::lbDataX1_CellClick(int32_t row, int32_t, int32_t, int32_t) {
  if (SelectX1(row)) redrawPlot();
  return false;
}

bool containerPlot::lbDataX2_CellClick(int32_t row, int32_t, int32_t, int32_t) {
  if (SelectX2(row)) redrawPlot();
  return false;
}

bool containerPlot::lbDataX1_CellBackgroundPaint(fw::Graphics& g, int32_t row, int32_t) {
  return PaintRow(*lbDataX1, g, row, fw::RGB(255, 0, 0));
}

bool containerPlot::lbDataX2_CellBackgroundPaint(fw::Graphics& g, int32_t row, int32_t) {
  return PaintRow(*lbDataX2, g, row, fw::RGB(255, 128, 0));
}

}  // namespace marvist
