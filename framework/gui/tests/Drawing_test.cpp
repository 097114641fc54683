// Canvas surfaces drawn outside Paint, erased before Paint, and pictures with
// masks: checked pixel by pixel.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Window.h"

namespace fw {
namespace {

struct CanvasWindow : Window {
  CanvasWindow() {
    SetSize(100, 100);
    canvas = Add<Canvas>("canvas", -1);
    canvas->SetBounds(0, 0, 40, 30);
    FinishCreation();
  }
  Canvas* canvas;
};

TEST(Canvas, DrawingOutsidePaintStaysUntilAPaintHandlerErasesIt) {
  CanvasWindow w;
  Graphics& g = w.canvas->Graphics();
  EXPECT_EQ(g.Width(), 40);
  EXPECT_EQ(g.Height(), 30);
  g.ForeColor = RGB(10, 20, 30);
  g.FillRect(5, 5, 10, 10);
  g.ForeColor = RGB(0xFF0000);
  g.DrawLine(0, 20, 39, 20);  // both ends included
  auto shot = w.canvas->Snapshot();
  EXPECT_EQ(shot->Pixel(5, 5), RGB(10, 20, 30));
  EXPECT_EQ(shot->Pixel(14, 14), RGB(10, 20, 30));
  EXPECT_EQ(shot->Alpha(15, 15), 0);
  EXPECT_EQ(shot->Pixel(0, 20), RGB(255, 0, 0));
  EXPECT_EQ(shot->Pixel(39, 20), RGB(255, 0, 0));
  EXPECT_EQ(shot->Alpha(20, 21), 0);

  // The window shows it without any Paint handler.
  ASSERT_TRUE(test::ShowAndActivate(w));
  test::ProcessEvents(20);
  EXPECT_EQ(test::Grab(w)->Pixel(6, 6), RGB(10, 20, 30));

  int paints = 0;
  w.canvas->Paint = [&](Graphics& pg) {
    ++paints;
    pg.ForeColor = RGB(0, 0, 255);
    pg.FillRect(30, 0, 10, 10);
  };
  w.canvas->Refresh();
  test::RunUntil([&] { return paints > 0; }, 2000);
  shot = w.canvas->Snapshot();
  EXPECT_EQ(shot->Alpha(6, 6), 0);  // erased before the paint
  EXPECT_EQ(shot->Pixel(35, 5), RGB(0, 0, 255));
  w.canvas->EraseBackground = false;
  g.ForeColor = RGB(1, 2, 3);
  g.SetPixel(0, 0, RGB(1, 2, 3));
  w.canvas->Refresh();
  test::RunUntil([&] { return paints > 1; }, 2000);
  EXPECT_EQ(w.canvas->Snapshot()->Pixel(0, 0), RGB(1, 2, 3));
}

// Drawing outside Paint must reach the screen without raising Paint: a Paint
// handler that draws the owner's state would otherwise undo the drawing (a
// calendar browsed to another month snapped back to the chosen one).
TEST(Canvas, DrawingOutsidePaintShowsWithoutRaisingPaint) {
  CanvasWindow w;
  int paints = 0;
  w.canvas->Paint = [&](Graphics&) { ++paints; };
  ASSERT_TRUE(test::ShowAndActivate(w));
  test::ProcessEvents(30);
  EXPECT_GE(paints, 1);  // shown

  paints = 0;
  Graphics& g = w.canvas->Graphics();
  g.ForeColor = RGB(10, 120, 30);
  g.FillRect(2, 3, 6, 5);
  test::ProcessEvents(30);
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(test::Grab(w)->Pixel(4, 4), RGB(10, 120, 30));

  // Refreshing the canvas, or the window that holds it, raises Paint, also
  // right after a drawing whose showing is still pending.
  for (const auto& refresh : {std::function<void()>([&] { w.canvas->Refresh(); }),
                              std::function<void()>([&] { w.Refresh(); })}) {
    paints = 0;
    g.FillRect(0, 0, 1, 1);
    refresh();
    test::ProcessEvents(30);
    EXPECT_EQ(paints, 1);
  }
}

TEST(Canvas, ResizingKeepsWhatWasDrawn) {
  CanvasWindow w;
  w.canvas->Graphics().ForeColor = RGB(9, 9, 9);
  w.canvas->Graphics().FillRect(0, 0, 40, 30);
  w.canvas->SetSize(20, 50);
  auto shot = w.canvas->Snapshot();
  EXPECT_EQ(shot->Width(), 20);
  EXPECT_EQ(shot->Pixel(19, 29), RGB(9, 9, 9));
  EXPECT_EQ(shot->Alpha(0, 30), 0);
}

TEST(Picture, MaskWhiteIsTransparentAndBlackKeeps) {
  Picture source(4, 1);
  source.Graphics().ForeColor = RGB(0, 200, 0);
  source.Graphics().FillRect(0, 0, 4, 1);
  EXPECT_FALSE(source.HasMask());
  Picture* mask = source.Mask();
  ASSERT_NE(mask, nullptr);
  mask->SetPixel(1, 0, RGB(255, 255, 255));
  mask->SetPixel(2, 0, RGB(128, 128, 128));

  Picture target(4, 1);
  target.Graphics().ForeColor = RGB(200, 0, 0);
  target.Graphics().FillRect(0, 0, 4, 1);
  target.Graphics().DrawPicture(source, 0, 0);
  EXPECT_EQ(target.Pixel(0, 0), RGB(0, 200, 0));
  EXPECT_EQ(target.Pixel(1, 0), RGB(200, 0, 0));
  const Color half = target.Pixel(2, 0);
  EXPECT_NEAR(half.Red, 100, 3);
  EXPECT_NEAR(half.Green, 100, 3);
  EXPECT_EQ(Picture(0, 5).Width(), 0);  // nothing to draw, no crash
  EXPECT_EQ(Picture::Open("/nonexistent.png"), nullptr);
}

TEST(Picture, FromPixelsIsOpaqueAndStretchedDrawingCoversTheTargetRectangle) {
  const uint32_t rows[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0x102030, 0xFF123456, 0x000000}};
  Ref<Picture> made = Picture::FromPixels(3, 2, [&](int32_t y) { return rows[y]; });
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Pixel(2, 0), RGB(0, 0, 255));
  EXPECT_EQ(made->Pixel(1, 1), RGB(0x12, 0x34, 0x56));  // the top byte is not transparency
  EXPECT_EQ(made->Alpha(1, 1), 255);
  EXPECT_EQ(Picture::FromPixels(0, 2, [&](int32_t y) { return rows[y]; }), nullptr);

