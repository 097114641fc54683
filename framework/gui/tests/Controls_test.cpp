// What the workbench relies on of windows and controls: Open order, events
// only for enabled controls, exceptions caught at the handler boundary, radio
// groups per parent, window coordinates inside containers, modal runs, Quit,
// Beep and cursors.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/RuntimeException.h"
#include "framework/gui/Application.h"
#include "framework/gui/Beep.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/ComboBox.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/Picture.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/Separator.h"
#include "framework/gui/TabPanel.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/TextField.h"
#include "framework/gui/UnhandledException.h"
#include "framework/gui/Window.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {
namespace {

// The window that most tests here share. Building it already runs the Open handlers, so the log is
// full once the constructor returns. The radio buttons get no Open handler and leave no entry.
class Panel : public Window {
 public:
  Panel() {
    SetSize(400, 300);
    button = Add<PushButton>("button", -1);
    button->SetBounds(10, 10, 80, 22);
    field = Add<TextField>("field", -1);
    field->SetBounds(100, 10, 120, 22);
    canvas = Add<Canvas>("canvas", -1);
    canvas->SetBounds(10, 40, 100, 60);
    group = Add<GroupBox>("group", -1);
    group->SetBounds(150, 100, 200, 120);
    for (int i = 0; i < 2; ++i) {
      outer[i] = Add<RadioButton>("outer", i);
      outer[i]->SetBounds(10, 120 + 25 * i, 100, 20);
      inner[i] = Add<RadioButton>("inner", i);
      // Window coordinates again, not the group box's: inner[1] is stored at (160, 155), which is
      // (10, 55) from the box's corner at (150, 100).
      inner[i]->SetBounds(160, 130 + 25 * i, 100, 20);
      inner[i]->SetParent(*group);
    }
    tabs = Add<TabPanel>("tabs", -1);
    tabs->SetBounds(10, 230, 300, 60);
    tabs->Append("one");
    tabs->Append("two");
    onPage = Add<CheckBox>("onPage", -1);
    onPage->SetBounds(20, 262, 100, 20);
    onPage->SetParent(*tabs, 1);
    for (Control* c : std::vector<Control*>{button, field, canvas, group, tabs, onPage}) {
      c->Open = [this, c] { log.push_back(c->Name() + ".Open"); };
    }
    // Comes after the handlers are set, since it runs them. Event_Open is reached from inside this
    // constructor, where virtual calls go no further than Panel; an override in a class derived
    // from Panel would not be called.
    FinishCreation();
  }
  void Event_Open() override { log.push_back("window.Open"); }

