#include "app/shell/App.h"

#include <string>
#include <utility>
#include <vector>

#include "app/shell/MainWindow.h"
#include "app/ui/daterange/QueryRangePreset.h"
#include "app/ui/daterange/winCalendar.h"
#include "framework/core/MsgBox.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Yield.h"
#include "framework/gui/FileDialogs.h"
#include "framework/gui/MouseCursor.h"

namespace marvist::shell {

namespace {

// Midnight GMT of the given day. Made from all its fields at once: setting
// them one by one on today's date carries on the 31st (November has no 31st,
// so the start-up range would become December's).
fw::Ref<fw::Date> MidnightGMT(int32_t year, int32_t month, int32_t day) {
  return fw::New<fw::Date>(year, month, day, 0, 0, 0, 0.0);
}

fw::Ref<fw::Date> SecondsLater(const fw::Ref<fw::Date>& start, double seconds) {
  auto end = fw::New<fw::Date>();
  end->SetGMTOffset(0);
  end->SetTotalSeconds(start->TotalSeconds() + seconds);
  return end;
}

std::string RangeText(const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end) {
  return start->SQLDateTime() + " to " + end->SQLDateTime();
}

// Wait cursor for the life of the object, and progress shown from its start
// (a query's) or from when its loader shows it (a file's, once the file is
// chosen); progress hidden and the standard pointer back when it goes,
// whatever happened. A load that the user started inside another's wait (its
// request lets the event loop run) ends while the other still runs: that
// one's progress and wait cursor come back as they were.
class LoadFrame {
 public:
  enum class Progress { FromStart, ByLoader };
  LoadFrame(int32_t& loadsRunning, Progress progress)
      : loadsRunning_(loadsRunning), insideAnother_(loadsRunning_++ > 0) {
    MainWindow& window = MainWindow::Instance();
    message_ = window.ProgressMessage();
    value_ = window.ProgressValue();
    if (progress == Progress::FromStart) window.resetProgress(true);
  }
  ~LoadFrame() {
    --loadsRunning_;
    MainWindow& window = MainWindow::Instance();
    if (insideAnother_) {
      window.resetProgress(true);
      window.SetProgressMessage(message_);
      window.SetProgressValue(value_);
      fw::SetAppMouseCursor(fw::MouseCursor::Wait);
      return;
    }
    window.resetProgress(false);
    fw::SetAppMouseCursor(fw::MouseCursor::StandardPointer);
  }
  LoadFrame(const LoadFrame&) = delete;
  LoadFrame& operator=(const LoadFrame&) = delete;

