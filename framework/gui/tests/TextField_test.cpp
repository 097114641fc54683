// What a text field shows: numbers in its format (and read back as shown),
// a disabled field greyed whatever colours it was given, and a field that
// draws no focus ring. Pictures are compared with the same field's other
// state, so fonts and style metrics do not matter.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"

namespace fw {
namespace {

class Fields : public Window {
 public:
  Fields() {
    SetSize(300, 120);
    plain = Add<TextField>("plain", -1);
    plain->SetBounds(10, 10, 120, 22);
    formatted = Add<TextField>("formatted", -1);
    formatted->SetBounds(10, 40, 120, 22);
    formatted->SetFormat("0.0000");
    ringless = Add<TextField>("ringless", -1);
    ringless->SetBounds(10, 70, 120, 22);
    ringless->SetUseFocusRing(false);
    FinishCreation();
  }
  TextField* plain;
  TextField* formatted;
  TextField* ringless;
};

TEST(TextField, AFormatShowsNumbersInItAndTextReadsWhatIsShown) {
  Fields w;
  struct Case {
    const char* set;
    const char* shown;
  };
  const Case cases[] = {
      {"0.0", "0.0000"},      {"1", "1.0000"},  {"-0.125", "-0.1250"}, {"21.75", "21.7500"},
      {"0.00004", "0.0000"},  {" 2.5 ", "2.5000"},
      {"NaN", "NaN"},         {"warm", "warm"}, {"", ""},              {"1..0", "1..0"},
      {"1e400", "1e400"},  // no finite number: left as typed
  };
  for (const Case& c : cases) {
    w.formatted->SetText(c.set);
    EXPECT_EQ(w.formatted->Text(), c.shown) << c.set;
    w.plain->SetText(c.set);
    EXPECT_EQ(w.plain->Text(), c.set) << "no format";
  }
  // A format given later rewrites the number the field holds.
  w.plain->SetText("0.5");
  w.plain->SetFormat("0.00");
  EXPECT_EQ(w.plain->Text(), "0.50");
}

TEST(TextField, TypedNumbersTakeTheFormatWhenTheFieldIsLeft) {
  Fields w;
  ASSERT_TRUE(test::ShowAndActivate(w));
  int changes = 0;
  w.formatted->TextChange = [&] { ++changes; };
  test::FocusByClick(*w.formatted);
  w.formatted->SetSelStart(0);
  w.formatted->SetSelLength(w.formatted->Length());
  test::TypeText("1.23456");
  EXPECT_EQ(w.formatted->Text(), "1.23456");  // as typed while the focus is there
  const int typed = changes;
  test::FocusByClick(*w.plain);
  test::ProcessEvents(10);
  EXPECT_EQ(w.formatted->Text(), "1.2346");
  EXPECT_EQ(changes, typed + 1);
  // Leaving it again changes nothing.
  test::FocusByClick(*w.formatted);
  test::FocusByClick(*w.plain);
  test::ProcessEvents(10);
  EXPECT_EQ(changes, typed + 1);
}

// The darkest channel of the picture's pixels in the rectangle.
int Darkest(const Picture& p, int left, int top, int width, int height) {
  int darkest = 255;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const Color c = p.Pixel(x, y);
      darkest = std::min({darkest, int{c.Red}, int{c.Green}, int{c.Blue}});
    }
  }
  return darkest;
}

TEST(TextField, ADisabledFieldIsGreyedWhateverItsColours) {
  Fields w;
  ASSERT_TRUE(test::ShowAndActivate(w));
  w.plain->SetText("8888");
  w.plain->SetBackColor(RGB(0xFFFFFF));
  w.plain->SetTextColor(RGB(0x000000));
  test::ProcessEvents(20);
  const Ref<Picture> enabled = test::Grab(*w.plain);
  w.plain->SetEnabled(false);
  test::ProcessEvents(20);
  const Ref<Picture> disabled = test::Grab(*w.plain);
  // Inside the frame, right of the text: the background.
  EXPECT_EQ(enabled->Pixel(100, 11), RGB(0xFFFFFF));
  EXPECT_NE(disabled->Pixel(100, 11), RGB(0xFFFFFF));
  // The text: black when enabled, grey (yet readable) when disabled.
  EXPECT_LT(Darkest(*enabled, 3, 3, 40, 16), 40);
  const int grey = Darkest(*disabled, 3, 3, 40, 16);
  EXPECT_GT(grey, 80);
  EXPECT_LT(grey, 160);
}

TEST(TextField, AFieldWithoutFocusRingLooksTheSameWithTheFocus) {
  Fields w;
  ASSERT_TRUE(test::ShowAndActivate(w));
  for (TextField* f : {w.plain, w.ringless}) f->SetText("7.1");
  test::FocusByClick(*w.formatted);
  test::ProcessEvents(20);
  const Ref<Picture> plainBefore = test::Grab(*w.plain), ringlessBefore = test::Grab(*w.ringless);
  for (TextField* f : {w.plain, w.ringless}) {
    f->SetSelStart(3);  // the caret after the text, clear of the frame
  }
  test::FocusByClick(*w.plain);
  test::ProcessEvents(20);
  const Ref<Picture> plainFocused = test::Grab(*w.plain);
  test::FocusByClick(*w.ringless);
  test::ProcessEvents(20);
  const Ref<Picture> ringlessFocused = test::Grab(*w.ringless);
  // The frame only: one pixel wide all round, where the caret never is.
  auto frameDiffers = [](const Picture& a, const Picture& b) {
    const int w = a.Width(), h = a.Height();
    return test::DifferingPixels(a, b, 0, 0, w, 1, 16) + test::DifferingPixels(a, b, 0, h - 1, w, 1, 16) +
           test::DifferingPixels(a, b, 0, 0, 1, h, 16) + test::DifferingPixels(a, b, w - 1, 0, 1, h, 16);
  };
  EXPECT_GT(frameDiffers(*plainBefore, *plainFocused), 0);
  EXPECT_EQ(frameDiffers(*ringlessBefore, *ringlessFocused), 0);
  EXPECT_TRUE(w.plain->UseFocusRing());
  EXPECT_FALSE(w.ringless->UseFocusRing());
}

}  // namespace
}  // namespace fw
