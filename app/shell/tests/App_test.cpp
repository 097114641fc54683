// The application object: the start-up query in its Open event (against the
// sample data-system server and against none), the menu commands, and the
// export of a tab's lists.

#include "app/shell/App.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/shell/MainWindow.h"
#include "app/shell/MenuBar1.h"
#include "app/shell/PluginEntrypoints.h"
#include "app/shell/Startup.h"
#include "app/shell/tests/AppFixture.h"
#include "app/ui/daterange/winCalendar.h"
#include "app/ui/plot/tests/ListGeometry.h"
#include "framework/core/Clock.h"
#include "framework/core/Yield.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Thread.h"

namespace marvist::shelltest {
namespace {

using shell::App;

TEST_F(AppTest, StartupQueryFillsTheWindowFromTheDataSystem) {
  DemoServer server;
  shell::MainWindow& window = Window();
  std::vector<std::string> seen;  // progress as the import goes
  const fw::YieldHook previous = fw::SetYieldHook([&] {
    const std::string state = window.pbTimeSecs->Visible() ? "shown" : "hidden";
    if (seen.empty() || seen.back() != state) seen.push_back(state);
  });
  app->Open();
  fw::SetYieldHook(previous);
  EXPECT_TRUE(boxes.Texts.empty());
  EXPECT_EQ(Window().Title(), "Marvist version 3.01 Orvex query 2010-11-01 00:00:00 to 2010-11-01 01:23:20");
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"pH", "CTD", "+"}));
  const pHDataset& ds = *Window().ds;
  EXPECT_EQ(ds.GetNumRecordAdaptersByType(Type::CtdTemperature), 2);
  EXPECT_EQ(ds.GetNumRecordAdaptersByType(Type::PH), 6);
  EXPECT_EQ(ds.GetNumRecordAdaptersByType(Type::SensorVoltage), 6);
  EXPECT_EQ(ds.GetNumRecordAdaptersByType(Type::AdcpVelocityZ), 1);
  EXPECT_EQ(ds.GetNumProbes(), 6);
  EXPECT_EQ(seen.front(), "shown");
  EXPECT_FALSE(Window().pbTimeSecs->Visible());
  EXPECT_FALSE(Window().lblProgressMessage->Visible());
  EXPECT_EQ(fw::AppMouseCursor(), fw::MouseCursor::StandardPointer);
  EXPECT_NE(ReadFile(app->logFile).find(",Getting data for ADCP 1645"), std::string::npos);
  // Data-system data: sensor temperatures, shown per probe.
  EXPECT_FALSE(Window().bHasTherms);
  EXPECT_TRUE(Window().txtTempRaw(5)->Visible());
  EXPECT_TRUE(Window().containerPlots.at(0)->chkADCP->Enabled());
}

using plottest::FirstRowY;
using plottest::SecondColumnX;

// The start-up data shown with "Show all ".
class ShowAllTest : public AppTest {
 protected:
  containerPlot& ShowAll() {
    app->Open();
    EXPECT_TRUE(fw::test::ShowAndActivate(Window()));
    Window().TabPanel1->SetValue(0);
    containerPlot& tab = *Window().containerPlots.at(0);
    tab.cbShowAll->SetValue(true);
    EndListFills();
    fw::test::ProcessEvents(20);
    return tab;
  }
};

// "Show all " on the start-up data: thirty-one columns, each as wide as its
// heading and every text in it (the dates whole), and the list scrolls
// sideways to show the last ones.
TEST_F(ShowAllTest, ShowAllOnTheStartupDataShowsEveryTextWhole) {
  DemoServer server;
  fw::Listbox& list = *ShowAll().lbDataX1;
  ASSERT_EQ(list.ColumnCount(), 31);  // the date and thirty series
  ASSERT_GT(list.ListCount(), 0);
  EXPECT_EQ(list.Cell(0, 0), "2010-11-01 00:00:00");
  EXPECT_EQ(fw::test::CutTexts(list), std::vector<std::string>{});
  // Near the right edge lies a column short of the last: the list scrolls.
  const int32_t column = list.ColumnFromXY(list.Width() - 30, FirstRowY(list));
  EXPECT_GE(column, 0);
  EXPECT_LT(column, 30);
}

