// The date-range dialog driven as a user drives it: presets, pop-ups, month
// buttons, clicks on days, typed dates with Return, OK, Cancel and the close
// box; bad input; and the reviewed screenshots of the dialog and a calendar.

#include "app/ui/daterange/winCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/daterange/QueryRangePreset.h"
#include "app/ui/daterange/tests/CalendarProbe.h"
#include "framework/core/Clock.h"
#include "framework/gui/Application.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/UnhandledException.h"

namespace marvist {
namespace {

// The middle of a calendar's day cell i (15-pixel cells).
void ClickCell(Calendar& calendar, int cell) {
  // The two rows added skip the title and the week days. Cell 41 is column 6 of week 5, so the
  // click lands at 6 x 15 + 7 = 97 across and 7 x 15 + 7 = 112 down.
  fw::test::Click(calendar, (cell % 7) * 15 + 7, (cell / 7 + 2) * 15 + 7);
}

// Each test gets a fresh dialog, preset but not yet shown. The clock and the two recorders are
// members declared before the dialog, so they are in force when SetUp builds it and outlive it
// when the fixture is destroyed.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = std::make_unique<winCalendar>();
    // As the query command presets it: 2010-10-14 00:00:00 and 1000 s later.
    start = GMT(2010, 10, 14);
    end = fw::New<fw::Date>();
    end->SetGMTOffset(0);
    // 1000 seconds are 16 minutes 40 seconds, which is where the 00:16:40 in the end field comes
    // from. The odd time makes it visible whether later steps keep the time of day.
    end->SetTotalSeconds(start->TotalSeconds() + 1000);
    PresetQueryRange(*dialog, start, end);
  }
  // An exception that escapes a handler is recorded, not thrown into the test, so it is checked
  // here for every test. A test that provokes one must clear Messages before it ends.
  void TearDown() override { EXPECT_EQ(errors.Messages, std::vector<std::string>{}); }

  void ShowAndPaint() {
    ASSERT_TRUE(fw::test::ShowAndActivate(*dialog));
    fw::test::ProcessEvents(30);
  }
  // Replaces the field's text by real key presses, so that the field's key handling runs as it
  // does for a user. The events of the click are handled first and the text is selected
  // afterwards; otherwise the click could still change the selection and the typed text would be
  // mixed with the old.
  void FocusAndType(ValidatingTextField& field, const std::string& text) {
    fw::test::FocusByClick(field);
    fw::test::ProcessEvents(10);
    field.SetSelStart(0);
    field.SetSelLength(field.Length());
    fw::test::TypeText(text);
  }

  fw::ScopedClock clock{kTestNow};
  fw::QuitRecorder quits;
  fw::UnhandledExceptionRecorder errors;
  std::unique_ptr<winCalendar> dialog;
  fw::Ref<fw::Date> start, end;
};

