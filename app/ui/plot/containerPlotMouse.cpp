// The plot tab's mouse tools: zoom in and out by click or rectangle, pan,
// and point picking, over the tab's view-port manager; and the switch
// between automatic and manual Y scaling, with the manual limit fields.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/ui/daterange/NumericValidator.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/PlotTime.h"
#include "app/ui/plot/containerPlot.h"
#include "framework/core/Format.h"
#include "framework/gui/Beep.h"

namespace marvist {

namespace {

// Both directions, horizontal and vertical.
constexpr int32_t kBothDirections = 2;
// A release less than this many pixels from the press, in both directions, is a click.
constexpr int32_t kClickSlop = 3;
constexpr double kZoomInRatio = 2.0;
constexpr double kZoomOutRatio = 0.5;

}  // namespace

void containerPlot::ToolZoomIn_Action() { canvasPlot->SetMouseCursor(fw::MouseCursor::MagnifyLarger); }
void containerPlot::ToolZoomOut_Action() { canvasPlot->SetMouseCursor(fw::MouseCursor::MagnifySmaller); }
void containerPlot::ToolMove_Action() { canvasPlot->SetMouseCursor(fw::MouseCursor::HandOpen); }

void containerPlot::ToolPointPicker_Action() {
  if (canvasPlot->Visible()) canvasPlot->SetMouseCursor(fw::MouseCursor::StandardPointer);
}

bool containerPlot::canvasPlot_MouseDown(int32_t x, int32_t y) {
  if (ToolMove->Value()) {
    canvasPlot->SetMouseCursor(fw::MouseCursor::HandClosed);
    StartX = x;
    StartY = y;
    ChartMembers::Bound().startDrag(Viewport);
  } else {
    StartX = StartX2 = x;
    StartY = StartY2 = y;
  }
  return true;
}

void containerPlot::canvasPlot_MouseDrag(int32_t x, int32_t y) {
  if (ToolMove->Value()) {
    // Every step moves from where the view port stood at the press; dragging
    // right shows earlier times, dragging down higher values.
    if (ChartMembers::Bound().dragTo(Viewport, kBothDirections, StartX - x, y - StartY)) Refresh();
    return;
  }
  // The rubber band over the latest chart picture; the chart is not rebuilt.
  StartX2 = x;
  StartY2 = y;
  fw::Graphics& g = canvasPlot->Graphics();
  if (LastPicture != nullptr) g.DrawPicture(*LastPicture, 0, 0);
  g.DrawPicture(*RectanglePicture, std::min(StartX, StartX2), std::min(StartY, StartY2), std::abs(StartX2 - StartX),
                std::abs(StartY2 - StartY), 0, 0, RectanglePicture->Width(), RectanglePicture->Height());
}

void containerPlot::canvasPlot_MouseUp(int32_t x, int32_t y) {
  const bool autoscale = chkAutoscale->Value();
  if (ToolMove->Value() && autoscale) {
    if (canvasPlot->Visible()) canvasPlot->SetMouseCursor(fw::MouseCursor::HandOpen);
  } else if (ToolZoomIn->Value() && autoscale) {
    ZoomIn(x, y);
  } else if (ToolZoomOut->Value() && autoscale) {
    ZoomOut(x, y);
  } else {
    PickPoint(x);
  }
}

bool containerPlot::ZoomRefused(bool possible) {
  if (possible) return false;
  // The redraw takes away the rectangle that the drag drew.
  redrawPlot();
  fw::Beep();
  return true;
}

void containerPlot::ZoomIn(int32_t x, int32_t y) {
  const ChartMembers& m = ChartMembers::Bound();
  if (ZoomRefused(m.canZoomIn(Viewport, kBothDirections))) return;
  const bool click = std::abs(x - StartX) < kClickSlop && std::abs(y - StartY) < kClickSlop;
  const bool changed = click ? m.zoomAt(Viewport, kBothDirections, x, y, kZoomInRatio)
                             : m.zoomTo(Viewport, kBothDirections, x, y, StartX, StartY);
  if (changed) redrawPlot();
}

void containerPlot::ZoomOut(int32_t x, int32_t y) {
  const ChartMembers& m = ChartMembers::Bound();
  if (ZoomRefused(m.canZoomOut(Viewport, kBothDirections))) return;
  // A rectangle drawn with this tool is not used.
  if (m.zoomAt(Viewport, kBothDirections, x, y, kZoomOutRatio)) redrawPlot();
}

std::optional<double> containerPlot::TimeAtPixel(const HostObject& axis, int32_t x) const {
  const ChartMembers& m = ChartMembers::Bound();
  const double min = m.getMinValue(axis), max = m.getMaxValue(axis);
  const int32_t pmin = m.getXCoor(Chart, min), pmax = m.getXCoor(Chart, max);
  if (pmax == pmin) return std::nullopt;
  const double t = min + (static_cast<double>(x - pmin) / (pmax - pmin)) * (max - min);
  if (!std::isfinite(t)) return std::nullopt;
  return t;
}

void containerPlot::PickPoint(int32_t x) {
  // Before the first draw there is no chart to read times from.
  if (Chart != nullptr) {
    const ChartMembers& m = ChartMembers::Bound();
    // A time before a grid's first sample picks that sample; a half whose
    // grid is empty, or whose axis maps no width, keeps its point.
    if (const std::optional<double> t1 = TimeAtPixel(m.xAxis(Chart), x)) {
      SelectX1(std::max(0, binarySearch(PHGrid(), *t1)));
    }
    if (const std::optional<double> t2 = TimeAtPixel(m.xAxis2(Chart), x)) {
      SelectX2(std::max(0, binarySearch(ADCPGrid(), *t2)));
    }
  }
  updateMinMax();
  redrawPlot();
}

bool containerPlot::SelectX1(int64_t index) {
  const DoubleArray& grid = PHGrid();
  // The first pH series' values share the grid's indexes; a sample must have both.
  const fw::Ref<DoubleArray> pH0 = phDataSetDouble::ArrayAt(dsdbl->datapHcorrected, 0);
  if (index < 0 || index >= grid.Count() || pH0 == nullptr || index >= pH0->Count()) return false;
  SelectedPointIndexX1 = static_cast<int32_t>(index);
  SelectedPointX1Value = grid[index];
  return true;
}

bool containerPlot::SelectX2(int64_t index) {
  const DoubleArray& grid = ADCPGrid();
  if (index < 0 || index >= grid.Count()) return false;
  SelectedPointIndexX2 = static_cast<int32_t>(index);
  SelectedPointX2Value = grid[index];
  return true;
}

void containerPlot::chkAutoscale_Action() {
  enableAxisScaleControls(!chkAutoscale->Value());
  updateMinMax();
  redrawPlot();
}

// Draw's own writes to the Y fields start no further draw: the draw that
// writes them already shows what they say.
void containerPlot::vtxtYMax_TextChange() {
  if (!drawing_) redrawPlot();
}

void containerPlot::vtxtYMin_TextChange() {
  if (!drawing_) redrawPlot();
}

void containerPlot::ShowLimitInForce(ValidatingTextField& field, const YLimit& limit) {
  if (!IsFiniteNumber(field.Text())) field.SetText(fw::FieldStr(limit.shown));
}

}  // namespace marvist