// Compute refills the lists with the columns they had: a column width the
// user set by hand stays.
TEST_F(ShowAllTest, ComputeKeepsAColumnWidthSetByHand) {
  DemoServer server;
  containerPlot& tab = ShowAll();
  fw::Listbox& list = *tab.lbDataX1;
  const int32_t y = FirstRowY(list);
  const int32_t edge = SecondColumnX(list, y);
  ASSERT_LT(edge, list.Width());
  fw::test::Drag(list, edge, 8, edge + 60, 8, 4);
  fw::test::ProcessEvents(20);
  ASSERT_EQ(SecondColumnX(list, y), edge + 60);
  ASSERT_TRUE(Window().bRecomputeNeeded);
  Window().cmdCompute->Push();
  EndListFills();
  fw::test::ProcessEvents(20);
  ASSERT_EQ(list.ColumnCount(), 31);
  EXPECT_EQ(SecondColumnX(list, y), edge + 60);
}

TEST_F(AppTest, StartupWithoutADataSystemSaysSoOnceAndKeepsThePlusTab) {
  testing::OrvexTestServer network;  // connected, but nothing listens
  ::setenv("MARVIST_ORVEX_SERVER", "127.0.0.1:1", 1);
  // On the 31st of a month too: the start-up range is 1 November.
  const fw::ScopedClock clock(1706659200.0);  // 2024-01-31 00:00:00 GMT
  app->Open();
  EXPECT_EQ(boxes.Texts, std::vector<std::string>{
                             "No valid data found in Orvex for date range: 2010-11-01 00:00:00 to 2010-11-01 01:23:20"});
  EXPECT_EQ(Tabs(), std::vector<std::string>{"+"});
  EXPECT_EQ(Window().Title(), "Marvist version 3.01");
  EXPECT_FALSE(Window().pbAbort->Visible());
  EXPECT_FALSE(Window().pbTimeSecs->Visible());
  EXPECT_EQ(fw::AppMouseCursor(), fw::MouseCursor::StandardPointer);
}

// The way out leaves no list fill under way: one left waiting would keep
// what it holds past the program's end.
TEST_F(AppTest, ShutdownLetsTheListFillsStillUnderWayEnd) {
  Window().setData(ImportLike(2, 1));
  Window().addDefaultTabs();
  ASSERT_GT(fw::Thread::RunningCount(), 0);
  shell::_Shutdown();
  EXPECT_EQ(fw::Thread::RunningCount(), 0);
}

TEST(Startup, LoadsTheChartPluginAndBindsEveryMemberItCalls) {
  shell::RegisterPluginClasses();
  shell::_InitPluginEntrypoints();
  EXPECT_EQ(shell::ChartPlugin().PluginVersion(), 9);
  EXPECT_NE(shell::ChartPlugin().FindClass("VxMissingFunctionExceptionQb"), nullptr);
  const auto keys = shell::PluginEntrypointKeys();
  ASSERT_GE(keys.size(), 1u);
  EXPECT_EQ(keys[0], "_");
  EXPECT_THROW(shell::PluginEntrypoint(0), fw::NilObjectException);  // never bound, never called
  for (size_t slot = 1; slot < keys.size(); ++slot) {
    const fw::plugin::Member& member = shell::PluginEntrypoint(slot);
    EXPECT_EQ(keys[slot].substr(keys[slot].find('.') + 1), member.DeclarationText()) << keys[slot];
  }
  shell::ReleasePluginEntrypoints();
  EXPECT_THROW(shell::ChartPlugin(), fw::NilObjectException);
}

