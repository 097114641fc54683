// The main window's Compute button: the recomputation of pH in the current
// temperature mode, and the recompute-needed state the button shows.

#include "app/shell/MainWindow.h"

#include "app/services/AppServices.h"
#include "app/shell/pHRecomputation.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/containerPlot.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

namespace marvist::shell {

// Carries a press of the Compute button from the input check to the redrawn plots. With
// bRecomputeNeeded set and, in thermistor mode, the fields accepted, it recomputes pH in the
// dataset, reloads the data and hands ds and dsdbl to each tab that has a plot. bHasTherms picks
// the source of temperature, thermistor inputs or CTD, and either way the samples left without pH
// go to the log. setRecomputeNeededState keeps the flag and the button's look in step.
void MainWindow::cmdCompute_Action() {
  if (!bRecomputeNeeded) return;
  // The button takes no focus: a field may still hold text it would refuse.
  if (bHasTherms && !ThermistorInputsAccepted()) return;
  cmdCompute->SetMouseCursor(fw::MouseCursor::Wait);
  // The destructor restores the pointer on each way out, also when the recomputation throws.
  struct PointerBack {
    fw::BevelButton* button;
    ~PointerBack() { button->SetMouseCursor(fw::MouseCursor::StandardPointer); }
  } pointerBack{cmdCompute};
  recomputePH();
  reloadData();
  for (int32_t i = 0; i < TabPanel1->PanelCount(); ++i) {
    containerPlot* tab = PlotAt(i);
    if (tab == nullptr) continue;
    tab->ds = ds;
    tab->dsdbl = dsdbl;
    tab->updateListBoxCells();
    tab->updateMinMax();
    tab->MinY = 0;
    tab->MaxY = 0;
    tab->Refresh();
    fw::YieldToNextThread();
  }
  // Comes last, so an exception before it leaves the flag set and the button can be pressed again.
  setRecomputeNeededState(false);
}

void MainWindow::recomputePH() {
  if (bHasTherms) {
    recomputePHUsingTherms();
  } else {
    recomputePHUsingCTDTemp();
  }
  // A negative panel index is raised to 0, so -1 asks for the first panel; PlotAt may still give
  // null.
  if (containerPlot* tab = PlotAt(std::max(0, TabPanel1->PanelIndex()))) {
    tab->MinY = 0;
    tab->MaxY = 0;
    tab->Refresh();
  }
}

namespace {

// The log tells which samples got no pH and why; a log that cannot be
// written must not end the Compute.
void LogUncomputed(const Uncomputed& uncomputed) {
  const std::string message = UncomputedMessage(uncomputed);
  if (message.empty()) return;
  try {
    marvist::App().WriteLog(message);
  } catch (const fw::RuntimeException&) {
  }
}

}  // namespace

// The shell:: prefix is needed: inside the class the plain name finds this member, not the free
// function.
void MainWindow::recomputePHUsingCTDTemp() { LogUncomputed(shell::recomputePHUsingCTDTemp(*ds, K, KELVIN)); }

void MainWindow::recomputePHUsingTherms() {
  std::array<ThermistorInput, 2> inputs;
  inputs[0].choice = cbThermPH1->ListIndex();
  inputs[0].tempOffset = fw::CDbl(txtTempOffset(0)->Text());
  inputs[1].choice = cbThermPH2->ListIndex();
  inputs[1].tempOffset = fw::CDbl(txtTempOffset(1)->Text());
  for (int32_t probe = 0; probe < 2; ++probe) {
    inputs[probe].slope = fw::CDbl(vtxtPHSlope(probe)->Text());
    inputs[probe].offset = fw::CDbl(vtxtPHOffset(probe)->Text());
    inputs[probe].correction = fw::CDbl(vtxtPHCorr(probe)->Text());
  }
  LogUncomputed(shell::recomputePHUsingTherms(*ds, inputs, K, KELVIN));
}

// Checks the same eight fields that recomputePHUsingTherms converts with CDbl, and stops at the
// first refusal.
bool MainWindow::ThermistorInputsAccepted() {
  for (int32_t probe = 0; probe < 2; ++probe) {
    for (ValidatingTextField* field : {txtTempOffset(probe), vtxtPHSlope(probe), vtxtPHOffset(probe), vtxtPHCorr(probe)}) {
      if (!field->CheckText()) return false;
    }
  }
  return true;
}

void MainWindow::setRecomputeNeededState(bool needed) {
  // updateGUI holds this flag while it fills the fields, whose TextChange handlers would otherwise
  // arm a recompute. Calls with false are dropped too.
  if (bIgnoreRecomputeNeededState) return;
  auto icon = fw::New<fw::Picture>(cmdCompute->Width(), cmdCompute->Height());
  fw::Graphics& g = icon->Graphics();
  g.ForeColor = needed ? fw::RGB(0xFF0000) : fw::RGB(0x00FF00);
  cmdCompute->SetCaption(needed ? "Compute (needed)" : "Compute (ok)");
  g.FillRect(0, 0, icon->Width(), icon->Height());
  cmdCompute->SetIcon(icon);
  bRecomputeNeeded = needed;
}

}  // namespace marvist::shell
