// The plot tab's legend on the real library: every series the chart draws
// has its entry, and every entry lies in the part of the chart the canvas
// shows (its top 249 rows, the chart's 700 columns), drawn there in its
// series' colour, and nothing is drawn below the canvas; where the entries
// fit in a row from the legend's place below the plot area, (250, 225),
// they stay there.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/plot/tests/PlotTabFixture.h"
#include "framework/core/Text.h"
#include "framework/plugin/HostObject.h"

namespace marvist::plottest {
namespace {

class LegendTest : public PlotTabTest {
 protected:
  LegendTest() : PlotTabTest(Plugin::Library) {}

  struct Entry {
    int32_t left, top, right, bottom;
  };

  // The entries of the latest chart's legend, from its hot spots.
  std::vector<Entry> Entries() const {
    const ChartMembers& m = ChartMembers::Bound();
    const HostObject legend = m.layoutLegend(tab->Chart);
    std::vector<Entry> entries;
    for (int32_t i = 0; i < 20; ++i) {
      const std::optional<std::string> text = fw::plugin::StringBytes(m.getImageCoor(legend, i, 0, 0));
      Entry e{};
      if (!text || std::sscanf(text->c_str(), "shape=\"rect\" coords=\"%d,%d,%d,%d\"", &e.left, &e.top, &e.right,
                               &e.bottom) != 4) {
        break;
      }
      entries.push_back(e);
    }
    return entries;
  }
};

// n pH series and k CTD temperatures of ten samples a minute apart.
fw::Ref<pHDataset> Series(int32_t n, int32_t k) {
  auto ds = fw::New<pHDataset>();
  for (int32_t p = 0; p < n; ++p) {
    AddSamples(*ds, Type::PH, 10, 60, [p](int32_t i) { return 7.5 + 0.1 * p + 0.01 * i; }, "Probe pH" + fw::Str(p + 1));
  }
  for (int32_t c = 0; c < k; ++c) {
    AddSamples(*ds, Type::CtdTemperature, 10, 60, [c](int32_t i) { return 7.0 + c + 0.1 * i; }, "CTD temperature");
  }
  return ds;
}

TEST_F(LegendTest, EverySeriesDrawnHasItsEntryInsideTheCanvas) {
  constexpr int32_t kShownWidth = 700, kShownHeight = 249;
  // The first entry at the legend's usual place: its margins inside (250, 225).
  constexpr int32_t kUsualLeft = 260, kUsualTop = 235;
  constexpr fw::Color kBackground = fw::RGB(0xFFFFFF);
  struct Case {
    int32_t pH, ctd;
    bool usualPlace;
  };
  for (const Case& c : {Case{1, 0, true}, Case{2, 0, true}, Case{3, 0, true}, Case{4, 0, true}, Case{5, 0, true},
                        Case{6, 0, false}, Case{1, 2, true}, Case{2, 1, true}, Case{3, 2, false}, Case{5, 2, false},
                        Case{6, 1, false}, Case{6, 2, false}}) {
    const std::string name = fw::Str(c.pH) + " pH, " + fw::Str(c.ctd) + " CTD";
    std::array<bool, 2> ctd{};
    for (int32_t k = 0; k < c.ctd; ++k) ctd[static_cast<size_t>(k)] = true;
    Open(Series(c.pH, c.ctd), kAllPH, ctd);
    const std::vector<Entry> entries = Entries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(c.pH + c.ctd)) << name;
    const fw::Ref<fw::Picture> shown = fw::test::Grab(*tab->canvasPlot);
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      const std::string entry = name + ", entry " + fw::Str(static_cast<int32_t>(i) + 1);
      EXPECT_GE(e.left, 0) << entry;
      EXPECT_GE(e.top, 0) << entry;
      EXPECT_LT(e.right, kShownWidth) << entry;
      EXPECT_LT(e.top, kShownHeight) << entry;
      // Its key is drawn there, in the series' colour: pH n takes colour n,
      // CTD k colour 6 + k.
      const size_t series = static_cast<int32_t>(i) < c.pH ? i : 6 + (i - static_cast<size_t>(c.pH));
      const fw::Color colour = fw::RGB(static_cast<uint32_t>(kColors[series]));
      int32_t keyed = 0;
      for (int32_t y = std::max(0, e.top); y <= std::min(e.bottom, shown->Height() - 1); ++y) {
        for (int32_t x = std::max(0, e.left); x <= std::min(e.right, shown->Width() - 1); ++x) {
          keyed += shown->Pixel(x, y) == colour ? 1 : 0;
        }
      }
      EXPECT_GT(keyed, 0) << entry << ": no pixel of its key's colour in the canvas";
    }
    // Nothing of the chart lies below the canvas, where no one sees it, but
    // for the last row of the descenders of a row at the legend's usual
    // place (the "p" of "pH").
    ASSERT_TRUE(tab->LastPicture) << name;
    int32_t hidden = 0;
    for (int32_t y = kShownHeight + 1; y < tab->LastPicture->Height(); ++y) {
      for (int32_t x = 0; x < tab->LastPicture->Width(); ++x) hidden += tab->LastPicture->Pixel(x, y) != kBackground;
    }
    EXPECT_EQ(hidden, 0) << name << ": pixels drawn below the canvas";
    if (c.usualPlace) {
      EXPECT_EQ(entries[0].left, kUsualLeft) << name;
      EXPECT_EQ(entries[0].top, kUsualTop) << name;
    }
  }
}