TEST_F(AppTest, MenuBarHoldsItsItemsBoundByName) {
  shell::_ApplicationAddMenuHandlers(*app);
  const fw::Ref<shell::MenuBar1> bar = shell::MenuBar1::Instance();
  std::vector<std::string> items;
  for (int32_t m = 0; m < bar->Count(); ++m) {
    items.push_back(bar->Item(m)->Name + " " + bar->Item(m)->Text);
    for (int32_t i = 0; i < bar->Item(m)->Count(); ++i) {
      const fw::Ref<fw::MenuItem> item = bar->Item(m)->Item(i);
      items.push_back(item->Name + " " + item->Text + " " + item->KeyboardShortcut);
    }
  }
  EXPECT_EQ(items, (std::vector<std::string>{"FileMenu &File", "menuItemFileOpen Open ", "FileQuit &Quit Cmd+Q",
                                             "menuItemSave Save ", "OrvexMenu Orvex", "OrvexQuery Query "}));
  EXPECT_NE(dynamic_cast<fw::QuitMenuItem*>(bar->Child("FileQuit").get()), nullptr);
  fw::FileDialogRecorder dialogs;
  EXPECT_FALSE(bar->Child("menuItemFileOpen")->Choose());  // a cancelled dialog
  EXPECT_TRUE(bar->Child("menuItemSave")->Choose());       // nothing to save
  EXPECT_EQ(dialogs.Requests.size(), 1u);
}

TEST_F(AppTest, FileOpenReadsALoggerFileOrChangesNothingWhenCancelled) {
  fw::FileDialogRecorder dialogs;
  EXPECT_FALSE(app->_menuItemFileOpen_Action());
  EXPECT_EQ(app->File, nullptr);
  EXPECT_EQ(Tabs(), std::vector<std::string>{"+"});
  EXPECT_FALSE(Window().pbAbort->Visible());
  EXPECT_EQ(fw::AppMouseCursor(), fw::MouseCursor::StandardPointer);
  ASSERT_EQ(dialogs.Requests.size(), 1u);
  EXPECT_EQ(dialogs.Requests[0].fileTypes, "????");

  dialogs.Answers.push_back(std::string(PV_SOURCE_DIR) + "/app/dataset/testdata/logger_all_kinds.txt");
  EXPECT_TRUE(app->_menuItemFileOpen_Action());
  EXPECT_EQ(Window().Title(), "Marvist version 3.01 logger_all_kinds.txt");
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"pH", "+"}));
  EXPECT_TRUE(Window().bHasTherms);
  EXPECT_EQ(app->ds, Window().ds);

  // A file without logger data: no tab, and Save has nothing to offer.
  const fs::path empty = scratch / "no-data.txt";
  std::ofstream(empty) << "nothing here\n";
  dialogs.Answers.push_back(empty.string());
  EXPECT_TRUE(app->_menuItemFileOpen_Action());
  EXPECT_EQ(Window().Title(), "Marvist version 3.01 no-data.txt");
  EXPECT_TRUE(Tabs().empty());
  const size_t asked = dialogs.Requests.size();
  EXPECT_TRUE(app->_menuItemSave_Action());
  EXPECT_EQ(dialogs.Requests.size(), asked);
}

// Fills the list with the headings and rows given.
void Fill(fw::Listbox& list, const std::vector<std::string>& headings,
          const std::vector<std::vector<std::string>>& rows) {
  list.SetColumnCount(static_cast<int32_t>(headings.size()));
  for (size_t c = 0; c < headings.size(); ++c) list.SetHeading(static_cast<int32_t>(c), headings[c]);
  for (const auto& row : rows) list.AddRow(row);
}

// What the shell command writes to its standard output.
std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// The file's rows as Python's csv module reads them with a TAB delimiter.
std::string PythonCsvRows(const fs::path& file) {
  return CommandOutput("/usr/bin/python3 -c \"import csv,sys; "
                       "print(repr(list(csv.reader(open(sys.argv[1], newline=''), delimiter='\\t'))))\" '" +
                       file.string() + "'");
}