  PushButton* button;
  TextField* field;
  Canvas* canvas;
  GroupBox* group;
  RadioButton* outer[2];
  RadioButton* inner[2];
  TabPanel* tabs;
  CheckBox* onPage;
  std::vector<std::string> log;
};

// Asks the widgets where the control really lies, whatever its stored Left and Top say, so the two
// can be compared.
QPoint WindowPosition(Control& c, Window& w) { return c.Impl().widget->mapTo(w.ContentWidget(), QPoint(0, 0)); }

TEST(Window, OpensControlsInCreationOrderThenItself) {
  Panel p;
  EXPECT_EQ(p.log, (std::vector<std::string>{"button.Open", "field.Open", "canvas.Open", "group.Open",
                                             "tabs.Open", "onPage.Open", "window.Open"}));
}

TEST(Window, StoredCoordinatesAreWindowCoordinatesInsideContainers) {
  Panel p;
  EXPECT_EQ(p.inner[1]->Left(), 160);
  EXPECT_EQ(p.inner[1]->Top(), 155);
  EXPECT_EQ(WindowPosition(*p.inner[1], p), QPoint(160, 155));
  EXPECT_EQ(WindowPosition(*p.onPage, p), QPoint(20, 262));
  EXPECT_EQ(p.ControlNamed("inner", 1), p.inner[1]);
  // The plain name does not find a control that was added with an index.
  EXPECT_EQ(p.ControlNamed("inner"), nullptr);
}

TEST(Window, RadioButtonsFormOneGroupPerParent) {
  Panel p;
  int actions = 0;
  // Only outer[1] is counted. It is turned on once, by code, so a count of 1 shows that SetValue
  // raises Action as a click does.
  p.outer[1]->Action = [&] { ++actions; };
  p.outer[0]->SetValue(true);
  p.inner[0]->SetValue(true);
  p.outer[1]->SetValue(true);
  EXPECT_FALSE(p.outer[0]->Value());
  EXPECT_TRUE(p.inner[0]->Value());  // the group box's group is apart
  EXPECT_EQ(actions, 1);
  ASSERT_TRUE(test::ShowAndActivate(p));
  test::Click(*p.outer[1], 8, 10);  // a click on the button that is on keeps it on
  EXPECT_TRUE(p.outer[1]->Value());
  test::Click(*p.outer[0], 8, 10);
  EXPECT_TRUE(p.outer[0]->Value());
  EXPECT_FALSE(p.outer[1]->Value());
}

// "Point Picker" in 80 by 33 pixels: two lines of caption beside the
// indicator, none cut at the right edge, and a click on the second line
// counts. Text rows are found as rows holding dark pixels right of the
// indicator.
TEST(Window, ARadioButtonsCaptionWrapsWithinItsHeight) {
  Panel p;
  RadioButton& tool = *p.outer[0];
  tool.SetBounds(10, 120, 80, 33);
  tool.SetCaption("Point Picker");
  ASSERT_TRUE(test::ShowAndActivate(p));
  test::ProcessEvents(20);
  const Ref<Picture> shot = test::Grab(tool);
  auto dark = [&](int32_t x, int32_t y) {
    const Color c = shot->Pixel(x, y);
    // Dark means that the channels average below 128, that is, a sum under 384.
    return c.Red + c.Green + c.Blue < 3 * 128;
  };
  std::vector<bool> inked(static_cast<size_t>(shot->Height()));
  for (int32_t y = 0; y < shot->Height(); ++y) {
    // Starts at column 22 to leave out the indicator, whose dark outline would otherwise join the
    // text rows into one band.
    for (int32_t x = 22; x < shot->Width(); ++x) inked[static_cast<size_t>(y)] = inked[static_cast<size_t>(y)] || dark(x, y);
  }
  int32_t bands = 0;
  // Counts the rows where ink begins: rows 0 1 1 0 1 hold two bands. A gap between the dot and
  // stem of an i adds none as long as a taller letter, such as the P, has ink in those rows.
  for (size_t y = 0; y < inked.size(); ++y) bands += inked[y] && (y == 0 || !inked[y - 1]) ? 1 : 0;
  EXPECT_EQ(bands, 2);
  for (int32_t y = 0; y < shot->Height(); ++y) EXPECT_FALSE(dark(shot->Width() - 1, y)) << y;
  // Row 27 of 33 lies in the lower half, on the second line of the caption.
  test::Click(tool, 60, 27);
  EXPECT_TRUE(tool.Value());
}

TEST(Window, DisabledControlsGetNoUserEvents) {
  Panel p;
  ASSERT_TRUE(test::ShowAndActivate(p));
  int actions = 0, presses = 0;
  p.button->Action = [&] { ++actions; };
  // The count is raised before the comparison, so the handler returns true for each press.
  p.canvas->MouseDown = [&](int32_t, int32_t) { return ++presses > 0; };
  p.button->SetEnabled(false);
  p.canvas->SetEnabled(false);
  test::Click(*p.button);
  test::Click(*p.canvas, 5, 5);
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(presses, 0);
  // The same clicks are repeated on enabled controls, which shows that the zeros above came from
  // the disabled state and not from clicks that missed.
  p.button->SetEnabled(true);
  p.canvas->SetEnabled(true);
  test::Click(*p.button);
  test::Click(*p.canvas, 5, 5);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(presses, 1);
}

TEST(Window, ADragIsAPressDragsWithTheButtonDownAndARelease) {
  Panel p;
  ASSERT_TRUE(test::ShowAndActivate(p));
  std::vector<std::string> events;
  const auto note = [&](const char* what, int32_t x, int32_t y) {
    events.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  p.canvas->MouseDown = [&](int32_t x, int32_t y) {
    note("down", x, y);
    return true;
  };
  p.canvas->MouseDrag = [&](int32_t x, int32_t y) { note("drag", x, y); };
  p.canvas->MouseUp = [&](int32_t x, int32_t y) { note("up", x, y); };
  // Listens for moves so that one raised during the drag would turn up as an extra entry and fail
  // the comparison.
  p.canvas->MouseMove = [&](int32_t x, int32_t y) { note("move", x, y); };
  // Two steps from (10, 20) to (70, 50) give drags at the midpoint (40, 35) and at the end; the
  // release then repeats the end point.
  test::Drag(*p.canvas, 10, 20, 70, 50, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"down 10,20", "drag 40,35", "drag 70,50", "up 70,50"}));
}

