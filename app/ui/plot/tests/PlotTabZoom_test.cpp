// The plot tab's two zoom tools one after the other, as a user zooms into a
// detail and back out of it, over the recording stand-in of the chart
// plug-in (the calls the tab made) and over the real library (what they did).

#include <gtest/gtest.h>

#include "app/ui/plot/tests/PlotTabFixture.h"
#include "framework/gui/Beep.h"

namespace marvist::plottest {
namespace {

class Zoom : public PlotTabTest, public ::testing::WithParamInterface<Plugin> {
 protected:
  Zoom() : PlotTabTest(GetParam()) {}
  void SetUp() override { Open(ScenarioData()); }

  // Chooses the tool and clicks with it at the canvas pixel.
  void ClickWith(fw::RadioButton& tool, int32_t x, int32_t y) {
    fw::test::Click(tool);
    fw::test::ProcessEvents(10);
    fw::test::Drag(*tab->canvasPlot, x, y, x, y, 1);
    fw::test::ProcessEvents(10);
  }
  double Width() const { return ChartMembers::Bound().getViewPortWidth(tab->Viewport); }
  double Height() const { return ChartMembers::Bound().getViewPortHeight(tab->Viewport); }
};

// Zooming out at the full range is refused before any zoom; here the view
// port is a quarter wide, so the zoom-out tool's own ratio decides.
TEST_P(Zoom, ZoomOutAfterZoomingInDoublesTheViewPort) {
  ClickWith(*tab->ToolZoomIn, 365, 112);
  ClickWith(*tab->ToolZoomIn, 365, 112);
  ASSERT_DOUBLE_EQ(Width(), 0.25);
  ASSERT_DOUBLE_EQ(Height(), 0.25);
  fakechart::ClearCalls();
  fw::BeepRecorder beeps;
  ClickWith(*tab->ToolZoomOut, 365, 112);
  EXPECT_EQ(tab->canvasPlot->GetMouseCursor(), fw::MouseCursor::MagnifySmaller);
  if (GetParam() == Plugin::Fake) {
    EXPECT_EQ(fakechart::CallsOf("zoom"), std::vector<std::string>{"zoomAt(2,365,112,0.5)"});
  }
  EXPECT_DOUBLE_EQ(Width(), 0.5);
  EXPECT_DOUBLE_EQ(Height(), 0.5);
  EXPECT_EQ(beeps.Count, 0);
}

INSTANTIATE_TEST_SUITE_P(Plugins, Zoom, ::testing::Values(Plugin::Fake, Plugin::Library), PluginName);

}  // namespace
}  // namespace marvist::plottest