TEST_F(DialogTest, StoredLayoutAndPresets) {
  winCalendar& d = *dialog;
  EXPECT_EQ(d.Title(), "Select date range for Orvex query");
  EXPECT_EQ(d.Width(), 747);
  EXPECT_EQ(d.Height(), 287);
  EXPECT_FALSE(d.Resizeable());
  EXPECT_TRUE(d.HasCloseButton());
  EXPECT_FALSE(d.HasMinimizeButton());
  EXPECT_FALSE(d.HasMaximizeButton());
  EXPECT_TRUE(d.ControlsActive);

  struct Stored {
    const char* name;
    int index, left, top, width, height;
  };
  // The rows stand in the order of the dialog's control list, and the test compares position by
  // position, so a control created at another place fails even when its bounds are right. Index -1
  // marks a control outside an array; the eight labels share the name stt and differ by index. The
  // end half repeats the start half 407 pixels to the right (60 becomes 467, 83 becomes 490),
  // except that its separators are shorter and end at the window's edge, 427 + 320 = 747.
  const Stored layout[] = {
      {"MyCalendarStart", -1, 60, 35, 106, 121}, {"stt", 2, 184, 35, 46, 20},
      {"stt", 3, 184, 67, 46, 20},               {"pomYearStart", -1, 230, 35, 63, 20},
      {"pomMonthStart", -1, 230, 67, 63, 20},    {"pubPrevStart", -1, 60, 168, 29, 20},
      {"pubNextStart", -1, 134, 168, 29, 20},    {"vtfStartDate", -1, 83, 213, 189, 22},
      {"stt", 0, 18, 213, 68, 20},               {"Separator1", -1, 20, 200, 377, 1},
      {"Separator2", -1, 18, 245, 379, 4},       {"stt", 4, 284, 214, 36, 20},
      {"MyCalendarEnd", -1, 467, 35, 106, 121},  {"stt", 5, 591, 35, 46, 20},
      {"stt", 6, 591, 67, 46, 20},               {"pomYearEnd", -1, 637, 35, 63, 20},
      {"pomMonthEnd", -1, 637, 67, 63, 20},      {"pubPrevEnd", -1, 467, 168, 29, 20},
      {"pubNextEnd", -1, 541, 168, 29, 20},      {"vtfEndDate", -1, 490, 213, 189, 22},
      {"stt", 1, 425, 213, 68, 20},              {"Separator3", -1, 427, 200, 320, 1},
      {"Separator4", -1, 425, 245, 322, 4},      {"stt", 7, 691, 214, 36, 20},
      {"pbOk", -1, 647, 255, 80, 20},            {"phCancel", -1, 557, 255, 80, 20},
  };
  // Must stop the test on a mismatch, because the loop below indexes the control list by the rows
  // of the table.
  ASSERT_EQ(d.Controls().size(), std::size(layout));
  for (size_t i = 0; i < std::size(layout); ++i) {
    const Stored& s = layout[i];
    const fw::Control& c = *d.Controls()[i];
    EXPECT_EQ(c.Name(), s.name) << i;
    EXPECT_EQ(c.Index(), s.index) << s.name;
    EXPECT_EQ(c.Left(), s.left) << s.name;
    EXPECT_EQ(c.Top(), s.top) << s.name;
    EXPECT_EQ(c.Width(), s.width) << s.name;
    EXPECT_EQ(c.Height(), s.height) << s.name;
  }
  EXPECT_EQ(d.stt(0)->Text(), "Start Date");
  EXPECT_TRUE(d.stt(0)->Bold());
  EXPECT_EQ(d.stt(7)->Text(), "GMT");

  EXPECT_EQ(d.vtfStartDate->Text(), "2010-10-14 00:00:00");
  EXPECT_EQ(d.vtfEndDate->Text(), "2010-10-14 00:16:40");
  // The calendar and the dialog hold the very objects that were preset, not copies; the month
  // buttons rely on this when they step a date in place.
  EXPECT_EQ(d.MyCalendarStart->ChoosenDate, start);
  EXPECT_EQ(d.DateChoosenEnd, end);
  // Years around "now" (2010), the current one selected; months 1 to 12.
  ASSERT_EQ(d.pomYearStart->ListCount(), 21);
  EXPECT_EQ(d.pomYearStart->List(0), "2000");
  EXPECT_EQ(d.pomYearStart->List(20), "2020");
  EXPECT_EQ(d.pomYearStart->ListIndex(), 10);
  EXPECT_EQ(d.pomMonthEnd->ListCount(), 12);
  EXPECT_EQ(d.pomMonthEnd->Text(), "10");
}

TEST_F(DialogTest, TabRunsThroughTheHalvesThenOkAndCancel) {
  ShowAndPaint();
  dialog->pomYearStart->SetFocus();
  fw::test::ProcessEvents(10);
  std::vector<std::string> order;
  for (int i = 0; i < 12; ++i) {
    // The name is noted before each Tab, so the first entry is the starting control and the
    // twelfth is Cancel. Both date fields hold valid presets; a refused text would keep the focus
    // and repeat the field's name here.
    order.push_back(dialog->Focus() ? dialog->Focus()->Name() : "none");
    fw::test::KeyClick("\t");
    fw::test::ProcessEvents(10);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"pomYearStart", "pomMonthStart", "pubPrevStart", "pubNextStart",
                                             "vtfStartDate", "pomYearEnd", "pomMonthEnd", "pubPrevEnd",
                                             "pubNextEnd", "vtfEndDate", "pbOk", "phCancel"}));
}

