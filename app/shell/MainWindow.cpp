// The main window's data, progress and tabs.

#include "app/shell/MainWindow.h"

#include "app/shell/App.h"
#include "app/shell/RenameTabWindow.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/containerPlot.h"
#include "framework/core/Yield.h"
#include "framework/gui/MenuItem.h"

namespace marvist::shell {

namespace {

using Type = pHRecordAdapter::Type;

constexpr std::array<bool, 6> kAllPH = {true, true, true, true, true, true};
// Empty braces value-initialize the array, so every entry is false.
constexpr std::array<bool, 6> kNoPH = {};
constexpr std::array<bool, 2> kAllCTD = {true, true};
constexpr std::array<bool, 2> kNoCTD = {};

// The series colours (0xRRGGBB): pH 1 to 6, CTD temperature 1 and 2, one
// unused entry, ADCP velocity X, Y and Z. Entries 5 and 6 are alike, and so
// are 1 and 11.
const std::vector<int32_t> kColorValues = {0xFF0000, 0x00FF00, 0x0000FF, 0x8000FF, 0x000000, 0x800000,
                                           0x800000, 0x4C4C4C, 0xFF0080, 0x66CCFF, 0xFF6666, 0x00FF00};

}  // namespace

// Both dataset objects must exist before addTabPlus, because addTab hands them to the plot it
// builds. The window therefore has a "+" tab with its own plot before any dataset is loaded.
MainWindow::MainWindow() {
  CreateControls();
  FinishCreation();
  dsdbl = fw::New<phDataSetDouble>();
  ds = fw::New<pHDataset>();
  addTabPlus();
  colorValues = kColorValues;
  App& app = App::Instance();
  SetTitle(app.Title);
  SetMenuBar(app.MenuBar);
  Show();
}

MainWindow::~MainWindow() {
  // The plots live on the tab panel's pages: they go before the panel does.
  containerPlots.clear();
}

MainWindow& MainWindow::Instance() {
  SetMainWindowFactory([] { return std::make_shared<MainWindow>(); });
  auto* window = dynamic_cast<MainWindow*>(&marvist::MainWindow());
  // The cast gives null when the shared instance is some other implementation, such as the
  // headless one made before this factory was installed. That one and a closed window are both
  // released, so the second call makes a new window through the factory.
  if (window == nullptr || window->closed_) {
    ReleaseMainWindow();
    window = dynamic_cast<MainWindow*>(&marvist::MainWindow());
  }
  return *window;
}

void MainWindow::SetProgressMessage(const std::string& text) { lblProgressMessage->SetText(text); }
std::string MainWindow::ProgressMessage() const { return lblProgressMessage->Text(); }
void MainWindow::SetProgressValue(int32_t value) { pbTimeSecs->SetValue(value); }
int32_t MainWindow::ProgressValue() const { return pbTimeSecs->Value(); }

void MainWindow::resetProgress(bool show) {
  lblProgressMessage->SetVisible(show);
  pbTimeSecs->SetValue(0);
  pbTimeSecs->SetVisible(show);
  pbAbort->SetVisible(show);
}

void MainWindow::showFileProgress(const std::string& fileName) {
  resetProgress(true);
  // This has to follow resetProgress(true), which shows Stop together with the label and the bar.
  pbAbort->SetVisible(false);
  SetProgressMessage("Reading " + fileName + " ...");
}

void MainWindow::pbAbort_Action() {
  // The flag is set before the abort, so code that runs as a result of the abort already finds it
  // set.
  bAbort = true;
  App::Instance().abort();
}

// The old tabs go while ds still holds the old dataset, since deleteAllTabs yields and other code
// may run meanwhile. No tab is added here: until addDefaultTabs runs the panel has none.
void MainWindow::setData(const fw::Ref<pHDataset>& dataset) {
  bAbort = false;
  deleteAllTabs();
  ClearSidePanel();
  setRecomputeNeededState(true);
  ds = dataset;
  // An empty dataset leaves the arrays and the mode of the last one; it gets
  // no tab that could show them.
  if (ds != nullptr && ds->GetNumRecordAdapters() > 0) {
    bInitialized = true;
    reloadData();
  }
}

void MainWindow::reloadData() {
  if (ds == nullptr || dsdbl == nullptr) return;
  dsdbl->initialize(ds);
  // Thermistors win when record 0 has both kinds of series. With neither, bHasTherms keeps the
  // value from the previous dataset.
  if (ds->GetRecordAdapterByType(0, Type::Thermistor) != nullptr) {
    bHasTherms = true;
  } else if (ds->GetRecordAdapterByType(0, Type::SensorTemperature) != nullptr) {
    bHasTherms = false;
  }
}

// Builds the plot, makes and selects its tab, then stores the plot at the tab's index. An append
// takes the tab count before the new tab is added: with two tabs the index is 2, for the panel and
// for containerPlots alike. Refresh comes last because it looks the plot up in containerPlots.
void MainWindow::addTab(int32_t index, const std::string& caption, const std::array<bool, 6>& pH,
                        const std::array<bool, 2>& ctd, bool adcp) {
  auto plot = std::make_unique<containerPlot>(dsdbl, ds, colorValues);
  for (int32_t i = 0; i < 6; ++i) plot->chkPH(i)->SetValue(pH[i]);
  for (int32_t i = 0; i < 2; ++i) plot->chkCTD(i)->SetValue(ctd[i]);
  plot->chkADCP->SetValue(adcp);
  if (index == -1) {
    index = TabPanel1->PanelCount();
    TabPanel1->Append(caption);
  } else {
    TabPanel1->Insert(index, caption);
  }
  TabPanel1->SetPanelIndex(index);
  // The page's origin is the panel's top-left corner; the tab row covers the
  // top of the plot, whose own layout leaves room for it.
  plot->EmbedWithin(*this, TabPanel1->Left(), TabPanel1->Top(), TabPanel1, index);
  plot->foobar = false;
  containerPlots.insert(containerPlots.begin() + index, std::move(plot));
  Refresh(true);
}

void MainWindow::addTabPlus() { addTab(-1, "+", kNoPH, kNoCTD, false); }

// Needs a non-null ds, so it must not follow setData with a null dataset. After setData has
// emptied the panel, a dataset with both kinds of series gives the tabs "pH", "CTD" and "+", and
// one with only CTD temperatures gives "CTD" and "+".
void MainWindow::addDefaultTabs() {
  const int32_t pHSeries = ds->GetNumRecordAdaptersByType(Type::PH);
  const int32_t ctdSeries = ds->GetNumRecordAdaptersByType(Type::CtdTemperature);
  if (pHSeries == 0 && ctdSeries == 0) return;
  if (pHSeries > 0) {
    deleteEmptyTab();
    addTab(-1, "pH", kAllPH, kNoCTD, false);
  }
  if (ctdSeries > 0) addTab(-1, "CTD", kNoPH, kAllCTD, false);
  addTabPlus();
  if (!containerPlots.empty()) updateGUI(PlotAt(std::max(0, TabPanel1->PanelIndex())));
}

void MainWindow::deleteAllTabs() {
  const int32_t n = TabPanel1->PanelCount();
  // Removing tabs can move the selection onto "+", and TabPanel1_Change would answer that by
  // inserting a new tab in the middle of this loop.
  bIgnoreTabChanges = true;
  for (int32_t i = 0; i < n; ++i) {
    // Every removal shifts the remaining tabs down by one, so index 0 is the next to go each time:
    // for "pH", "CTD", "+" it removes them in that order.
    RemoveTabAndPlot(0);
    fw::YieldToNextThread();
  }
  bIgnoreTabChanges = false;
  containerPlots.clear();
  Refresh(true);
}

void MainWindow::deleteEmptyTab() {
  for (int32_t i = 0; i < TabPanel1->PanelCount(); ++i) {
    // The caption alone marks the tab, wherever it stands in the row.
    if (TabPanel1->Caption(i) == "+") {
      RemoveTabAndPlot(i);
      return;
    }
  }
}

void MainWindow::RemoveTabAndPlot(int32_t index) {
  if (index >= 0 && index < static_cast<int32_t>(containerPlots.size())) {
    containerPlots.erase(containerPlots.begin() + index);
  }
  TabPanel1->Remove(index);
}

// A negative index, as with no tab selected, gives null rather than a failure. The pointer stays
// owned by containerPlots and dangles once that tab is removed, so callers should not keep it.
containerPlot* MainWindow::PlotAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(containerPlots.size())) return nullptr;
  return containerPlots[static_cast<size_t>(index)].get();
}