TEST_F(AppTest, SaveWritesEachFilledListAsTabSeparatedText) {
  Window().setData(ImportLike(1, 0));
  Window().addDefaultTabs();
  Window().TabPanel1->SetValue(0);
  fw::Listbox& pHList = *Window().getListBoxX1();
  fw::Listbox& adcpList = *Window().getListBoxX2();
  fw::FileDialogRecorder dialogs;

  // Only the ADCP list has rows: one dialog, for it.
  Fill(adcpList, {"Date Time", "X"}, {{"2010-11-01 00:00:00", "0.25"}});
  const fs::path adcpFile = scratch / "adcp.xls";
  dialogs.Answers.push_back(adcpFile.string());
  EXPECT_TRUE(app->_menuItemSave_Action());
  ASSERT_EQ(dialogs.Requests.size(), 1u);
  EXPECT_TRUE(dialogs.Requests[0].save);
  EXPECT_EQ(dialogs.Requests[0].fileTypes, "text/plain");
  EXPECT_EQ(dialogs.Requests[0].defaultName, "ADCPData" + app->startDate->ShortDate() + "_" +
                                                 app->endDate->ShortDate() + ".xls");
  EXPECT_EQ(dialogs.Requests[0].defaultName.find('/'), std::string::npos);
  EXPECT_EQ(ReadFile(adcpFile), "Date Time\tX\n2010-11-01 00:00:00 GMT\t0.25\n");

  // Both lists: the pH list first; cancelling its dialog ends the command.
  Fill(pHList, {"Date Time", "A", "B"}, {{"2010-11-01 00:00:00", "7.91", "8.02"}});
  dialogs.Requests.clear();
  EXPECT_FALSE(app->_menuItemSave_Action());
  ASSERT_EQ(dialogs.Requests.size(), 1u);
  EXPECT_EQ(dialogs.Requests[0].defaultName.substr(0, 11), "pHProbeData");

  const fs::path pHFile = scratch / "ph.xls";
  dialogs.Answers = {pHFile.string(), adcpFile.string()};
  EXPECT_TRUE(app->_menuItemSave_Action());
  EXPECT_EQ(ReadFile(pHFile), "Date Time\tA\tB\n2010-11-01 00:00:00 GMT\t7.91\t8.02\n");
  EXPECT_EQ(PythonCsvRows(pHFile),
            "[['Date Time', 'A', 'B'], ['2010-11-01 00:00:00 GMT', '7.91', '8.02']]\n");

  // A file that cannot be made: the message names the proposed file.
  dialogs.Requests.clear();
  dialogs.Answers = {(scratch / "missing-folder" / "ph.xls").string()};
  EXPECT_FALSE(app->_menuItemSave_Action());
  ASSERT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(boxes.Texts[0], "The file" + dialogs.Requests[0].defaultName + " could not be created!");
}

TEST_F(AppTest, ExportWritesWhatTheListHeldWhenItStarted) {
  fw::Listbox list;
  Fill(list, {"Date Time"}, {{"2010-11-01 00:00:00"}, {"2010-11-01 00:01:00"}});
  const fs::path file = scratch / "one-column.xls";
  // A refill of the list while the lines are written (the lists are filled
  // by a background task that runs at the export's yields).
  const fw::YieldHook previous = fw::SetYieldHook([&] {
    list.DeleteAllRows();
    list.SetHeading(0, "changed");
  });
  app->writeListBoxData(fw::FolderItem(file.string()).CreateAsTextFile(), &list);
  fw::SetYieldHook(previous);
  EXPECT_EQ(ReadFile(file), "Date Time\n2010-11-01 00:00:00 GMT\n2010-11-01 00:01:00 GMT\n");
  // An empty list writes nothing; the stream is closed all the same.
  app->writeListBoxData(fw::FolderItem(file.string()).CreateAsTextFile(), &list);
  EXPECT_EQ(ReadFile(file), "");
}