TEST_F(DialogTest, ClickingADayKeepsTheTimeOfDayAndMovesThePopups) {
  ShowAndPaint();
  // Cell 41 is 7 November only in October's grid, so the month is made sure of before the click.
  ASSERT_EQ(CalendarProbe::Month(*dialog->MyCalendarEnd), 10);
  ClickCell(*dialog->MyCalendarEnd, 41);  // Sunday 7 November 2010
  EXPECT_EQ(dialog->vtfEndDate->Text(), "2010-11-07 00:16:40");
  // The press made a new date object, and the dialog must now hold that same object and not the
  // preset one, or the field and a later step by month would work on different dates.
  EXPECT_EQ(dialog->DateChoosenEnd, dialog->MyCalendarEnd->ChoosenDate);
  EXPECT_EQ(dialog->pomMonthEnd->Text(), "11");
  EXPECT_EQ(dialog->pomYearEnd->Text(), "2010");
  EXPECT_TRUE(dialog->ControlsActive);
  // Nothing of the start half moved.
  EXPECT_EQ(dialog->vtfStartDate->Text(), "2010-10-14 00:00:00");
  EXPECT_EQ(dialog->pomMonthStart->Text(), "10");
  EXPECT_EQ(dialog->DateChoosenStart, start);
}

TEST_F(DialogTest, PopupsBrowseWithoutChoosing) {
  ShowAndPaint();
  // The calendar must still show the browsed month once the event loop has
  // handled what the drawing caused: a repaint that showed the chosen date
  // again would undo the browsing.
  dialog->pomYearStart->SetListIndex(11);  // 2011
  fw::test::ProcessEvents(30);
  // Index 11 in a list that starts at 2000 is 2011. The month keeps its value, and the month
  // pop-up below in turn keeps the year: each pop-up changes its own part of the shown month.
  EXPECT_EQ(CalendarProbe::Year(*dialog->MyCalendarStart), 2011);
  EXPECT_EQ(CalendarProbe::Month(*dialog->MyCalendarStart), 10);
  dialog->pomMonthStart->SetListIndex(2);  // March
  fw::test::ProcessEvents(30);
  EXPECT_EQ(CalendarProbe::Year(*dialog->MyCalendarStart), 2011);
  EXPECT_EQ(CalendarProbe::Month(*dialog->MyCalendarStart), 3);
  EXPECT_EQ(CalendarProbe::Selected(*dialog->MyCalendarStart), -1);  // 14 October is not among March's cells
  // Both the object and its value are checked, as browsing could go wrong by replacing the date or
  // by changing it in place.
  EXPECT_EQ(dialog->MyCalendarStart->ChoosenDate, start);
  EXPECT_EQ(start->SQLDateTime(), "2010-10-14 00:00:00");
  EXPECT_EQ(dialog->vtfStartDate->Text(), "2010-10-14 00:00:00");
}

