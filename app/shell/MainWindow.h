#pragma once
// The workbench's main window: the dataset shown with its plot-ready arrays,
// one plot container per tab, the progress display of data-system imports
// with the Stop button, and below the tabs the side panel of the selected
// point's pH, the temperatures and the calibration fields with Compute.
//
// A data load runs: resetProgress(true), the import or the file reader,
// setData, addDefaultTabs, resetProgress(false). containerPlots holds exactly
// one plot per tab of TabPanel1, in tab order, whatever adds or removes tabs.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/dataset/pHDataset.h"
#include "app/dataset/phDataSetDouble.h"
#include "app/services/MainWindowServices.h"
#include "app/shell/pHRecomputation.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/ComboBox.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/Label.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/TabPanel.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"

namespace fw {
class MenuItem;
}

namespace marvist {
class containerPlot;
class ValidatingTextField;
}  // namespace marvist

namespace marvist::shell {

class MainWindow : public fw::Window, public MainWindowServices {
 public:
  MainWindow();
  ~MainWindow() override;

  // The open main window; a new one when none is open or the last was closed.
  static MainWindow& Instance();

  // What importers use of the window.
  void SetProgressMessage(const std::string& text) override;
  std::string ProgressMessage() const override;
  void SetProgressValue(int32_t value) override;
  int32_t ProgressValue() const override;
  // Shows or hides the progress label, the bar (back at 0) and Stop.
  void resetProgress(bool show) override;
  // The progress while a file is read: the label names the file, the bar
  // stays at 0, and Stop is hidden, having no read to end.
  void showFileProgress(const std::string& fileName);

  // Shows a new dataset: clears bAbort, removes every tab, marks a recompute
  // as needed and, for a dataset with any series, rebuilds the plot arrays.
  void setData(const fw::Ref<pHDataset>& dataset);
  // Rebuilds dsdbl from ds and chooses the temperature mode.
  void reloadData();
  // Stop: sets bAbort and aborts the running import.
  void pbAbort_Action();

  // "pH" with every pH series ticked when the dataset has pH series, "CTD"
  // with the CTD temperatures when it has those, then "+"; nothing for a
  // dataset with neither.
  void addDefaultTabs();
  // Adds a plot tab at index (-1 appends) with the series ticked as given.
  void addTab(int32_t index, const std::string& caption, const std::array<bool, 6>& pH,
              const std::array<bool, 2>& ctd, bool adcp);
  void addTabPlus();
  void deleteAllTabs();
  // Removes the first "+" tab and its plot.
  void deleteEmptyTab();
  // The selected tab's pH/CTD list and ADCP list; nil without a selected tab.
  fw::Listbox* getListBoxX1() const;
  fw::Listbox* getListBoxX2() const;
  // Fills the side panel for the selected tab; the flag is not used.
  void Refresh(bool flag);
  void redrawPlot(containerPlot* plot);

  bool TabPanel1_KeyDown(const std::string& key);
  bool TabPanel1_ConstructContextualMenu(fw::MenuItem& base, int32_t x, int32_t y);
  bool TabPanel1_ContextualMenuAction(fw::MenuItem& item);
  void TabPanel1_Change();

  // pH recomputation (Compute acts only while a recompute is needed).
  void cmdCompute_Action();
  void recomputePH();
  void recomputePHUsingCTDTemp();
  void recomputePHUsingTherms();
  void setRecomputeNeededState(bool needed);

  // The side panel.
  void updateGUI(containerPlot* tab);
  void updateSelectedPoint(int32_t index, fw::TextField& field, const fw::Array<double>& values);
  void updateTemperature(int32_t row, bool arm);
  void txtTempRaw_TextChange(int32_t index);
  void txtTempOffset_GotFocus(int32_t index);
  bool txtTempOffset_KeyDown(int32_t index, const std::string& key);
  void txtTempOffset_Open(int32_t index);
  void txtTempOffset_LostFocus(int32_t index);
  void vtxtPHSlope_GotFocus(int32_t index);
  bool vtxtPHSlope_KeyDown(int32_t index, const std::string& key);
  void vtxtPHSlope_Open(int32_t index);
  void vtxtPHSlope_LostFocus(int32_t index);
  void vtxtPHSlope_TextChange(int32_t index);
  void vtxtPHOffset_GotFocus(int32_t index);
  bool vtxtPHOffset_KeyDown(int32_t index, const std::string& key);
  void vtxtPHOffset_Open(int32_t index);
  void vtxtPHOffset_LostFocus(int32_t index);
  void vtxtPHOffset_TextChange(int32_t index);
  void vtxtPHCorr_GotFocus(int32_t index);
  bool vtxtPHCorr_KeyDown(int32_t index, const std::string& key);
  void vtxtPHCorr_Open(int32_t index);
  void vtxtPHCorr_LostFocus(int32_t index);
  void vtxtPHCorr_TextChange(int32_t index);

