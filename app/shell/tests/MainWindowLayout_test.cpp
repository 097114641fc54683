// The main window's stored layout: every control's kind, place, text and
// state as created, the creation order, and a screenshot compared per
// control with a reviewed picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/shell/tests/WindowFixture.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"

namespace marvist::shelltest {
namespace {

// One row of the layout table. Rows are filled by position, and five of the members are int32_t,
// so a member added or swapped here shifts the numbers of every row without a compile error. The
// name and index together form the key handed to ControlNamed.
struct Expected {
  const char* name;
  // The value -1 is passed on to ControlNamed as it stands, and the creation-order test likewise
  // takes a negative Index() to mean a control without members.
  int32_t index;  // -1 for a single control
  // Measured from the window's corner even for controls inside a group box: gbSelectedTemp starts
  // at 151, 559 and its txtTempOffset(0) is stored as 255, 594, not 104, 35. The screenshot test
  // relies on this when it uses Left() and Top() as picture coordinates.
  int32_t left, top, width, height;
  bool visible;
  // Rows with nullptr are the kinds TextOf has no case for, the tab panel and the progress bar. An
  // empty string is different: it is checked, and demands an empty field.
  const char* text;  // caption or text; nullptr: not checked
};

// Single controls, then the ten arrays member by member. The stored texts
// "0.0" and "1.0" read as the fields' format "0.0000" shows them.
const Expected kControls[] = {
    {"TabPanel1", -1, 38, 8, 910, 548, true, nullptr},
    {"GroupBox1", -1, 787, 559, 161, 234, true, "Selected Point pH"},
    {"gbSelectedTemp", -1, 151, 559, 233, 234, true, "Selected Point Thermistors"},
    {"StaticText12", -1, 185, 579, 67, 19, true, "RawTemp"},
    {"StaticText13", -1, 264, 579, 38, 19, true, "Offset"},
    {"StaticText14", -1, 319, 579, 62, 19, true, "Corrected"},
    {"GroupBox2", -1, 396, 559, 384, 234, true, "pH Calibration Factors"},
    {"StaticText17", -1, 547, 583, 45, 13, true, "Slope"},
    {"StaticText18", -1, 614, 583, 45, 13, true, "Offset"},
    {"StaticText19", -1, 697, 583, 78, 13, true, "Corrected"},
    {"cbThermPH1", -1, 475, 597, 48, 25, true, "T1"},
    {"cbThermPH2", -1, 474, 620, 48, 23, true, "T1"},
    {"cmdCompute", -1, 512, 757, 205, 27, true, "Compute (needed)"},
    {"lblProgressMessage", -1, 106, 794, 841, 21, false, "Loading..."},
    {"pbTimeSecs", -1, 106, 827, 815, 20, false, nullptr},
    {"pbAbort", -1, 14, 827, 80, 20, true, "Stop"},
    {"stSelectedPointCaption", 0, 804, 598, 36, 18, true, "pH1"},
    {"stSelectedPointCaption", 1, 804, 618, 36, 18, true, "pH2"},
    {"stSelectedPointCaption", 2, 804, 642, 36, 18, false, "pH3"},
    {"stSelectedPointCaption", 3, 804, 664, 36, 18, false, "pH4"},
    {"stSelectedPointCaption", 4, 804, 688, 36, 18, false, "pH5"},
    {"stSelectedPointCaption", 5, 804, 715, 36, 18, false, "pH6"},
    {"txtSelectedPH", 0, 842, 596, 80, 20, true, ""},
    {"txtSelectedPH", 1, 841, 619, 80, 20, true, ""},
    {"txtSelectedPH", 2, 841, 643, 80, 20, false, ""},
    {"txtSelectedPH", 3, 841, 665, 80, 20, false, ""},
    {"txtSelectedPH", 4, 841, 689, 80, 20, false, ""},
    {"txtSelectedPH", 5, 841, 716, 80, 20, false, ""},
    {"txtTempRaw", 0, 182, 594, 65, 20, true, ""},
    {"txtTempRaw", 1, 182, 617, 65, 20, true, ""},
    {"txtTempRaw", 2, 182, 641, 62, 20, true, ""},
    {"txtTempRaw", 3, 182, 663, 62, 20, false, ""},
    {"txtTempRaw", 4, 182, 687, 65, 20, false, ""},
    {"txtTempRaw", 5, 182, 711, 65, 20, false, ""},
    {"txtTempCorrected", 0, 318, 594, 62, 20, true, ""},
    {"txtTempCorrected", 1, 318, 617, 62, 20, true, ""},
    {"txtTempCorrected", 2, 318, 641, 62, 20, true, ""},
    {"txtTempCorrected", 3, 318, 663, 63, 20, false, ""},
    {"txtTempCorrected", 4, 318, 687, 62, 20, false, ""},
    {"txtTempCorrected", 5, 318, 712, 62, 20, false, ""},
    {"stTemp", 0, 161, 594, 22, 17, true, "T1"},
    {"stTemp", 1, 160, 617, 22, 17, true, "T2"},
    {"stTemp", 2, 160, 641, 22, 17, true, "T3"},
    {"stTemp", 3, 160, 663, 22, 17, false, "T4"},
    {"stTemp", 4, 160, 687, 22, 17, false, "T5"},
    {"stTemp", 5, 160, 713, 22, 17, false, "T6"},
    {"txtTempOffset", 0, 255, 594, 56, 20, true, "0.0000"},
    {"txtTempOffset", 1, 255, 617, 56, 20, true, "0.0000"},
    {"txtTempOffset", 2, 255, 641, 56, 20, true, "0.0000"},
    {"txtTempOffset", 3, 255, 663, 56, 20, false, "0.0000"},
    {"txtTempOffset", 4, 255, 687, 56, 20, false, "0.0000"},
    {"txtTempOffset", 5, 255, 712, 56, 20, false, "0.0000"},
    {"stPHCalibration", 0, 435, 597, 33, 25, true, "pH1"},
    {"stPHCalibration", 1, 434, 621, 33, 25, true, "pH2"},
    {"stPHCalibration", 2, 434, 645, 33, 25, false, "pH3"},
    {"stPHCalibration", 3, 434, 669, 33, 25, false, "pH4"},
    {"stPHCalibration", 4, 434, 693, 33, 25, false, "pH5"},
    {"stPHCalibration", 5, 434, 717, 33, 25, false, "pH6"},
    {"vtxtPHSlope", 0, 533, 597, 60, 23, true, "1.0000"},
    {"vtxtPHSlope", 1, 532, 620, 60, 20, true, "1.0000"},
    {"vtxtPHSlope", 2, 532, 644, 60, 20, false, "1.0000"},
    {"vtxtPHSlope", 3, 532, 665, 60, 21, false, "1.0000"},
    {"vtxtPHSlope", 4, 532, 689, 60, 21, false, "1.0000"},
    {"vtxtPHSlope", 5, 532, 716, 60, 21, false, "1.0000"},
    {"vtxtPHOffset", 0, 612, 596, 52, 22, true, "0.0000"},
    {"vtxtPHOffset", 1, 612, 619, 52, 22, true, "0.0000"},
    {"vtxtPHOffset", 2, 612, 643, 52, 22, false, "0.0000"},
    {"vtxtPHOffset", 3, 612, 665, 52, 22, false, "0.0000"},
    {"vtxtPHOffset", 4, 612, 689, 52, 22, false, "0.0000"},
    {"vtxtPHOffset", 5, 611, 716, 52, 22, false, "0.0000"},
    {"vtxtPHCorr", 0, 692, 596, 57, 21, true, "0.0000"},
    {"vtxtPHCorr", 1, 692, 620, 57, 20, true, "0.0000"},
    {"vtxtPHCorr", 2, 692, 644, 57, 20, false, "0.0000"},
    {"vtxtPHCorr", 3, 691, 668, 57, 20, false, "0.0000"},
    {"vtxtPHCorr", 4, 691, 692, 57, 18, false, "0.0000"},
    {"vtxtPHCorr", 5, 691, 716, 57, 21, false, "0.0000"},
};

// Tries each kind that carries text in turn, since the table reads them all through the
// fw::Control base. A kind not listed yields an empty string, which fails against a row with a
// text but would pass against a row expecting "", so a new kind of control with text needs its own
// line here.
std::string TextOf(fw::Control& c) {
  if (auto* f = dynamic_cast<fw::TextField*>(&c)) return f->Text();
  if (auto* l = dynamic_cast<fw::Label*>(&c)) return l->Text();
  if (auto* g = dynamic_cast<fw::GroupBox*>(&c)) return g->Caption();
  if (auto* b = dynamic_cast<fw::BevelButton*>(&c)) return b->Caption();
  if (auto* x = dynamic_cast<fw::ComboBox*>(&c)) return x->Text();
  return "";
}

// Walks the table and looks each control up by name and index, so the order of the rows does not
// matter. What the table has no column for, such as list entries, parents, formats and validators,
// is checked after the loop.
TEST_F(WindowTest, EveryControlHasItsStoredPlaceTextAndState) {
  EXPECT_EQ(window.Width(), 958);
  EXPECT_EQ(window.Height(), 875);
  // The table has 16 single controls and ten arrays of six, 76 in all. The loop below finds a
  // stored control that is gone; only this count finds one that was added without a row.
  EXPECT_EQ(window.Controls().size(), std::size(kControls));
  for (const Expected& e : kControls) {
    const std::string what = std::string(e.name) + "(" + std::to_string(e.index) + ")";
    fw::Control* c = window.ControlNamed(e.name, e.index);
    // Ends the test at the first control not found, because the lines below dereference the
    // pointer; the other checks go on and report every difference.
    ASSERT_NE(c, nullptr) << what;
    EXPECT_EQ(c->Left(), e.left) << what;
    EXPECT_EQ(c->Top(), e.top) << what;
    EXPECT_EQ(c->Width(), e.width) << what;
    EXPECT_EQ(c->Height(), e.height) << what;
    EXPECT_EQ(c->Visible(), e.visible) << what;
    if (e.text != nullptr) {
      EXPECT_EQ(TextOf(*c), e.text) << what;
    }
    // The name is compared without the index, so all six members must be disabled and every other
    // control enabled. The std::string makes this a comparison of characters; two plain const char
    // pointers would be compared by address.
    EXPECT_EQ(c->Enabled(), std::string(e.name) != "txtTempCorrected") << what;
    EXPECT_EQ(c->Bold(), std::string(e.name) == "stPHCalibration") << what;
  }
  EXPECT_EQ(window.cbThermPH1->ListCount(), 3);
  // List counts from 0, so entry 2 is the third and last of the three thermistors.
  EXPECT_EQ(window.cbThermPH2->List(2), "T3");
  EXPECT_EQ(window.pbTimeSecs->Maximum(), 100);
  EXPECT_EQ(window.pbTimeSecs->Value(), 0);
  // A parent cannot be told from the table, as the places are relative to the window. One member
  // of an array in each group box is sampled, and the tab panel stands directly on the window.
  EXPECT_EQ(window.txtTempOffset(4)->Parent(), window.gbSelectedTemp);
  EXPECT_EQ(window.vtxtPHCorr(5)->Parent(), window.GroupBox2);
  EXPECT_EQ(window.txtSelectedPH(5)->Parent(), window.GroupBox1);
  EXPECT_EQ(window.TabPanel1->Parent(), nullptr);
  // The temperature and calibration fields show four decimals; the
  // selected-point pH has no format, and its member 2 no focus ring.
  for (int32_t i = 0; i < 6; ++i) {
    // The element type is spelled out because the calls return pointers of different field types,
    // from which a braced list could not deduce a common one.
    for (fw::TextField* f : std::initializer_list<fw::TextField*>{
             window.txtTempRaw(i), window.txtTempCorrected(i), window.txtTempOffset(i), window.vtxtPHSlope(i),
             window.vtxtPHOffset(i), window.vtxtPHCorr(i)}) {
      EXPECT_EQ(f->Format(), "0.0000") << f->Describe("Format");
      EXPECT_TRUE(f->UseFocusRing()) << f->Describe("UseFocusRing");
    }
    EXPECT_EQ(window.txtSelectedPH(i)->Format(), "") << i;
    EXPECT_EQ(window.txtSelectedPH(i)->UseFocusRing(), i != 2) << i;
  }
  // Each numeric field got its validator when it was opened.
  window.vtxtPHSlope(3)->SetText("1..0");
  // The second decimal point makes the text no number. Member 3 is hidden in this layout, so this
  // also shows that hidden members have a validator.
  EXPECT_FALSE(window.vtxtPHSlope(3)->IsValid());
  EXPECT_EQ(window.vtxtPHSlope(3)->ValidationErrorMessage(), "Invalid numeric field");
  // This field still holds its stored zero, which its validator must accept.
  EXPECT_TRUE(window.txtTempOffset(5)->IsValid());
}

TEST_F(WindowTest, ControlsAreCreatedInTheStoredOrder) {
  std::vector<std::string> order;
  // Writes a single control as its bare name and a member as "name(index)", for example
  // "stTemp(0)". The loop over the window's controls below must build its strings the same way, or
  // the two lists could not match.
  auto add = [&](const std::string& name, std::initializer_list<int32_t> members = {-1}) {
    for (int32_t m : members) order.push_back(m < 0 ? name : name + "(" + std::to_string(m) + ")");
  };
  // Deduced as a std::initializer_list, which only refers to its numbers; they live as long as
  // this variable, so it can be handed to add repeatedly.
  const auto rest = {1, 2, 3, 4, 5};
  add("TabPanel1");
  add("GroupBox1");
  add("stSelectedPointCaption", {0, 1, 2, 3, 4, 5});
  // Creation order is not index order: member 5 comes first and member 1 last. Code that walks
  // Controls() must therefore read Index() and not count positions.
  add("txtSelectedPH", {5, 4, 3, 2, 0, 1});
  add("gbSelectedTemp");
  add("txtTempRaw", {0});
  add("txtTempCorrected", {0});
  add("stTemp", {0});
  add("StaticText12");
  add("StaticText13");
  add("StaticText14");
  add("txtTempOffset", {0});
  // Member 0 of each thermistor array is created before the others, between the captions. Members
  // 1 to 5 follow array by array, not row by row, and with the offsets ahead of the corrected
  // values, unlike member 0.
  add("txtTempRaw", rest);
  add("txtTempOffset", rest);
  add("txtTempCorrected", rest);
  add("stTemp", rest);
  add("GroupBox2");
  add("stPHCalibration", {0});
  add("StaticText17");
  add("StaticText18");
  add("StaticText19");
  add("vtxtPHSlope", {0});
  add("vtxtPHOffset", {0});
  add("vtxtPHCorr", {0});
  add("cbThermPH1");
  add("cbThermPH2");
  add("cmdCompute");
  add("vtxtPHSlope", rest);
  add("vtxtPHOffset", rest);
  add("vtxtPHCorr", rest);
  add("stPHCalibration", rest);
  add("lblProgressMessage");
  add("pbTimeSecs");
  add("pbAbort");
  std::vector<std::string> created;
  for (const auto& c : window.Controls()) {
    created.push_back(c->Index() < 0 ? c->Name() : c->Name() + "(" + std::to_string(c->Index()) + ")");
  }
  // Comparing the whole lists catches a swap as well as a missing, extra or repeated control.
  EXPECT_EQ(created, order);
}

TEST_F(WindowTest, ResizingMovesAndStretchesNoControl) {
  // Smaller and then larger than the stored 958 by 875, so that a control tied to an edge would
  // show it either way. At 1000 high, one tied to the bottom would sit 125 lower: pbAbort at 952
  // instead of 827.
  window.SetSize(64, 64);
  EXPECT_EQ(window.cmdCompute->Left(), 512);
  EXPECT_EQ(window.TabPanel1->Width(), 910);
  window.SetSize(1400, 1000);
  EXPECT_EQ(window.pbAbort->Top(), 827);
  EXPECT_EQ(window.TabPanel1->Height(), 548);
}

// --- Screenshot ------------------------------------------------------------
// Compared control by control with a reviewed picture of the stored layout.
// Font rasterising differs a little between machines, so a pixel counts as
// different only when a channel moves by more than 64 of 255; a control's
// rectangle may hold a few such pixels (1% of it, at least 3), no more: a
// control that is missing, moved or recoloured fails. The tab panel is
// compared only along its row of tabs, since its pages belong to the plot.
// MARVIST_UPDATE_GOLDEN=1 writes the picture afresh (look at it before
// committing it).

std::string GoldenPath() { return std::string(PV_SOURCE_DIR) + "/app/shell/tests/golden/MainWindow.png"; }

// Takes one picture of the whole window and compares it rectangle by rectangle, so a failure names
// the control. One reviewed picture serves every platform, which is why the tolerances are needed.
TEST_F(WindowTest, ScreenshotMatchesTheReviewedPictureControlByControl) {
  ASSERT_TRUE(fw::test::ShowAndActivate(window));
  fw::test::ProcessEvents(100);
  const fw::Ref<fw::Picture> shot = fw::test::Grab(window);
  // Both pictures must have exactly the window's size, since control coordinates are used directly
  // as pixel coordinates in each.
  ASSERT_EQ(shot->Width(), 958);
  ASSERT_EQ(shot->Height(), 875);
  const std::string out = std::string(PV_BINARY_DIR) + "/MainWindow." + fw::test::PlatformName() + ".png";
  // Saved before any comparison, so that a failing run leaves its picture to look at; the
  // platform's name in the file name keeps runs on different platforms apart.
  shot->SavePNG(out);
  // Any value counts as set, even an empty one or 0. The test then returns without comparing
  // anything.
  if (std::getenv("MARVIST_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(shot->SavePNG(GoldenPath()));
    return;
  }
  const fw::Ref<fw::Picture> golden = fw::Picture::Open(GoldenPath());
  ASSERT_TRUE(golden) << GoldenPath();
  ASSERT_EQ(golden->Width(), 958);
  ASSERT_EQ(golden->Height(), 875);
  for (const auto& control : window.Controls()) {
    // A hidden control is not drawn, so its rectangle would only show what lies behind it.
    if (!control->Visible()) continue;
    const bool panel = control.get() == window.TabPanel1;
    const int32_t height = panel ? 24 : control->Height();
    // The division rounds down: cmdCompute, 205 by 27, may differ in 55 pixels, the panel's strip
    // of 910 by 24 in 218, and a stTemp label of 22 by 17 in 3.
    const int64_t allowed = std::max<int64_t>(3, int64_t{control->Width()} * height / 100);
    // A group box's rectangle includes its children, and GroupBox2 alone may differ in 898 pixels,
    // enough to hide a lost caption. The child's own, much smaller allowance is what catches it.
    EXPECT_LE(fw::test::DifferingPixels(*shot, *golden, control->Left(), control->Top(), control->Width(), height, 64),
              allowed)
        << control->Describe("picture") << " differs from " << GoldenPath() << "; see " << out;
  }
}

}  // namespace
}  // namespace marvist::shelltest