fw::Listbox* MainWindow::getListBoxX1() const {
  containerPlot* plot = PlotAt(TabPanel1->Value());
  return plot != nullptr ? plot->lbDataX1 : nullptr;
}

fw::Listbox* MainWindow::getListBoxX2() const {
  containerPlot* plot = PlotAt(TabPanel1->Value());
  return plot != nullptr ? plot->lbDataX2 : nullptr;
}

void MainWindow::Refresh(bool) {
  if (containerPlots.empty()) return;
  // Without a selected tab the first one is used, whereas getListBoxX1 and getListBoxX2 return
  // null in that case.
  if (containerPlot* plot = PlotAt(std::max(0, TabPanel1->Value()))) updateGUI(plot);
}

void MainWindow::redrawPlot(containerPlot* plot) {
  if (plot != nullptr) plot->redrawPlot();
}

void MainWindow::addNewTabBeforeLast() {
  const int32_t count = TabPanel1->PanelCount();
  // With "pH" and "+" the count is 2, so "New3" goes in at index 1 and "+" stays last. On an empty
  // panel the index would be -1, which addTab takes as an append.
  addTab(count - 1, "New" + std::to_string(count + 1), kAllPH, kNoCTD, false);
}

// Backspace (0x08) removes the selected tab. The selection and count are then read afresh, and if
// the last tab is selected, whichever key was pressed, a new tab goes in before it. Position
// decides here, not the "+" caption.
bool MainWindow::TabPanel1_KeyDown(const std::string& key) {
  const int32_t selected = TabPanel1->Value();
  if (key == "\x08" && selected >= 0) RemoveTabAndPlot(selected);
  const int32_t count = TabPanel1->PanelCount();
  if (count > 0 && TabPanel1->Value() == count - 1) addNewTabBeforeLast();
  return false;
}