  bool bHasTherms = false;
  bool bIgnoreRecomputeNeededState = false;
  bool bIgnoreTabChanges = false;
  bool bInitialized = false;
  bool bRecomputeNeeded = true;
  std::vector<int32_t> colorValues;
  std::vector<std::unique_ptr<containerPlot>> containerPlots;
  fw::Ref<pHDataset> ds;
  fw::Ref<phDataSetDouble> dsdbl;
  double K = kNernstFactor;
  double KELVIN = kKelvin;

  // The controls, in their creation order.
  fw::TabPanel* TabPanel1 = nullptr;
  fw::GroupBox* GroupBox1 = nullptr;
  fw::Label* stSelectedPointCaption(int32_t i) const { return stSelectedPointCaption_.at(Member(i)); }
  fw::TextField* txtSelectedPH(int32_t i) const { return txtSelectedPH_.at(Member(i)); }
  fw::GroupBox* gbSelectedTemp = nullptr;
  fw::TextField* txtTempRaw(int32_t i) const { return txtTempRaw_.at(Member(i)); }
  fw::TextField* txtTempCorrected(int32_t i) const { return txtTempCorrected_.at(Member(i)); }
  fw::Label* stTemp(int32_t i) const { return stTemp_.at(Member(i)); }
  fw::Label* StaticText12 = nullptr;
  fw::Label* StaticText13 = nullptr;
  fw::Label* StaticText14 = nullptr;
  ValidatingTextField* txtTempOffset(int32_t i) const { return txtTempOffset_.at(Member(i)); }
  fw::GroupBox* GroupBox2 = nullptr;
  fw::Label* stPHCalibration(int32_t i) const { return stPHCalibration_.at(Member(i)); }
  fw::Label* StaticText17 = nullptr;
  fw::Label* StaticText18 = nullptr;
  fw::Label* StaticText19 = nullptr;
  ValidatingTextField* vtxtPHSlope(int32_t i) const { return vtxtPHSlope_.at(Member(i)); }
  ValidatingTextField* vtxtPHOffset(int32_t i) const { return vtxtPHOffset_.at(Member(i)); }
  ValidatingTextField* vtxtPHCorr(int32_t i) const { return vtxtPHCorr_.at(Member(i)); }
  fw::ComboBox* cbThermPH1 = nullptr;
  fw::ComboBox* cbThermPH2 = nullptr;
  fw::BevelButton* cmdCompute = nullptr;
  fw::Label* lblProgressMessage = nullptr;
  fw::ProgressBar* pbTimeSecs = nullptr;
  fw::BevelButton* pbAbort = nullptr;

 protected:
  void Event_Close() override { closed_ = true; }

 private:
  template <class T>
  using Row = std::array<T*, 6>;

  static size_t Member(int32_t i) { return static_cast<size_t>(i); }
  // The stored layout: every control at its place, with its texts and
  // bindings, in creation order.
  void CreateControls();
  void CreateSelectedPointGroup();
  void CreateTemperatureGroup();
  void CreateCalibrationGroup();
  void CreateProgressControls();
  // The handlers of one array of numeric fields (nil: not bound).
  struct FieldHandlers {
    void (MainWindow::*lostFocus)(int32_t);
    void (MainWindow::*gotFocus)(int32_t);
    bool (MainWindow::*keyDown)(int32_t, const std::string&);
    void (MainWindow::*open)(int32_t);
    void (MainWindow::*textChange)(int32_t);
  };
  void BindNumericField(ValidatingTextField& field, int32_t index, const FieldHandlers& handlers);
  // The plot of the tab at index; nil when there is none.
  containerPlot* PlotAt(int32_t index) const;
  // Removes the plot at index and then its tab, so that the plots stay
  // parallel to the tabs for any handler that runs in between.
  void RemoveTabAndPlot(int32_t index);
  // "New" + the tab count + 1, before the last tab, six pH series ticked.
  void addNewTabBeforeLast();
  // The temperature rows in CTD or thermistor mode, and the thermistor
  // choices of the probe rows shown.
  void ShowTemperatureRows(int32_t sel, const std::array<bool, 6>& probeRowShown);
  // Empties and hides the side panel's rows until updateGUI fills them again.
  void ClearSidePanel();
  // The controls of probe row i (its calibration and selected pH, shown
  // while the probe has a voltage and a pH series) and of temperature row i.
  std::array<fw::Control*, 6> ProbeRowControls(int32_t i);
  std::array<fw::Control*, 4> TemperatureRowControls(int32_t i);
  // Checks the fields that thermistor mode computes with as leaving them
  // does: the first refused one keeps (or takes) the focus, its text
  // selected, and false is returned.
  bool ThermistorInputsAccepted();

  Row<fw::Label> stSelectedPointCaption_{};
  Row<fw::TextField> txtSelectedPH_{};
  Row<fw::TextField> txtTempRaw_{};
  Row<fw::TextField> txtTempCorrected_{};
  Row<fw::Label> stTemp_{};
  Row<ValidatingTextField> txtTempOffset_{};
  Row<fw::Label> stPHCalibration_{};
  Row<ValidatingTextField> vtxtPHSlope_{};
  Row<ValidatingTextField> vtxtPHOffset_{};
  Row<ValidatingTextField> vtxtPHCorr_{};
  bool closed_ = false;
};

}  // namespace marvist::shell
