// The month calendar: its geometry, its grid of days against Python's
// calendar module, presses, colours read back from the canvas, languages.

#include "app/ui/daterange/Calendar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/daterange/tests/CalendarProbe.h"
#include "framework/core/Clock.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Window.h"

namespace marvist {
namespace {

#include "app/ui/daterange/tests/CalendarCells.inc"

// Records the texts that the three placements draw, with the text settings
// in force, then draws them.
class RecordingCalendar : public Calendar {
 public:
  // Size and weight are copied at the moment of the call, because the settings on the canvas
  // differ between the titles and the rest of the calendar.
  struct Drawn {
    std::string text;
    double size;
    bool bold;
  };
  std::vector<Drawn> drawn;

 protected:
  // The entry is made before the base class draws, so it holds the settings that the caller chose.
  // Forwarding to the base keeps the pixels real, which lets one test compare both the recorded
  // texts and the snapshots of the same calendar.
  void sub_TextInSquareCenter(fw::Graphics& g, const std::string& text, int32_t column, int32_t row) override {
    drawn.push_back({text, g.TextSize, g.Bold});
    Calendar::sub_TextInSquareCenter(g, text, column, row);
  }
  void sub_TextInSquareLeft(fw::Graphics& g, const std::string& text, int32_t row) override {
    drawn.push_back({text, g.TextSize, g.Bold});
    Calendar::sub_TextInSquareLeft(g, text, row);
  }
  void sub_TextInSquareRight(fw::Graphics& g, const std::string& text, int32_t row) override {
    drawn.push_back({text, g.TextSize, g.Bold});
    Calendar::sub_TextInSquareRight(g, text, row);
  }
};

class HostWindow : public fw::Window {
 public:
  HostWindow(int32_t width, int32_t height) {
    SetSize(300, 300);
    calendar = Add<RecordingCalendar>("MyCalendar", -1);
    calendar->SetBounds(10, 10, width, height);
    FinishCreation();
  }
  RecordingCalendar* calendar;
};

class CalendarTest : public ::testing::Test {
 protected:
  // Members are built in this order: the clock must stand at kTestNow before the window makes its
  // calendar, which opens on the current month, and cal can be bound only once the window exists.
  fw::ScopedClock clock{kTestNow};
  HostWindow window{106, 121};
  RecordingCalendar& cal = *window.calendar;
};

// The stored size is seven columns and eight rows (title, week days, six weeks) of 15 pixels, with
// one more pixel for the closing border line: 7 x 15 + 1 = 106 and 8 x 15 + 1 = 121.
TEST_F(CalendarTest, GeometryFromTheDialogsStoredSize) {
  EXPECT_EQ(CalendarProbe::UnitH(cal), 15);
  EXPECT_EQ(CalendarProbe::UnitV(cal), 15);
  EXPECT_EQ(cal.Width(), 106);
  EXPECT_EQ(cal.Height(), 121);
  // Open shows the current month; Dutch until told otherwise.
  EXPECT_EQ(CalendarProbe::Year(cal), 2010);
  EXPECT_EQ(CalendarProbe::Month(cal), 10);

  // Drops what was recorded while the window was created, so that the list starts with this
  // drawing's two titles.
  cal.drawn.clear();
  cal.ShowMonth(2010, 10);
  ASSERT_GE(cal.drawn.size(), 2u + 7 + 42);
  EXPECT_EQ(cal.drawn[0].text, "OKTOBER");
  EXPECT_EQ(cal.drawn[1].text, "2010");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(cal.drawn[i].size, 10);
    EXPECT_TRUE(cal.drawn[i].bold);
  }
  for (size_t i = 2; i < cal.drawn.size(); ++i) {
    EXPECT_EQ(cal.drawn[i].size, 9) << cal.drawn[i].text;
    EXPECT_FALSE(cal.drawn[i].bold) << cal.drawn[i].text;
  }
}

// A size that does not divide evenly shrinks the control: cells of 14 x 12 leave 7 x 14 + 1 = 99
// of the 100 pixels across and 8 x 12 + 1 = 97 down.
TEST(CalendarGeometry, SizeTrimmedToWholeCells) {
  fw::ScopedClock clock{kTestNow};
  HostWindow window(100, 100);
  EXPECT_EQ(CalendarProbe::UnitH(*window.calendar), 14);
  EXPECT_EQ(CalendarProbe::UnitV(*window.calendar), 12);
  EXPECT_EQ(window.calendar->Width(), 99);
  EXPECT_EQ(window.calendar->Height(), 97);
}

TEST_F(CalendarTest, CellsFollowTheGregorianCalendarMondayFirst) {
  for (const MonthCells& month : kMonthCells) {
    cal.ShowMonth(month.year, month.month);
    const auto& dates = CalendarProbe::Dates(cal);
    const auto& numbers = CalendarProbe::Numbers(cal);
    const auto& colors = CalendarProbe::TextColor(cal);
    for (int i = 0; i < 42; ++i) {
      const std::string expected = month.cells[i];
      EXPECT_EQ(dates[i], expected) << month.year << "-" << month.month << " cell " << i;
      EXPECT_EQ(numbers[i], std::stoi(expected.substr(8, 2)));
      const bool thisMonth = std::stoi(expected.substr(5, 2)) == month.month;
      const bool today = expected == "2010-10-20";
      // Today wins over the month: 20 October 2010 gets 2, not 0. Any other day gets 0 in the
      // shown month and 1 in a neighbouring one.
      EXPECT_EQ(colors[i], today ? 2 : thisMonth ? 0 : 1) << expected;
    }
  }
  // The cases a reader checks by eye.
  cal.ShowMonth(2010, 10);
  // 1 October 2010 is a Friday, so the grid starts on the Monday before, 27 September; 17 days on
  // is 14 October and 41 days on is 7 November.
  EXPECT_EQ(CalendarProbe::Dates(cal)[0], "2010-09-27");
  EXPECT_EQ(CalendarProbe::Dates(cal)[17], "2010-10-14");
  EXPECT_EQ(CalendarProbe::Dates(cal)[41], "2010-11-07");
  cal.ShowMonth(2010, 2);
  // February 2010 starts on a Monday and has 28 days, so it fills cells 0 to 27 exactly and no
  // week of January is put in front.
  EXPECT_EQ(CalendarProbe::Dates(cal)[28], "2010-03-01");
  EXPECT_EQ(CalendarProbe::Dates(cal)[41], "2010-03-14");
}

TEST_F(CalendarTest, ColoursReadBackFromTheCanvas) {
  cal.ChoosenDate = GMT(2010, 10, 14, 8, 30);
  cal.ShowMonth(2010, 10);
  const auto shot = cal.Snapshot();
  // A cell starts at its column and row times 15; adding 1 steps off the border line into the
  // fill. Cell 17 is column 3 of the third week, and the two rows above the weeks make that row 4.
  auto rgb = [&](int x, int y) { return shot->Pixel(x, y).Value(); };
  // Weekday row (row 2), left end: grey.
  EXPECT_EQ(rgb(1, 16), 0xC9C9C9u);
  // Saturday 2 October (cell 5): weekend fill; its bottom pixel row too.
  EXPECT_EQ(rgb(5 * 15 + 1, 2 * 15 + 1), 0xEFEFD6u);
  EXPECT_EQ(rgb(6 * 15 + 3, 120), 0xEFEFD6u);
  // 14 October, cell 17 (row 5, column 4): selected green interior.
  EXPECT_EQ(CalendarProbe::Selected(cal), 17);
  EXPECT_EQ(rgb(3 * 15 + 1, 4 * 15 + 1), 0x00BF00u);
  // A weekday cell and the title row are cleared, not filled.
  EXPECT_EQ(shot->Alpha(1, 2 * 15 + 1), 0);
  EXPECT_EQ(shot->Alpha(1, 1), 0);
  EXPECT_EQ(shot->Alpha(3 * 15 + 1, 4 * 15 + 1), 255);
}

TEST_F(CalendarTest, AnotherDayRestoresTheFirstCellsOwnBackground) {
  cal.ChoosenDate = GMT(2010, 10, 16);  // Saturday: weekend background
  cal.ShowMonth(2010, 10);
  // 16 October is 19 days after 27 September. Its background code is 2 for a weekend while
  // unselected and at least 10 while selected, so moving the selection has to bring the 2 back, in
  // the array and on the canvas.
  ASSERT_EQ(CalendarProbe::Selected(cal), 19);
  cal.ShowDate(GMT(2010, 10, 14), false);
  const auto shot = cal.Snapshot();
  EXPECT_EQ(shot->Pixel(5 * 15 + 1, 4 * 15 + 1).Value(), 0xEFEFD6u);
  EXPECT_EQ(CalendarProbe::Back(cal)[19], 2);
  EXPECT_EQ(CalendarProbe::Selected(cal), 17);
}

TEST_F(CalendarTest, FrenchRedrawsOnlyTheTwoTitleRows) {
  cal.SetLanguage("E");
  cal.ShowMonth(2010, 10);
  const auto before = cal.Snapshot();
  cal.drawn.clear();
  cal.SetLanguage("F");
  const auto after = cal.Snapshot();
  std::vector<std::string> texts;
  for (const auto& d : cal.drawn) texts.push_back(d.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"OCTOBRE", "2010", "L", "M", "M", "J", "V", "S", "D"}));
  int changedInTitles = 0;
  for (int y = 0; y < cal.Height(); ++y) {
    for (int x = 0; x < cal.Width(); ++x) {
      // Colour and alpha are compared together, since a cleared pixel differs from a filled one in
      // its alpha. The two title rows take y = 0 to 29.
      const auto a = std::make_pair(before->Pixel(x, y).Value(), before->Alpha(x, y));
      const auto b = std::make_pair(after->Pixel(x, y).Value(), after->Alpha(x, y));
      if (y >= 30) {
        ASSERT_EQ(a, b) << "day area changed at " << x << "," << y;
      } else if (a != b) {
        ++changedInTitles;
      }
    }
  }
  // Guards the comparison itself: were both snapshots the same picture, the check of the day area
  // would pass without proving anything.
  EXPECT_GT(changedInTitles, 0);
}