// A cell that a spreadsheet would split at a tab or a line break, or read
// as quoted, goes between quotes with its quotes doubled; every other cell,
// the date's included, is written as it stands.
TEST_F(AppTest, ExportQuotesOnlyTheCellsASpreadsheetWouldSplit) {
  struct Case {
    const char* cell;
    const char* written;
  };
  const Case cases[] = {
      {"7.91", "7.91"},
      {"", ""},
      {"rinsed, probe 1", "rinsed, probe 1"},
      {"a \"b\" c\"", "a \"b\" c\""},
      {"#N/A", "#N/A"},
      {"rinsed\tprobe 1", "\"rinsed\tprobe 1\""},
      {"rinsed\nprobe 1", "\"rinsed\nprobe 1\""},
      {"rinsed\r\nprobe 1", "\"rinsed\r\nprobe 1\""},
      {"rinsed\rprobe 1", "\"rinsed\rprobe 1\""},
      {"\t", "\"\t\""},
      {"\n", "\"\n\""},
      {"say \"hi\"\tthen \"\"go\"\"", "\"say \"\"hi\"\"\tthen \"\"\"\"go\"\"\"\"\""},
      {"\"quoted\"", "\"\"\"quoted\"\"\""},
      {"\"", "\"\"\"\""},
  };
  fw::Listbox list;
  std::vector<std::vector<std::string>> rows;
  std::string expected = "Date Time\t\"pH\t1\"\t\"\"\"note\"\"\"\n";
  for (const Case& c : cases) {
    rows.push_back({"2010-11-01 00:00:00", c.cell, c.cell});
    expected += std::string("2010-11-01 00:00:00 GMT\t") + c.written + "\t" + c.written + "\n";
  }
  rows.push_back({"2010-11-01\t00:00:01", "x", "y"});
  expected += "\"2010-11-01\t00:00:01 GMT\"\tx\ty\n";
  Fill(list, {"Date Time", "pH\t1", "\"note\""}, rows);
  const fs::path file = scratch / "quoted.xls";
  app->writeListBoxData(fw::FolderItem(file.string()).CreateAsTextFile(), &list);
  EXPECT_EQ(ReadFile(file), expected);
}

// Lists of cells drawn from texts a note or a value may hold (tabs, line
// breaks of each kind, quotes alone and doubled, commas, blanks, letters
// beyond ASCII) read back cell for cell in a spreadsheet-style reader of
// tab-separated text: Python's csv module.
TEST_F(AppTest, ExportedCellsReadBackWholeInASpreadsheetReader) {
  const std::vector<std::string> pieces = {"a",  "7.91", "-0.5", " ", ",",  ";",    "\t",  "\n",
                                           "\r\n", "\r",    "\"",    "\"\"", "\xc3\xa9", "\xc2\xb0" "C", "GMT", "x y"};
  std::mt19937 random(75);
  const auto pick = [&](int32_t from, int32_t to) { return std::uniform_int_distribution<int32_t>(from, to)(random); };
  const auto cell = [&] {
    std::string text;
    for (int32_t n = pick(0, 5); n > 0; --n) text += pieces[static_cast<size_t>(pick(0, static_cast<int32_t>(pieces.size()) - 1))];
    return text;
  };
  const auto hex = [](const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char c : text) {
      out.push_back(digits[c >> 4]);
      out.push_back(digits[c & 15]);
    }
    return out;
  };
  const fs::path folder = scratch / "round-trip";
  fs::create_directories(folder);
  constexpr int32_t kLists = 200;
  for (int32_t k = 0; k < kLists; ++k) {
    const int32_t columns = pick(1, 6);
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows(static_cast<size_t>(pick(1, 10)));
    for (int32_t c = 0; c < columns; ++c) headings.push_back(cell());
    for (auto& row : rows) {
      for (int32_t c = 0; c < columns; ++c) row.push_back(cell());
    }
    fw::Listbox list;
    Fill(list, headings, rows);
    const fs::path file = folder / (std::to_string(k) + ".xls");
    app->writeListBoxData(fw::FolderItem(file.string()).CreateAsTextFile(), &list);
    // What each line should read back as: the first column with " GMT".
    std::ofstream cells(folder / (std::to_string(k) + ".cells"));
    const auto line = [&](const std::vector<std::string>& texts, const std::string& firstSuffix) {
      for (size_t c = 0; c < texts.size(); ++c) cells << (c > 0 ? "," : "") << hex(texts[c] + (c == 0 ? firstSuffix : ""));
      cells << "\n";
    };
    line(headings, "");
    for (const auto& row : rows) line(row, " GMT");
  }
  const std::string out = CommandOutput("/usr/bin/python3 '" PV_SOURCE_DIR "/app/shell/tests/read_back_tsv.py' '" +
                                        folder.string() + "' " + std::to_string(kLists));
  EXPECT_NE(out.find("200 files, "), std::string::npos) << out;
  EXPECT_NE(out.find(" cells, 0 differing"), std::string::npos) << out;
}

