// A container control (the plot tab) keeps its controls in its own
// coordinates, opens them when it is embedded, and shows them on a tab page.

#include "framework/gui/ContainerControl.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "framework/gui/GroupBox.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/TabPanel.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {
namespace {

// A container with a nested field and two radio buttons. Its Open handlers hold a reference to the
// caller's log, so the log must outlive the tab.
struct Tab : ContainerControl {
  explicit Tab(std::vector<std::string>& log) {
    SetSize(300, 200);
    group = Add<GroupBox>("group", -1);
    group->SetBounds(100, 50, 150, 100);
    field = Add<TextField>("field", -1);
    field->SetBounds(110, 80, 100, 22);
    // The field's bounds stay in the tab's coordinates although the group box at (100, 50) becomes
    // its parent.
    field->SetParent(*group);
    for (int i = 0; i < 2; ++i) {
      tool[i] = Add<RadioButton>("tool", i);
      tool[i]->SetBounds(10, 10 + 25 * i, 80, 20);
    }
    for (Control* c : std::vector<Control*>{group, field, tool[0], tool[1]}) {
      c->Open = [&log, c] { log.push_back(c->Name() + ".Open"); };
    }
    Open = [&log] { log.push_back("tab.Open"); };
    // Unlike a window, the container opens nothing here; its handlers wait for EmbedWithin.
    FinishCreation();
  }
  GroupBox* group;
  TextField* field;
  RadioButton* tool[2];
};

struct Main : Window {
  Main() {
    SetSize(500, 400);
    panel = Add<TabPanel>("TabPanel1", -1);
    panel->SetBounds(38, 8, 450, 380);
    panel->Append("+");
    panel->Append("data");
    FinishCreation();
  }
  TabPanel* panel;
};

TEST(ContainerControl, OpensOnEmbeddingAndPlacesInItsOwnCoordinates) {
  std::vector<std::string> log;
  Main window;
  Tab tab(log);
  EXPECT_EQ(tab.TrueWindow(), nullptr);
  EXPECT_TRUE(log.empty());  // nothing opens before the tab is shown
  // Puts the tab at (38, 8) on page 1 of the panel, the page appended as "data".
  tab.EmbedWithin(window, 38, 8, window.panel, 1);
  tab.EmbedWithin(window, 38, 8, window.panel, 1);  // Open runs once
  EXPECT_EQ(log, (std::vector<std::string>{"group.Open", "field.Open", "tool.Open", "tool.Open", "tab.Open"}));
  EXPECT_EQ(tab.field->TrueWindow(), &window);
  EXPECT_EQ(tab.ControlNamed("tool", 1), tab.tool[1]);
  // Measured on the real widgets, so a group offset counted twice would show: the field must lie
  // at (148, 88), with the group's (100, 50) not added again.
  const QPoint at = tab.field->Impl().widget->mapTo(window.ContentWidget(), QPoint(0, 0));
  EXPECT_EQ(at, QPoint(38 + 110, 8 + 80));

  ASSERT_TRUE(test::ShowAndActivate(window));
  // The tab's page has to be in front before its field can take the focus.
  window.panel->SetValue(1);
  test::ProcessEvents(10);
  tab.field->SetFocus();
  test::ProcessEvents(10);
  EXPECT_EQ(window.Focus(), tab.field);
  tab.tool[0]->SetValue(true);
  tab.tool[1]->SetValue(true);
  // Both tools have the tab as parent and so form one group: turning on the second turns off the
  // first.
  EXPECT_FALSE(tab.tool[0]->Value());
}

}  // namespace
}  // namespace fw
