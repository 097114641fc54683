#pragma once
// What a test of the logger-file import needs: the text imported as a file
// into a new dataset at a fixed moment (2011-01-01 12:34:56 GMT), with the
// message boxes and log lines it made, and the value texts and dates of a
// series.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dataset/pHFileReader.h"
#include "app/dataset/tests/LogRecorder.h"
#include "framework/core/Clock.h"
#include "framework/core/MsgBox.h"

namespace marvist {

class LoggerFileImport : public ::testing::Test {
 public:
  static constexpr double kImportUnix = 1293885296.0;  // 2011-01-01 12:34:56 GMT

 protected:
  using Texts = std::vector<std::string>;

  ~LoggerFileImport() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Imports the text as the file logger_import_test.txt.
  fw::Ref<pHDataset> Import(const std::string& text) {
    std::filesystem::create_directories(folder_);
    const std::string path = (folder_ / "logger_import_test.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    return ImportFile(path);
  }
  fw::Ref<pHDataset> ImportFile(const std::string& path) {
    fw::Ref<pHDataset> ds = fw::New<pHDataset>();
    pHFileReader reader(fw::New<fw::FolderItem>(path), ds);
    return ds;
  }
  static Texts Values(const fw::Ref<pHRecordAdapter>& series) {
    Texts values;
    for (int32_t i = 0; i < series->GetLength(); ++i) values.push_back(series->GetValue(i));
    return values;
  }
  static Texts Dates(const fw::Ref<pHRecordAdapter>& series) {
    Texts dates;
    for (int32_t i = 0; i < series->GetLength(); ++i) dates.push_back(series->GetDate(i)->SQLDateTime());
    return dates;
  }
  // The log line of a message about the imported file.
  static std::string Logged(const std::string& text) { return "logger_import_test.txt: " + text; }

  // A folder of the process's own: test programs run side by side.
  const std::filesystem::path folder_ =
      std::filesystem::path(PV_BINARY_DIR) / ("logger_import_" + std::to_string(::getpid()));
  fw::ScopedClock clock_{kImportUnix};
  fw::MsgBoxRecorder boxes_;
  LogRecorder log_;
};

}  // namespace marvist
