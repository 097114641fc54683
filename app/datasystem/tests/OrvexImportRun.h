#pragma once
// Runs pHOrvexReader.ReadData against the sample data-system server over real
// sockets, with a copy of the demo fixtures that a test may alter, a log file
// of its own and a main window that records what the import shows.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/dataset/pHDataset.h"
#include "app/datasystem/pHOrvexReader.h"
#include "app/services/AppServices.h"
#include "app/services/HeadlessMainWindow.h"
#include "framework/core/Date.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"
#include "app/datasystem/tests/OrvexTestServer.h"

namespace importtest {

namespace fs = std::filesystem;
using marvist::pHDataset;
using marvist::pHRecordAdapter;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The main window as the import drives it: every label text, bar value and
// show or hide, in order.
class RecordingWindow : public marvist::HeadlessMainWindow {
 public:
  void SetProgressMessage(const std::string& text) override {
    events.push_back("label " + text);
    HeadlessMainWindow::SetProgressMessage(text);
  }
  void SetProgressValue(int32_t value) override {
    events.push_back("bar " + std::to_string(value));
    HeadlessMainWindow::SetProgressValue(value);
  }
  void resetProgress(bool show) override {
    events.push_back(show ? "show" : "hide");
    HeadlessMainWindow::resetProgress(show);
  }
  std::vector<std::string> events;
};

// A copy of the demo fixture folder in a scratch folder of the test.
class Fixtures {
 public:
  explicit Fixtures(const std::string& name)
      : folder_(fs::temp_directory_path() / ("marvist_import_" + name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::copy(fs::path(PV_SOURCE_DIR) / "tools/demodata/fixtures", folder_);
  }
  ~Fixtures() { fs::remove_all(folder_); }

  const fs::path& Folder() const { return folder_; }
  std::string Read(const std::string& file) const { return ReadFile(folder_ / file); }
  void Write(const std::string& file, const std::string& body) const { WriteFile(folder_ / file, body); }
  // Serves the file with another HTTP status.
  void SetStatus(const std::string& file, int status) const {
    std::string routes;
    for (const std::string& line : Lines(Read("routes.txt"))) {
      const bool names = line.size() > file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0;
      routes += names ? line + " " + std::to_string(status) + "\n" : line + "\n";
    }
    Write("routes.txt", routes);
  }
  // The record field of the device's raw-data line at the time ("00:00:20").
  void SetRecord(int device, const std::string& time, const std::string& record) const {
    const std::string file = "raw-" + std::to_string(device) + ".txt";
    std::string body;
    for (const std::string& line : Lines(Read(file))) {
      const bool at = line.find(" " + time + " GMT|") != std::string::npos;
      body += (at ? line.substr(0, line.rfind('|') + 1) + record : line) + "\n";
    }
    Write(file, body);
  }
  // The device's raw-data lines from the time `from` ("00:10:00") up to, not
  // including, `to` taken out: the sensor sent nothing then.
  void RemoveRecords(int device, const std::string& from, const std::string& to) const {
    const std::string file = "raw-" + std::to_string(device) + ".txt";
    std::string body;
    for (const std::string& line : Lines(Read(file))) {
      const std::size_t gmt = line.find(" GMT|");
      const std::string time = gmt == std::string::npos || gmt < 8 ? std::string() : line.substr(gmt - 8, 8);
      if (time < from || time >= to) body += line + "\n";
    }
    Write(file, body);
  }
  // The description's own record expression in place of the null one.
  void SetRecordExpression(int device, const std::string& expression) const {
    const std::string file = "description-" + std::to_string(device) + ".txt";
    std::string description = Read(file);
    description.replace(description.find("recordParseRegExp=null"), 22, "recordParseRegExp=" + expression);
    Write(file, description);
  }
  // Every route removed: each request gets 404.
  void Empty() const { Write("routes.txt", "# nothing\n"); }

 private:
  fs::path folder_;
};

struct Outcome {
  bool result = false;
  bool raised = false;
  int errorNumber = 0;
  std::string errorMessage;
  fw::Ref<pHDataset> dataset;
  std::vector<std::string> logMessages;  // the message part of each log line
  std::vector<std::string> window;       // RecordingWindow::events
  bool progressVisible = true;
  std::vector<std::string> requests;
};

// What an import runs on the reader: ReadData, or a part of it.
using ImportStep = std::function<bool(marvist::pHOrvexReader&, fw::Ref<pHDataset>&, const fw::Ref<fw::Date>&,
                                      const fw::Ref<fw::Date>&)>;

// Imports the start-up range from the fixtures. onYield runs at every yield
// of the import with the window and the reader (a Stop press, for instance).
// `read` runs in place of ReadData when given.
inline Outcome RunImport(const Fixtures& fixtures,
                         const std::function<void(RecordingWindow&, marvist::pHOrvexReader&)>& onYield = {},
                         bool abortFlagBefore = false, const ImportStep& read = {}) {
  // The reader makes its own socket readers, so the server is named through
  // the environment rather than through Serve().
  marvist::testing::OrvexTestServer orvex;
  orvexserver::SampleServer& server = orvex.server;
  server.SetFixtures(orvexserver::FixtureRoutes(fixtures.Folder()));
  ::setenv("MARVIST_ORVEX_SERVER", server.Address().c_str(), 1);

  const fs::path log = fixtures.Folder() / "Marvist.log";
  marvist::App().logFile = log.string();
  auto window = std::make_shared<RecordingWindow>();
  marvist::SetMainWindowFactory([window] { return window; });
  marvist::ReleaseMainWindow();
  window->bAbort = abortFlagBefore;

  marvist::pHOrvexReader reader;
  reader.Constructor();
  fw::YieldHook previous;
  if (onYield) previous = fw::SetYieldHook([&] { onYield(*window, reader); });

  Outcome out;
  out.dataset = fw::New<pHDataset>();
  const auto start = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  const auto end = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  end->SetTotalSeconds(start->TotalSeconds() + 5000);
  try {
    out.result = read ? read(reader, out.dataset, start, end) : reader.ReadData(out.dataset, start, end);
  } catch (const fw::RuntimeException& e) {
    out.raised = true;
    out.errorNumber = e.ErrorNumber;
    out.errorMessage = e.Message;
  }
  if (onYield) fw::SetYieldHook(previous);
  server.Stop();

  for (const std::string& line : Lines(ReadFile(log))) {
    const std::size_t first = line.find(',');
    const std::size_t second = line.find(',', first + 1);
    out.logMessages.push_back(second == std::string::npos ? line : line.substr(second + 1));
  }
  out.window = window->events;
  out.progressVisible = window->ProgressVisible();
  out.requests = server.RequestTargets();
  marvist::SetMainWindowFactory({});
  marvist::ReleaseMainWindow();
  return out;
}

// Types of the dataset's adapters in order.
inline std::vector<int> AdapterTypes(const pHDataset& dataset) {
  std::vector<int> types;
  for (int32_t i = 0; i < dataset.GetNumRecordAdapters(); ++i) {
    types.push_back(static_cast<int>(dataset.GetRecordAdapter(i)->GetType()));
  }
  return types;
}

}  // namespace importtest
