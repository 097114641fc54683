// The focus rules of validating fields, driven by real key and focus events:
// a refused text keeps the focus, selected whole; Tab reaches KeyDown before
// the focus moves; two refusing fields never pass the focus back and forth;
// accepted text raises the field's own LostFocus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/daterange/DateValidator.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Window.h"

namespace marvist {
namespace {

class TwoFields : public fw::Window {
 public:
  TwoFields() {
    SetSize(300, 120);
    a = Add<ValidatingTextField>("a", -1);
    a->SetBounds(10, 10, 200, 22);
    a->TabIndex = 0;
    b = Add<ValidatingTextField>("b", -1);
    b->SetBounds(10, 40, 200, 22);
    b->TabIndex = 1;
    button = Add<fw::PushButton>("button", -1);
    button->SetBounds(10, 70, 80, 22);
    button->TabIndex = 2;
    for (ValidatingTextField* f : {a, b}) {
      f->AddValidator(fw::New<DateValidator>());
      f->GotFocus = [this, f] { log.push_back(f->Name() + ".GotFocus"); };
      f->LostFocus = [this, f] { log.push_back(f->Name() + ".LostFocus"); };
      f->KeyDown = [this, f](const std::string& key) {
        if (key == "\t") log.push_back(f->Name() + ".Tab with focus in " + (Focus() ? Focus()->Name() : "none"));
        return false;
      };
    }
    FinishCreation();
  }
  ValidatingTextField* a;
  ValidatingTextField* b;
  fw::PushButton* button;
  std::vector<std::string> log;
};

class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fw::test::ShowAndActivate(w));
    w.a->SetFocus();
    fw::test::ProcessEvents(20);
    ASSERT_EQ(w.Focus(), w.a);
    w.log.clear();
  }
  TwoFields w;
};

TEST_F(FocusTest, RefusedTextKeepsTheFocusWithTheWholeTextSelected) {
  w.a->SetText("2010-13-01 00:00:00");
  w.a->needsChecking = true;
  fw::test::KeyClick("\t");
  fw::test::ProcessEvents(50);
  EXPECT_EQ(w.Focus(), w.a);
  EXPECT_EQ(w.a->SelStart(), 0);
  EXPECT_EQ(w.a->SelLength(), w.a->Length());
  EXPECT_TRUE(w.a->needsChecking);
  EXPECT_EQ(w.a->ValidationErrorMessage(), "invalid Date");
  // Tab came to KeyDown while the field still had the focus; no LostFocus,
  // and b never saw the focus it briefly had.
  EXPECT_EQ(w.log, (std::vector<std::string>{"a.Tab with focus in a", "a.GotFocus"}));
}

TEST_F(FocusTest, TwoRefusingFieldsDoNotBounceTheFocus) {
  w.a->SetText("bad");
  w.b->SetText("also bad");
  fw::test::KeyClick("\t");
  fw::test::ProcessEvents(200);
  EXPECT_EQ(w.Focus(), w.a);
  // Clicking into b: a refuses again and keeps the focus; b is never checked.
  fw::test::FocusByClick(*w.b);
  fw::test::ProcessEvents(200);
  EXPECT_EQ(w.Focus(), w.a);
  int gotFocusOfA = 0;
  for (const auto& entry : w.log) {
    EXPECT_EQ(entry.rfind("b.", 0), std::string::npos) << entry;
    if (entry == "a.GotFocus") ++gotFocusOfA;
  }
  EXPECT_EQ(gotFocusOfA, 2);
}

TEST_F(FocusTest, AcceptedTextRaisesLostFocusAndLetsTheFocusGo) {
  w.a->SetText("2010-10-14 00:00:00");
  w.a->needsChecking = true;
  fw::test::KeyClick("\t");
  fw::test::ProcessEvents(50);
  EXPECT_EQ(w.Focus(), w.b);
  EXPECT_FALSE(w.a->needsChecking);
  EXPECT_EQ(w.log, (std::vector<std::string>{"a.Tab with focus in a", "a.LostFocus", "b.GotFocus"}));
}

TEST_F(FocusTest, TypedKeysEditTheText) {
  w.a->SetText("");
  fw::test::TypeText("2010-10-14 00:00:00");
  EXPECT_EQ(w.a->Text(), "2010-10-14 00:00:00");
  EXPECT_TRUE(w.a->IsValid());
}

}  // namespace
}  // namespace marvist
