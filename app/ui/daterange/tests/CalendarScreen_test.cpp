// The month calendar as a screen shows it: sharp on a screen of twice the
// pixel density, and readable under a dark desktop palette.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/ui/daterange/Calendar.h"
#include "app/ui/daterange/tests/CalendarProbe.h"
#include "framework/core/Clock.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Window.h"

namespace marvist {
namespace {

// Every screen of this program has twice the density; the toolkit reads this
// when the application object is made, before any test runs.
const bool kScaled = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

class HostWindow : public fw::Window {
 public:
  HostWindow() {
    SetSize(140, 150);
    calendar = Add<Calendar>("MyCalendar", -1);
    calendar->SetBounds(10, 10, 106, 121);
    FinishCreation();
  }
  Calendar* calendar;
};

class CalendarScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kScaled);
    window.calendar->SetLanguage("E");
    window.calendar->ChoosenDate = fw::New<fw::Date>(2010, 10, 14, 0, 0, 0, 0.0);
    ASSERT_TRUE(fw::test::ShowAndActivate(window));
    fw::test::ProcessEvents(30);
  }
  void TearDown() override { fw::test::UseDarkPalette(false); }

  fw::ScopedClock clock{kTestNow};
  HostWindow window;
};

int Spread(fw::Color a, fw::Color b) {
  return std::max({std::abs(a.Red - b.Red), std::abs(a.Green - b.Green), std::abs(a.Blue - b.Blue)});
}

TEST_F(CalendarScreenTest, TextIsDrawnAtTheScreensDensity) {
  const auto shot = fw::test::Grab(*window.calendar);
  ASSERT_EQ(shot->Width(), 212);
  ASSERT_EQ(shot->Height(), 242);
  // A surface of the control's own pixels, scaled up, shows every control
  // pixel as a block of 2 x 2 equal (or nearly equal) screen pixels; text
  // drawn at the screen's density has strokes one screen pixel wide, so many
  // blocks hold dark and light pixels at once.
  int sharpBlocks = 0;
  for (int y = 0; y + 1 < shot->Height(); y += 2) {
    for (int x = 0; x + 1 < shot->Width(); x += 2) {
      const fw::Color c[4] = {shot->Pixel(x, y), shot->Pixel(x + 1, y), shot->Pixel(x, y + 1),
                              shot->Pixel(x + 1, y + 1)};
      int spread = 0;
      for (int i = 1; i < 4; ++i) spread = std::max(spread, Spread(c[0], c[i]));
      if (spread > 160) ++sharpBlocks;
    }
  }
  EXPECT_GT(sharpBlocks, 150);
}

TEST_F(CalendarScreenTest, CellsStayLightUnderADarkPalette) {
  fw::test::UseDarkPalette(true);
  window.Refresh();
  fw::test::ProcessEvents(30);
  const auto shot = fw::test::Grab(*window.calendar);
  const auto window_shot = fw::test::Grab(window);
  ASSERT_LT(window_shot->Pixel(2, 2).Red, 100) << "the palette is not dark";
  // The title row and a week-day cell are cleared, not filled: they show the
  // light background that black day numbers need. Pixels are the screen's (x 2).
  for (const auto& [x, y] : {std::pair{2, 2}, std::pair{2, 2 * 30 + 2}, std::pair{3 * 30 + 2, 3 * 30 + 2}}) {
    const fw::Color c = shot->Pixel(x, y);
    EXPECT_GE(std::min({c.Red, c.Green, c.Blue}), 230) << x << "," << y;
  }
}

}  // namespace
}  // namespace marvist
