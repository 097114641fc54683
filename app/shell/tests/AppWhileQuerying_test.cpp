// The workbench while a data-system query waits for its replies: the event
// loop runs inside the wait, so the window shows the progress and Stop ends
// the query within a second; a load the user starts meanwhile runs inside
// the wait, and whatever else the user does then (the tabs, Compute, Save,
// closing the window, Quit) is safe. The server holds every answer back;
// the user's actions come from the real event loop, at given moments.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/MenuBar1.h"
#include "app/shell/Startup.h"
#include "app/shell/tests/AppFixture.h"
#include "app/ui/daterange/winCalendar.h"
#include "framework/core/Clock.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"

namespace marvist::shelltest {
namespace {

using namespace std::chrono_literals;
using shell::App;
using Clock = std::chrono::steady_clock;
using Captions = std::vector<std::string>;

const std::string kStartupTitle = "Marvist version 3.01 Orvex query 2010-11-01 00:00:00 to 2010-11-01 01:23:20";

// Runs action from inside the event loop once ready() holds, looking every 20 ms.
void WhenReady(const std::function<bool()>& ready, const std::function<void()>& action) {
  fw::test::After(20, [ready, action] {
    if (ready()) {
      action();
    } else {
      WhenReady(ready, action);
    }
  });
}

// Answers the next date-range dialog with the range, then runs started()
// just before its OK starts the query.
void AnswerRange(double start, double end, const std::function<void()>& started) {
  fw::test::WhenNextModal([start, end, started](fw::Window& w) {
    auto& dialog = dynamic_cast<winCalendar&>(w);
    dialog.MyCalendarStart->ChoosenDate = At(start);
    dialog.MyCalendarEnd->ChoosenDate = At(end);
    started();
    dialog.pbOk->Push();
  });
}

// Runs a query as the user starts it, over the start-up range: the Open
// event's, or Orvex › Query's; started() runs as the query begins.
void RunQuery(App& app, bool startup, const std::function<void()>& started) {
  if (startup) {
    started();
    app.Open();
    return;
  }
  AnswerRange(kNov1, kNov1 + 5000, started);
  app._OrvexQuery_Action();
  winCalendar::ReleaseInstance();
}

int32_t Count(const std::string& text, const std::string& part) {
  int32_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool Choose(const std::string& item) { return shell::MenuBar1::Instance()->Child(item)->Choose(); }

TEST_F(AppTest, StopClickedWhileARequestWaitsEndsTheQueryWithinASecond) {
  DemoServer server(300ms);  // the first CTD alone takes 1.5 s
  app->abort();              // before any import: nothing to stop
  shell::MainWindow& window = Window();
  ASSERT_TRUE(fw::test::ShowAndActivate(window));
  const fw::Ref<fw::Picture> idle = fw::test::Grab(window);
  struct Case {
    const char* name;
    bool startup;
    bool atFirstSensor;  // Stop once the CTDs are in, else 1 s into the query
    int32_t instruments;  // visited (logged) before the query ends
  };
  for (const Case& c : {Case{"start-up, 1 s in", true, false, 1}, Case{"Orvex > Query, 1 s in", false, false, 1},
                        Case{"Orvex > Query, at the first pH sensor", false, true, 3}}) {
    const size_t logBefore = ReadFile(app->logFile).size();
    Clock::time_point clicked{};
    fw::Ref<fw::Picture> during;
    std::string labelDuring;
    const auto clickStop = [&] {
      clicked = Clock::now();
      fw::test::Click(*window.pbAbort);
    };
    RunQuery(*app, c.startup, [&] {
      if (c.atFirstSensor) {
        WhenReady([&] { return window.ProgressMessage().find("Ostrel Kelvo") != std::string::npos; }, clickStop);
        return;
      }
      fw::test::After(500, [&] {
        during = fw::test::Grab(window);
        labelDuring = window.ProgressMessage();
      });
      fw::test::After(1000, clickStop);
    });
    const Clock::time_point ended = Clock::now();
    ASSERT_NE(clicked, Clock::time_point{}) << c.name << ": no Stop while the query ran";
    EXPECT_LE(ended - clicked, 1s) << c.name;
    EXPECT_TRUE(boxes.Texts.empty()) << c.name;
    EXPECT_TRUE(window.bAbort) << c.name;
    EXPECT_EQ(Tabs(), Captions{"+"}) << c.name;
    EXPECT_EQ(window.Title(), "Marvist version 3.01") << c.name;
    EXPECT_FALSE(window.pbTimeSecs->Visible()) << c.name;
    EXPECT_FALSE(window.lblProgressMessage->Visible()) << c.name;
    EXPECT_EQ(fw::AppMouseCursor(), fw::MouseCursor::StandardPointer) << c.name;
    // The instruments after the stopped one are not visited.
    EXPECT_EQ(Count(ReadFile(app->logFile).substr(logBefore), ",Getting data for "), c.instruments) << c.name;
    if (c.atFirstSensor) continue;
    // The picture taken while the request waited shows the label and the bar.
    ASSERT_NE(during, nullptr) << c.name << ": no picture while the query ran";
    EXPECT_EQ(labelDuring, "Getting data for Seabird CTD VOR-ID 1642") << c.name;
    EXPECT_GT(Differing(*during, *idle, *window.lblProgressMessage), 100) << c.name;
    EXPECT_GT(Differing(*during, *idle, *window.pbTimeSecs), 100) << c.name;
  }
}

// Another File › Open or Orvex › Query chosen while the query waits runs to
// its end inside the wait and shows its data, with the query's progress back
// since the query still runs; the query then goes on and shows its own data
// under its own range, and Save names its files after that range (the other
// query's starts on the day before).
TEST_F(AppTest, ALoadStartedWhileTheQueryWaitsRunsInsideItAndTheQueryShowsItsOwnDataAfter) {
  shell::_ApplicationAddMenuHandlers(*app);
  DemoServer fast;
  DemoServer slow(50ms);
  fw::FileDialogRecorder dialogs;
  const std::string logger = std::string(PV_SOURCE_DIR) + "/app/dataset/testdata/logger_all_kinds.txt";
  struct Case {
    const char* item;
    bool startup;       // the waiting query: the start-up one, else Orvex › Query
    std::string title;  // of the load started inside the wait
  };
  for (const Case& c : {Case{"menuItemFileOpen", true, "Marvist version 3.01 logger_all_kinds.txt"},
                        Case{"OrvexQuery", false,
                             "Marvist version 3.01 Orvex query 2010-10-31 23:50:00 to 2010-11-01 00:10:00"}}) {
    const size_t requestsBefore = slow.orvex.server.RequestTargets().size();
    bool ran = false, progressShown = false;
    std::string title;
    fw::MouseCursor cursor = fw::MouseCursor::StandardPointer;
    RunQuery(*app, c.startup, [&] {
      WhenReady([&] { return slow.orvex.server.RequestTargets().size() >= requestsBefore + 2; }, [&] {
        fast.NameToTheWorkbench();
        if (c.startup) {
          dialogs.Answers.push_back(logger);
        } else {
          AnswerRange(kNov1 - 600, kNov1 + 600, [] {});
        }
        EXPECT_TRUE(Choose(c.item)) << c.item;
        slow.NameToTheWorkbench();
        ran = true;
        title = Window().Title();
        progressShown = Window().pbTimeSecs->Visible() && Window().pbAbort->Visible();
        cursor = fw::AppMouseCursor();
      });
    });
    winCalendar::ReleaseInstance();
    ASSERT_TRUE(ran) << c.item << ": not run while the query waited";
    EXPECT_EQ(title, c.title) << c.item;
    EXPECT_TRUE(progressShown) << c.item;
    EXPECT_EQ(cursor, fw::MouseCursor::Wait) << c.item;
    // The query's own data, range and title: nothing of the other load.
    EXPECT_EQ(Window().Title(), kStartupTitle) << c.item;
    EXPECT_EQ(Tabs(), (Captions{"pH", "CTD", "+"})) << c.item;
    EXPECT_EQ(Window().ds->GetNumRecordAdaptersByType(Type::CtdTemperature), 2) << c.item;
    EXPECT_EQ(Window().ds->GetNumRecordAdaptersByType(Type::Thermistor), 0) << c.item;
    EXPECT_FALSE(Window().bHasTherms) << c.item;
    EXPECT_EQ(app->startDate->TotalSeconds(), kNov1) << c.item;
    EXPECT_EQ(app->endDate->TotalSeconds(), kNov1 + 5000) << c.item;
    EXPECT_FALSE(Window().pbTimeSecs->Visible()) << c.item;
    EXPECT_EQ(fw::AppMouseCursor(), fw::MouseCursor::StandardPointer) << c.item;
    Window().TabPanel1->SetValue(0);
    EndListFills();
    dialogs.Requests.clear();
    EXPECT_FALSE(app->_menuItemSave_Action()) << c.item;  // its dialog answered with a cancel
    ASSERT_EQ(dialogs.Requests.size(), 1u) << c.item;
    EXPECT_EQ(dialogs.Requests[0].defaultName, "pHProbeData2010-11-01_2010-11-01.xls") << c.item;
    // Nothing but the logger file's own remarks on its damaged lines.
    if (!c.startup) {
      EXPECT_TRUE(boxes.Texts.empty()) << c.item;
    }
    for (const std::string& text : boxes.Texts) EXPECT_TRUE(text.starts_with("pHReader:")) << c.item << text;
    boxes.Texts.clear();
  }
  // File › Open's dataset stays the application's own.
  ASSERT_NE(app->File, nullptr);
  EXPECT_EQ(app->File->Name(), "logger_all_kinds.txt");
  EXPECT_NE(app->ds, Window().ds);
}

// Stop after a query started inside the start-up query's wait has ended: the
// start-up query, still waiting for a reply that would take 30 s, ends on
// the click rather than on that reply, and the other query's data stays.
// The bound is a third of the reply's delay: two queries unwinding on a
// machine loaded many times over took 2 s.
TEST_F(AppTest, StopAfterAQueryRunInsideTheWaitEndsTheWaitingQueryToo) {
  shell::_ApplicationAddMenuHandlers(*app);
  DemoServer fast;
  DemoServer slow(30s);
  Clock::time_point clicked{};
  bool stopShown = false;
  RunQuery(*app, true, [&] {
    WhenReady([&] { return !slow.orvex.server.RequestTargets().empty(); }, [&] {
      fast.NameToTheWorkbench();
      AnswerRange(kNov1, kNov1 + 600, [] {});
      Choose("OrvexQuery");
      fw::test::After(0, [&] {
        stopShown = Window().pbAbort->Visible();
        clicked = Clock::now();
        fw::test::Click(*Window().pbAbort);
      });
    });
  });
  const Clock::time_point ended = Clock::now();
  winCalendar::ReleaseInstance();
  ASSERT_NE(clicked, Clock::time_point{}) << "no Stop while the query ran";
  EXPECT_TRUE(stopShown);
  EXPECT_LE(ended - clicked, 10s);
  EXPECT_EQ(Window().Title(), "Marvist version 3.01 Orvex query 2010-11-01 00:00:00 to 2010-11-01 00:10:00");
  EXPECT_EQ(Tabs(), (Captions{"pH", "CTD", "+"}));
  EXPECT_TRUE(Window().bAbort);
  EXPECT_TRUE(boxes.Texts.empty());
  EXPECT_FALSE(Window().pbAbort->Visible());
}

// What else the user may do while the query waits: each action runs inside
// the wait and leaves the query to show its data afterwards, in a new main
// window when the user closed the last one (Quit ends the query).
TEST_F(AppTest, WhatTheUserDoesWhileTheQueryWaitsIsSafe) {
  shell::_ApplicationAddMenuHandlers(*app);
  DemoServer server(50ms);
  fw::FileDialogRecorder dialogs;
  const fs::path saved = scratch / "saved.xls";
  struct Case {
    const char* name;
    std::function<bool()> ready;    // besides a request waiting
    std::function<bool()> action;   // true when it had its effect at once
    bool quits;
  };
  const std::vector<Case> cases = {
      {"select +", [] { return true; },
       [&] {
         Window().TabPanel1->SetValue(2);
         return Tabs() == Captions{"pH", "CTD", "New4", "+"};
       },
       false},
      {"Compute", [] { return true; },
       [&] {
         fw::test::Click(*Window().cmdCompute);
         return !Window().bRecomputeNeeded;
       },
       false},
      {"Save",
       [&] {
         const fw::Listbox* list = Window().getListBoxX1();
         return list != nullptr && list->ListCount() > 0;
       },
       [&] {
         dialogs.Answers = {saved.string()};
         return Choose("menuItemSave") && ReadFile(saved).starts_with("Date Time\t");
       },
       false},
      {"close the window", [] { return true; },
       [&] {
         shell::MainWindow& closed = Window();
         closed.Close();
         return !closed.Visible();
       },
       false},
      {"Quit", [] { return true; },
       [] {
         fw::Quit(0);
         return true;
       },
       true},
  };
  for (const Case& c : cases) {
    Window().setData(ImportLike(2, 1));
    Window().addDefaultTabs();
    const fw::QuitRecorder quits;
    // A query cut short by Quit would otherwise take 45 s.
    server.orvex.server.SetFixturePace({c.quits ? 1000ms : 50ms, 0, 0ms});
    const size_t requestsBefore = server.orvex.server.RequestTargets().size();
    bool ran = false, effect = false;
    Clock::time_point acted{};
    RunQuery(*app, false, [&] {
      WhenReady([&] { return server.orvex.server.RequestTargets().size() > requestsBefore && c.ready(); }, [&] {
        ran = true;
        acted = Clock::now();
        effect = c.action();
      });
    });
    const Clock::time_point ended = Clock::now();
    ASSERT_TRUE(ran) << c.name << ": not run while the query waited";
    EXPECT_TRUE(effect) << c.name;
    if (c.quits) {
      EXPECT_EQ(quits.ExitCodes, std::vector<int32_t>{0});
      EXPECT_LE(ended - acted, 5s) << "the query goes on after Quit";
      continue;
    }
    EXPECT_EQ(Window().Title(), kStartupTitle) << c.name;
    EXPECT_EQ(Tabs(), (Captions{"pH", "CTD", "+"})) << c.name;
    EXPECT_EQ(Window().ds->GetNumRecordAdaptersByType(Type::CtdTemperature), 2) << c.name;
    EXPECT_TRUE(Window().Visible()) << c.name;
    EXPECT_FALSE(Window().pbTimeSecs->Visible()) << c.name;
    EXPECT_TRUE(boxes.Texts.empty()) << c.name;
  }
}

}  // namespace
}  // namespace marvist::shelltest