// A canvas narrower than the chart shows its left columns only: the
// entries move left until each lies inside it, the last one ending at the
// canvas's last column.
TEST_F(LegendTest, ACanvasNarrowerThanTheChartHoldsEveryEntry) {
  struct Case {
    int32_t width, pH;
    bool moved;
    int32_t firstLeft;
  };
  for (const Case& c : {Case{600, 1, false, 0}, Case{600, 4, false, 0}, Case{600, 5, true, 235},
                        Case{520, 1, false, 0}, Case{520, 4, true, 234}, Case{520, 5, true, 155},
                        Case{300, 1, true, 251}, Case{300, 2, true, 172}}) {
    const std::string name = fw::Str(c.pH) + " pH, " + fw::Str(c.width) + " wide";
    Open(Series(c.pH, 0));
    tab->canvasPlot->SetSize(c.width, tab->canvasPlot->Height());
    tab->redrawPlot();
    Settle();
    const std::vector<Entry> entries = Entries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(c.pH)) << name;
    int32_t right = 0;
    for (const Entry& e : entries) {
      EXPECT_GE(e.left, 0) << name;
      EXPECT_LT(e.right, c.width) << name;
      right = std::max(right, e.right);
    }
    // From their usual place at 250 the entries would reach past the canvas.
    // The entries' margins start 10 pixels right of the legend's corner.
    EXPECT_EQ(entries.front().left, c.moved ? c.firstLeft : 260) << name;
    if (c.moved) EXPECT_EQ(right, c.width - 1) << name;
  }
}


// The lowest row of the plot area's gradient (0xF9FCFF to 0xAACCFF, a pale
// blue no key colour has) in the columns the x axis's labels share with the
// legend.
int32_t PlotAreaBottom(const fw::Picture& chart) {
  int32_t bottom = -1;
  for (int32_t y = 0; y < chart.Height(); ++y) {
    for (int32_t x = 300; x < 600; x += 7) {
      const fw::Color c = chart.Pixel(x, y);
      if (c.Blue > 250 && c.Red >= 0xA8 && c.Green >= 0xCA && c.Blue > c.Red + 4) bottom = y;
    }
  }
  return bottom;
}