// A value that holds a tab and one that holds a line break, from the
// dataset through the tab's list and File › Save.
TEST_F(AppTest, SaveKeepsEachValueInItsCell) {
  fw::Ref<pHDataset> ds = ImportLike(2, 0);
  ds->GetRecordAdapterByType(0, Type::PH)->SetValue(0, "7.9\tchecked");
  ds->GetRecordAdapterByType(1, Type::PH)->SetValue(1, "rinsed\r\n\"probe 2\"");
  Window().setData(ds);
  Window().addDefaultTabs();
  Window().TabPanel1->SetValue(0);
  fw::test::ProcessEvents(20);
  EndListFills();
  fw::FileDialogRecorder dialogs;
  const fs::path file = scratch / "ph.xls";
  dialogs.Answers.push_back(file.string());
  ASSERT_TRUE(app->_menuItemSave_Action());
  const std::string rows = PythonCsvRows(file);
  EXPECT_NE(rows.find("['2010-11-01 00:00:00 GMT', '7.9\\tchecked', '7.9']"), std::string::npos) << rows;
  EXPECT_NE(rows.find("['2010-11-01 00:01:00 GMT', '7.91', 'rinsed\\r\\n\"probe 2\"']"), std::string::npos) << rows;
  EXPECT_NE(rows.find("['2010-11-01 00:02:00 GMT', '7.92', '7.92']]"), std::string::npos) << rows;
}

TEST_F(AppTest, OrvexQueryAsksForTheRangeFromItsPreset) {
  DemoServer server;
  std::string presetStart, presetEnd;
  auto answer = [&](bool ok, double start, double end) {
    fw::test::WhenNextModal([&, ok, start, end](fw::Window& w) {
      auto& dialog = dynamic_cast<winCalendar&>(w);
      presetStart = dialog.vtfStartDate->Text();
      presetEnd = dialog.vtfEndDate->Text();
      dialog.MyCalendarStart->ChoosenDate = At(start);
      dialog.MyCalendarEnd->ChoosenDate = At(end);
      if (ok) {
        dialog.pbOk->Push();
      } else {
        dialog.phCancel->Push();
      }
    });
  };
  const double start = app->startDate->TotalSeconds();
  answer(false, kNov1, kNov1 + 5000);
  EXPECT_TRUE(app->_OrvexQuery_Action());
  EXPECT_EQ(presetStart, "2010-10-14 00:00:00");
  EXPECT_EQ(presetEnd, "2010-10-14 00:16:40");
  EXPECT_EQ(app->startDate->TotalSeconds(), start);
  EXPECT_EQ(Tabs(), std::vector<std::string>{"+"});

  answer(true, kNov1, kNov1 + 5000);
  EXPECT_TRUE(app->_OrvexQuery_Action());
  EXPECT_EQ(presetStart, "2010-10-14 00:00:00");
  EXPECT_EQ(Window().Title(), "Marvist version 3.01 Orvex query 2010-11-01 00:00:00 to 2010-11-01 01:23:20");
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"pH", "CTD", "+"}));
  EXPECT_FALSE(Window().pbTimeSecs->Visible());

  ::setenv("MARVIST_ORVEX_SERVER", "127.0.0.1:1", 1);  // no data this time
  answer(true, kNov1 - 86400 * 30, kNov1 - 86400 * 30 + 60);
  EXPECT_TRUE(app->_OrvexQuery_Action());
  EXPECT_EQ(boxes.Texts, std::vector<std::string>{
                             "No valid data found in Orvex for date range: 2010-10-02 00:00:00 to 2010-10-02 00:01:00"});
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"pH", "CTD", "+"}));
  winCalendar::ReleaseInstance();
}

}  // namespace
}  // namespace marvist::shelltest
