// The test driver's pictures of the screen: tests that look for what a user
// sees while a handler holds the event loop lean on GrabShown lagging behind
// what the window would paint, until a repaint reaches the screen.

#include <gtest/gtest.h>

#include "framework/gui/Label.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Window.h"

namespace fw {
namespace {

struct LabelWindow : Window {
  LabelWindow() {
    SetSize(240, 60);
    label = Add<Label>("label", -1);
    label->SetBounds(10, 10, 220, 24);
    FinishCreation();
  }
  Label* label;
};

int64_t DifferingInLabel(const Picture& a, const Picture& b, const Label& label) {
  return test::DifferingPixels(a, b, label.Left(), label.Top(), label.Width(), label.Height(), 32);
}

// A text set while the event loop is held is on the screen only once the
// label repaints: at the next turn of the loop, or at once when asked to.
TEST(GrabShown, ShowsTheScreenUntilAPendingRepaintReachesIt) {
  struct Case {
    const char* name;
    bool repaintNow;
  };
  for (const Case c : {Case{"repaint pending", false}, Case{"repainted at once", true}}) {
    LabelWindow w;
    ASSERT_TRUE(test::ShowAndActivate(w)) << c.name;
    Ref<Picture> idle;
    ASSERT_TRUE(test::RunUntil([&] {
      idle = test::GrabShown(w);
      return idle != nullptr && DifferingInLabel(*idle, *test::Grab(w), *w.label) == 0;
    })) << c.name;

    w.label->SetText("MMMMMMMMMMMMMMMM");
    if (c.repaintNow) w.label->Refresh(true);
    const Ref<Picture> shown = test::GrabShown(w);
    const Ref<Picture> painted = test::Grab(w);
    ASSERT_NE(shown, nullptr) << c.name;
    EXPECT_GT(DifferingInLabel(*painted, *idle, *w.label), 100) << c.name;
    if (c.repaintNow) {
      EXPECT_EQ(DifferingInLabel(*shown, *painted, *w.label), 0) << c.name;
    } else {
      EXPECT_EQ(DifferingInLabel(*shown, *idle, *w.label), 0) << c.name;
      EXPECT_TRUE(test::RunUntil([&] {
        const Ref<Picture> now = test::GrabShown(w);
        return now != nullptr && DifferingInLabel(*now, *painted, *w.label) == 0;
      })) << c.name;
    }
  }
}

}  // namespace
}  // namespace fw