TEST_F(DialogTest, MonthButtonsStepTheSharedDateAndOkHandsItOver) {
  auto january = GMT(2010, 1, 14);
  // Presets the dialog a second time, over the start date from SetUp; a step back from January has
  // to carry into the year before.
  PresetQueryRange(*dialog, january, end);
  ShowAndPaint();
  fw::test::Click(*dialog->pubPrevStart);
  EXPECT_EQ(dialog->vtfStartDate->Text(), "2009-12-14 00:00:00");
  EXPECT_EQ(dialog->pomYearStart->Text(), "2009");
  EXPECT_EQ(dialog->pomMonthStart->Text(), "12");
  EXPECT_EQ(dialog->DateChoosenStart, january);  // stepped in place
  EXPECT_EQ(dialog->MyCalendarStart->ChoosenDate, january);

  auto december = GMT(2010, 12, 14);
  // Only the dialog's own date is replaced here, not the calendar's. The button steps from
  // DateChoosenEnd, so the field shows one month after 14 December, with the year carried to 2011.
  dialog->DateChoosenEnd = december;
  fw::test::Click(*dialog->pubNextEnd);
  EXPECT_EQ(dialog->vtfEndDate->Text(), "2011-01-14 00:00:00");

  // The click has to be arranged beforehand, because ShowModal returns only when the dialog has
  // been ended.
  fw::test::WhenModal(*dialog, [this] { fw::test::Click(*dialog->pbOk); });
  dialog->ShowModal();
  EXPECT_TRUE(dialog->datesSelected);
  EXPECT_FALSE(dialog->Visible());
  // After OK the owner can take the range from the calendars: the date there is the stepped one,
  // since the object is shared.
  EXPECT_EQ(dialog->MyCalendarStart->ChoosenDate->SQLDateTime(), "2009-12-14 00:00:00");
  EXPECT_EQ(quits.ExitCodes, std::vector<int32_t>{});

  // The second run starts with datesSelected still true from OK, so the check after it proves that
  // Cancel resets the flag.
  fw::test::WhenModal(*dialog, [this] { fw::test::Click(*dialog->phCancel); });
  dialog->ShowModal();
  EXPECT_FALSE(dialog->datesSelected);
}

TEST_F(DialogTest, ReturnOnValidTextWhitensTheFieldAndMovesOnlyTheCalendar) {
  ShowAndPaint();
  FocusAndType(*dialog->vtfStartDate, "2011-03-05 12:30:00");
  // Typing turns the field rose, and only a Return on accepted text turns it white again. The
  // colour thus tells whether the text shown has been taken up by the calendar.
  EXPECT_EQ(dialog->vtfStartDate->BackColor(), fw::RGB(0xEBCBCB));
  fw::test::KeyClick("\r");
  EXPECT_EQ(dialog->vtfStartDate->BackColor(), fw::RGB(0xFFFFFF));
  ASSERT_TRUE(dialog->MyCalendarStart->ChoosenDate);
  EXPECT_EQ(dialog->MyCalendarStart->ChoosenDate->SQLDateTime(), "2011-03-05 12:30:00");
  EXPECT_EQ(dialog->MyCalendarStart->ChoosenDate->GMTOffset(), 0);
  EXPECT_EQ(CalendarProbe::Month(*dialog->MyCalendarStart), 3);
  EXPECT_EQ(dialog->pomYearStart->Text(), "2010");  // no DateChoosen: pop-ups stay
  // Return gives the typed date to the calendar alone; the dialog's own start date is still the
  // preset object.
  EXPECT_EQ(dialog->DateChoosenStart, start);

  // Month 13, typed after coming back to the field: Return changes nothing
  // and the field stays rose.
  dialog->pbOk->SetFocus();
  fw::test::ProcessEvents(10);
  FocusAndType(*dialog->vtfStartDate, "2010-13-01 00:00:00");
  fw::test::KeyClick("\r");
  EXPECT_EQ(dialog->vtfStartDate->BackColor(), fw::RGB(0xEBCBCB));
  // The refused text leaves the date from the Return before it, not the preset.
  EXPECT_EQ(dialog->MyCalendarStart->ChoosenDate->SQLDateTime(), "2011-03-05 12:30:00");
}

TEST_F(DialogTest, ReturnAndEscapePressNoButton) {
  ShowAndPaint();
  bool stillRunning = false;
  // Both keys are tried with the focus in a date field and again on the OK button, the two places
  // where a default or cancel button would most likely react. The state is read inside the modal
  // run, because the click on Cancel ends it and nothing could be told afterwards.
  fw::test::WhenModal(*dialog, [&] {
    FocusAndType(*dialog->vtfEndDate, "2010-10-15 00:00:00");
    fw::test::KeyClick("\r");
    fw::test::KeyClick("\x1b");
    dialog->pbOk->SetFocus();
    fw::test::ProcessEvents(10);
    fw::test::KeyClick("\r");
    fw::test::KeyClick("\x1b");
    fw::test::ProcessEvents(20);
    stillRunning = dialog->IsModalRunning() && dialog->Visible();
    fw::test::Click(*dialog->phCancel);
  });
  // Set to true beforehand so that the false at the end can only come from the run itself.
  dialog->datesSelected = true;
  dialog->ShowModal();
  EXPECT_TRUE(stillRunning);
  EXPECT_FALSE(dialog->datesSelected);  // only the Cancel click ended it
}