 private:
  int32_t& loadsRunning_;
  const bool insideAnother_;
  std::string message_;
  int32_t value_ = 0;
};

// A cell of the export as a spreadsheet reads it back from tab-separated
// text: one that holds a tab or a line break, or opens with a quote, goes
// between quotes with its own quotes doubled; any other cell stands as it
// is, so the lists of numbers and dates are written as they always were.
std::string ExportCell(std::string text) {
  if (text.find_first_of("\t\r\n") == std::string::npos && (text.empty() || text[0] != '"')) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

// The import is one of those running while the object lives.
class RunningImport {
 public:
  RunningImport(std::vector<fw::Ref<pHOrvexReader>>& running, fw::Ref<pHOrvexReader> reader)
      : running_(running), reader_(std::move(reader)) {
    running_.push_back(reader_);
  }
  ~RunningImport() { std::erase(running_, reader_); }
  RunningImport(const RunningImport&) = delete;
  RunningImport& operator=(const RunningImport&) = delete;

 private:
  std::vector<fw::Ref<pHOrvexReader>>& running_;
  const fw::Ref<pHOrvexReader> reader_;
};

}  // namespace

App::App() {
  startDate = fw::New<fw::Date>();
  endDate = fw::New<fw::Date>();
}

App& App::Instance() {
  if (auto* app = dynamic_cast<App*>(&marvist::App())) return *app;
  auto app = std::make_shared<App>();
  app->Register();
  SetApp(app);
  return *app;
}

void App::Event_Open() {
  fw::SetAppMouseCursor(fw::MouseCursor::Wait);
  startDate = MidnightGMT(2010, 11, 1);
  endDate = SecondsLater(startDate, 5000);
  QueryOrvex();
}

bool App::_OrvexQuery_Action() {
  const fw::Ref<fw::Date> start = MidnightGMT(2010, 10, 14);
  const fw::Ref<fw::Date> end = SecondsLater(start, 1000);
  winCalendar& dialog = winCalendar::Instance();
  PresetQueryRange(dialog, start, end);
  dialog.ShowModal();
  if (!dialog.datesSelected) return true;
  startDate = dialog.MyCalendarStart->ChoosenDate;
  endDate = dialog.MyCalendarEnd->ChoosenDate;
  fw::SetAppMouseCursor(fw::MouseCursor::Wait);
  QueryOrvex();
  return true;
}

void App::QueryOrvex() {
  // This query's own range and import: a query started inside one of its
  // waits replaces the members, and the reader must outlive its ReadData.
  const auto start = fw::New<fw::Date>(*startDate);
  const auto end = fw::New<fw::Date>(*endDate);
  auto dataset = fw::New<pHDataset>();
  const LoadFrame frame(loadsRunning_, LoadFrame::Progress::FromStart);
  try {
    const auto reader = fw::New<pHOrvexReader>();
    orvexReader = reader;
    reader->Constructor();
    const RunningImport running(runningImports_, reader);
    if (reader->ReadData(dataset, start, end)) {
      // Save names its files after the range of the data shown.
      startDate = start;
      endDate = end;
      MainWindow& window = MainWindow::Instance();
      window.SetTitle(Title + " " + "Orvex query " + RangeText(start, end));
      window.setData(dataset);
      window.addDefaultTabs();
    } else {
      fw::MsgBox("No valid data found in Orvex for date range: " + RangeText(start, end));
    }
  } catch (...) {
    // A Stop (the import's user abort) or a failure of the import or of the
    // tabs: the window keeps what it showed, and nothing is said.
  }
}

bool App::_menuItemFileOpen_Action() {
  fw::SetAppMouseCursor(fw::MouseCursor::Wait);
  // The label would still hold the last query's step, and Stop has no file
  // read to end: the file's own progress shows once the file is chosen.
  const LoadFrame frame(loadsRunning_, LoadFrame::Progress::ByLoader);
  try {
    File = fw::GetOpenFolderItem("????");
    if (File == nullptr) return false;
    MainWindow& progress = MainWindow::Instance();
    progress.showFileProgress(File->Name());
    // The read holds the event loop until it ends: the progress is painted
    // now or not at all.
    progress.lblProgressMessage->Refresh(true);
    progress.pbTimeSecs->Refresh(true);
    auto dataset = fw::New<pHDataset>();
    FileReader = fw::New<pHFileReader>(File, dataset);
    ds = dataset;
    MainWindow& window = MainWindow::Instance();
    window.SetTitle(Title + " " + File->Name());
    window.setData(ds);
    window.addDefaultTabs();
  } catch (...) {
    // The reader reports the file's problems itself; whatever else fails
    // leaves the window as it is.
  }
  return true;
}

bool App::_menuItemSave_Action() {
  MainWindow& window = MainWindow::Instance();
  if (SaveList(window.getListBoxX1(), "pHProbeData") != Saved::Done) return false;
  return SaveList(window.getListBoxX2(), "ADCPData") == Saved::Done;
}

App::Saved App::SaveList(fw::Listbox* list, const std::string& prefix) {
  if (list == nullptr || list->ListCount() == 0) return Saved::Done;
  const std::string name = prefix + startDate->ShortDate() + "_" + endDate->ShortDate() + ".xls";
  const fw::Ref<fw::FolderItem> file = fw::GetSaveFolderItem("text/plain", name);
  if (file == nullptr) return Saved::Cancelled;
  try {
    const fw::Ref<fw::TextOutputStream> stream = file->CreateAsTextFile();
    if (stream == nullptr) throw fw::IOException("cannot create " + file->NativePath());
    writeListBoxData(stream, list);
  } catch (const fw::IOException&) {
    // A file that cannot be made, or written to the end, is not saved.
    fw::MsgBox("The file" + name + " could not be created!");
    return Saved::Failed;
  }
  return Saved::Done;
}

void App::writeListBoxData(const fw::Ref<fw::TextOutputStream>& stream, fw::Listbox* list) {
  std::vector<std::string> lines;
  if (list != nullptr && list->ListCount() > 0) {
    const int32_t columns = list->ColumnCount();
    std::string heading;
    for (int32_t c = 0; c < columns; ++c) {
      if (c > 0) heading.push_back('\t');
      heading.append(ExportCell(list->Heading(c)));
    }
    lines.push_back(std::move(heading));
    for (int32_t r = 0; r < list->ListCount(); ++r) {
      std::string line = ExportCell(list->Cell(r, 0) + " GMT");
      for (int32_t c = 1; c < columns; ++c) {
        line.push_back('\t');
        line.append(ExportCell(list->Cell(r, c)));
      }
      lines.push_back(std::move(line));
    }
  }
  for (const std::string& line : lines) {
    stream->WriteLine(line);
    fw::YieldToNextThread();
  }
  stream->Close();
}

void App::abort() {
  if (orvexReader != nullptr) orvexReader->Abort();
  // An import waiting below one started inside its wait ends on Stop's flag
  // as well: its request ends now, not when the server answers.
  for (const fw::Ref<pHOrvexReader>& running : runningImports_) {
    if (running != orvexReader) running->Abort();
  }
}

}  // namespace marvist::shell