TEST_F(CalendarTest, PressSelectsTheDayAndRaisesDateChoosenOnce) {
  fw::test::ShowAndActivate(window);
  int raised = 0;
  cal.DateChoosen = [&] {
    ++raised;
    return true;
  };
  auto preset = GMT(2010, 10, 14, 12, 34, 56);
  cal.ChoosenDate = preset;
  cal.ShowMonth(2010, 10);

  // Above the week rows: not handled, nothing changes.
  fw::test::Click(cal, 50, 29);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(cal.ChoosenDate, preset);

  // (50, 40): cell 3, Thursday 30 September: the calendar moves there.
  fw::test::Click(cal, 50, 40);
  EXPECT_EQ(raised, 1);
  ASSERT_TRUE(cal.ChoosenDate);
  // A press puts a new date object in place, so the one that the owner handed in keeps its value;
  // only the time of day, 12:34:56, is carried over.
  EXPECT_NE(cal.ChoosenDate, preset);
  EXPECT_EQ(cal.ChoosenDate->SQLDateTime(), "2010-09-30 12:34:56");
  EXPECT_EQ(CalendarProbe::Month(cal), 9);

  // The last cell of September's grid is 10 October: back to October.
  fw::test::Click(cal, 6 * 15 + 7, 7 * 15 + 7);
  // September's grid starts on Monday 30 August, and 41 days later is 10 October.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(cal.ChoosenDate->SQLDateTime(), "2010-10-10 12:34:56");
  EXPECT_EQ(CalendarProbe::Month(cal), 10);

  // The right border line is no day.
  fw::test::Click(cal, 7 * 15, 40);
  EXPECT_EQ(raised, 2);
}

TEST_F(CalendarTest, ShowDateRaisesOnlyWhenAskedAndSelectsNothingForNil) {
  int raised = 0;
  cal.DateChoosen = [&] {
    ++raised;
    return false;
  };
  cal.ShowDate(GMT(2011, 3, 5, 12, 30), true);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(CalendarProbe::Month(cal), 3);
  EXPECT_EQ(CalendarProbe::Year(cal), 2011);
  cal.ShowDate(GMT(2011, 3, 6), false);
  EXPECT_EQ(raised, 1);
  cal.ShowDate(nullptr, true);
  EXPECT_EQ(raised, 1);  // a nil date only redraws the shown month
  // Year 0 is outside what the calendar shows, so the month on display stays March.
  cal.ShowMonth(0, 5);  // ignored
  EXPECT_EQ(CalendarProbe::Month(cal), 3);
}

}  // namespace
}  // namespace marvist
