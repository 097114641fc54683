// The chart a plot tab builds, read from the recording stand-in of the chart
// plug-in: its fixed settings, the series and their names, colours and
// symbols, the y-axis titles, the ranges from the view port, the first
// layout and manual mode, the selection markers; which series are shown;
// the tab's construction and its Y-range suggestion. Datasets that lack
// series draw without failing on the real library too.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/tests/PlotTabFixture.h"
#include "framework/core/Text.h"

namespace marvist::plottest {
namespace {

constexpr std::array<bool, 6> kNoPH = {};
constexpr std::array<bool, 2> kAllCTD = {true, true};

// Two probes (voltage and pH, 10 samples a minute apart), one CTD
// temperature, a further CTD value, and the three ADCP velocities (6 samples
// two minutes apart).
fw::Ref<pHDataset> Mixed() {
  auto ds = fw::New<pHDataset>();
  for (int32_t p = 0; p < 2; ++p) shelltest::AddProbe(*ds, "pH" + fw::Str(p + 1), {{kNov1 - 3600, 1, 0, 0}});
  for (int32_t p = 0; p < 2; ++p) {
    AddSamples(*ds, Type::SensorVoltage, 10, 60, [](int32_t i) { return -10.0 - i; }, "Voltage" + fw::Str(p + 1));
    AddSamples(*ds, Type::PH, 10, 60, [p](int32_t i) { return 7.5 + 0.1 * p + 0.01 * i; }, "Probe pH" + fw::Str(p + 1));
  }
  AddSamples(*ds, Type::CtdTemperature, 10, 60, [](int32_t i) { return 12.0 + 0.1 * i; }, "CTD temperature");
  AddSamples(*ds, Type::CtdValue1, 10, 60, [](int32_t i) { return 35.0 + i; }, "Salinity");
  AddSamples(*ds, Type::AdcpVelocityX, 6, 120, [](int32_t i) { return 0.1 * i; }, "East");
  AddSamples(*ds, Type::AdcpVelocityY, 6, 120, [](int32_t i) { return -0.1 * i; }, "North");
  AddSamples(*ds, Type::AdcpVelocityZ, 6, 120, [](int32_t) { return 0.0; }, "Up");
  return ds;
}

std::vector<std::string> Names(const fakechart::Chart& chart) {
  std::vector<std::string> names;
  for (const fakechart::Layer* layer : chart.layers) {
    for (const fakechart::DataSet* d : layer->dataSets) names.push_back(d->name);
  }
  return names;
}

class ChartTest : public PlotTabTest {
 protected:
  ChartTest() : PlotTabTest(Plugin::Fake) {}
  const ChartMembers& M() const { return ChartMembers::Bound(); }
  void SetPort(double left, double top, double width, double height) const {
    M().setViewPortLeft(tab->Viewport, left);
    M().setViewPortTop(tab->Viewport, top);
    M().setViewPortWidth(tab->Viewport, width);
    M().setViewPortHeight(tab->Viewport, height);
  }
};

TEST_F(ChartTest, FixedSettingsSeriesColoursSymbolsAndLegend) {
  Open(Mixed(), kAllPH, kAllCTD, true);
  const fakechart::Chart& c = fakechart::LastChart();
  EXPECT_EQ(c.width, 700);
  EXPECT_EQ(c.height, 325);
  EXPECT_EQ(c.gradient, (std::vector<int32_t>{0, 55, 0, 335, 0xF9FCFF, 0xAACCFF}));
  EXPECT_EQ(std::vector<int32_t>({c.plotLeft, c.plotTop, c.plotWidth, c.plotHeight}),
            std::vector<int32_t>({65, 25, 600, 175}));
  EXPECT_EQ(c.plotBackground, static_cast<int32_t>(0xFFFE0000u));  // the gradient the chart made
  EXPECT_EQ(c.hGrid, 0xFFFFFF);
  EXPECT_EQ(fakechart::CallsOf("XYChart").back(), "XYChart(700,325,-65536,-16777216,0)");
  EXPECT_EQ(fakechart::CallsOf("setPlotArea").back(), "setPlotArea(65,25,600,175,-131072,-1,-16777216,16777215,-16777216)");
  EXPECT_EQ(fakechart::CallsOf("setClipping").back(), "setClipping(0)");
  EXPECT_EQ(std::vector<int32_t>({c.legendX, c.legendY}), std::vector<int32_t>({250, 225}));
  EXPECT_FALSE(c.legendVertical);
  EXPECT_EQ(c.legendFont, "arialbd.ttf");
  EXPECT_EQ(c.legendBackground, static_cast<int32_t>(0xFF000000u));
  // Laid out from the left edge, then put in its place.
  EXPECT_EQ(fakechart::CallsOf("addLegend").back(), "addLegend(0,225,false,\"arialbd.ttf\",10)");
  EXPECT_EQ(fakechart::CallsOf("setPos").back(), "setPos(250,225)");
  EXPECT_EQ(c.y.tickDensity, 30);
  EXPECT_EQ(c.y.labelFont, "arialbd.ttf");
  EXPECT_EQ(c.y.titleFont, "arialbi.ttf");
  EXPECT_EQ(c.y.width, 2);
  EXPECT_EQ(c.x.width, 2);

  ASSERT_GE(c.layers.size(), 2u);
  EXPECT_EQ(c.layers[0]->x.size(), 10u);  // the pH dates
  EXPECT_EQ(c.layers[1]->x.size(), 6u);   // the ADCP dates
  struct Series {
    size_t layer;
    const char* name;
    int32_t color, symbol;
    size_t points;
  };
  const Series expected[] = {{0, "pH1", 0xFF0000, 7, 10},       {0, "pH2", 0x00FF00, 7, 10},
                             {0, "CTD  Temp1", 0x800000, 1, 10}, {1, "East", 0x66CCFF, 1, 6},
                             {1, "North", 0xFF6666, 1, 6},      {1, "Up", 0x00FF00, 1, 6}};
  std::vector<std::string> seen;
  for (const Series& s : expected) {
    const fakechart::Layer& layer = *c.layers[s.layer];
    bool found = false;
    for (const fakechart::DataSet* d : layer.dataSets) {
      if (d->name != s.name) continue;
      found = true;
      EXPECT_EQ(d->color, s.color) << s.name;
      EXPECT_EQ(d->symbol, s.symbol) << s.name;
      EXPECT_EQ(d->symbolSize, 4) << s.name;
      EXPECT_EQ(d->values.size(), s.points) << s.name;
    }
    EXPECT_TRUE(found) << s.name;
  }
  for (const fakechart::Layer* layer : c.layers) EXPECT_EQ(layer->lineWidth, 2);
  EXPECT_EQ(fakechart::CallsOf("setDataSymbol").back(), "setDataSymbol(1,4,-1,-1,1)");
  // Markers: red over the pH/CTD grid, orange over the ADCP grid, nameless,
  // over the recorded range.
  ASSERT_EQ(c.layers.size(), 4u);
  EXPECT_EQ(c.layers[2]->dataSets[0]->color, 0xFF0000);
  EXPECT_EQ(c.layers[3]->dataSets[0]->color, 0xFF8000);
  EXPECT_EQ(c.layers[3]->dataSets[0]->name, "");
  EXPECT_EQ(c.layers[2]->dataSets[0]->values, (std::vector<double>{tab->MinY, tab->MaxY}));
}

TEST_F(ChartTest, TheTitleNamesWhatIsShownAndMissingSeriesAddNothing) {
  struct Case {
    std::array<bool, 6> pH;
    std::array<bool, 2> ctd;
    bool adcp;
    const char* title;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {kAllPH, kNoCTD, false, "pH", {"pH1", "pH2"}},  // six boxes on, two series: no phantoms
      {kAllPH, kAllCTD, false, "pH, Temp(C)", {"pH1", "pH2", "CTD  Temp1"}},
      {kNoPH, kAllCTD, false, ", Temp(C)", {"CTD  Temp1"}},
      {kNoPH, kNoCTD, true, "", {"East", "North", "Up"}},
      {kNoPH, kNoCTD, false, "", {}},
  };
  for (const Case& c : cases) {
    Open(Mixed(), c.pH, c.ctd, c.adcp);
    const fakechart::Chart& chart = fakechart::LastChart();
    EXPECT_EQ(chart.y.title, c.title);
    std::vector<std::string> names = Names(chart);
    names.erase(std::remove(names.begin(), names.end(), ""), names.end());  // the markers
    EXPECT_EQ(names, c.names) << c.title;
  }
  // Only ADCP: its grid gives the x range, and only the orange marker shows.
  Open(Mixed(), kNoPH, kNoCTD, true);
  const fakechart::Chart& adcp = fakechart::LastChart();
  EXPECT_EQ(adcp.x.lower, kNov1ChartTime);
  EXPECT_EQ(adcp.x.upper, kNov1ChartTime + 600);
  ASSERT_EQ(adcp.layers.size(), 3u);
  EXPECT_EQ(adcp.layers[2]->dataSets[0]->color, 0xFF8000);
  // With pH shown too, the x range still comes from the ADCP grid.
  Open(Mixed(), kAllPH, kNoCTD, true);
  EXPECT_EQ(fakechart::LastChart().x.upper, kNov1ChartTime + 600);
  Open(Mixed(), kAllPH, kNoCTD, false);
  EXPECT_EQ(fakechart::LastChart().x.upper, kNov1ChartTime + 540);
}

TEST_F(ChartTest, TheViewPortChoosesTheRangesOnceTheFirstLayoutIsRecorded) {
  Open(Mixed(), kAllPH, kNoCTD, false);
  // The first draw laid the axes out over the data and wrote the range.
  EXPECT_EQ(tab->MinY, 7.5);
  EXPECT_EQ(tab->MaxY, 7.69);
  EXPECT_EQ(tab->vtxtYMax->Text(), "7.69");
  EXPECT_EQ(tab->vtxtYMin->Text(), "7.5");
  EXPECT_EQ(fakechart::Count("setLinearScale"), 0);

  SetPort(0.25, 0.25, 0.5, 0.5);
  fakechart::ClearCalls();
  tab->redrawPlot();
  const double span = 540, range = 7.69 - 7.5;
  ASSERT_EQ(fakechart::Count("setDateScale"), 1);
  EXPECT_EQ(fakechart::LastChart().x.lower, kNov1ChartTime + span / 4);
  EXPECT_EQ(fakechart::LastChart().x.upper, kNov1ChartTime + span * 3 / 4);
  EXPECT_DOUBLE_EQ(fakechart::LastChart().y.lower, 7.69 - 0.75 * range);
  EXPECT_DOUBLE_EQ(fakechart::LastChart().y.upper, 7.69 - 0.25 * range);
  EXPECT_EQ(fakechart::CallsOf("setRounding"), std::vector<std::string>{"setRounding(false,false)"});
  EXPECT_EQ(tab->vtxtYMax->Text(), "7.6425");  // 7.69 - 0.25 * range
  // The draw's own writes to the fields started no further chart.
  EXPECT_EQ(fakechart::Count("XYChart"), 1);

  // Out of range: clamped before use.
  SetPort(0.8, 0, 0.5, 1);
  tab->redrawPlot();
  EXPECT_EQ(M().getViewPortLeft(tab->Viewport), 0.5);
  EXPECT_EQ(fakechart::LastChart().x.lower, kNov1ChartTime + span / 2);
  SetPort(0.2, 0, 1.5, 1);
  tab->redrawPlot();
  EXPECT_EQ(M().getViewPortWidth(tab->Viewport), 1);
  EXPECT_EQ(M().getViewPortLeft(tab->Viewport), 0);
}

TEST_F(ChartTest, AChangedBoxLaysTheChartOutAfreshAndNestedDrawsStop) {
  Open(Mixed(), kAllPH, kNoCTD, false);
  fakechart::ClearCalls();
  tab->chkCTD(0)->SetValue(true);  // as a click does: MinY and MaxY back to 0, a repaint
  EXPECT_EQ(tab->MinY, 0);
  fw::test::ProcessEvents(30);
  EXPECT_EQ(fakechart::Count("layoutAxes"), 1);
  EXPECT_EQ(fakechart::Count("XYChart"), 1);
  EXPECT_EQ(tab->MaxY, 12.9);
  EXPECT_EQ(tab->vtxtYMax->Text(), "12.9");
}

TEST_F(ChartTest, ManualModeTakesTheFourFieldsAndIgnoresTheViewPort) {
  Open(Mixed(), kAllPH, kNoCTD, false);
  fw::test::Click(*tab->chkAutoscale);
  tab->vtxtYMin->SetText("7");
  tab->vtxtYMax->SetText("8");
  SetPort(0.5, 0.5, 0.25, 0.25);
  tab->redrawPlot();
  const fakechart::Chart& c = fakechart::LastChart();
  // The start and end fields hold the ADCP range: all three ADCP series are there.
  EXPECT_EQ(c.x.lower, kNov1ChartTime);
  EXPECT_EQ(c.x.upper, kNov1ChartTime + 600);
  EXPECT_EQ(c.y.lower, 7);
  EXPECT_EQ(c.y.upper, 8);
  // A start that holds no date leaves the view port's range; the draw goes on.
  tab->vtxtStart->SetText("soon");
  tab->redrawPlot();
  EXPECT_EQ(fakechart::LastChart().x.lower, kNov1ChartTime + 540 * 0.5);
  // The markers still span the recorded range.
  EXPECT_EQ(fakechart::LastChart().layers[2]->dataSets[0]->values, (std::vector<double>{tab->MinY, tab->MaxY}));
}

TEST_F(ChartTest, EachSeriesFollowsItsOwnBoxAndEveryOtherShowAll) {
  Open(Mixed(), {true, false, true, true, true, true}, {true, false}, false, false);
  const fw::Ref<pHDataset> other = Mixed();
  struct Case {
    fw::Ref<pHRecordAdapter> adapter;
    bool showAll, shown;
  };
  const Case cases[] = {
      {ds->GetRecordAdapterByType(1, Type::PH), false, false},  // pH2 follows chkPH(1)
      {ds->GetRecordAdapterByType(0, Type::PH), false, true},
      {ds->GetRecordAdapterByType(0, Type::CtdTemperature), false, true},
      {ds->GetRecordAdapterByType(0, Type::AdcpVelocityY), false, false},
      {ds->GetRecordAdapterByType(0, Type::SensorVoltage), true, true},
      {ds->GetRecordAdapterByType(0, Type::SensorVoltage), false, false},
      {ds->GetRecordAdapterByType(0, Type::CtdValue1), true, true},
      {other->GetRecordAdapterByType(0, Type::PH), false, false},  // another dataset's series
      {nullptr, true, true},
      {nullptr, false, false},
  };
  for (const Case& c : cases) {
    tab->cbShowAll->SetValue(c.showAll);
    EXPECT_EQ(tab->isPlotEnabled(c.adapter), c.shown)
        << (c.adapter ? c.adapter->GetLongName() : "nil") << " show all " << c.showAll;
  }
}

TEST_F(ChartTest, ConstructionEnablesTheBoxesOfTheSeriesTheDatasetHas) {
  Open(Mixed(), kAllPH, kNoCTD, false, false);
  for (int32_t n = 0; n < 6; ++n) {
    EXPECT_EQ(tab->chkPH(n)->Enabled(), n < 2) << n;
    EXPECT_EQ(tab->txtpHCheckBox(n)->Enabled(), n < 2) << n;
    EXPECT_TRUE(tab->chkPH(n)->Value()) << n;  // enabled state and value are apart
  }
  EXPECT_TRUE(tab->chkCTD(0)->Enabled());
  EXPECT_FALSE(tab->txtCTDCheckBox(1)->Enabled());
  EXPECT_TRUE(tab->chkADCP->Enabled());
  EXPECT_FALSE(tab->vtxtYMax->Enabled());  // automatic scaling
  EXPECT_TRUE(tab->ToolMove->Enabled());
  EXPECT_TRUE(tab->ToolPointPicker->Value());  // the canvas opened with the embedding
  EXPECT_EQ(M().getViewPortWidth(tab->Viewport), 1);
  EXPECT_EQ(tab->RectanglePicture->Width(), 32);
  EXPECT_EQ(tab->RectanglePicture->Pixel(5, 5), fw::RGB(255, 0, 0));
  EXPECT_EQ(tab->RectanglePicture->Mask()->Pixel(5, 5), fw::RGB(0xCC, 0xCC, 0xCC));

  // Two of three ADCP series: no ADCP box, and the range of the pH samples.
  auto partial = fw::New<pHDataset>();
  AddSamples(*partial, Type::PH, 4, 60, [](int32_t i) { return 7.0 + i; }, "pH");
  AddSamples(*partial, Type::AdcpVelocityX, 3, 600, [](int32_t) { return 0.0; }, "East");
  AddSamples(*partial, Type::AdcpVelocityY, 3, 600, [](int32_t) { return 0.0; }, "North");
  Open(partial, kAllPH, kNoCTD, false, false);
  EXPECT_FALSE(tab->chkADCP->Enabled());
  EXPECT_EQ(tab->vtxtStart->Text(), "2010-11-01 00:00:00");
  EXPECT_EQ(tab->vtxtEnd->Text(), "2010-11-01 00:03:00");

  // The date conversions go through the chart plug-in's chart time.
  EXPECT_EQ(tab->ConvertSQLDateStringToQmChartTime("2010-11-01 00:00:00"), kNov1ChartTime);
  EXPECT_EQ(tab->ConvertSQLDateStringToQmChartTime("2010-11-01"), std::nullopt);
}

TEST_F(ChartTest, TheSuggestedRangeCoversTheCheckedSeriesAndTheListScrollsToThePoint) {
  auto ds3 = fw::New<pHDataset>();
  const double pH[] = {7.1, 7.9, 8.4};
  AddSamples(*ds3, Type::PH, 3, 60, [&](int32_t i) { return pH[i]; }, "pH");
  AddSamples(*ds3, Type::CtdTemperature, 3, 60, [](int32_t i) { return 12.0 + i; }, "CTD");
  Open(ds3, kAllPH, kNoCTD, false);
  // Manual scaling: the draws leave the fields to the suggestion.
  fw::test::Click(*tab->chkAutoscale);
  tab->updateMinMax();
  EXPECT_EQ(tab->vtxtYMax->Text(), "8.4");  // every value of the shown series, the last one too
  EXPECT_EQ(tab->vtxtYMin->Text(), "7.1");
  tab->chkPH(0)->SetValue(false);
  tab->chkCTD(0)->SetValue(true);
  fw::test::ProcessEvents(20);
  tab->updateMinMax();
  EXPECT_EQ(tab->vtxtYMax->Text(), "14");  // the pH series, unchecked, takes no part
  EXPECT_EQ(tab->vtxtYMin->Text(), "12");

  Open(ScenarioData(), kAllPH, kNoCTD, false);
  ASSERT_TRUE(fw::test::RunUntil([&] { return tab->lbDataX1->ListCount() == 100; }));
  for (auto [index, top] : {std::pair{5, 5}, std::pair{6, 1}, std::pair{60, 55}}) {
    tab->SelectedPointIndexX1 = index;
    tab->updateMinMax();
    fw::test::ProcessEvents(10);
    EXPECT_EQ(tab->lbDataX1->ScrollPosition(), top) << index;
    EXPECT_EQ(tab->lbDataX1->ListIndex(), index);
  }
}

// Datasets that lack series: every draw, pick and step goes through on the
// stand-in and on the real library alike.
class SparseData : public PlotTabTest, public ::testing::WithParamInterface<Plugin> {
 protected:
  SparseData() : PlotTabTest(GetParam()) {}
  void Exercise() {
    fw::test::Drag(*tab->canvasPlot, 300, 100, 300, 100);
    for (fw::BevelButton* b : {tab->cmdFullBack, tab->cmdBigStepBack, tab->cmdSmallStepFwd, tab->cmdFullFwd}) {
      fw::test::Click(*b);
    }
    fw::test::Click(*tab->chkAutoscale);
    tab->redrawPlot();
    fw::test::ProcessEvents(20);
  }
};

TEST_P(SparseData, DatasetsWithoutSomeSeriesDrawPickAndStep) {
  // The main window's "+" tab: no series at all.
  Open(fw::New<pHDataset>());
  Exercise();
  EXPECT_EQ(tab->vtxtStart->Text(), "");
  EXPECT_EQ(tab->SelectedPointIndexX1, 0);
  EXPECT_EQ(tab->lbDataX1->ColumnCount(), 0);

  // CTD temperatures only: the tab is built, its range fields stay empty and
  // the temperatures have no time grid to be drawn on.
  auto ctd = fw::New<pHDataset>();
  AddSamples(*ctd, Type::CtdTemperature, 5, 60, [](int32_t i) { return 12.0 + i; }, "CTD");
  Open(ctd, kNoPH, kAllCTD, false);
  EXPECT_EQ(tab->vtxtStart->Text(), "");
  EXPECT_EQ(tab->vtxtEnd->Text(), "");
  Exercise();
  EXPECT_EQ(tab->SelectedPointIndexX1, 0);
  EXPECT_EQ(tab->vtxtSelectedDateStringX1->Text(), "");

  // A logger file's kind: pH without any ADCP series. A pick moves X1 and
  // keeps X2 at 0.
  auto logger = fw::New<pHDataset>();
  AddSamples(*logger, Type::Thermistor, 20, 60, [](int32_t i) { return 20.0 + 0.1 * i; }, "Therm1");
  AddSamples(*logger, Type::PH, 20, 60, [](int32_t i) { return 7.0 + 0.05 * i; }, "pH1");
  Open(logger);
  fw::test::Drag(*tab->canvasPlot, 400, 100, 400, 100);
  fw::test::ProcessEvents(10);
  EXPECT_GT(tab->SelectedPointIndexX1, 5);
  EXPECT_EQ(tab->SelectedPointIndexX2, 0);
  EXPECT_EQ(tab->SelectedPointX2Value, 0);
  EXPECT_EQ(tab->vtxtSelectedDateStringX2->Text(), "");
  fw::test::Click(*tab->cmdFullBack);  // "Strt" moves X1 although X2 has no sample
  EXPECT_EQ(tab->SelectedPointIndexX1, 0);
  EXPECT_EQ(tab->vtxtSelectedDateStringX1->Text(), "2010-11-01 00:00:00");
  Exercise();

  // One pH sample: a grid without a span.
  auto single = fw::New<pHDataset>();
  AddSamples(*single, Type::PH, 1, 60, [](int32_t) { return 7.0; }, "pH1");
  Open(single);
  Exercise();
  EXPECT_EQ(tab->SelectedPointIndexX1, 0);
}

// Values that are no numbers give the y axis no range; the Max and Min
// fields then show no numbers either, through redraws, a pick and the
// suggestion, and a series with numbers beside them gives them a range.
TEST_P(SparseData, ValuesThatAreNoNumbersGiveTheFieldsNoNumbers) {
  const std::vector<double> times = {kNov1, kNov1 + 60, kNov1 + 120};
  const auto twoProbes = [&](const std::vector<std::string>& pH2) {
    auto ds = fw::New<pHDataset>();
    for (int32_t p = 0; p < 2; ++p) shelltest::AddProbe(*ds, "pH" + fw::Str(p + 1), {{kNov1 - 3600, 1, 0, 0}});
    AddSeries(*ds, Type::PH, times, {"#N/A", "", "x"}, "pH1");
    AddSeries(*ds, Type::PH, times, pH2, "pH2");
    return ds;
  };
  Open(twoProbes({"-", "NaN", "#N/A"}));
  const auto expectFields = [&](const std::string& max, const std::string& min, const char* when) {
    EXPECT_EQ(tab->vtxtYMax->Text(), max) << when;
    EXPECT_EQ(tab->vtxtYMin->Text(), min) << when;
  };
  // No label left of the y axis, above or below its title (rows 95 to 130,
  // 60 to 150 for "pH, Temp(C)") and above the x axis's labels (from row 205
  // or, where a legend of two rows raised the plot area's bottom, 17 rows
  // higher).
  const auto expectNoYLabel = [&](int32_t titleTop, int32_t titleBottom, int32_t bottom, const char* when) {
    if (GetParam() != Plugin::Library) return;
    ASSERT_TRUE(tab->LastPicture) << when;
    EXPECT_EQ(InkLeftOfTheYAxis(*tab->LastPicture, titleTop, titleBottom, bottom), 0) << when << ": labels on the y axis";
  };
  expectFields("", "", "first draw");
  expectNoYLabel(95, 130, 205, "first draw");
  tab->redrawPlot();
  fw::test::ProcessEvents(10);
  expectFields("", "", "redrawn");
  fw::test::Drag(*tab->canvasPlot, 300, 100, 300, 100);
  fw::test::ProcessEvents(10);
  expectFields("", "", "after a pick");
  tab->updateMinMax();
  expectFields("", "", "suggested");

  // Six pH and two CTD series: their legend's two rows raise the plot area.
  auto eight = fw::New<pHDataset>();
  for (int32_t p = 0; p < 6; ++p) AddSeries(*eight, Type::PH, times, {"x", "", "#N/A"}, "pH" + fw::Str(p + 1));
  for (int32_t c = 0; c < 2; ++c) AddSeries(*eight, Type::CtdTemperature, times, {"-", "", "x"}, "CTD");
  Open(eight, kAllPH, kAllCTD);
  expectFields("", "", "eight series");
  expectNoYLabel(60, 150, 188, "eight series");

  // pH2's numbers give a range; unchecked, pH1 alone has none, and the
  // fields that showed it empty.
  Open(twoProbes({"#N/A", "7.25", "7.75"}));
  const bool fake = GetParam() == Plugin::Fake;
  expectFields(fake ? "7.75" : "8", fake ? "7.25" : "7", "a range from pH2");
  tab->chkPH(1)->SetValue(false);
  fw::test::ProcessEvents(20);
  expectFields("", "", "pH1 alone");
  tab->chkPH(1)->SetValue(true);
  fw::test::ProcessEvents(20);
  expectFields(fake ? "7.75" : "8", fake ? "7.25" : "7", "pH2 checked again");
}

INSTANTIATE_TEST_SUITE_P(Plugins, SparseData, ::testing::Values(Plugin::Fake, Plugin::Library), PluginName);

}  // namespace
}  // namespace marvist::plottest