TEST_F(DialogTest, ClosingTheWindowQuitsTheApplication) {
  // Close is called from within the modal run. The recorder takes the quit request, so the test
  // can read the exit code, 0, and go on.
  fw::test::WhenModal(*dialog, [this] { dialog->Close(); });
  dialog->ShowModal();
  EXPECT_EQ(quits.ExitCodes, std::vector<int32_t>{0});
  EXPECT_FALSE(dialog->Visible());
}

TEST_F(DialogTest, BadTypedDatesAreRefusedOrCarried) {
  ShowAndPaint();
  struct Case {
    std::string typed;
    // The calendar starts each case at 2010-10-14 00:00:00, so a refused text is recognised by
    // that date being unchanged.
    const char* chosen;  // the calendar's choice after Return; nullptr: refused
  };
  const Case cases[] = {
      {"2010-1O-14 00:00:00", nullptr},
      {"0000-10-14 00:00:00", nullptr},
      {"99999-10-14 00:00:00", nullptr},
      {std::string(10000, '9'), nullptr},
      {std::string(10000, 'x') + "2010-10-16 00:00:00", "2010-10-16 00:00:00"},
      {"2011-02-29 00:00:00", "2011-03-01 00:00:00"},  // carried, as the date type carries
      {"2010/10/14T23:59:59", "2010-10-14 23:59:59"},
      {"Start 2010-10-18 06:00:00 GMT", "2010-10-18 06:00:00"},
  };
  for (const Case& c : cases) {
    dialog->MyCalendarStart->ChoosenDate = start;
    fw::test::FocusByClick(*dialog->vtfStartDate);
    // The text is set at once and not typed, since two of the cases are 10000 characters or
    // longer; only the Return is a real key press.
    dialog->vtfStartDate->SetText(c.typed);
    fw::test::KeyClick("\r");
    const std::string chosen = dialog->MyCalendarStart->ChoosenDate->SQLDateTime();
    // The failure message is cut to 40 characters to keep the long cases readable.
    EXPECT_EQ(chosen, c.chosen ? c.chosen : "2010-10-14 00:00:00") << c.typed.substr(0, 40);
  }
  // Bytes that are no UTF-8, pasted: the field holds readable text and the
  // date in it still counts.
  fw::test::FocusByClick(*dialog->vtfStartDate);
  fw::test::ProcessEvents(10);
  // The length 22 counts the 19 characters of the date and time and the three stray bytes. Only
  // the first 19 characters are compared below, so the test does not fix what the stray bytes turn
  // into.
  fw::test::PasteText(std::string("2010-10-19 01:02:03\xff\xfe\xc3", 22));
  fw::test::KeyClick("\r");
  EXPECT_EQ(dialog->MyCalendarStart->ChoosenDate->SQLDateTime(), "2010-10-19 01:02:03");
  EXPECT_EQ(dialog->vtfStartDate->Text().substr(0, 19), "2010-10-19 01:02:03");
}

TEST_F(DialogTest, AThrowingHandlerIsReportedAndTheDialogStaysUsable) {
  ShowAndPaint();
  // Replaces the dialog's own handler on the start calendar. The end half keeps its handlers,
  // which is why its month button can show that the dialog still works.
  dialog->MyCalendarStart->DateChoosen = [] () -> bool { throw fw::NilObjectException(); };
  ClickCell(*dialog->MyCalendarStart, 20);
  ASSERT_EQ(errors.Messages.size(), 1u);
  // The exception is reported under the event that the toolkit called, the mouse press on the
  // calendar, although it was thrown in the handler which that press raised.
  EXPECT_NE(errors.Messages[0].find("MyCalendarStart.MouseDown"), std::string::npos) << errors.Messages[0];
  // The expected message is removed, as TearDown fails on any that is left; an error from the
  // click below would still be seen.
  errors.Messages.clear();
  fw::test::Click(*dialog->pubNextEnd);
  EXPECT_EQ(dialog->vtfEndDate->Text(), "2010-11-14 00:16:40");
}

