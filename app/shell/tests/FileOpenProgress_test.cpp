// What the progress area shows while File › Open reads a logger file: the
// file's name, never what the last data-system query left in the label, and
// no Stop, which has no read to end; nothing while the Open dialog is up.
// The read holds the event loop until its end, so the name is on the screen
// before it starts or not at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/tests/AppFixture.h"
#include "framework/core/MsgBox.h"
#include "framework/core/Yield.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/TestDriver.h"

namespace marvist::shelltest {
namespace {

// The progress area as the user sees it: the label's text or "hidden", and
// whether Stop is offered.
std::string ProgressSeen(shell::MainWindow& window) {
  std::string seen = window.lblProgressMessage->Visible() ? window.ProgressMessage() : "hidden";
  if (window.pbAbort->Visible()) seen += " + Stop";
  return seen;
}

// The file's read passes yield points (line by line) and shows its remarks
// on damaged lines in message boxes, the moments the window is seen; the
// dialog is seen while it is up.
TEST_F(AppTest, FileOpenAfterAQueryNamesTheFileBeingReadWithoutStop) {
  DemoServer server;
  app->Open();
  shell::MainWindow& window = Window();
  ASSERT_NE(window.ProgressMessage().find("Getting"), std::string::npos);  // what the query left
  ASSERT_TRUE(fw::test::ShowAndActivate(window));
  // The screen has caught up with the window once it shows what the window paints.
  fw::Ref<fw::Picture> idle;
  ASSERT_TRUE(fw::test::RunUntil([&] {
    idle = fw::test::GrabShown(window);
    return idle != nullptr && Differing(*idle, *fw::test::Grab(window), *window.lblProgressMessage) == 0 &&
           Differing(*idle, *fw::test::Grab(window), *window.pbTimeSecs) == 0;
  }));

  std::vector<std::string> seen;
  fw::Ref<fw::Picture> reading;  // the screen as the read begins
  const auto look = [&] {
    const std::string now = ProgressSeen(window);
    if (seen.empty() || seen.back() != now) seen.push_back(now);
    if (reading == nullptr) reading = fw::test::GrabShown(window);
  };
  fw::FileDialogRecorder dialogs;
  dialogs.Answers.push_back(std::string(PV_SOURCE_DIR) + "/app/dataset/testdata/logger_all_kinds.txt");
  std::string whileDialog;
  dialogs.WhileShown = [&](const fw::FileDialogRequest&) { whileDialog = ProgressSeen(window); };
  const fw::YieldHook previousYield = fw::SetYieldHook(look);
  const fw::MsgBoxHandler previousBox = fw::SetMsgBoxHandler([&](const std::string&) { look(); });
  EXPECT_TRUE(app->_menuItemFileOpen_Action());
  fw::SetMsgBoxHandler(previousBox);
  fw::SetYieldHook(previousYield);

  EXPECT_EQ(whileDialog, "hidden");
  EXPECT_EQ(seen, std::vector<std::string>{"Reading logger_all_kinds.txt ..."});
  ASSERT_NE(reading, nullptr);
  EXPECT_GT(Differing(*reading, *idle, *window.lblProgressMessage), 100);
  EXPECT_GT(Differing(*reading, *idle, *window.pbTimeSecs), 100);
  EXPECT_EQ(ProgressSeen(window), "hidden");
  EXPECT_EQ(window.Title(), "Marvist version 3.01 logger_all_kinds.txt");
}

}  // namespace
}  // namespace marvist::shelltest
