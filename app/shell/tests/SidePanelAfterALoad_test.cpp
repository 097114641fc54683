// The side panel after a load: whatever the data before it held, a logger
// file opened or a data-system query ended leaves every row of the panel
// (the selected point's pH, the calibration factors, the temperatures and
// the thermistor choices) to a series the new dataset holds, with that
// series' value; the others are hidden. Logger files of two, one and no
// probes and queries of six, four and no pH sensors follow each other in
// every order, and the panel must read as it reads in a window that saw the
// second load alone.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/tests/AppFixture.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/daterange/winCalendar.h"
#include "framework/core/Text.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/TestDriver.h"

namespace marvist::shelltest {
namespace {

// One way to fill the window, and what the panel then shows: the probe rows
// and temperature rows shown, the thermistor choices of probes 1 and 2, and
// for a logger file the texts of its first line and calibration lines.
struct Load {
  std::string name;
  std::function<void()> run;
  std::set<int32_t> probeRows, temperatureRows;
  bool choice1 = false, choice2 = false;
  std::string caption;  // "" where no row says what the group holds
  std::vector<std::string> pH, slopes, raw;
};

constexpr const char* kThermistors = "Selected Point Thermistors";
constexpr const char* kTemperatures = "Selected Point Temperatures";

class SidePanelAfterALoad : public AppTest {
 public:
  fs::path WriteFile(const std::string& name, const std::string& text) {
    const fs::path path = scratch / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Logger files of both probes, of probe 1 alone, and of no probe.
  const fs::path twoProbes = WriteFile("two-probes.txt",
                                       "Start Date: #2010-11-01#\n"
                                       "Slope: 0.990, Slope: 1.020\n"
                                       "Time,Therm1,Therm2,Therm3,mV1,mV2,pH1,pH2\n"
                                       "10:00:00,12.1,12.2,12.3,-50.1,-51.1,7.55,7.95\n"
                                       "10:00:01,12.4,12.5,12.6,-50.2,-51.2,7.56,7.96\n");
  const fs::path oneProbe = WriteFile("one-probe.txt",
                                      "Start Date: #2010-11-02#\n"
                                      "Slope: 0.970, Slope: 1.030\n"
                                      "Time,Therm1,Therm2,Therm3,mV1,mV2,pH1\n"
                                      "10:00:00,13.1,13.2,13.3,-40.1,-41.1,7.25\n"
                                      "10:00:01,13.4,13.5,13.6,-40.2,-41.2,7.26\n");
  const fs::path noPH = WriteFile("no-pH.txt",
                                  "Start Date: #2010-11-03#\n"
                                  "Time,Therm1,Therm2,Therm3,mV1,mV2\n"
                                  "10:00:00,14.1,14.2,14.3,-30.1,-31.1\n");

  void Open(const fs::path& file) {
    fw::FileDialogRecorder dialogs;
    dialogs.Answers.push_back(file.string());
    ASSERT_TRUE(app->_menuItemFileOpen_Action());
  }

  // Orvex › Query of the demo's range against the fixtures with the raw
  // data of the given sensors left out: their import fails and is skipped.
  void Query(const std::vector<std::string>& sensorsLeftOut) {
    const fs::path folder = scratch / ("fixtures-" + std::to_string(sensorsLeftOut.size()));
    if (!fs::exists(folder)) {
      fs::copy(fs::path(PV_SOURCE_DIR) / "tools/demodata/fixtures", folder);
      std::ifstream in(folder / "routes.txt");
      std::string routes;
      for (std::string line; std::getline(in, line);) {
        bool leftOut = false;
        for (const std::string& id : sensorsLeftOut) {
          leftOut = leftOut || line.find("GetOriginalDataServlet?deviceID=" + id + "&") != std::string::npos;
        }
        if (!leftOut) routes += line + "\n";
      }
      in.close();
      std::ofstream(folder / "routes.txt") << routes;
    }
    testing::OrvexTestServer orvex;
    orvex.server.SetFixtures(orvexserver::FixtureRoutes(folder));
    ::setenv("MARVIST_ORVEX_SERVER", orvex.server.Address().c_str(), 1);
    fw::test::WhenNextModal([](fw::Window& w) {
      auto& dialog = dynamic_cast<winCalendar&>(w);
      dialog.MyCalendarStart->ChoosenDate = At(kNov1);
      dialog.MyCalendarEnd->ChoosenDate = At(kNov1 + 5000);
      dialog.pbOk->Push();
    });
    ASSERT_TRUE(app->_OrvexQuery_Action());
    winCalendar::ReleaseInstance();
  }

  // A fresh main window, as after a start without data.
  void FreshWindow() {
    ReleaseMainWindow();
    EndListFills();
    Window();
  }

  // Lets the event loop and the lists' fills run before looking.
  static void Settle() {
    fw::test::ProcessEvents(20);
    EndListFills();
    fw::test::ProcessEvents(20);
  }

  // What the panel shows, control by control: a hidden one as hidden, a
  // shown one with its text. The group's caption is left out: with no row
  // to head it tells nothing.
  std::vector<std::string> Seen() {
    shell::MainWindow& w = Window();
    std::vector<std::string> seen;
    const auto look = [&](const std::string& name, const fw::Control& control, const std::string& text) {
      seen.push_back(name + (control.Visible() ? " = " + text : " hidden"));
    };
    for (int32_t i = 0; i < 6; ++i) {
      const std::string row = " " + std::to_string(i);
      look("pH caption" + row, *w.stSelectedPointCaption(i), w.stSelectedPointCaption(i)->Text());
      look("pH" + row, *w.txtSelectedPH(i), w.txtSelectedPH(i)->Text());
      look("calibration caption" + row, *w.stPHCalibration(i), w.stPHCalibration(i)->Text());
      look("slope" + row, *w.vtxtPHSlope(i), w.vtxtPHSlope(i)->Text());
      look("offset" + row, *w.vtxtPHOffset(i), w.vtxtPHOffset(i)->Text());
      look("correction" + row, *w.vtxtPHCorr(i), w.vtxtPHCorr(i)->Text());
      look("temperature caption" + row, *w.stTemp(i), w.stTemp(i)->Text());
      look("raw" + row, *w.txtTempRaw(i), w.txtTempRaw(i)->Text());
      look("temperature offset" + row, *w.txtTempOffset(i), w.txtTempOffset(i)->Text());
      look("corrected" + row, *w.txtTempCorrected(i), w.txtTempCorrected(i)->Text());
    }
    look("choice 1", *w.cbThermPH1, "");
    look("choice 2", *w.cbThermPH2, "");
    return seen;
  }

  // The rows the load shows, each with the value of its own series at the
  // selected point, and the texts its file gives.
  void ExpectRowsOf(const Load& load, const std::string& context) {
    shell::MainWindow& w = Window();
    const pHDataset& ds = *w.ds;
    const int32_t tab = std::max(0, w.TabPanel1->Value());
    const int32_t sel = w.containerPlots.empty() ? 0 : w.containerPlots.at(static_cast<size_t>(tab))->getSelectedPointX1();
    for (int32_t i = 0; i < 6; ++i) {
      const bool probeRow = load.probeRows.count(i) > 0;
      for (const fw::Control* c : std::initializer_list<const fw::Control*>{
               w.stSelectedPointCaption(i), w.txtSelectedPH(i), w.stPHCalibration(i), w.vtxtPHSlope(i),
               w.vtxtPHOffset(i), w.vtxtPHCorr(i)}) {
        EXPECT_EQ(c->Visible(), probeRow) << context << ", probe row " << i;
      }
      const bool temperatureRow = load.temperatureRows.count(i) > 0;
      for (const fw::Control* c : std::initializer_list<const fw::Control*>{w.stTemp(i), w.txtTempRaw(i), w.txtTempOffset(i)}) {
        EXPECT_EQ(c->Visible(), temperatureRow) << context << ", temperature row " << i;
      }
      if (probeRow) {
        const fw::Ref<pHRecordAdapter> pH = ds.GetRecordAdapterByType(i, Type::PH);
        ASSERT_NE(pH, nullptr) << context << ", probe row " << i;
        const double held = fw::CDbl(pH->GetValue(sel)), shown = fw::CDbl(w.txtSelectedPH(i)->Text());
        EXPECT_NEAR(shown, held, 1e-6 * std::fabs(held)) << context << ", probe row " << i;
      }
    }
    EXPECT_EQ(w.cbThermPH1->Visible(), load.choice1) << context;
    EXPECT_EQ(w.cbThermPH2->Visible(), load.choice2) << context;
    if (!load.caption.empty()) {
      EXPECT_EQ(w.gbSelectedTemp->Caption(), load.caption) << context;
    }
    for (size_t i = 0; i < load.pH.size(); ++i) {
      EXPECT_EQ(w.txtSelectedPH(static_cast<int32_t>(i))->Text(), load.pH[i]) << context;
      EXPECT_EQ(w.vtxtPHSlope(static_cast<int32_t>(i))->Text(), load.slopes[i]) << context;
    }
    for (size_t n = 0; n < load.raw.size(); ++n) {
      EXPECT_EQ(w.txtTempRaw(static_cast<int32_t>(n))->Text(), load.raw[n]) << context;
    }
  }
};

// The six loads, each through its menu command.
std::vector<Load> Loads(SidePanelAfterALoad& t);

// An order of n loads in which each follows each, itself included, once:
// n * n + 1 loads in one window (a circuit through every pair).
std::vector<size_t> EveryPairOnce(size_t n) {
  std::vector<size_t> next(n, 0), path{0}, order;
  while (!path.empty()) {
    const size_t at = path.back();
    if (next[at] < n) {
      path.push_back(next[at]++);
    } else {
      order.push_back(at);
      path.pop_back();
    }
  }
  return {order.rbegin(), order.rend()};
}

// Every load after every other: the panel of the second, as a window that
// saw it alone shows it. Each load runs once through its menu command; the
// pairs then hand its dataset to the window as both commands do.
TEST_F(SidePanelAfterALoad, EveryRowShownBelongsToTheDatasetNowHeld) {
  const std::vector<Load> loads = Loads(*this);
  std::vector<std::vector<std::string>> alone;
  std::vector<fw::Ref<pHDataset>> datasets;
  for (const Load& load : loads) {
    FreshWindow();
    load.run();
    Settle();
    ExpectRowsOf(load, load.name + " alone");
    alone.push_back(Seen());
    datasets.push_back(Window().ds);
  }
  ASSERT_EQ(boxes.Texts, std::vector<std::string>{});

  const std::vector<size_t> order = EveryPairOnce(loads.size());
  ASSERT_EQ(order.size(), loads.size() * loads.size() + 1);
  FreshWindow();
  for (size_t k = 0; k < order.size(); ++k) {
    const size_t a = order[k];
    Window().setData(datasets[a]);
    Window().addDefaultTabs();
    Settle();
    if (k == 0) continue;
    const std::string context = loads[order[k - 1]].name + ", then " + loads[a].name;
    ExpectRowsOf(loads[a], context);
    EXPECT_EQ(Seen(), alone[a]) << context;
  }
}

// The same through the menu commands, for the pairs where the second load
// shows fewer rows than the first: File › Open twice, Open after a query,
// a query after Open.
TEST_F(SidePanelAfterALoad, TheMenuCommandsLeaveNoRowOfTheDataBefore) {
  const std::vector<Load> loads = Loads(*this);
  const Load &twoProbeFile = loads[0], &oneProbeFile = loads[1], &sixSensors = loads[3], &fourSensors = loads[4];
  for (const auto& [before, after] : {std::pair{&twoProbeFile, &oneProbeFile}, std::pair{&sixSensors, &oneProbeFile},
                                      std::pair{&twoProbeFile, &fourSensors}}) {
    const std::string context = before->name + ", then " + after->name;
    FreshWindow();
    const std::vector<std::string> fresh = Seen();
    before->run();
    Settle();
    ASSERT_NE(Seen(), fresh) << context;
    after->run();
    Settle();
    ExpectRowsOf(*after, context);
  }
  EXPECT_EQ(boxes.Texts, std::vector<std::string>{});
}

std::vector<Load> Loads(SidePanelAfterALoad& t) {
  return {
      {"a logger file with pH1 and pH2", [&t] { t.Open(t.twoProbes); }, {0, 1}, {0, 1, 2}, true, true, kThermistors,
       {"7.55", "7.95"}, {"0.9900", "1.0200"}, {"12.1000", "12.2000", "12.3000"}},
      {"a logger file with pH1 alone", [&t] { t.Open(t.oneProbe); }, {0}, {0, 1, 2}, true, false, kThermistors,
       {"7.25"}, {"0.9700"}, {"13.1000", "13.2000", "13.3000"}},
      {"a logger file without pH", [&t] { t.Open(t.noPH); }, {}, {}, false, false, "", {}, {}, {}},
      {"a query of six pH sensors", [&t] { t.Query({}); }, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, false, false,
       kTemperatures, {}, {}, {}},
      {"a query of four pH sensors", [&t] { t.Query({"1734", "1751"}); }, {0, 1, 2, 3}, {0, 1, 2, 3}, false, false,
       kTemperatures, {}, {}, {}},
      // No sensor temperature either: the temperature mode stays the last one's.
      {"a query of the CTDs alone", [&t] { t.Query({"1724", "1735", "1722", "1749", "1734", "1751"}); }, {}, {},
       false, false, "", {}, {}, {}},
  };
}

// The calibration fields of a probe row hidden for want of a pH series
// still hold that probe's calibration, which Compute stores in thermistor
// mode: a file of pH1 alone keeps its own pH2 calibration, not the file's
// before.
TEST_F(SidePanelAfterALoad, ComputeKeepsTheCalibrationOfAProbeWithoutPH) {
  Open(twoProbes);
  Settle();
  Open(oneProbe);
  Settle();
  shell::MainWindow& w = Window();
  ASSERT_FALSE(w.vtxtPHSlope(1)->Visible());
  ASSERT_TRUE(w.bRecomputeNeeded);
  w.cmdCompute->Push();
  Settle();
  ASSERT_EQ(w.cmdCompute->Caption(), "Compute (ok)");
  EXPECT_EQ(w.ds->GetProbe(0)->GetCalibration(0)->Slope, 0.97);
  EXPECT_EQ(w.ds->GetProbe(1)->GetCalibration(0)->Slope, 1.03);
}

}  // namespace
}  // namespace marvist::shelltest
