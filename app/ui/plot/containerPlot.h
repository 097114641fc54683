#pragma once
// The plot container that the main window places on each of its tabs: the
// series check boxes and the two data lists over the main window's dataset,
// its plot-ready arrays and its colour table, which it shares and never
// copies. The chart, the mouse tools, the navigation and the filling of the
// lists come with the plot tab proper; this container offers what the main
// window uses of a tab, with the series boxes and the lists at their stored
// places.

#include <array>
#include <cstdint>
#include <vector>

#include "app/dataset/pHDataset.h"
#include "app/dataset/phDataSetDouble.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/ContainerControl.h"
#include "framework/gui/Label.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/TabPanel.h"

namespace marvist {

class containerPlot : public fw::ContainerControl {
 public:
  // Keeps the three references; enables pH box i only when the dataset has
  // pH series i, CTD box i only for CTD temperature series i, and the ADCP
  // box only when all three ADCP velocity series are there.
  containerPlot(const fw::Ref<phDataSetDouble>& dsdbl, const fw::Ref<pHDataset>& ds,
                const std::vector<int32_t>& colorValues);

  fw::CheckBox* chkPH(int32_t i) const { return chkPH_.at(static_cast<size_t>(i)); }
  fw::CheckBox* chkCTD(int32_t i) const { return chkCTD_.at(static_cast<size_t>(i)); }
  fw::CheckBox* chkADCP = nullptr;
  fw::TabPanel* TabPanelListBoxes = nullptr;
  fw::Listbox* lbDataX1 = nullptr;
  fw::Listbox* lbDataX2 = nullptr;

  // Draws the chart when the tab can be drawn into; there is no chart here.
  void redrawPlot() {}
  // The sample index of the first selected point.
  int32_t getSelectedPointX1() const { return SelectedPointIndexX1; }
  // Starts a refill of the two lists from ds; the plot tab fills them.
  void updateListBoxCells() {}
  // Brings the tab's fields up to date, then has the window that holds the
  // tab refresh its side panel for the current tab.
  void updateMinMax();

  fw::Ref<pHDataset> ds;
  fw::Ref<phDataSetDouble> dsdbl;
  std::vector<int32_t> colorValues;
  double MinY = 0.0;
  double MaxY = 0.0;
  int32_t SelectedPointIndexX1 = 0;
  bool foobar = true;

 private:
  std::array<fw::CheckBox*, 6> chkPH_{};
  std::array<fw::CheckBox*, 2> chkCTD_{};
};

}  // namespace marvist