TEST(Window, ThrowingHandlersAreReportedAndTheWindowStaysUsable) {
  UnhandledExceptionRecorder errors;
  Panel p;
  ASSERT_TRUE(test::ShowAndActivate(p));
  p.button->Action = [] { throw NilObjectException(); };
  p.field->TextChange = [] { throw std::runtime_error("bad text"); };
  p.canvas->Paint = [](Graphics&) { throw OutOfBoundsException(); };
  p.field->KeyDown = [](const std::string&) -> bool { throw KeyNotFoundException(); };
  test::Click(*p.button);
  // The order of these steps fixes the order of the messages below: click, text set by code,
  // paint, then the key with its own text change.
  p.field->SetText("x");
  p.canvas->Refresh();
  // Refresh only asks for a paint, so the loop must turn before the key is sent; otherwise the
  // Paint message could come after the KeyDown one.
  test::ProcessEvents(30);
  p.field->SetFocus();
  test::KeyClick("a");
  // Stops the test when the count is wrong, because the lines below index into the messages.
  ASSERT_EQ(errors.Messages.size(), 5u);
  EXPECT_EQ(errors.Messages[0], "button.Action: RuntimeException 1: Nil object");
  EXPECT_EQ(errors.Messages[1], "field.TextChange: bad text");
  EXPECT_EQ(errors.Messages[2], "canvas.Paint: RuntimeException 2: Index out of bounds");
  EXPECT_EQ(errors.Messages[3], "field.KeyDown: RuntimeException 3: Key not found");
  // The key that the throwing handler did not take reached the field.
  EXPECT_EQ(errors.Messages[4], "field.TextChange: bad text");
  // The "x" came from SetText and the "a" from the key: neither change was undone by the handler
  // that threw.
  EXPECT_EQ(p.field->Text(), "xa");
  int actions = 0;
  p.button->Action = [&] { ++actions; };
  test::Click(*p.button);
  EXPECT_EQ(actions, 1);
}

// A control whose keyboard focus goes to another window hears it once: a
// field, and a tab panel, whose focus lies on its row of tabs inside it.
TEST(Window, FocusGoneToAnotherWindowIsHeardOnce) {
  Panel p;
  Window other;
  for (Control* c : std::vector<Control*>{p.field, p.tabs}) {
    ASSERT_TRUE(test::ShowAndActivate(p));
    c->SetFocus();
    // The focus may arrive only after some turns of the loop. The handler is attached once it is
    // there, so that earlier focus changes are not counted.
    ASSERT_TRUE(test::RunUntil([&] { return c->HasFocus(); })) << c->Name();
    int32_t heard = 0;
    c->FocusNotKept = [&] { ++heard; };
    ASSERT_TRUE(test::ShowAndActivate(other));
    EXPECT_TRUE(test::RunUntil([&] { return heard > 0; })) << c->Name();
    // Gives a second, unwanted notice the chance to arrive before the count is checked.
    test::ProcessEvents();
    EXPECT_EQ(heard, 1) << c->Name();
    // The handler refers to this round's counter, which is about to go out of scope, while the
    // control lives on and may lose the focus again.
    c->FocusNotKept = nullptr;
  }
}

