// The plot tab's stored layout: its 61 controls in creation order with their
// places, texts and states, the parents that hold them, and a screenshot of
// a tab with the demo data (the start-up range from the sample data system)
// compared control by control with a reviewed picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/datasystem/pHOrvexReader.h"
#include "app/services/AppServices.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/tests/PlotTabFixture.h"
#include "framework/net/Network.h"
#include "tools/orvexserver/FixtureRoutes.h"
#include "tools/orvexserver/SampleServer.h"

namespace marvist::plottest {
namespace {

struct Expected {
  const char* name;
  int32_t index;  // -1 for a single control
  int32_t left, top, width, height;
  const char* text;  // caption or text
  bool enabled;
};

// In creation order. The series boxes are enabled for the scenario's data,
// which has one pH series and no CTD.
const Expected kControls[] = {
    {"chkPH", 0, 20, 30, 23, 23, "", true},
    {"txtpHCheckBox", 0, 43, 31, 47, 24, "pH1", true},
    {"txtpHCheckBox", 1, 43, 58, 47, 24, "pH2", false},
    {"chkPH", 1, 20, 58, 23, 23, "", false},
    {"chkPH", 2, 20, 85, 23, 23, "", false},
    {"txtpHCheckBox", 2, 43, 85, 47, 24, "pH3", false},
    {"txtpHCheckBox", 3, 43, 112, 47, 24, "pH4", false},
    {"chkPH", 3, 20, 112, 23, 23, "", false},
    {"chkPH", 4, 20, 139, 23, 23, "", false},
    {"txtpHCheckBox", 4, 43, 139, 47, 24, "pH5", false},
    {"txtpHCheckBox", 5, 43, 166, 47, 24, "pH6", false},
    {"chkPH", 5, 20, 167, 23, 23, "", false},
    {"chkCTD", 0, 20, 216, 23, 23, "", false},
    {"txtCTDCheckBox", 0, 43, 215, 47, 24, "CTD1", false},
    {"chkCTD", 1, 20, 242, 23, 23, "", false},
    {"txtCTDCheckBox", 1, 43, 241, 47, 24, "CTD2", false},
    {"canvasPlot", -1, 200, 31, 709, 249, "", true},
    {"ToolZoomIn", -1, 111, 79, 77, 19, "ZoomIn", true},
    {"ToolZoomOut", -1, 111, 104, 77, 20, "ZoomOut", true},
    {"ToolMove", -1, 111, 128, 77, 20, "Move", true},
    {"ToolPointPicker", -1, 111, 150, 80, 33, "Point Picker", true},
    {"chkAutoscale", -1, 111, 195, 23, 23, "", true},
    {"StaticText4", -1, 137, 189, 51, 34, "Auto Scale", true},
    {"vtxtYMax", -1, 137, 26, 57, 32, nullptr, false},
    {"lblYMax", -1, 95, 29, 39, 21, "Max", false},
    {"vtxtYMin", -1, 134, 238, 57, 32, nullptr, false},
    {"lblXMin", -1, 95, 254, 39, 19, "Min", false},
    {"gbSelectedYScaleMax", -1, 687, 302, 222, 86, "Manual Scaling Max", true},
    {"vtxtEnd", -1, 691, 330, 200, 20, "2010-11-01 01:38:00", false},
    {"cmdEndFullBack", -1, 691, 355, 33, 20, "Strt", false},
    {"cmdEndBigStepBack", -1, 727, 355, 33, 20, "<<", false},
    {"cmdEndSmallStepBack", -1, 767, 355, 23, 20, "<", false},
    {"cmdEndSmallStepFwd", -1, 791, 355, 23, 20, ">", false},
    {"cmdEndBigStepFwd", -1, 822, 355, 33, 20, ">>", false},
    {"cmdEndFullFwd", -1, 858, 355, 33, 20, "End", false},
    {"StaticText1", -1, 719, 303, 144, 21, "", true},
    {"gbSelectedPointDateTime", -1, 426, 282, 239, 102, "Selected Point DateTime", true},
    {"cmdFullBack", -1, 437, 359, 33, 20, "Strt", true},
    {"cmdBigStepBack", -1, 473, 359, 33, 20, "<<", true},
    {"cmdSmallStepBack", -1, 513, 359, 23, 20, "<", true},
    {"cmdSmallStepFwd", -1, 537, 359, 23, 20, ">", true},
    {"cmdBigStepFwd", -1, 566, 359, 33, 20, ">>", true},
    {"cmdFullFwd", -1, 604, 358, 33, 20, "End", true},
    {"StaticText20", -1, 458, 281, 164, 17, "", true},
    {"TabPanel1", -1, 438, 298, 211, 58, nullptr, true},
    {"vtxtSelectedDateStringX2", -1, 442, 331, 200, 20, nullptr, true},
    {"vtxtSelectedDateStringX1", -1, 442, 330, 200, 22, nullptr, true},
    {"gbSelectedYScaleMin", -1, 206, 301, 217, 84, "Manual Scaling Min", true},
    {"cmdStartFullBack", -1, 214, 355, 33, 20, "Strt", false},
    {"cmdStartBigStepBack", -1, 249, 355, 33, 20, "<<", false},
    {"cmdStartSmallStepBack", -1, 290, 355, 23, 20, "<", false},
    {"cmdStartSmallStepFwd", -1, 315, 355, 23, 20, ">", false},
    {"cmdStartBigStepFwd", -1, 346, 355, 33, 20, ">>", false},
    {"cmdStartFullFwd", -1, 382, 355, 33, 20, "End", false},
    {"vtxtStart", -1, 214, 327, 200, 20, "2010-11-01 00:00:00", false},
    {"StaticText21", -1, 241, 301, 138, 18, "", true},
    {"cbShowAll", -1, 28, 346, 100, 20, "Show all ", true},
    {"chkADCP", -1, 20, 285, 100, 20, "ADCP", true},
    {"TabPanelListBoxes", -1, 29, 381, 880, 150, nullptr, true},
    {"lbDataX1", -1, 31, 416, 870, 114, nullptr, true},
    {"lbDataX2", -1, 31, 416, 872, 114, nullptr, true},
};

std::string TextOf(fw::Control& c) {
  if (auto* l = dynamic_cast<fw::Label*>(&c)) return l->Text();
  if (auto* b = dynamic_cast<fw::CheckBox*>(&c)) return b->Caption();
  if (auto* r = dynamic_cast<fw::RadioButton*>(&c)) return r->Caption();
  if (auto* g = dynamic_cast<fw::GroupBox*>(&c)) return g->Caption();
  if (auto* b = dynamic_cast<fw::BevelButton*>(&c)) return b->Caption();
  if (auto* t = dynamic_cast<fw::TextField*>(&c)) return t->Text();
  return "";
}

class LayoutTest : public PlotTabTest {
 protected:
  LayoutTest() : PlotTabTest(Plugin::Library) {}
};

TEST_F(LayoutTest, SixtyOneControlsInCreationOrderWithTheirPlacesTextsAndStates) {
  Open(ScenarioData(), {true, true, true, true, true, true}, {false, false}, false, false);
  const auto& controls = tab->Controls();
  ASSERT_EQ(controls.size(), std::size(kControls));
  for (size_t i = 0; i < controls.size(); ++i) {
    fw::Control& c = *controls[i];
    const Expected& e = kControls[i];
    SCOPED_TRACE(std::string(e.name) + " #" + std::to_string(i + 1));
    EXPECT_EQ(c.Name(), e.name);
    EXPECT_EQ(c.Index(), e.index);
    EXPECT_EQ(std::vector<int32_t>({c.Left(), c.Top(), c.Width(), c.Height()}),
              std::vector<int32_t>({e.left, e.top, e.width, e.height}));
    if (e.text != nullptr) {
      EXPECT_EQ(TextOf(c), e.text);
    }
    EXPECT_EQ(c.Enabled(), e.enabled);
  }
  EXPECT_EQ(tab->Width(), 950);
  EXPECT_EQ(tab->Height(), 852);
  // Parents and pages.
  EXPECT_EQ(tab->vtxtStart->Parent(), tab->gbSelectedYScaleMin);
  EXPECT_EQ(tab->cmdEndFullFwd->Parent(), tab->gbSelectedYScaleMax);
  EXPECT_EQ(tab->TabPanel1->Parent(), tab->gbSelectedPointDateTime);
  EXPECT_EQ(tab->vtxtSelectedDateStringX1->Parent(), tab->TabPanel1);
  EXPECT_EQ(tab->vtxtSelectedDateStringX1->PanelIndex(), 0);
  EXPECT_EQ(tab->vtxtSelectedDateStringX2->PanelIndex(), 1);
  EXPECT_EQ(tab->lbDataX2->Parent(), tab->TabPanelListBoxes);
  EXPECT_EQ(tab->lbDataX2->PanelIndex(), 1);
  for (fw::TabPanel* panel : {tab->TabPanel1, tab->TabPanelListBoxes}) {
    EXPECT_EQ(panel->Caption(0), "pH and CTD");
    EXPECT_EQ(panel->Caption(1), "ADCP");
    EXPECT_EQ(panel->Value(), 0);
  }
  // Initial states and help tags.
  EXPECT_TRUE(tab->chkAutoscale->Value());
  EXPECT_FALSE(tab->cbShowAll->Value());
  EXPECT_TRUE(tab->chkAutoscale->Bold());
  EXPECT_TRUE(tab->chkPH(3)->Bold());
  EXPECT_FALSE(tab->chkADCP->Bold());
  EXPECT_EQ(tab->gbSelectedYScaleMin->HelpTag(), "X-Axis minimum when using manual scaling.");
  EXPECT_EQ(tab->gbSelectedYScaleMax->HelpTag(), "X-Axis maximum when using manual scaling.");
  EXPECT_EQ(tab->vtxtSelectedDateStringX2->HelpTag(), "Currently selected data point date and time.");
  EXPECT_FALSE(tab->cmdStartFullBack->TabStop());
  EXPECT_TRUE(tab->cmdStartBigStepBack->TabStop());
  EXPECT_EQ(tab->vtxtYMax->TabIndex, 0);
  // The four date fields registered themselves with their validators.
  ASSERT_EQ(tab->ValidatingControl.size(), 4u);
  tab->vtxtSelectedDateStringX1->SetText("garbage");
  EXPECT_FALSE(tab->vtxtSelectedDateStringX1->IsValid());
  EXPECT_EQ(tab->vtxtSelectedDateStringX1->ValidationErrorMessage(), "Invalid date/time field");
  // Choosing a page of one panel leaves the other's.
  tab->TabPanel1->SetValue(1);
  EXPECT_EQ(tab->TabPanelListBoxes->Value(), 0);
}

// --- Screenshot ------------------------------------------------------------
// A tab as the main window's "pH" tab shows the demo data, with a point
// picked, compared with a reviewed picture control by control: a pixel counts
// as different when a channel moves by more than 64 of 255 (16 in the chart,
// which is the library's own drawing; the controls' fonts vary a little
// between machines), and a control's rectangle may hold 1% of such pixels
// (at least 3).
// MARVIST_UPDATE_GOLDEN=1 writes the picture afresh (look at it before
// committing it).

std::string GoldenPath() { return std::string(PV_SOURCE_DIR) + "/app/ui/plot/tests/golden/PlotTab.png"; }

// The start-up range's import from the sample data system and its demo data.
fw::Ref<pHDataset> DemoData() {
  orvexserver::SampleServer server;
  server.SetFixtures(orvexserver::FixtureRoutes(std::string(PV_SOURCE_DIR) + "/tools/demodata/fixtures"));
  ::setenv("MARVIST_ORVEX_SERVER", server.Address().c_str(), 1);
  fw::System::Network::SetIsConnectedOverride(true);
  App().logFile = std::string(PV_BINARY_DIR) + "/PlotTabLayout_test.log";
  pHOrvexReader reader;
  reader.Constructor();
  auto ds = fw::New<pHDataset>();
  const auto start = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  const auto end = fw::New<fw::Date>(2010, 11, 1, 1, 23, 20);
  EXPECT_TRUE(reader.ReadData(ds, start, end));
  server.Stop();
  fw::System::Network::SetIsConnectedOverride(std::nullopt);
  ::unsetenv("MARVIST_ORVEX_SERVER");
  return ds;
}

TEST_F(LayoutTest, ScreenshotOfTheDemoDataMatchesTheReviewedPictureControlByControl) {
  Open(DemoData(), {true, true, true, true, true, true}, {false, false}, false);
  ASSERT_TRUE(fw::test::RunUntil([&] { return tab->lbDataX1->ListCount() == ds->GetRecordAdapterByType(0, Type::PH)->GetLength(); }));
  fw::test::Drag(*tab->canvasPlot, 300, 120, 300, 120);  // a point picked: the red marker and its row
  fw::test::ProcessEvents(100);
  const fw::Ref<fw::Picture> shot = fw::test::Grab(*window);
  const std::string out = std::string(PV_BINARY_DIR) + "/PlotTab." + fw::test::PlatformName() + ".png";
  shot->SavePNG(out);
  if (std::getenv("MARVIST_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(shot->SavePNG(GoldenPath()));
    return;
  }
  const fw::Ref<fw::Picture> golden = fw::Picture::Open(GoldenPath());
  ASSERT_TRUE(golden) << GoldenPath();
  ASSERT_EQ(golden->Width(), shot->Width());
  ASSERT_EQ(golden->Height(), shot->Height());
  for (const auto& control : tab->Controls()) {
    const int64_t allowed = std::max<int64_t>(3, int64_t{control->Width()} * control->Height() / 100);
    const int32_t tolerance = control.get() == tab->canvasPlot ? 16 : 64;
    EXPECT_LE(fw::test::DifferingPixels(*shot, *golden, control->Left(), control->Top(), control->Width(),
                                        control->Height(), tolerance),
              allowed)
        << control->Describe("picture") << " differs from " << GoldenPath() << "; see " << out;
  }
}

}  // namespace
}  // namespace marvist::plottest