// --- Screenshots -----------------------------------------------------------
// Compared with reviewed golden images region by region: every control's
// rectangle on its own, and the whole window. A pixel differs when a channel
// moves by more than kChannelSlack of 255; a region may hold a few such
// pixels (kRegionSlack of its area, at least kMinSlack) for anti-aliasing
// that differs between font renderers. A control that is missing, moved or
// recoloured fails its region: ScreenshotComparisonSeesMissingControls shows
// that. MARVIST_UPDATE_GOLDEN=1 writes the images afresh (look at them before
// committing).

constexpr int kChannelSlack = 40;
// The share is cut to a whole number: a label of 46 x 20 may differ in 9 pixels, the window of 747
// x 287 in 2143. That wide allowance for the window is why each control is compared on its own as
// well.
constexpr double kRegionSlack = 0.01;
// Keeps regions of less than 300 pixels from getting an allowance below three.
constexpr int64_t kMinSlack = 3;

// Measured in pixels from the top left corner of the picture; the right and bottom edges are not
// part of the region.
struct Region {
  std::string name;
  int left, top, width, height;
};

std::vector<Region> RegionsOf(const fw::Window& window) {
  std::vector<Region> regions{{"window", 0, 0, window.Width(), window.Height()}};
  for (const auto& c : window.Controls()) {
    // The index is added for members of a control array, since eight regions would otherwise all
    // be called stt. The missing-controls test builds its names by the same rule, so the two must
    // change together.
    const std::string name = c->Index() < 0 ? c->Name() : c->Name() + "(" + std::to_string(c->Index()) + ")";
    regions.push_back({name, c->Left(), c->Top(), c->Width(), c->Height()});
  }
  return regions;
}

// The regions in which the shot differs from the golden image beyond the slack.
std::vector<std::string> DifferingRegions(const fw::Picture& shot, const fw::Picture& golden,
                                          const std::vector<Region>& regions) {
  std::vector<std::string> differing;
  for (const Region& r : regions) {
    int64_t count = 0;
    for (int y = r.top; y < r.top + r.height; ++y) {
      for (int x = r.left; x < r.left + r.width; ++x) {
        // Both pictures are read at the same coordinates, so they must have the same size and
        // contain every region; ExpectLooksLike asserts the sizes before it calls this.
        const fw::Color a = shot.Pixel(x, y), b = golden.Pixel(x, y);
        // One channel is enough for a pixel to count, and the limit itself still passes: a
        // difference of 40 is ignored, 41 counts.
        if (std::abs(a.Red - b.Red) > kChannelSlack || std::abs(a.Green - b.Green) > kChannelSlack ||
            std::abs(a.Blue - b.Blue) > kChannelSlack) {
          ++count;
        }
      }
    }
    const auto allowed = std::max(kMinSlack, static_cast<int64_t>(kRegionSlack * r.width * r.height));
    // The name followed by a colon is what the missing-controls test searches for, so the form of
    // this line matters beyond the failure message.
    if (count > allowed) differing.push_back(r.name + ": " + std::to_string(count) + " pixels");
  }
  return differing;
}

// Points into the source tree and not the build directory, so an update overwrites the reviewed
// images themselves.
std::string GoldenPath(const std::string& name) {
  return std::string(PV_SOURCE_DIR) + "/app/ui/daterange/tests/golden/" + name + ".png";
}

fw::Ref<fw::Picture> Golden(const std::string& name) { return fw::Picture::Open(GoldenPath(name)); }

