// Owner-painted list cells as a screen of twice the pixel density shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/gui/Graphics.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Window.h"

namespace fw {
namespace {

// The toolkit reads this when the application object is made, before any
// test runs.
const bool kScaled = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

struct ListWindow : Window {
  ListWindow() {
    SetSize(200, 150);
    list = Add<Listbox>("list", -1);
    list->SetBounds(0, 0, 200, 150);
    FinishCreation();
  }
  Listbox* list;
};

int Spread(Color a, Color b) {
  return std::max({std::abs(a.Red - b.Red), std::abs(a.Green - b.Green), std::abs(a.Blue - b.Blue)});
}

TEST(ListboxScreen, PaintedCellsAreDrawnAtTheScreensDensity) {
  ASSERT_TRUE(kScaled);
  ListWindow w;
  Listbox& l = *w.list;
  for (int r = 0; r < 10; ++r) l.AddRow("");
  l.CellBackgroundPaint = [](Graphics& g, int32_t, int32_t) {
    g.ForeColor = RGB(255, 255, 255);
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor = RGB(0, 0, 0);
    g.DrawString("Wave 8.0123", 2, g.Height() - 3);
    return true;
  };
  ASSERT_TRUE(test::ShowAndActivate(w));
  test::ProcessEvents(30);
  const auto shot = test::Grab(l);
  ASSERT_EQ(shot->Width(), 400);
  // A cell surface of the control's own pixels, scaled up, shows each of its
  // pixels as a block of 2 x 2 equal screen pixels; text drawn at the
  // screen's density has strokes one screen pixel wide, so many blocks hold
  // dark and light pixels at once.
  int sharpBlocks = 0;
  for (int y = 0; y + 1 < shot->Height(); y += 2) {
    for (int x = 0; x + 1 < shot->Width(); x += 2) {
      const Color c[4] = {shot->Pixel(x, y), shot->Pixel(x + 1, y), shot->Pixel(x, y + 1), shot->Pixel(x + 1, y + 1)};
      int spread = 0;
      for (int i = 1; i < 4; ++i) spread = std::max(spread, Spread(c[0], c[i]));
      if (spread > 160) ++sharpBlocks;
    }
  }
  EXPECT_GT(sharpBlocks, 150);
}

}  // namespace
}  // namespace fw