bool MainWindow::TabPanel1_ConstructContextualMenu(fw::MenuItem& base, int32_t, int32_t) {
  // The first tab (0) and no selection (-1) get no menu, so tab 0 can be neither renamed nor
  // deleted from it. A menu that already has items is left alone, which keeps the two entries from
  // being added twice.
  if (TabPanel1->Value() < 1 || base.Count() > 0) return false;
  base.Append(fw::New<fw::MenuItem>("", "Rename"));
  base.Append(fw::New<fw::MenuItem>("", "Delete"));
  return true;
}

bool MainWindow::TabPanel1_ContextualMenuAction(fw::MenuItem& item) {
  if (item.Text == "Rename") {
    RenameTabWindow dialog(TabPanel1->Caption(TabPanel1->Value()));
    dialog.ShowModal();
    // The selection is read again because it may have changed while the dialog was open. A
    // cancelled dialog or an empty name leaves the caption as it was.
    const int32_t selected = TabPanel1->Value();
    if (dialog.isOkay && !dialog.tabName.empty() && selected >= 0) TabPanel1->SetCaption(selected, dialog.tabName);
  } else if (item.Text == "Delete") {
    // The index is saved first, since selecting tab 0 changes Value(). The menu appears only for
    // index 1 and up, so tab 0 is never the one removed.
    const int32_t h = TabPanel1->Value();
    TabPanel1->SetValue(0);
    RemoveTabAndPlot(h);
  }
  return true;
}

void MainWindow::TabPanel1_Change() {
  const int32_t count = TabPanel1->PanelCount();
  // Selecting "+" opens a new plot tab, and addTab selects that tab. If this raises the handler
  // again, the caption now starts with "New", so no further tab is added.
  if (!bIgnoreTabChanges && count > 0 && TabPanel1->Caption(TabPanel1->Value()) == "+") addNewTabBeforeLast();
  // The insertion above moves the selection, so the index is taken only now. The plot's first
  // inner tab then repeats the caption of the selected outer tab.
  const int32_t selected = TabPanel1->Value();
  containerPlot* plot = PlotAt(selected);
  if (plot == nullptr || plot->TabPanelListBoxes == nullptr) return;
  plot->TabPanelListBoxes->SetCaption(0, TabPanel1->Caption(selected));
  plot->TabPanelListBoxes->SetCaption(1, "ADCP");
}

}  // namespace marvist::shell