TEST(Window, ModalRunEndsOnHideAndQuitEndsItToo) {
  QuitRecorder quits;
  Panel p;
  // Arranged beforehand because ShowModal does not return until something ends the run.
  test::WhenModal(p, [&] { p.Hide(); });
  p.ShowModal();
  EXPECT_FALSE(p.Visible());
  EXPECT_TRUE(quits.ExitCodes.empty());
  test::WhenModal(p, [] { Quit(3); });
  p.ShowModal();
  EXPECT_EQ(quits.ExitCodes, std::vector<int32_t>{3});
  EXPECT_TRUE(QuitRequested());
  // Nothing is arranged to end this run, so a ShowModal that waited would hang the test.
  p.ShowModal();  // after Quit a modal run returns at once
}

TEST(Window, CloseAsksCancelCloseThenRunsClose) {
  struct Closing : Window {
    bool refuse = true;
    int closes = 0;
    // True refuses the close: the window stays visible and Event_Close does not run.
    bool Event_CancelClose() override { return refuse; }
    void Event_Close() override { ++closes; }
  } w;
  w.Show();
  w.Close();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.closes, 0);
  w.refuse = false;
  w.Close();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.closes, 1);
}

TEST(Framework, BeepsAreCountedAndCursorsSet) {
  {
    BeepRecorder beeps;
    Beep();
    Beep();
    EXPECT_EQ(beeps.Count, 2);
  }
  Panel p;
  // StandardPointer comes last so that the canvas is back to the arrow for the shape check after
  // the loop.
  for (MouseCursor c : {MouseCursor::Wait, MouseCursor::HandOpen, MouseCursor::HandClosed,
                        MouseCursor::MagnifyLarger, MouseCursor::MagnifySmaller, MouseCursor::StandardPointer}) {
    p.canvas->SetMouseCursor(c);
    EXPECT_EQ(p.canvas->GetMouseCursor(), c);
  }
  EXPECT_EQ(p.canvas->Impl().widget->cursor().shape(), Qt::ArrowCursor);
  p.canvas->SetMouseCursor(MouseCursor::MagnifyLarger);
  // Qt reports BitmapCursor for a cursor made from an image rather than one of its stock shapes.
  EXPECT_EQ(p.canvas->Impl().widget->cursor().shape(), Qt::BitmapCursor);
  SetAppMouseCursor(MouseCursor::Wait);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // The standard pointer must take the override away, not set an arrow as a new one: an arrow
  // override would hide the cursors of the single controls.
  SetAppMouseCursor(MouseCursor::StandardPointer);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Framework, PopupAndTabPanelRaiseChangeForCodeAndUser) {
  Panel p;
  PopupMenu* popup = p.Add<PopupMenu>("popup", -1);
  int changes = 0;
  popup->Change = [&] { ++changes; };
  popup->AddRow("a");  // the first row becomes selected
  popup->AddRow("b");
  popup->SetListIndex(1);
  EXPECT_EQ(popup->Text(), "b");
  // A row that does not exist clears the choice instead of being ignored. The three changes are
  // the first row added, row 1 chosen and the choice cleared; adding "b" raises none.
  popup->SetListIndex(7);
  EXPECT_EQ(popup->ListIndex(), -1);
  EXPECT_EQ(popup->Text(), "");
  EXPECT_EQ(changes, 3);
  int tabChanges = 0;
  p.tabs->Change = [&] { ++tabChanges; };
  p.tabs->SetValue(1);
  EXPECT_EQ(p.tabs->Value(), 1);
  EXPECT_EQ(tabChanges, 1);
  // The program's own additions and removals raise none.
  p.tabs->Insert(0, "zero");
  // The tabs now read zero, one, two. Removing 2 and then 0 leaves "one" alone at index 0.
  p.tabs->Remove(2);
  p.tabs->Remove(0);
  EXPECT_EQ(p.tabs->Value(), 0);
  EXPECT_EQ(tabChanges, 1);
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

TEST(Framework, ComboBoxTakesTypedTextAndProgressBarStaysInRange) {
  Panel p;
  ComboBox* combo = p.Add<ComboBox>("cbThermPH1", -1);
  combo->SetBounds(10, 10, 60, 25);
  for (const char* t : {"T1", "T2", "T3"}) combo->AddRow(t);
  combo->SetAutoComplete(false);
  EXPECT_EQ(combo->ListIndex(), 0);
  EXPECT_EQ(combo->Text(), "T1");
  int texts = 0, changes = 0;
  combo->TextChange = [&] { ++texts; };
  combo->Change = [&] { ++changes; };
  combo->SetText("T9");
  EXPECT_EQ(combo->Text(), "T9");
  EXPECT_EQ(texts, 1);
  // Text that is no row leaves no row chosen; a row's text chooses it.
  EXPECT_EQ(combo->ListIndex(), -1);
  EXPECT_EQ(changes, 1);
  combo->SetText("T3");
  EXPECT_EQ(combo->ListIndex(), 2);
  // Rows are matched with regard to case, so "t3" does not choose "T3". The changes so far are 0
  // to -1, -1 to 2 and 2 to -1, three in all.
  combo->SetText("t3");
  EXPECT_EQ(combo->ListIndex(), -1);
  EXPECT_EQ(changes, 3);
  combo->SetListIndex(0);
  EXPECT_EQ(combo->Text(), "T1");
  EXPECT_EQ(combo->ListIndex(), 0);
  ProgressBar* bar = p.Add<ProgressBar>("pbTimeSecs", -1);
  EXPECT_EQ(bar->Maximum(), 100);
  // Values outside the range are brought to its nearest end: 140 becomes 100 and -3 becomes 0.
  bar->SetValue(140);
  EXPECT_EQ(bar->Value(), 100);
  bar->SetValue(-3);
  EXPECT_EQ(bar->Value(), 0);
}

// A separator is a groove: a dark line with a light one below it (right of
// it, standing). Thin ones showed only the light half, invisible on a light
// window.
TEST(Framework, SeparatorsShowBothHalvesOfTheirGroove) {
  struct Case {
    int left, top, width, height;
    int darkX, darkY, lightX, lightY;  // where each half must show
  };
  // The separator 1 pixel high at row 20 must show its light half at row 21, outside the bounds it
  // was given. In the one 4 high at row 60 the groove is centred, on rows 61 and 62. Static
  // because the local class Lines loops over the array and could not do so with an automatic
  // variable.
  static constexpr Case kCases[] = {
      {10, 20, 150, 1, 50, 20, 50, 21},
      {10, 40, 150, 2, 50, 40, 50, 41},
      {10, 60, 150, 4, 50, 61, 50, 62},
      {180, 10, 1, 80, 180, 50, 181, 50},
  };
  struct Lines : Window {
    Lines() {
      SetSize(200, 100);
      for (const Case& c : kCases) Add<Separator>("line", -1)->SetBounds(c.left, c.top, c.width, c.height);
      FinishCreation();
    }
  } w;
  ASSERT_TRUE(test::ShowAndActivate(w));
  test::ProcessEvents(20);
  const auto shot = test::Grab(w);
  // Pixel (5, 5) lies clear of the lines, so it gives the plain window colour to compare with.
  const int background = shot->Pixel(5, 5).Green;
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The dark half must differ by more than 40 levels, enough to be seen; the light half need
    // only be brighter than the window, which therefore must not be pure white.
    EXPECT_LT(shot->Pixel(c.darkX, c.darkY).Green, background - 40);
    EXPECT_GT(shot->Pixel(c.lightX, c.lightY).Green, background);
  }
}

}  // namespace
}  // namespace fw
