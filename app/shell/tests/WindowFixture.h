#pragma once
// A fresh main window for each test, message boxes recorded, and datasets of
// the two kinds the window meets: a logger file's (thermistors) and a
// data-system import's (sensor temperatures, CTD temperatures).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/MainWindowServices.h"
#include "app/shell/MainWindow.h"
#include "app/shell/PluginEntrypoints.h"
#include "app/shell/tests/ShellTestData.h"
#include "app/ui/plot/containerPlot.h"
#include "framework/core/MsgBox.h"
#include "framework/gui/Application.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Thread.h"

namespace marvist::shelltest {

// The chart plug-in as start-up binds it: every plot tab draws through it.
inline void BindChartPlugin() {
  shell::RegisterPluginClasses();
  shell::_InitPluginEntrypoints();
}

// Lets the lists' fills that the plot tabs started run out: their tabs are
// gone, so each ends at its next turn. A run left waiting keeps what it
// holds on its own stack, where the leak checker does not look.
inline void EndListFills() {
  fw::test::RunUntil([] { return fw::Thread::RunningCount() == 0; }, 30000);
}

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : window((BindChartPlugin(), shell::MainWindow::Instance())) {}
  ~WindowTest() override {
    ReleaseMainWindow();
    EndListFills();
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int32_t i = 0; i < window.TabPanel1->PanelCount(); ++i) captions.push_back(window.TabPanel1->Caption(i));
    return captions;
  }
  containerPlot& Plot(int32_t i) const { return *window.containerPlots.at(static_cast<size_t>(i)); }

  fw::MsgBoxRecorder boxes;
  shell::MainWindow& window;
};

// A data-system import: probe i with a voltage, pH, sensor-temperature and
// corrected-temperature series (probes as asked), CTD temperatures (as
// asked), at 3 samples a minute apart from 2010-11-01 00:00:00.
inline fw::Ref<pHDataset> ImportLike(int32_t probes, int32_t ctds) {
  auto ds = fw::New<pHDataset>();
  const std::vector<double> t = {kNov1, kNov1 + 60, kNov1 + 120};
  for (int32_t i = 0; i < probes; ++i) AddProbe(*ds, "pH" + std::to_string(i + 1), {{kNov1 - 3600, 1, 0, 0}});
  for (int32_t i = 0; i < ctds; ++i) AddSeries(*ds, Type::CtdTemperature, t, {"12.5", "12.6", "12.7"});
  for (int32_t i = 0; i < probes; ++i) {
    AddSeries(*ds, Type::SensorVoltage, t, {"-10", "-11", "-12"});
    AddSeries(*ds, Type::PH, t, {"7.9", "7.91", "7.92"});
    AddSeries(*ds, Type::SensorTemperature, t, {"12.1", "12.2", "12.3"});
    AddSeries(*ds, Type::CorrectedTemperature, t, {"12.15", "12.25", "12.35"});
  }
  return ds;
}

// A logger file: three thermistors, two probes with voltage and pH.
inline fw::Ref<pHDataset> LoggerLike() {
  auto ds = fw::New<pHDataset>();
  const std::vector<double> t = {kNov1, kNov1 + 60, kNov1 + 120};
  AddProbe(*ds, "pH1", {{kNov1 - 3600, 1, 0, 0}});
  AddProbe(*ds, "pH2", {{kNov1 - 3600, 1, 0, 0}});
  AddSeries(*ds, Type::Thermistor, t, {"21.5", "21.6", "21.7"});
  AddSeries(*ds, Type::Thermistor, t, {"22.5", "22.6", "22.7"});
  AddSeries(*ds, Type::Thermistor, t, {"23.5", "23.6", "23.7"});
  for (int32_t i = 0; i < 2; ++i) {
    AddSeries(*ds, Type::SensorVoltage, t, {"-10", "-11", "-12"});
    AddSeries(*ds, Type::PH, t, {"7.1", "7.2", "7.3"});
  }
  return ds;
}

}  // namespace marvist::shelltest
