#include "app/ui/plot/containerPlot.h"

#include "app/shell/MainWindow.h"
#include "framework/core/Yield.h"
#include "framework/gui/Window.h"

namespace marvist {

namespace {

using Type = pHRecordAdapter::Type;

// Tops of the pH and CTD rows of series boxes and their labels.
constexpr int32_t kPHBoxTop[] = {30, 58, 85, 112, 139, 167};
constexpr int32_t kPHLabelTop[] = {31, 58, 85, 112, 139, 166};
constexpr int32_t kCTDBoxTop[] = {216, 242};
constexpr int32_t kCTDLabelTop[] = {215, 241};

}  // namespace

containerPlot::containerPlot(const fw::Ref<phDataSetDouble>& dsdbl_, const fw::Ref<pHDataset>& ds_,
                             const std::vector<int32_t>& colorValues_) {
  SetSize(950, 852);
  for (int32_t i = 0; i < 6; ++i) {
    chkPH_[i] = Add<fw::CheckBox>("chkPH", i);
    chkPH_[i]->SetBounds(20, kPHBoxTop[i], 23, 23);
    chkPH_[i]->SetValue(true);
    auto* label = Add<fw::Label>("txtpHCheckBox", i);
    label->SetBounds(43, kPHLabelTop[i], 47, 24);
    label->SetText("pH" + std::to_string(i + 1));
  }
  for (int32_t i = 0; i < 2; ++i) {
    chkCTD_[i] = Add<fw::CheckBox>("chkCTD", i);
    chkCTD_[i]->SetBounds(20, kCTDBoxTop[i], 23, 23);
    chkCTD_[i]->SetValue(true);
    auto* label = Add<fw::Label>("txtCTDCheckBox", i);
    label->SetBounds(43, kCTDLabelTop[i], 47, 24);
    label->SetText("CTD" + std::to_string(i + 1));
  }
  chkADCP = Add<fw::CheckBox>("chkADCP", -1);
  chkADCP->SetBounds(20, 285, 100, 20);
  chkADCP->SetCaption("ADCP");
  chkADCP->SetValue(true);
  TabPanelListBoxes = Add<fw::TabPanel>("TabPanelListBoxes", -1);
  TabPanelListBoxes->SetBounds(29, 381, 880, 150);
  TabPanelListBoxes->Append("pH and CTD");
  TabPanelListBoxes->Append("ADCP");
  lbDataX1 = Add<fw::Listbox>("lbDataX1", -1);
  lbDataX1->SetBounds(31, 416, 870, 114);
  lbDataX1->SetParent(*TabPanelListBoxes, 0);
  lbDataX2 = Add<fw::Listbox>("lbDataX2", -1);
  lbDataX2->SetBounds(31, 416, 872, 114);
  lbDataX2->SetParent(*TabPanelListBoxes, 1);

  colorValues = colorValues_;
  dsdbl = dsdbl_;
  ds = ds_;
  for (fw::Listbox* list : {lbDataX1, lbDataX2}) {
    list->SetColumnCount(1);
    list->SetHasHeading(true);
    list->DeleteAllRows();
  }
  for (int32_t n = 0; n < 2; ++n) {
    const bool present = ds->GetRecordAdapterByType(n, Type::CtdTemperature) != nullptr;
    chkCTD_[n]->SetEnabled(present);
    ControlNamed("txtCTDCheckBox", n)->SetEnabled(present);
    fw::YieldToNextThread();
  }
  for (int32_t n = 0; n < 6; ++n) {
    const bool present = ds->GetRecordAdapterByType(n, Type::PH) != nullptr;
    chkPH_[n]->SetEnabled(present);
    ControlNamed("txtpHCheckBox", n)->SetEnabled(present);
    fw::YieldToNextThread();
  }
  chkADCP->SetEnabled(ds->GetRecordAdapterByType(0, Type::AdcpVelocityX) != nullptr &&
                      ds->GetRecordAdapterByType(0, Type::AdcpVelocityY) != nullptr &&
                      ds->GetRecordAdapterByType(0, Type::AdcpVelocityZ) != nullptr);
  FinishCreation();
}

void containerPlot::updateMinMax() {
  if (auto* window = dynamic_cast<shell::MainWindow*>(TrueWindow())) window->Refresh(true);
}

}  // namespace marvist