void ExpectLooksLike(const fw::Picture& shot, const std::string& name, const std::vector<Region>& regions) {
  const std::string out = std::string(PV_BINARY_DIR) + "/" + name + "." + fw::test::PlatformName() + ".png";
  // Written before any check, so the picture is there to look at whether the comparison passes,
  // fails or stops early. The platform's name keeps shots from different platforms apart.
  shot.SavePNG(out);
  // In update mode nothing is compared: the function returns as soon as the new image is saved, so
  // such a run says nothing about whether the dialog looks right.
  if (std::getenv("MARVIST_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(shot.SavePNG(GoldenPath(name)));
    return;
  }
  const fw::Ref<fw::Picture> golden = Golden(name);
  ASSERT_TRUE(golden) << GoldenPath(name);
  ASSERT_EQ(shot.Width(), golden->Width());
  ASSERT_EQ(shot.Height(), golden->Height());
  EXPECT_EQ(DifferingRegions(shot, *golden, regions), std::vector<std::string>{})
      << name << " differs from " << GoldenPath(name) << "; see " << out;
}

TEST_F(DialogTest, ScreenshotsMatchTheReviewedImages) {
  ShowAndPaint();
  const auto window = fw::test::Grab(*dialog);
  // The golden images hold one picture pixel for each window pixel, so the grab must have the
  // dialog's stored size; a scaled screen would give a larger one. The fixed clock keeps the cell
  // marked as today the same on every run.
  EXPECT_EQ(window->Width(), 747);
  EXPECT_EQ(window->Height(), 287);
  ExpectLooksLike(*window, "winCalendar", RegionsOf(*dialog));
  const auto calendar = fw::test::Grab(*dialog->MyCalendarStart);
  EXPECT_EQ(calendar->Width(), 106);
  EXPECT_EQ(calendar->Height(), 121);
  ExpectLooksLike(*calendar, "Calendar", {{"calendar", 0, 0, 106, 121}});
}

// The comparison is tight enough to see any control missing from the window.
TEST_F(DialogTest, ScreenshotComparisonSeesMissingControls) {
  ShowAndPaint();
  const fw::Ref<fw::Picture> golden = Golden("winCalendar");
  ASSERT_TRUE(golden);
  // Taken once, while all controls are visible, and used for every group.
  const std::vector<Region> regions = RegionsOf(*dialog);
  winCalendar& d = *dialog;
  // Controls of one kind are hidden together, which keeps the number of grabs low; each is still
  // judged by its own region, so one that goes unnoticed is named.
  const std::vector<std::vector<fw::Control*>> groups = {
      {d.pbOk, d.phCancel},
      {d.stt(0), d.stt(1), d.stt(2), d.stt(3), d.stt(4), d.stt(5), d.stt(6), d.stt(7)},
      {d.pomYearStart, d.pomMonthStart, d.pomYearEnd, d.pomMonthEnd},
      {d.pubPrevStart, d.pubNextStart, d.pubPrevEnd, d.pubNextEnd},
  };
  for (const auto& group : groups) {
    for (fw::Control* c : group) c->SetVisible(false);
    fw::test::ProcessEvents(20);
    const std::vector<std::string> differing = DifferingRegions(*fw::test::Grab(d), *golden, regions);
    // The group is shown again before the next one is hidden, so that each grab lacks one group
    // only and no difference is left over from an earlier round.
    for (fw::Control* c : group) c->SetVisible(true);
    fw::test::ProcessEvents(20);
    // Every hidden control's own region reports it.
    for (fw::Control* c : group) {
      const std::string name = c->Index() < 0 ? c->Name() : c->Name() + "(" + std::to_string(c->Index()) + ")";
      // The colon makes the match cover the whole name, so a longer name with the same beginning
      // cannot stand in for the hidden control.
      const bool seen = std::any_of(differing.begin(), differing.end(),
                                    [&](const std::string& line) { return line.starts_with(name + ":"); });
      EXPECT_TRUE(seen) << name << " hidden, yet its region matched";
    }
  }
}

}  // namespace
}  // namespace marvist