  // A 2 x 2 red picture stretched over 4 x 3 pixels at (1, 1) of a white one.
  Picture red(2, 2);
  red.Graphics().ForeColor = RGB(255, 0, 0);
  red.Graphics().FillRect(0, 0, 2, 2);
  Picture target(6, 5);
  target.Graphics().DrawPicture(red, 1, 1, 4, 3, 0, 0, 2, 2);
  EXPECT_EQ(target.Pixel(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(target.Pixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(target.Pixel(4, 3), RGB(255, 0, 0));
  EXPECT_EQ(target.Pixel(5, 3), RGB(255, 255, 255));
  EXPECT_EQ(target.Pixel(4, 4), RGB(255, 255, 255));
  target.Graphics().DrawPicture(red, 0, 0, 0, 3, 0, 0, 2, 2);  // an empty rectangle draws nothing
  EXPECT_EQ(target.Pixel(0, 0), RGB(255, 255, 255));
}

TEST(Graphics, TextMeasuresGrowWithSizeAndBold) {
  Picture p(200, 50);
  Graphics& g = p.Graphics();
  g.TextSize = 9;
  const double narrow = g.StringWidth("OCTOBER");
  const double lineHeight = g.StringHeight("OCTOBER", 100);
  g.TextSize = 10;
  g.Bold = true;
  EXPECT_GT(g.StringWidth("OCTOBER"), narrow);
  EXPECT_GT(lineHeight, 8);
  EXPECT_LT(lineHeight, 16);
  EXPECT_EQ(g.StringWidth(""), 0);
  g.ForeColor = RGB(0, 0, 0);
  g.DrawString(std::string("\xff\xfe bad UTF-8", 13), 2, 20);  // drawn as replacement characters
}

}  // namespace
}  // namespace fw
