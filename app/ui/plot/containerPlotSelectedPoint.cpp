// The plot tab's selected point: its pH/CTD half (X1) and its ADCP half (X2)
// stepped by samples with the six buttons of "Selected Point DateTime", or
// moved to a typed date. Each half moves on its own: a half whose grid has
// no such sample keeps its index and time, and the other half still moves.

#include <algorithm>

#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/PlotTime.h"
#include "app/ui/plot/containerPlot.h"
#include "framework/core/RuntimeException.h"

namespace marvist {

namespace {

// Runs one phase of a move; a run-time error ends that phase alone.
template <class F>
void Phase(F&& phase) {
  try {
    phase();
  } catch (const fw::RuntimeException&) {
  }
}

}  // namespace

void containerPlot::MoveEachHalf(const std::function<int64_t()>& targetX1,
                                 const std::function<int64_t()>& targetX2) {
  Phase([&] {
    if (!SelectX1(targetX1())) return;
    updateMinMax();
    redrawPlot();
  });
  Phase([&] {
    if (!SelectX2(targetX2())) return;
    updateMinMax();
    redrawPlot();
  });
}

void containerPlot::StepForwardBack(int32_t step) {
  // Backwards a half stops at its first sample; forwards past its last it
  // does not move at all.
  const auto target = [step](int32_t index) { return std::max<int64_t>(0, int64_t{index} + step); };
  MoveEachHalf([&] { return target(SelectedPointIndexX1); }, [&] { return target(SelectedPointIndexX2); });
}

void containerPlot::StepEnd() {
  MoveEachHalf([this] { return std::max<int64_t>(0, PHGrid().Ubound()); },
               [this] { return std::max<int64_t>(0, ADCPGrid().Ubound()); });
}

void containerPlot::cmdFullBack_Action() {
  Phase([&] {
    SelectX1(0);
    SelectX2(0);
    updateMinMax();
    redrawPlot();
  });
}

std::optional<double> containerPlot::AcceptedTime(ValidatingTextField& field) {
  if (!field.IsValid()) return std::nullopt;
  const std::optional<double> t = ConvertSQLDateStringToQmChartTime(field.Text());
  if (t) AcceptField(field);
  return t;
}

void containerPlot::vtxtSelectedDateStringX1_LostFocus() {
  const std::optional<double> t = AcceptedTime(*vtxtSelectedDateStringX1);
  if (!t) return;
  // A date before the first sample selects that sample.
  SelectX1(std::max(0, binarySearch(PHGrid(), *t)));
  updateMinMax();
}

void containerPlot::vtxtSelectedDateStringX1_ManualLostFocusEvent() {
  const std::optional<double> t = AcceptedTime(*vtxtSelectedDateStringX1);
  if (!t) return;
  Phase([&] {
    SelectX1(std::max(0, binarySearch(PHGrid(), *t)));
    SelectX2(std::max(0, binarySearch(ADCPGrid(), *t)));
    updateMinMax();
  });
}

void containerPlot::vtxtSelectedDateStringX2_LostFocus() {
  const std::optional<double> t = AcceptedTime(*vtxtSelectedDateStringX2);
  if (!t) return;
  SelectX2(std::max(0, binarySearch(ADCPGrid(), *t)));
  updateMinMax();
}

}  // namespace marvist
