#pragma once
// The data of the plot tab's benchmarks: a day at 1 Hz of six probes' pH
// and two CTD temperatures, with the demo data's sensor noise (Gaussian,
// sigma 0.002 pH and 0.004 degrees C, as tools/demodata/generate.py gives
// it) on a slow drift; and the tab that shows all eight series, as the main
// window embeds it, off-screen over the built library.

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/dataset/pHFileRecord.h"
#include "app/shell/PluginEntrypoints.h"
#include "app/ui/plot/containerPlot.h"
#include "framework/core/Date.h"
#include "framework/gui/Application.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Window.h"

namespace plottabbench {

using marvist::pHRecordAdapter;
using Type = pHRecordAdapter::Type;
inline constexpr int kSeries = 8;
inline constexpr double kNov1 = 3371414400.0;  // 2010-11-01 00:00:00 in framework seconds

// Sensor noise as the demo data's generator gives it (tools/demodata):
// Gaussian, sigma 0.002 pH and 0.004 degrees C, on a slow drift.
inline double Noise(std::mt19937_64& rng, double sigma) { return std::normal_distribution<double>(0, sigma)(rng); }
inline double PHValue(std::mt19937_64& rng, int s, int i) {
  return 8.02 - 0.015 * s + 0.02 * std::sin(2 * M_PI * i / 3600.0) + Noise(rng, 0.002);
}
inline double CTDValue(std::mt19937_64& rng, int s, int i) {
  return 12.4 + 0.05 * s + 0.35 * std::sin(2 * M_PI * i / 44712.0) + 0.06 * std::sin(2 * M_PI * i / 1500.0) +
         Noise(rng, 0.004);
}

// Six probes' pH series and two CTD temperatures, one sample a second.
inline fw::Ref<marvist::pHDataset> Day(int points) {
  auto ds = fw::New<marvist::pHDataset>();
  auto series = [&](Type type, const std::string& name, auto value) {
    auto column = fw::New<marvist::pHFileRecord>(name);
    auto date = fw::New<fw::Date>();
    char text[32];
    for (int i = 0; i < points; ++i) {
      date->SetTotalSeconds(kNov1 + i);
      std::snprintf(text, sizeof text, "%.4f", value(i));
      column->Add(text, date);
    }
    ds->AddRecordAdapter(fw::New<pHRecordAdapter>(column, type));
  };
  for (int s = 0; s < 6; ++s) ds->AddProbe(fw::New<marvist::pHProbe>("pH" + std::to_string(s + 1)));
  std::mt19937_64 rng(20101101);
  for (int s = 0; s < 6; ++s) {
    series(Type::PH, "pH" + std::to_string(s + 1), [&, s](int i) { return PHValue(rng, s, i); });
  }
  for (int s = 0; s < 2; ++s) {
    series(Type::CtdTemperature, "CTD" + std::to_string(s + 1), [&, s](int i) { return CTDValue(rng, s, i); });
  }
  return ds;
}


// The chart plug-in bound as start-up binds it, a day of `points` samples,
// and a shown tab of its eight series whose opening fill of the lists has
// ended.
struct ShownTab {
  explicit ShownTab(int points)
      : started(Start()), ds(Day(points)), dsdbl(fw::New<marvist::phDataSetDouble>()) {
    dsdbl->initialize(ds);
    const std::vector<int32_t> colours = {0xFF0000, 0x00FF00, 0x0000FF, 0x8000FF, 0x000000, 0x800000,
                                          0x800000, 0x4C4C4C, 0xFF0080, 0x66CCFF, 0xFF6666, 0x00FF00};
    tab = std::make_unique<marvist::containerPlot>(dsdbl, ds, colours);
    for (int i = 0; i < 2; ++i) tab->chkCTD(i)->SetValue(true);
    tab->EmbedWithin(window, 0, 0);
    fw::test::ShowAndActivate(window);
    fw::test::RunUntil([&] { return tab->lbDataX1->ListCount() == points; }, 600000);
    fw::test::ProcessEvents(50);
  }
  ~ShownTab() {
    tab.reset();
    marvist::shell::ReleasePluginEntrypoints();
  }

  static bool Start() {
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    fw::EnsureApplication();
    marvist::shell::RegisterPluginClasses();
    marvist::shell::_InitPluginEntrypoints();
    return true;
  }

  struct TabWindow : fw::Window {
    TabWindow() {
      SetSize(960, 860);
      FinishCreation();
    }
  };

  bool started;
  fw::Ref<marvist::pHDataset> ds;
  fw::Ref<marvist::phDataSetDouble> dsdbl;
  TabWindow window;
  std::unique_ptr<marvist::containerPlot> tab;
};

}  // namespace plottabbench
