#pragma once
// A plot tab in a window of its own, as the main window embeds it, over the
// chart plug-in bound the way start-up binds it: the recording stand-in
// (FakeChartPlugin.h) or the real library. The window stands in for the main
// window (its mouse cursor shows the lists' fills). Datasets are small and
// built here.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/HeadlessMainWindow.h"
#include "app/shell/PluginEntrypoints.h"
#include "app/shell/tests/ShellTestData.h"
#include "app/ui/plot/containerPlot.h"
#include "app/ui/plot/tests/FakeChartPlugin.h"
#include "framework/gui/Application.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Thread.h"
#include "framework/gui/UnhandledException.h"
#include "framework/gui/Window.h"

namespace marvist::plottest {

// Every pH series shown, and no CTD series.
inline constexpr std::array<bool, 6> kAllPH = {true, true, true, true, true, true};
inline constexpr std::array<bool, 2> kNoCTD = {};

using shelltest::AddSeries;
using shelltest::kNov1;
using Type = pHRecordAdapter::Type;

enum class Plugin { Fake, Library };

inline std::string PluginName(const ::testing::TestParamInfo<Plugin>& info) {
  return info.param == Plugin::Fake ? "RecordingFake" : "RealLibrary";
}

// Binds the plug-in's members as start-up does.
inline void UsePlugin(Plugin plugin) {
  fakechart::Reset();
  if (plugin == Plugin::Fake) {
    shell::RegisterPluginClasses(fw::plugin::PluginHost::FromEntry(&fakechart::Entry));
  } else {
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 1);
    shell::ReleasePluginEntrypoints();
    shell::RegisterPluginClasses();
  }
  shell::_InitPluginEntrypoints();
}

// The colour table the main window hands its tabs.
inline const std::vector<int32_t> kColors = {0xFF0000, 0x00FF00, 0x0000FF, 0x8000FF, 0x000000, 0x800000,
                                             0x800000, 0x4C4C4C, 0xFF0080, 0x66CCFF, 0xFF6666, 0x00FF00};

// Chart time of 2010-11-01 00:00:00.
inline constexpr double kNov1ChartTime = 63424166400.0;

// n samples of the type, `step` seconds apart from 2010-11-01 00:00:00, the
// values given by value(i) written with four decimals.
template <class V>
fw::Ref<pHRecordAdapter> AddSamples(pHDataset& ds, Type type, int32_t n, double step, V value,
                                    const std::string& name) {
  std::vector<double> times;
  std::vector<std::string> values;
  for (int32_t i = 0; i < n; ++i) {
    times.push_back(kNov1 + step * i);
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value(i));
    values.push_back(text);
  }
  return AddSeries(ds, type, times, values, name);
}

// 100 pH samples a minute apart from 2010-11-01 00:00:00 rising from 7.0 to
// 8.0, and the three ADCP velocities at 50 samples two minutes apart.
inline fw::Ref<pHDataset> ScenarioData() {
  auto ds = fw::New<pHDataset>();
  AddSamples(*ds, Type::PH, 100, 60, [](int32_t i) { return 7.0 + i / 99.0; }, "pH probe 1");
  AddSamples(*ds, Type::AdcpVelocityX, 50, 120, [](int32_t i) { return 0.1 * (i % 7); }, "Velocity X");
  AddSamples(*ds, Type::AdcpVelocityY, 50, 120, [](int32_t i) { return -0.05 * (i % 5); }, "Velocity Y");
  AddSamples(*ds, Type::AdcpVelocityZ, 50, 120, [](int32_t i) { return 0.01 * i; }, "Velocity Z");
  return ds;
}

// Dark pixels left of the y axis's tick marks (columns 0 to 56) from row 15 up to row
// `bottom`, the rows of the axis title from titleTop to titleBottom left out:
// the axis's labels.
inline int32_t InkLeftOfTheYAxis(const fw::Picture& chart, int32_t titleTop, int32_t titleBottom, int32_t bottom) {
  int32_t inked = 0;
  for (int32_t y = 15; y < bottom; ++y) {
    for (int32_t x = 0; x < 57 && (y < titleTop || y > titleBottom); ++x) {
      const fw::Color c = chart.Pixel(x, y);
      inked += c.Red + c.Green + c.Blue < 384 ? 1 : 0;
    }
  }
  return inked;
}

// The window that holds the tab; it is the program's main window meanwhile.
class TabWindow : public fw::Window, public HeadlessMainWindow {
 public:
  TabWindow() {
    SetSize(960, 860);
    FinishCreation();
  }
};

class PlotTabTest : public ::testing::Test {
 protected:
  // Binds the plug-in's members first when one is given.
  explicit PlotTabTest(std::optional<Plugin> plugin = std::nullopt) : bound_(plugin.has_value()) {
    if (plugin) UsePlugin(*plugin);
  }
  ~PlotTabTest() override {
    Close();
    if (bound_) shell::ReleasePluginEntrypoints();
  }
  // No handler lets an exception escape to the framework.
  void TearDown() override { EXPECT_EQ(reports.Messages, std::vector<std::string>{}); }

  // A tab over the dataset with the boxes as the main window sets them,
  // embedded and shown.
  containerPlot& Open(const fw::Ref<pHDataset>& dataset, std::array<bool, 6> pH = {true, true, true, true, true, true},
                      std::array<bool, 2> ctd = {false, false}, bool adcp = false, bool show = true) {
    Close();
    ds = dataset;
    dsdbl = fw::New<phDataSetDouble>();
    if (ds->GetNumRecordAdapters() > 0) dsdbl->initialize(ds);
    SetMainWindowFactory([] { return std::make_shared<TabWindow>(); });
    window = dynamic_cast<TabWindow*>(&MainWindow());
    tab = std::make_unique<containerPlot>(dsdbl, ds, kColors);
    for (int32_t i = 0; i < 6; ++i) tab->chkPH(i)->SetValue(pH[static_cast<size_t>(i)]);
    for (int32_t i = 0; i < 2; ++i) tab->chkCTD(i)->SetValue(ctd[static_cast<size_t>(i)]);
    tab->chkADCP->SetValue(adcp);
    tab->EmbedWithin(*window, 0, 0);
    if (show) {
      EXPECT_TRUE(fw::test::ShowAndActivate(*window));
      Settle();
    }
    return *tab;
  }

  // Lets paints and the lists' fills (which start at the event loop's next
  // turn) run to their end.
  void Settle() {
    fw::test::ProcessEvents(20);
    fw::test::RunUntil([] { return !FillsRunning(); }, 20000);
    fw::test::ProcessEvents(30);
  }

  static bool FillsRunning() {
    auto* w = dynamic_cast<fw::Window*>(ExistingMainWindow());
    return w != nullptr && w->GetMouseCursor() == fw::MouseCursor::Wait;
  }

  void Close() {
    tab.reset();
    window = nullptr;
    ReleaseMainWindow();
    SetMainWindowFactory(nullptr);
    fw::DoEvents();
  }

  fw::UnhandledExceptionRecorder reports;
  bool bound_;
  fw::Ref<pHDataset> ds;
  fw::Ref<phDataSetDouble> dsdbl;
  TabWindow* window = nullptr;
  std::unique_ptr<containerPlot> tab;
};

}  // namespace marvist::plottest