// Six pH and two CTD series take two rows of entries: the plot area gives
// way to them, so that their first row keeps below the x axis's labels the
// distance a legend of one row has at its usual place.
TEST_F(LegendTest, TwoRowsOfEntriesStayBelowTheAxisLabels) {
  for (const int32_t width : {709, 450}) {
    Open(Series(1, 0));
    tab->canvasPlot->SetSize(width, tab->canvasPlot->Height());
    tab->redrawPlot();
    Settle();
    ASSERT_TRUE(tab->LastPicture);
    const int32_t oneRowGap = Entries().at(0).top - PlotAreaBottom(*tab->LastPicture);

    Open(Series(6, 2), kAllPH, {true, true});
    tab->canvasPlot->SetSize(width, tab->canvasPlot->Height());
    tab->redrawPlot();
    Settle();
    const std::string name = fw::Str(width) + " wide";
    const std::vector<Entry> entries = Entries();
    ASSERT_EQ(entries.size(), 8u) << name;
    ASSERT_TRUE(tab->LastPicture);
    const int32_t plotBottom = PlotAreaBottom(*tab->LastPicture);
    for (const Entry& e : entries) {
      EXPECT_GE(e.top - plotBottom, oneRowGap) << name << ": an entry over the x axis's labels";
      // The last row below a row of entries is empty: it may lie just below.
      EXPECT_LE(e.bottom, tab->canvasPlot->Height()) << name;
    }
  }
}

// Six pH and two CTD series in a canvas 709 wide: the legend's two rows
// end at row 266 at their usual place. However far the canvas makes them
// rise, by a single pixel too, the plot area's bottom rises with them, and
// the y range stays what the fields say: the range the first layout
// recorded, or the part of it a zoom shows.
TEST_F(LegendTest, ThePlotAreaRisesWithTheLegendAndKeepsTheFieldsRange) {
  constexpr int32_t kUsualTop = 235, kUsualPlotBottom = 198, kUsualLegendBottom = 266;
  struct Case {
    int32_t canvasHeight, raised;
  };
  for (const Case& c : {Case{400, 0}, Case{kUsualLegendBottom + 1, 0}, Case{kUsualLegendBottom, 1}, Case{249, 17}}) {
    const std::string name = "canvas " + fw::Str(c.canvasHeight) + " high";
    Open(Series(6, 2), kAllPH, {true, true});
    tab->canvasPlot->SetSize(709, c.canvasHeight);
    tab->MinY = 0;  // laid out afresh at this height, as a changed box does
    tab->MaxY = 0;
    tab->redrawPlot();
    Settle();
    const ChartMembers& m = ChartMembers::Bound();
    const auto expectRange = [&](double min, double max, const char* when) {
      EXPECT_EQ(m.getMinValue(m.yAxis(tab->Chart)), min) << name << ", " << when;
      EXPECT_EQ(m.getMaxValue(m.yAxis(tab->Chart)), max) << name << ", " << when;
      EXPECT_EQ(tab->vtxtYMin->Text(), fw::Str(min)) << name << ", " << when;
      EXPECT_EQ(tab->vtxtYMax->Text(), fw::Str(max)) << name << ", " << when;
    };
    ASSERT_EQ(Entries().size(), 8u) << name;
    EXPECT_EQ(Entries().at(0).top, kUsualTop - c.raised) << name;
    ASSERT_TRUE(tab->LastPicture) << name;
    EXPECT_EQ(PlotAreaBottom(*tab->LastPicture), kUsualPlotBottom - c.raised) << name;
    expectRange(0, 10, "first layout");
    // Its labels, 0 to 10, left of the axis and its title "pH, Temp(C)".
    EXPECT_GT(InkLeftOfTheYAxis(*tab->LastPicture, 60, 150, kUsualPlotBottom + 5 - c.raised), 0) << name;

    // The middle half of the range, zoomed in.
    m.setViewPortTop(tab->Viewport, 0.25);
    m.setViewPortHeight(tab->Viewport, 0.5);
    tab->redrawPlot();
    Settle();
    EXPECT_EQ(PlotAreaBottom(*tab->LastPicture), kUsualPlotBottom - c.raised) << name;
    expectRange(2.5, 7.5, "zoomed");
  }
}

}  // namespace
}  // namespace marvist::plottest
