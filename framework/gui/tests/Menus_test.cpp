// Menus as the workbench uses them: a window's bar whose items reach the
// application's handlers by name, the quit item, contextual menus of a
// control, keys typed on a tab panel, and a bevel button's icon.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>
#include <string>
#include <vector>

#include "framework/gui/Application.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TabPanel.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {
namespace {

// Drives real windows through the test driver and the toolkit's own actions, then compares what
// the handlers recorded, where widgets lie or what was painted. Bar() builds a fresh menu tree,
// Form gives each test a window with a text field and a two-tab panel, and ActionOf() finds the
// toolkit's action behind an item so that a test can trigger it. Tests that click, type, measure
// the frame or grab pixels show and activate the form first; the others work on a form that was
// never shown.
Ref<MenuItem> Bar() {
  auto bar = New<MenuItem>("MenuBar1");
  auto file = New<MenuItem>("FileMenu", "&File");
  file->Append(New<MenuItem>("menuItemFileOpen", "Open"));
  auto quit = New<QuitMenuItem>("FileQuit", "&Quit");
  // The toolkit's action reports this as "Ctrl+Q", which is what the quit test at the end compares
  // with.
  quit->KeyboardShortcut = "Cmd+Q";
  file->Append(quit);
  bar->Append(file);
  return bar;
}

// The panel ends at y 170 of 200, which leaves a free strip where two tests add a control of their
// own at y 180, 20 high.
class Form : public Window {
 public:
  Form() {
    SetSize(300, 200);
    field = Add<TextField>("field", -1);
    field->SetBounds(10, 10, 100, 22);
    tabs = Add<TabPanel>("tabs", -1);
    tabs->SetBounds(10, 50, 280, 120);
    tabs->Append("one");
    tabs->Append("two");
    FinishCreation();
  }
  TextField* field;
  TabPanel* tabs;
};

// Looks one level deep, by the texts the toolkit holds, so the ampersand belongs to the name:
// "&File", not "File". Answers null when the bar, the menu or the item is not found; callers
// assert on that before they trigger.
QAction* ActionOf(Window& w, const std::string& menu, const std::string& item) {
  auto* bar = w.FrameWidget()->findChild<QMenuBar*>();
  if (bar == nullptr) return nullptr;
  for (QAction* m : bar->actions()) {
    if (m->text().toStdString() != menu || m->menu() == nullptr) continue;
    for (QAction* a : m->menu()->actions()) {
      if (a->text().toStdString() == item) return a;
    }
  }
  return nullptr;
}

TEST(MenuBar, ItemsReachTheApplicationsHandlersByName) {
  Application app;
  app.Register();
  std::vector<std::string> handled;
  // The key is the item's name, the first argument in Bar(), not its caption "Open".
  app.AddMenuHandler("menuItemFileOpen", [&] {
    handled.push_back("open");
    return true;
  });
  Form form;
  form.SetMenuBar(Bar());
  QAction* open = ActionOf(form, "&File", "Open");
  ASSERT_NE(open, nullptr);
  open->trigger();
  EXPECT_EQ(handled, std::vector<std::string>{"open"});
  // An item nobody handles answers false.
  EXPECT_FALSE(form.MenuBar()->Child("FileMenu")->Choose());
}

TEST(MenuBar, ContentKeepsItsSizeAndCoordinatesBelowTheBar) {
  Form form;
  form.SetMenuBar(Bar());
  ASSERT_TRUE(test::ShowAndActivate(form));
  EXPECT_EQ(form.Width(), 300);
  EXPECT_EQ(form.Height(), 200);
  auto* bar = form.FrameWidget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_GT(bar->height(), 0);
  // The frame grows by the bar's height and the content keeps its 200 pixels, so a control's
  // coordinates mean the same with and without a bar.
  EXPECT_EQ(form.FrameWidget()->height(), 200 + bar->height());
  EXPECT_EQ(form.field->Impl().widget->mapTo(form.ContentWidget(), QPoint(0, 0)), QPoint(10, 10));
  EXPECT_EQ(form.ContentWidget()->mapTo(form.FrameWidget(), QPoint(0, 0)), QPoint(0, bar->height()));
  form.SetMenuBar(nullptr);
  EXPECT_EQ(form.FrameWidget()->findChild<QMenuBar*>(), nullptr);
  EXPECT_EQ(form.Height(), 200);
}

TEST(ContextualMenu, ShowsWhatTheControlBuildsAndHandsBackTheChoice) {
  Form form;
  ASSERT_TRUE(test::ShowAndActivate(form));
  bool build = false;
  std::vector<std::string> chosen;
  form.tabs->ConstructContextualMenu = [&](MenuItem& base, int32_t, int32_t) {
    // Declining keeps the menu from opening, so the answer armed below is still unused at the
    // second right-click.
    if (!build) return false;
    base.Append(New<MenuItem>("", "Rename"));
    base.Append(New<MenuItem>("", "Delete"));
    return true;
  };
  form.tabs->ContextualMenuAction = [&](MenuItem& item) {
    chosen.push_back(item.Text);
    return true;
  };
  // One answer for the next menu that opens: none while the handler
  // declines, then the one it builds.
  std::vector<std::string> shown;
  test::AnswerNextPopup("Delete", &shown);
  test::RightClick(*form.tabs, 20, 10);
  EXPECT_TRUE(shown.empty());
  build = true;
  test::RightClick(*form.tabs, 20, 10);
  EXPECT_EQ(shown, (std::vector<std::string>{"Rename", "Delete"}));
  EXPECT_EQ(chosen, std::vector<std::string>{"Delete"});
  shown.clear();
  test::AnswerNextPopup("", &shown);
  // Only shown was cleared: its two texts come from this menu, while the one entry in chosen is
  // still the earlier "Delete".
  test::RightClick(*form.tabs, 20, 10);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(chosen.size(), 1u);  // closed without a choice
}

// A right-click on a tab shows that tab before its menu is built, so that
// the menu's handler acts on the tab the user clicked.
TEST(TabPanel, ARightClickShowsTheClickedTabBeforeItsMenuIsBuilt) {
  Form form;
  form.tabs->Append("three");
  ASSERT_TRUE(test::ShowAndActivate(form));
  std::vector<int32_t> changes, shownAtBuild;
  form.tabs->Change = [&] { changes.push_back(form.tabs->Value()); };
  form.tabs->ConstructContextualMenu = [&](MenuItem&, int32_t, int32_t) {
    shownAtBuild.push_back(form.tabs->Value());
    // No menu opens, so no answer has to be armed for the right-clicks below.
    return false;
  };
  struct Case {
    int32_t clicked;  // the tab right-clicked; -1: the page below the tabs
    int32_t shown;    // the tab shown when the menu is built
    std::vector<int32_t> changes;
  };
  // The order matters, as each case starts from the tab the one before left shown: 2, then 0, then
  // 0 again without a change, then the page, which leaves 0 shown, then 1.
  for (const Case& c : {Case{2, 2, {2}}, Case{0, 0, {0}}, Case{0, 0, {}}, Case{-1, 0, {}}, Case{1, 1, {1}}}) {
    changes.clear();
    shownAtBuild.clear();
    if (c.clicked >= 0) {
      test::RightClickTab(*form.tabs, c.clicked);
    } else {
      test::RightClick(*form.tabs, 140, 100);
    }
    // Comparing the whole list also checks that the menu was asked for exactly once per click.
    EXPECT_EQ(shownAtBuild, std::vector<int32_t>{c.shown}) << "right-click on " << c.clicked;
    EXPECT_EQ(changes, c.changes) << "right-click on " << c.clicked;
  }
}

TEST(TabPanel, SeesTheKeysTypedWhileItsTabsHaveTheFocus) {
  Form form;
  ASSERT_TRUE(test::ShowAndActivate(form));
  std::string keys;
  form.tabs->KeyDown = [&](const std::string& key) {
    keys += key;
    return false;
  };
  test::FocusByClick(*form.tabs);
  EXPECT_TRUE(form.tabs->HasFocus());
  test::KeyClick("\x08");
  test::KeyClick("a");
  // Two literals, because a hex escape takes in every hex digit that follows: "\x08a" would be the
  // single character 0x8A.
  EXPECT_EQ(keys, "\x08" "a");
  form.tabs->SetPanelIndex(1);
  EXPECT_EQ(form.tabs->PanelIndex(), 1);
}

TEST(TabPanel, ShowsItsRowOfTabsFromTheFirstTab) {
  Form form;
  auto* single = form.Add<TabPanel>("single", -1);
  single->SetBounds(10, 180, 200, 20);
  single->Append("+");
  // Searched from this panel's own widget, so the bar of the form's other panel cannot be found
  // instead.
  auto* bar = single->Impl().widget->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_GT(bar->height(), 10);
}

TEST(BevelButton, IconFillsTheFaceUnderTheCaption) {
  Form form;
  auto* button = form.Add<BevelButton>("cmd", -1);
  button->SetBounds(10, 180, 120, 20);
  button->SetCaption("Go");
  ASSERT_TRUE(test::ShowAndActivate(form));
  // As large as the button, 120 by 20, so the two pixels read below, 10 in from either end, are
  // red only if the icon reaches across the face.
  auto icon = New<Picture>(button->Width(), button->Height());
  icon->Graphics().ForeColor = RGB(0xFF0000);
  icon->Graphics().FillRect(0, 0, icon->Width(), icon->Height());
  button->SetIcon(icon);
  test::ProcessEvents(20);
  auto shot = test::Grab(*button);
  EXPECT_EQ(shot->Pixel(10, 10), RGB(0xFF0000));
  EXPECT_EQ(shot->Pixel(110, 5), RGB(0xFF0000));
  button->SetIcon(nullptr);
  test::ProcessEvents(20);
  EXPECT_NE(test::Grab(*button)->Pixel(10, 10), RGB(0xFF0000));
}

// Last: once the application has quit, the toolkit ends every later modal
// run (a pop-up menu's too) of the process at once.
TEST(QuitItem, EndsTheApplication) {
  Form form;
  form.SetMenuBar(Bar());
  // In place before the trigger, so that it records the exit code; the list must then hold a
  // single 0.
  QuitRecorder quits;
  QAction* quit = ActionOf(form, "&File", "&Quit");
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->shortcut().toString().toStdString(), "Ctrl+Q");
  quit->trigger();
  EXPECT_EQ(quits.ExitCodes, std::vector<int32_t>{0});
}

}  // namespace
}  // namespace fw
