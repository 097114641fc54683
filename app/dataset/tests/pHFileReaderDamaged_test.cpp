// Damaged logger files: every sound line still comes in, the series keep
// their values side by side, and each damaged line is reported by number.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/dataset/pHFileReader.h"
#include "app/dataset/tests/LogRecorder.h"
#include "framework/core/Clock.h"
#include "framework/core/MsgBox.h"

namespace marvist {
namespace {

using Texts = std::vector<std::string>;

class DamagedLoggerFile : public ::testing::Test {
 protected:
  fw::Ref<pHDataset> ImportFile(const std::string& path) {
    fw::Ref<pHDataset> ds = fw::New<pHDataset>();
    pHFileReader reader(fw::New<fw::FolderItem>(path), ds);
    return ds;
  }
  fw::Ref<pHDataset> ImportText(const std::string& text) {
    // A folder of the process's own: copies of the test run side by side.
    const std::filesystem::path folder =
        std::filesystem::path(PV_BINARY_DIR) / ("logger_damaged_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "logger_damaged_test.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    fw::Ref<pHDataset> ds = ImportFile(path);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ds;
  }
  static std::vector<int32_t> Lengths(const pHDataset& ds) {
    std::vector<int32_t> lengths;
    for (int32_t i = 0; i < ds.GetNumRecordAdapters(); ++i) lengths.push_back(ds.GetRecordAdapter(i)->GetLength());
    return lengths;
  }

  fw::ScopedClock clock_{1293885296.0};
  fw::MsgBoxRecorder boxes_;
  LogRecorder log_;
};

TEST_F(DamagedLoggerFile, EachFixtureKeepsEverySoundLine) {
  struct Case { const char* file; std::vector<int32_t> lengths; Texts boxes; };
  const std::vector<int32_t> sound{4, 4, 4};
  const Case cases[] = {
      {"extra_column.txt", sound, {"pHReader: data line with more values than the header has columns at line:6\nIgnore"}},
      {"data_before_header.txt", sound, {"pHReader: data line before the header line at line:4\nIgnore"}},
      {"short_slope.txt", sound, {"pHReader: calibration line without the values of both probes at line:4\nIgnore"}},
      {"short_calibration_date.txt", sound,
       {"pHReader: calibration date not in month/day/year form at line:4\nIgnore"}},
      {"half_line.txt", sound, {"pHReader: incomplete data line at line:6\nIgnore"}},
      {"nul_line.txt", sound, {"pHReader: data line holding a NUL character at line:6\nIgnore"}},
      {"utf8_bom.txt", sound, {}},
      {"utf16le_bom.txt", sound, {}},
      {"utf16be_bom.txt", sound, {}},
      {"empty.txt", {}, {"The file \"empty.txt\" holds no logger data."}},
      {"random_bytes.bin", {}, {"The file \"random_bytes.bin\" holds no logger data."}},
      {"no_header.txt", {}, {"The file \"no_header.txt\" holds no logger data."}},
      {"repeated_headers.txt", {5, 5, 5},
       {"pHReader:duplicate header encountered at line:6\nIgnore",
        "pHReader: more lines of these kinds, written to the log only:\nduplicate header: 3"}},
  };
  const Texts times{"2010-11-01 10:00:00", "2010-11-01 10:00:01", "2010-11-01 10:00:02", "2010-11-01 10:00:03"};
  for (const Case& c : cases) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = ImportFile(std::string(PV_SOURCE_DIR) + "/app/dataset/testdata/damaged/" + c.file);
    EXPECT_EQ(Lengths(*ds), c.lengths) << c.file;
    EXPECT_EQ(boxes_.Texts, c.boxes) << c.file;
    EXPECT_EQ(ds->GetNumProbes(), 2) << c.file;
    if (c.lengths != sound) continue;
    EXPECT_EQ(ds->Version, "2.1") << c.file;
    // Values beside their dates: row i of every series is data line i.
    const Texts names{"Therm1", "mV1", "pH1"};
    const Texts rows[] = {{"10.1", "-50.1", "7.91"}, {"10.2", "-50.2", "7.92"},
                          {"10.3", "-50.3", "7.93"}, {"10.4", "-50.4", "7.94"}};
    for (int32_t s = 0; s < 3; ++s) {
      const fw::Ref<pHRecordAdapter> series = ds->GetRecordAdapter(s);
      EXPECT_EQ(series->GetLongName(), names[s]) << c.file;
      for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(series->GetValue(i), rows[i][s]) << c.file << " series " << s << " row " << i;
        EXPECT_EQ(series->GetDate(i)->SQLDateTime(), times[i]) << c.file << " series " << s << " row " << i;
      }
    }
  }
}

// A file cut anywhere, as one read while the logger writes it: the lines
// that came in whole, up to their closing comma or, without it, their line
// end, are stored in every series, nothing of the cut line is, and the series
// keep equal lengths. The same in each layout a file may have.
TEST_F(DamagedLoggerFile, AFileCutAnywhereKeepsEachWholeLineInEverySeries) {
  const std::vector<Texts> rows = {
      {"10:00:00", "10.1", "10.2", "10.3", "-50.1", "-51.2", "7.91", "7.92", "81", "91", "101"},
      {"10:00:01", "10.4", "10.5", "10.6", "-50.2", "-51.3", "7.93", "7.94", "82", "92", "102"},
      {"10:00:02", "10.7", "10.8", "10.9", "-50.3", "-51.4", "7.95", "7.96", "83", "93", "103"},
  };
  // lineTail: what follows a line's last value before its line end.
  struct Layout { const char* name; bool headerComma; std::string lineTail; const char* lineEnd; };
  const Layout layouts[] = {
      {"the logger's own", false, ",", "\n"},
      {"no closing commas", false, "", "\n"},
      {"closing commas throughout", true, ",", "\n"},
      {"no closing commas, CR LF", false, "", "\r\n"},
      {"empty cells past the header, CR LF", false, ",,,", "\r\n"},
  };
  for (const Layout& layout : layouts) {
    std::string file = std::string("Time,T1,T2,T3,mV1,mV2,pH1,pH2,C8,C9,C10") + (layout.headerComma ? "," : "") +
                       layout.lineEnd;
    const size_t header = file.size();
    std::vector<size_t> wholeAt;  // the length from which each row is whole
    for (const Texts& row : rows) {
      for (size_t k = 0; k < row.size(); ++k) file += (k > 0 ? "," : "") + row[k];
      // Whole from the first comma or line end after its last value on.
      wholeAt.push_back(file.size() + 1);
      file += layout.lineTail + layout.lineEnd;
    }
    for (size_t cut = header; cut <= file.size(); ++cut) {
      const fw::Ref<pHDataset> ds = ImportText(file.substr(0, cut));
      const auto whole =
          static_cast<size_t>(std::count_if(wholeAt.begin(), wholeAt.end(), [cut](size_t at) { return at <= cut; }));
      ASSERT_EQ(Lengths(*ds), std::vector<int32_t>(10, static_cast<int32_t>(whole))) << layout.name << ", cut at " << cut;
      for (size_t s = 0; s < 10; ++s) {
        for (size_t r = 0; r < whole; ++r) {
          EXPECT_EQ(ds->GetRecordAdapter(static_cast<int32_t>(s))->GetValue(static_cast<int32_t>(r)), rows[r][s + 1])
              << layout.name << ", cut at " << cut;
        }
      }
    }
  }
}

TEST_F(DamagedLoggerFile, ShortCalibrationLinesLeaveTheProbesAsTheSoundLinesSetThem) {
  const fw::Ref<pHDataset> ds =
      ImportFile(std::string(PV_SOURCE_DIR) + "/app/dataset/testdata/damaged/short_slope.txt");
  EXPECT_EQ(ds->GetProbe(0)->GetCalibration(0)->Slope, 0.98);
  EXPECT_EQ(ds->GetProbe(1)->GetCalibration(0)->Slope, 1.01);
  const fw::Ref<pHDataset> dated = ImportText("Calibration Date: 10/28/2010\nCalibration Date: 11/01\nTime,a,b\n");
  EXPECT_EQ(dated->GetProbe(1)->GetCalibration(0)->CalibrationDate->SQLDateTime(), "2010-10-28 00:00:00");
}

TEST_F(DamagedLoggerFile, TenMegabyteDataLines) {
  const std::string head = "Time,a,b\n10:00:00,1,2,\n";
  const std::string tail = "10:00:02,5,6,\n";
  std::string commas;
  for (int i = 0; i < 5 * 1024 * 1024; ++i) commas += "1,";
  boxes_.Texts.clear();
  fw::Ref<pHDataset> ds = ImportText(head + "10:00:01," + commas + "\n" + tail);
  EXPECT_EQ(Lengths(*ds), (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(boxes_.Texts, Texts{"pHReader: data line with more values than the header has columns at line:3\nIgnore"});
  EXPECT_EQ(ds->GetRecordAdapter(1)->GetValue(1), "6");

  // One value of 10 MB fits its column; its digits are past the largest
  // number, so it is told as no number.
  const std::string value(10 * 1024 * 1024, '7');
  boxes_.Texts.clear();
  ds = ImportText(head + "10:00:01," + value + ",3,\n" + tail);
  EXPECT_EQ(Lengths(*ds), (std::vector<int32_t>{3, 3}));
  EXPECT_EQ(ds->GetRecordAdapter(0)->GetValue(1), value);
  EXPECT_EQ(boxes_.Texts, Texts{"pHReader: value that is not a number in column a at line:3\nKept as text"});
}

// The data line is searched sixteen bytes at a time and then byte by byte:
// a NUL at any place after the clock time, in either part, skips the line.
TEST_F(DamagedLoggerFile, ANulAnywhereAfterTheClockTimeSkipsItsLine) {
  const std::string line = "10:00:01,10.25,-50.125,7.9125,11.5,12.75,";  // two strides of 16 and a tail
  for (size_t at = 8; at < line.size(); ++at) {
    std::string damaged = line;
    damaged[at] = '\0';
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = ImportText("Time,a,b,c,d,e\n10:00:00,1,2,3,4,5,\n" + damaged + "\n10:00:02,6,7,8,9,10,\n");
    EXPECT_EQ(Lengths(*ds), (std::vector<int32_t>(5, 2))) << at;
    EXPECT_EQ(boxes_.Texts, Texts{"pHReader: data line holding a NUL character at line:3\nIgnore"}) << at;
    EXPECT_EQ(ds->GetRecordAdapter(4)->GetValue(1), "10") << at;
  }
}

TEST_F(DamagedLoggerFile, ColumnsPastTheTenthAreDroppedWithoutLosingTheLine) {
  const fw::Ref<pHDataset> ds =
      ImportText("Time,1,2,3,4,5,6,7,8,9,10,11,12\n10:00:00,1,2,3,4,5,6,7,8,9,10,11,12\n10:00:01,1,2,3,4,5,6,7,8,9,10,11,12,\n");
  EXPECT_EQ(Lengths(*ds), (std::vector<int32_t>(10, 2)));
  EXPECT_EQ(ds->GetRecordAdapter(9)->GetValue(1), "10");
  EXPECT_TRUE(boxes_.Texts.empty());
}

TEST_F(DamagedLoggerFile, AHundredThousandRepeatedHeadersGiveTwoBoxesAndAFullLog) {
  std::string text = "Time,a,b\n";
  for (int i = 0; i < 100000; ++i) text += "Time,a,b\n";
  text += "10:00:00,1,2,\n";
  const fw::Ref<pHDataset> ds = ImportText(text);
  EXPECT_EQ(boxes_.Texts, (Texts{"pHReader:duplicate header encountered at line:2\nIgnore",
                                 "pHReader: more lines of these kinds, written to the log only:\n"
                                 "duplicate header: 99999"}));
  ASSERT_EQ(log_.Lines().size(), 100000u);
  EXPECT_EQ(log_.Lines().front(), "logger_damaged_test.txt: pHReader:duplicate header encountered at line:2 Ignore");
  EXPECT_EQ(log_.Lines().back(),
            "logger_damaged_test.txt: pHReader:duplicate header encountered at line:100001 Ignore");
  EXPECT_EQ(Lengths(*ds), (std::vector<int32_t>{1, 1}));
}

TEST_F(DamagedLoggerFile, MessagesOfSeveralKindsAreCountedApart) {
  ImportText("10:00:00,1,2,3,\n10:00:00,1,2,3,\nTime,a,b,c\nTime,a,b,c\n10:00:01,1,2\n10:00:02,1,\n"
             "10:00:03,1,2,3,\nTime,a,b,c\n");
  EXPECT_EQ(boxes_.Texts, (Texts{"pHReader: data line before the header line at line:1\nIgnore",
                                 "pHReader:duplicate header encountered at line:4\nIgnore",
                                 "pHReader: incomplete data line at line:5\nIgnore",
                                 "pHReader: more lines of these kinds, written to the log only:\n"
                                 "data line before the header: 1\nduplicate header: 1\nincomplete data line: 1"}));
  EXPECT_EQ(log_.Lines().size(), 6u);
}

}  // namespace
}  // namespace marvist
