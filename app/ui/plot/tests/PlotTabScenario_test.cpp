// The plot tab driven as a user drives it, off-screen, on 100 pH samples a
// minute apart (7.0 to 8.0) and 50 ADCP samples: opening, zooming by click
// and by rectangle, the click threshold, a refused zoom, panning, picking,
// manual Y limits, typed and refused dates and the step buttons. Each case
// runs over the recording stand-in of the chart plug-in (which shows the
// calls the tab made) and over the real library (which shows what they did);
// the rendered pixels are checked on the real library.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/tests/PlotTabFixture.h"
#include "framework/core/Text.h"
#include "framework/gui/Beep.h"

namespace marvist::plottest {
namespace {

struct ViewPort {
  double left, top, width, height;
};

class Scenario : public PlotTabTest, public ::testing::WithParamInterface<Plugin> {
 protected:
  Scenario() : PlotTabTest(GetParam()) {}
  void SetUp() override {
    Open(ScenarioData());
    fakechart::ClearCalls();
  }

  bool Fake() const { return GetParam() == Plugin::Fake; }
  const ChartMembers& M() const { return ChartMembers::Bound(); }
  ViewPort Port() const {
    return {M().getViewPortLeft(tab->Viewport), M().getViewPortTop(tab->Viewport),
            M().getViewPortWidth(tab->Viewport), M().getViewPortHeight(tab->Viewport)};
  }
  void FullRange() const {
    for (const auto* set : {&M().setViewPortLeft, &M().setViewPortTop}) (*set)(tab->Viewport, 0.0);
    for (const auto* set : {&M().setViewPortWidth, &M().setViewPortHeight}) (*set)(tab->Viewport, 1.0);
  }
  void Choose(fw::RadioButton& tool) {
    fw::test::Click(tool);
    fw::test::ProcessEvents(10);
  }
  // Press, drag with the button down, release: canvas pixels.
  void DragOnCanvas(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t steps = 1) {
    fw::test::Drag(*tab->canvasPlot, x1, y1, x2, y2, steps);
    fw::test::ProcessEvents(10);
  }
  // Types into a date or limit field (its whole text replaced), optionally
  // leaving it with Tab.
  void Type(ValidatingTextField& field, const std::string& text, bool tab_out) {
    fw::test::FocusByClick(field);
    fw::test::ProcessEvents(10);
    field.SetSelStart(0);
    field.SetSelLength(field.Length());
    fw::test::TypeText(text);
    if (tab_out) fw::test::KeyClick("\t");
    fw::test::ProcessEvents(10);
  }
};

// The x pixel of pH sample 10 of 0..99 over the plot area's 600 pixels from 65.
constexpr int32_t kXOfSample10 = 65 + 61;

TEST_P(Scenario, OpeningChoosesThePickerWithAnArrowAndFillsEveryRow) {
  EXPECT_TRUE(tab->ToolPointPicker->Value());
  EXPECT_EQ(tab->canvasPlot->GetMouseCursor(), fw::MouseCursor::StandardPointer);
  ASSERT_TRUE(fw::test::RunUntil([&] { return tab->lbDataX1->ListCount() == 100; }));
  EXPECT_EQ(tab->lbDataX2->ListCount(), 50);  // the ADCP list whatever its box says
  EXPECT_EQ(tab->vtxtStart->Text(), "2010-11-01 00:00:00");  // all three ADCP series: the ADCP range
  EXPECT_EQ(tab->vtxtEnd->Text(), "2010-11-01 01:38:00");
}

TEST_P(Scenario, ZoomInByClickByRectangleAndTheClickThreshold) {
  Choose(*tab->ToolZoomIn);
  EXPECT_EQ(tab->canvasPlot->GetMouseCursor(), fw::MouseCursor::MagnifyLarger);
  DragOnCanvas(365, 112, 367, 114);  // 2 pixels each way: a click
  if (Fake()) {
    EXPECT_EQ(fakechart::CallsOf("zoom"), std::vector<std::string>{"zoomAt(2,367,114,2)"});
  }
  EXPECT_NEAR(Port().left, 302.0 / 600 - 0.25, 1e-3);
  EXPECT_DOUBLE_EQ(Port().width, 0.5);
  EXPECT_DOUBLE_EQ(Port().height, 0.5);

  FullRange();
  fakechart::ClearCalls();
  DragOnCanvas(165, 50, 265, 150, 4);
  if (Fake()) {
    EXPECT_EQ(fakechart::CallsOf("zoom"), std::vector<std::string>{"zoomTo(2,265,150,165,50)"});
  }
  EXPECT_NEAR(Port().left, 1.0 / 6, 1e-9);
  EXPECT_NEAR(Port().width, 1.0 / 6, 1e-9);
  EXPECT_NEAR(Port().top, 1.0 / 7, 1e-9);
  EXPECT_NEAR(Port().height, 4.0 / 7, 1e-9);

  FullRange();
  fakechart::ClearCalls();
  DragOnCanvas(300, 100, 303, 100);  // 3 pixels: a drag
  if (Fake()) {
    EXPECT_EQ(fakechart::CallsOf("zoom"), std::vector<std::string>{"zoomTo(2,303,100,300,100)"});
  }
  EXPECT_LT(Port().width, 0.02);
}

TEST_P(Scenario, ZoomingOutAtTheFullRangeRedrawsAndBeepsOnce) {
  Choose(*tab->ToolZoomOut);
  const HostObject before = tab->Chart;
  fw::BeepRecorder beeps;
  DragOnCanvas(300, 100, 300, 100);
  EXPECT_EQ(beeps.Count, 1);
  EXPECT_FALSE(tab->Chart == before);  // a new chart: the redraw
  if (Fake()) {
    EXPECT_TRUE(fakechart::CallsOf("zoom").empty());
  }
  const ViewPort p = Port();
  EXPECT_EQ(std::vector<double>({p.left, p.top, p.width, p.height}), std::vector<double>({0, 0, 1, 1}));
}

TEST_P(Scenario, TheMoveToolDragsTheViewPortAgainstThePointer) {
  Choose(*tab->ToolZoomIn);
  DragOnCanvas(365, 112, 365, 112);
  const double left = Port().left;
  Choose(*tab->ToolMove);
  fakechart::ClearCalls();
  DragOnCanvas(300, 100, 360, 100, 3);  // 60 pixels to the right
  if (Fake()) {
    EXPECT_EQ(fakechart::CallsOf("dragTo"),
              (std::vector<std::string>{"dragTo(2,-20,0)", "dragTo(2,-40,0)", "dragTo(2,-60,0)"}));
    EXPECT_EQ(fakechart::Count("startDrag"), 1);
  }
  EXPECT_NEAR(Port().left, left + 60 * 0.5 / 600, 1e-9);
  EXPECT_EQ(tab->canvasPlot->GetMouseCursor(), fw::MouseCursor::HandOpen);
}

TEST_P(Scenario, PickingSelectsTheSampleUnderTheReleaseInBothGrids) {
  DragOnCanvas(kXOfSample10, 120, kXOfSample10, 120);
  EXPECT_EQ(tab->SelectedPointIndexX1, 10);
  EXPECT_DOUBLE_EQ(tab->SelectedPointX1Value, kNov1ChartTime + 600);
  EXPECT_EQ(tab->SelectedPointIndexX2, 5);  // the second x axis spans the same times
  EXPECT_EQ(tab->vtxtSelectedDateStringX1->Text(), "2010-11-01 00:10:00");
  EXPECT_EQ(tab->vtxtSelectedDateStringX2->Text(), "2010-11-01 00:10:00");
  EXPECT_TRUE(tab->lbDataX1->Selected(10));
  if (Fake()) {
    const fakechart::Layer& marker = *fakechart::LastChart().layers.back();
    EXPECT_EQ(marker.x, std::vector<double>(2, kNov1ChartTime + 600));
    ASSERT_EQ(marker.dataSets.size(), 1u);
    EXPECT_EQ(marker.dataSets[0]->color, 0xFF0000);
    EXPECT_EQ(marker.dataSets[0]->name, "");
  } else {
    // The red marker: a column of red pixels down the plot area, within a
    // pixel of the picked one.
    int32_t red = 0;
    for (int32_t y = 25; y < 200; ++y) {
      for (int32_t x = kXOfSample10 - 2; x <= kXOfSample10 + 1; ++x) {
        const fw::Color c = tab->LastPicture->Pixel(x, y);
        if (c.Red > 200 && c.Green < 60 && c.Blue < 60) {
          ++red;
          break;
        }
      }
    }
    EXPECT_GT(red, 150);
  }

  DragOnCanvas(700, 120, 700, 120);  // right of the plot area: the last samples
  EXPECT_EQ(tab->SelectedPointIndexX1, 99);
  EXPECT_EQ(tab->SelectedPointIndexX2, 49);
  DragOnCanvas(10, 120, 10, 120);  // left of it: the first
  EXPECT_EQ(tab->SelectedPointIndexX1, 0);
  EXPECT_EQ(tab->SelectedPointIndexX2, 0);
}

TEST_P(Scenario, ManualScalingLeavesOnlyThePickerAndTakesTheTypedLimits) {
  Choose(*tab->ToolMove);
  fw::test::Click(*tab->chkAutoscale);
  fw::test::ProcessEvents(10);
  EXPECT_FALSE(tab->chkAutoscale->Value());
  for (fw::RadioButton* tool : {tab->ToolZoomIn, tab->ToolZoomOut, tab->ToolMove}) EXPECT_FALSE(tool->Enabled());
  EXPECT_TRUE(tab->ToolPointPicker->Value());
  EXPECT_FALSE(tab->ToolMove->Value());
  EXPECT_TRUE(tab->vtxtYMin->Enabled());
  Type(*tab->vtxtYMin, "5", false);
  Type(*tab->vtxtYMax, "9", false);
  if (Fake()) {
    EXPECT_EQ(fakechart::CallsOf("setLinearScale").back(), "setLinearScale(5,9,0,0)");
  }
  const HostObject y = M().yAxis(tab->Chart);
  EXPECT_EQ(M().getMinValue(y), 5);
  EXPECT_EQ(M().getMaxValue(y), 9);
  // A release now picks, whichever tool was chosen before.
  DragOnCanvas(kXOfSample10, 120, kXOfSample10 + 40, 120);
  EXPECT_EQ(tab->SelectedPointIndexX1, 16);  // over the fields' range, 00:00 to 01:38
}

// A limit that is no finite number is refused as the other numeric fields
// refuse it: leaving the field keeps the focus there with the text
// selected, nothing is taken, and the chart keeps the limits it showed
// before the edit, also when the numbers typed on the way were drawn
// ("1e308" before "1e3080").
TEST_P(Scenario, ManualLimitsThatAreNoFiniteNumberAreRefused) {
  fw::test::Click(*tab->chkAutoscale);
  fw::test::ProcessEvents(10);
  Type(*tab->vtxtYMin, "5", true);
  Type(*tab->vtxtYMax, "9", true);
  const double minY = tab->MinY, maxY = tab->MaxY;
  struct Case {
    std::string text;
    bool pasted;  // else typed key by key
  };
  const std::vector<Case> cases = {{"nan", false}, {"inf", false}, {"-inf", false}, {"1e3080", false},
                                   {"1" + std::string(400, '0'), true}};
  for (const auto& [field, kept] : {std::pair{tab->vtxtYMax, "9"}, std::pair{tab->vtxtYMin, "5"}}) {
    for (const Case& c : cases) {
      if (c.pasted) {
        fw::test::FocusByClick(*field);
        fw::test::PasteText(c.text);
        fw::test::KeyClick("\t");
        fw::test::ProcessEvents(10);
      } else {
        Type(*field, c.text, true);
      }
      EXPECT_TRUE(field->HasFocus()) << c.text;
      EXPECT_EQ(field->SelText(), c.text);
      const HostObject y = M().yAxis(tab->Chart);
      EXPECT_EQ(M().getMinValue(y), 5) << c.text;
      EXPECT_EQ(M().getMaxValue(y), 9) << c.text;
      if (Fake()) {
        EXPECT_EQ(fakechart::CallsOf("setLinearScale").back(), "setLinearScale(5,9,0,0)") << c.text;
      }
      EXPECT_EQ(tab->MinY, minY);
      EXPECT_EQ(tab->MaxY, maxY);
      fw::test::PasteText(kept);
      fw::test::KeyClick("\t");
      fw::test::ProcessEvents(10);
      EXPECT_FALSE(field->HasFocus()) << c.text;
    }
  }
}

// The significant digits of a number's text: sign, point and exponent
// aside, from the first digit that is not 0.
size_t SignificantDigits(const std::string& text) {
  std::string digits;
  for (char c : text.substr(0, text.find_first_of("eE"))) {
    if (c >= '0' && c <= '9' && (c != '0' || !digits.empty())) digits += c;
  }
  return digits.size();
}

// After a zoom the Y limits have many digits (7.857142857142857); their
// fields show seven at most.
TEST_P(Scenario, AfterAZoomTheYFieldsShowSevenDigitsAtMost) {
  Choose(*tab->ToolZoomIn);
  DragOnCanvas(165, 50, 265, 150, 4);
  for (const auto& [field, limit] : {std::pair{tab->vtxtYMax, tab->ScaleMax}, std::pair{tab->vtxtYMin, tab->ScaleMin}}) {
    const std::string text = field->Text();
    EXPECT_LE(SignificantDigits(text), 7u) << text;
    EXPECT_GE(SignificantDigits(fw::Str(limit)), 10u) << limit;  // the case the fields must cut
    EXPECT_NEAR(fw::CDbl(text), limit, 1e-6 * std::fabs(limit)) << text;
  }
}

TEST_P(Scenario, ATypedDateSelectsItsSampleAndRefusedTextKeepsTheFocus) {
  ValidatingTextField& field = *tab->vtxtSelectedDateStringX1;
  Type(field, "2010-11-01 00:10:30", true);
  EXPECT_EQ(tab->SelectedPointIndexX1, 10);
  EXPECT_EQ(field.Text(), "2010-11-01 00:10:00");
  EXPECT_EQ(field.BackColor(), fw::RGB(0xFFFFFF));
  EXPECT_EQ(tab->SelectedPointIndexX2, 0);  // leaving the field moves its own half only

  Type(field, "garbage", true);
  EXPECT_TRUE(field.HasFocus());
  EXPECT_EQ(field.SelText(), "garbage");
  EXPECT_EQ(field.BackColor(), fw::RGB(0xEBCBCB));
  EXPECT_EQ(tab->SelectedPointIndexX1, 10);
}

// Auto Scale turned off: the Max and Min fields take the lowest and highest
// value of the checked series, where the automatic scale had rounded them
// out to its ticks, and the chart shows that range.
TEST_P(Scenario, TurningAutoScaleOffScalesToTheCheckedSeries) {
  auto ds = fw::New<pHDataset>();
  AddSeries(*ds, Type::PH, {kNov1, kNov1 + 60, kNov1 + 120}, {"7.1", "7.9", "8.4"}, "pH1");
  AddSeries(*ds, Type::PH, {kNov1, kNov1 + 60, kNov1 + 120}, {"9.5", "9", "6"}, "pH2");
  Open(ds, {true, false, false, false, false, false});
  fw::test::Click(*tab->chkAutoscale);
  fw::test::ProcessEvents(10);
  EXPECT_EQ(tab->vtxtYMax->Text(), "8.4");
  EXPECT_EQ(tab->vtxtYMin->Text(), "7.1");
  EXPECT_EQ(M().getMaxValue(M().yAxis(tab->Chart)), 8.4);
  EXPECT_EQ(M().getMinValue(M().yAxis(tab->Chart)), 7.1);
}

TEST_P(Scenario, StepButtonsStopAtTheEndsOfTheGrid) {
  Type(*tab->vtxtSelectedDateStringX1, "2010-11-01 01:35:00", true);
  ASSERT_EQ(tab->SelectedPointIndexX1, 95);
  fw::test::Click(*tab->cmdBigStepFwd);  // ">>" with four samples left: no move
  EXPECT_EQ(tab->SelectedPointIndexX1, 95);
  fw::test::Click(*tab->cmdSmallStepFwd);
  EXPECT_EQ(tab->SelectedPointIndexX1, 96);
  EXPECT_EQ(tab->vtxtSelectedDateStringX1->Text(), "2010-11-01 01:36:00");
  Type(*tab->vtxtSelectedDateStringX1, "2010-11-01 00:05:00", true);
  fw::test::Click(*tab->cmdBigStepBack);  // "<<" with five samples before: to the first
  EXPECT_EQ(tab->SelectedPointIndexX1, 0);
  fw::test::Click(*tab->cmdFullFwd);
  EXPECT_EQ(tab->SelectedPointIndexX1, 99);
  EXPECT_EQ(tab->SelectedPointIndexX2, 49);
  fw::test::Click(*tab->cmdFullBack);
  EXPECT_EQ(tab->SelectedPointIndexX1, 0);
  EXPECT_EQ(tab->SelectedPointIndexX2, 0);
}

// A date typed into the pH/CTD field and not left yet is taken up by the
// step's first update: both halves go to it, and the ADCP half then steps on
// from there (ADCP samples are two minutes apart: 00:30:00 is sample 15).
TEST_P(Scenario, AStepTakesUpADatePendingInTheFieldBeforeTheADCPHalfMoves) {
  struct Case {
    fw::BevelButton* containerPlot::*button;
    int32_t x2;
    const char* x2Date;
  };
  const Case cases[] = {
      {&containerPlot::cmdSmallStepFwd, 16, "2010-11-01 00:32:00"},
      {&containerPlot::cmdSmallStepBack, 14, "2010-11-01 00:28:00"},
      {&containerPlot::cmdBigStepFwd, 25, "2010-11-01 00:50:00"},
      {&containerPlot::cmdBigStepBack, 5, "2010-11-01 00:10:00"},
  };
  for (const Case& c : cases) {
    Open(ScenarioData());
    Type(*tab->vtxtSelectedDateStringX1, "2010-11-01 00:30:00", false);
    ASSERT_TRUE(tab->vtxtSelectedDateStringX1->HasFocus());
    fw::test::Click(*(tab.get()->*c.button));
    fw::test::ProcessEvents(10);
    const std::string caption = (tab.get()->*c.button)->Caption();
    EXPECT_EQ(tab->SelectedPointIndexX1, 30) << caption;
    EXPECT_EQ(tab->vtxtSelectedDateStringX1->Text(), "2010-11-01 00:30:00") << caption;
    EXPECT_EQ(tab->SelectedPointIndexX2, c.x2) << caption;
    EXPECT_EQ(tab->vtxtSelectedDateStringX2->Text(), c.x2Date) << caption;
  }
}

TEST_P(Scenario, ThePlotAreaShowsItsGradientAndTheCanvasItsErasedRightEdge) {
  if (Fake()) GTEST_SKIP() << "the stand-in draws no pixels";
  const fw::Ref<fw::Picture> shot = tab->canvasPlot->Snapshot();
  // 0xF9FCFF at y 55 to 0xAACCFF at y 335: at y 100, 45/280 of the way.
  const fw::Color c = shot->Pixel(120, 100);
  EXPECT_NEAR(c.Red, 236, 3);
  EXPECT_NEAR(c.Green, 244, 3);
  EXPECT_NEAR(c.Blue, 255, 3);
  for (int32_t x = 700; x < 709; ++x) {
    for (int32_t y : {0, 100, 248}) EXPECT_EQ(shot->Alpha(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(shot->Alpha(699, 248), 255);
  EXPECT_EQ(shot->Height(), 249);
}

INSTANTIATE_TEST_SUITE_P(Plugins, Scenario, ::testing::Values(Plugin::Fake, Plugin::Library), PluginName);

}  // namespace
}  // namespace marvist::plottest
