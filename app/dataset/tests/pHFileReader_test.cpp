#include "app/dataset/pHFileReader.h"

#include <gtest/gtest.h>

#include "app/dataset/tests/LoggerFileImport.h"

namespace marvist {
namespace {

using Type = pHRecordAdapter::Type;
using Texts = std::vector<std::string>;

// The moment of every import here, in framework seconds.
constexpr double kImportSeconds = LoggerFileImport::kImportUnix + 2082844800.0;

class LoggerImport : public LoggerFileImport {};

TEST_F(LoggerImport, FixtureGivesItsFullDataset) {
  fw::Ref<pHDataset> ds = ImportFile(std::string(PV_SOURCE_DIR) + "/app/dataset/testdata/logger_all_kinds.txt");

  // Line 21 leaves the ninth and tenth columns out, line 22 all but the first.
  EXPECT_EQ(boxes_.Texts, (Texts{"pHReader:duplicate header encountered at line:20\nIgnore",
                                 "pHReader: incomplete data line at line:21\nIgnore",
                                 "pHReader: more lines of these kinds, written to the log only:\n"
                                 "incomplete data line: 1"}));
  EXPECT_EQ(ds->Version, "2.1");
  EXPECT_TRUE(ds->DateInitialized);
  EXPECT_TRUE(ds->HeaderInitialized);
  EXPECT_FALSE(ds->DatasetInitialized);
  EXPECT_EQ(ds->StartDate->SQLDateTime(), "2010-11-01 00:00:00");

  const Texts names{"Therm1", "Therm2", "Therm3", "mV1", "mV2", "pH1", "pH2", "Col8", "Col9", "Col10"};
  const Type types[] = {Type::Thermistor,    Type::Thermistor, Type::Thermistor,    Type::SensorVoltage,
                        Type::SensorVoltage, Type::PH,         Type::PH,            Type::LoggerColumn8,
                        Type::LoggerColumn9, Type::LoggerColumn10};
  const Texts values[] = {
      {"10.1", "10.4", "10.7"},    {"10.2", "10.5", "10.8"}, {"10.3", "10.6", "10.9"}, {"-50.1", "-50.2", "-50.3"},
      {"-51.2", "-51.3", "-51.4"}, {"7.91", "7.93", "7.95"}, {"7.92", "7.94", "7.96"}, {"8a", "8b", "8c"},
      {"9a", "9b", "9c"},          {"10a", "10b", "10c"},
  };
  const Texts dates{"2010-11-01 23:59:58", "2010-11-01 23:59:59", "2010-11-02 00:00:00"};
  ASSERT_EQ(ds->GetNumRecordAdapters(), 10);
  for (int32_t i = 0; i < 10; ++i) {
    const fw::Ref<pHRecordAdapter> series = ds->GetRecordAdapter(i);
    EXPECT_EQ(series->GetLongName(), names[i]);
    EXPECT_EQ(series->GetType(), types[i]);
    EXPECT_EQ(Values(series), values[i]) << names[i];
    EXPECT_EQ(Dates(series), dates) << names[i];
  }

  struct ProbeExpectation { const char* name; double slope, offset; const char* serial; const char* calibrated; };
  const ProbeExpectation probes[] = {{"pH1", 0.980, -0.012, " A-1", "2010-10-27 00:00:00"},
                                     {"pH2", 1.010, 0.004, " B-2", "2010-10-29 00:00:00"}};
  ASSERT_EQ(ds->GetNumProbes(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    const fw::Ref<pHProbe> probe = ds->GetProbe(i);
    const ProbeExpectation& e = probes[i];
    EXPECT_EQ(probe->Name, e.name);
    EXPECT_EQ(probe->SerialNumber, e.serial);
    ASSERT_EQ(probe->Calibrations.Count(), 1);
    EXPECT_EQ(probe->Calibrations.Key(0).DoubleValue(), kImportSeconds);  // keys never move
    const fw::Ref<pHCalibration> calibration = probe->GetCalibration(0);
    EXPECT_EQ(calibration->Slope, e.slope);
    EXPECT_EQ(calibration->Offset, e.offset);
    EXPECT_EQ(calibration->Correction, 0);
    EXPECT_EQ(calibration->CalibrationDate->SQLDateTime(), e.calibrated);
  }
}

TEST_F(LoggerImport, EmptyFileGivesTwoDefaultProbesAtTheImportMoment) {
  fw::Ref<pHDataset> ds = Import("");
  EXPECT_EQ(ds->GetNumRecordAdapters(), 0);
  ASSERT_EQ(ds->GetNumProbes(), 2);
  EXPECT_EQ(ds->StartDate->TotalSeconds(), kImportSeconds);
  EXPECT_FALSE(ds->DateInitialized);
  for (int32_t i = 0; i < 2; ++i) {
    const fw::Ref<pHProbe> probe = ds->GetProbe(i);
    EXPECT_EQ(probe->Name, i == 0 ? "pH1" : "pH2");
    const fw::Ref<pHCalibration> calibration = probe->GetCalibration(0);
    EXPECT_EQ(calibration->Slope, 0);  // not the calibration default 1.0
    EXPECT_EQ(calibration->Offset, 0);
    EXPECT_EQ(calibration->CalibrationDate.get(), ds->StartDate.get());
  }
  EXPECT_EQ(boxes_.Texts, Texts{"The file \"logger_import_test.txt\" holds no logger data."});
}

TEST_F(LoggerImport, FileThatCannotBeOpenedLeavesTheDatasetAlone) {
  fw::Ref<pHDataset> ds = ImportFile(std::string(PV_BINARY_DIR) + "/no-such-logger-file.txt");
  EXPECT_EQ(boxes_.Texts, Texts{"The file could not be opened."});
  EXPECT_EQ(ds->GetNumProbes(), 0);
  EXPECT_EQ(ds->StartDate, nullptr);
  ImportFile(PV_BINARY_DIR);  // a folder
  EXPECT_EQ(boxes_.Texts.size(), 2u);
}

TEST_F(LoggerImport, SampleTimesRollOverToTheNextDay) {
  fw::Ref<pHDataset> ds = Import(
      "Time,a\n#2010-11-01#\n23:59:58,1,\n23:59:59,2,\n00:00:00,3,\n00:00:00,4,\n"
      "12:00:00,5,\n11:00:00,6,\n11:00:00,7,\n24:00:00,8,\n");
  EXPECT_EQ(Dates(ds->GetRecordAdapter(0)),
            (Texts{"2010-11-01 23:59:58", "2010-11-01 23:59:59", "2010-11-02 00:00:00", "2010-11-02 00:00:00",
                   "2010-11-02 12:00:00", "2010-11-03 11:00:00", "2010-11-03 11:00:00", "2010-11-04 00:00:00"}));
}

// Moments before 1904 count below zero; the clock time still moves within
// its own day.
TEST_F(LoggerImport, SampleTimesBefore1904KeepTheirDay) {
  fw::Ref<pHDataset> ds = Import("Time,a\n#1050-06-15#\n10:00:00,1,\n29:00:00,2,\n01:00:00,3,\n");
  EXPECT_EQ(Dates(ds->GetRecordAdapter(0)),
            (Texts{"1050-06-15 10:00:00", "1050-06-16 05:00:00", "1050-06-17 01:00:00"}));
}

TEST_F(LoggerImport, LinesBeforeTheStartDateAreDatedOnTheImportDay) {
  fw::Ref<pHDataset> ds = Import("Time,a\n10:00:00,1,\n#2010-11-01#\n09:00:00,2,\n08:00:00\n07:00:00,4\n");
  EXPECT_EQ(Dates(ds->GetRecordAdapter(0)),
            (Texts{"2011-01-01 10:00:00", "2010-11-01 09:00:00", "2010-11-03 07:00:00"}));  // 08:00 moved it once already
}

// A line that came with its line end stores its values in column order,
// whether it (or the header) ends with the logger's closing comma or not: a
// line with as many cells as the header has columns is whole, its empty
// cells empty values, and only an empty cell beyond them is that comma.
// Only the file's last line without its line end and without that comma may
// be cut inside its last value: it alone is reported and skipped. A line with
// a value short or a value too many is reported and skipped whole, so the
// series keep their samples side by side.
TEST_F(LoggerImport, DataLinesStoreTheirValuesWithOrWithoutTheClosingComma) {
  struct Row { const char* time; Texts values; };
  struct Case { const char* name; std::string text; std::vector<Row> rows; Texts boxes; };
  const std::vector<Row> both{{"10:00:00", {"1", "2", "3"}}, {"10:00:01", {"4", "5", "6"}}};
  const std::vector<Row> first{{"10:00:00", {"1", "2", "3"}}};
  const Case cases[] = {
      {"the logger's own: header without, lines with", "Time,a,b,c\n10:00:00,1,2,3,\n10:00:01,4,5,6,\n", both, {}},
      {"lines without", "Time,a,b,c\n10:00:00,1,2,3\n10:00:01,4,5,6\n", both, {}},
      {"header and lines with", "Time,a,b,c,\n10:00:00,1,2,3,\n10:00:01,4,5,6,\n", both, {}},
      {"header with, lines without", "Time,a,b,c,\n10:00:00,1,2,3\n10:00:01,4,5,6\n", both, {}},
      {"lines with and without", "Time,a,b,c\n10:00:00,1,2,3\n10:00:01,4,5,6,\n", both, {}},
      {"quoted, without", "Time,a,b,c\n\"10:00:00\",\"1\",\"2\",\"3\"\n10:00:01,4,5,6\n", both, {}},
      {"CR LF, without", "Time,a,b,c\r\n10:00:00,1,2,3\r\n10:00:01,4,5,6\r\n", both, {}},
      {"CR LF, header and lines with", "Time,a,b,c,\r\n10:00:00,1,2,3,\r\n10:00:01,4,5,6,\r\n", both, {}},
      {"last line without its line end, with", "Time,a,b,c\n10:00:00,1,2,3\n10:00:01,4,5,6,", both, {}},
      {"last line without its line end, ended by CR", "Time,a,b,c\r\n10:00:00,1,2,3\r\n10:00:01,4,5,6\r", both, {}},
      {"last line without its line end or the comma", "Time,a,b,c\n10:00:00,1,2,3,\n10:00:01,4,5,6", first,
       {"pHReader: incomplete data line at line:4\nIgnore"}},
      {"last line a time alone, without its line end", "Time,a,b,c\n10:00:00,1,2,3\n10:00:01", first,
       {"pHReader: incomplete data line at line:4\nIgnore"}},
      {"last line a time and its comma, without its line end", "Time,a,b,c\n10:00:00,1,2,3\n10:00:01,", first, {}},
      {"an empty last value before the comma", "Time,a,b,c\n10:00:00,1,2,3\n10:00:01,4,5,,\n",
       {{"10:00:00", {"1", "2", "3"}}, {"10:00:01", {"4", "5", ""}}}, {}},
      {"times alone store nothing", "Time,a,b,c\n09:00:00\n09:00:01,\n10:00:00,1,2,3\n", first, {}},
      {"an empty last value, without the comma", "Time,a,b,c\n10:00:00,1,2,3\n10:00:01,4,5,\n",
       {{"10:00:00", {"1", "2", "3"}}, {"10:00:01", {"4", "5", ""}}}, {}},
      {"a value short, with and without", "Time,a,b,c\n10:00:00,1,2,3\n10:00:01,4,\n10:00:02,4,5\n", first,
       {"pHReader: incomplete data line at line:4\nIgnore",
        "pHReader: more lines of these kinds, written to the log only:\nincomplete data line: 1"}},
      {"a value too many, with and without", "Time,a,b,c\n10:00:00,1,2,3\n10:00:01,4,5,6,7,\n10:00:02,4,5,6,7\n",
       first,
       {"pHReader: data line with more values than the header has columns at line:4\nIgnore",
        "pHReader: more lines of these kinds, written to the log only:\ndata line with more values than the header: 1"}},
  };
  for (const Case& c : cases) {
    boxes_.Texts.clear();
    fw::Ref<pHDataset> ds = Import("#2010-11-01#\n" + c.text);
    EXPECT_EQ(boxes_.Texts, c.boxes) << c.name;
    ASSERT_EQ(ds->GetNumRecordAdapters(), 3) << c.name;
    Texts dates;
    for (const Row& row : c.rows) dates.push_back(std::string("2010-11-01 ") + row.time);
    for (int32_t s = 0; s < 3; ++s) {
      const fw::Ref<pHRecordAdapter> series = ds->GetRecordAdapter(s);
      EXPECT_EQ(series->GetLongName(), Texts({"a", "b", "c"})[static_cast<size_t>(s)]) << c.name;
      Texts values;
      for (const Row& row : c.rows) values.push_back(row.values[static_cast<size_t>(s)]);
      EXPECT_EQ(Values(series), values) << c.name << " " << s;
      EXPECT_EQ(Dates(series), dates) << c.name << " " << s;
    }
  }
}

// A spreadsheet saves a logger file whose last columns stayed empty with one
// comma fewer than the logger wrote: the empty cells without the closing
// comma. Such a line is as wide as the header and whole; the cut-last-line
// rule still holds for a last line without its line end.
TEST_F(LoggerImport, EmptyCellsOfALineAsWideAsTheHeaderAreEmptyValues) {
  const Texts names{"Therm1", "Therm2", "Therm3", "mV1", "mV2", "pH1", "pH2", "Col8", "Col9", "Col10"};
  const std::vector<Texts> rows = {
      {"10:00:00", "10.7", "10.8", "10.9", "-50.3", "-51.4", "7.4", "7.5", "8c", "", "10c"},
      {"10:00:01", "10.4", "", "10.6", "-50.2", "", "7.2", "7.3", "", "", ""},
      {"10:00:02", "10.1", "10.2", "10.3", "-50.1", "-51.2", "7.0", "7.1", "", "", ""},
  };
  struct Layout { const char* name; bool closingComma; const char* lineEnd; bool lastEnded; size_t whole; Texts boxes; };
  const Layout layouts[] = {
      {"the logger's own", true, "\n", true, 3, {}},
      {"re-saved, CR LF", false, "\r\n", true, 3, {}},
      {"re-saved, LF", false, "\n", true, 3, {}},
      {"the logger's own, last line without its line end", true, "\r\n", false, 3, {}},
      {"re-saved, last line without its line end", false, "\r\n", false, 2,
       {"pHReader: incomplete data line at line:5\nIgnore"}},
  };
  for (const Layout& layout : layouts) {
    std::string text = std::string("#2010-11-01#") + layout.lineEnd + "Time";
    for (const std::string& name : names) text += "," + name;
    for (const Texts& row : rows) {
      text += layout.lineEnd + row[0];
      for (size_t k = 1; k < row.size(); ++k) text += "," + row[k];
      if (layout.closingComma) text += ",";
    }
    if (layout.lastEnded) text += layout.lineEnd;
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import(text);
    EXPECT_EQ(boxes_.Texts, layout.boxes) << layout.name;
    ASSERT_EQ(ds->GetNumRecordAdapters(), 10) << layout.name;
    for (int32_t s = 0; s < 10; ++s) {
      Texts values, dates;
      for (size_t r = 0; r < layout.whole; ++r) {
        values.push_back(rows[r][static_cast<size_t>(s) + 1]);
        dates.push_back("2010-11-01 " + rows[r][0]);
      }
      EXPECT_EQ(Values(ds->GetRecordAdapter(s)), values) << layout.name << " " << names[static_cast<size_t>(s)];
      EXPECT_EQ(Dates(ds->GetRecordAdapter(s)), dates) << layout.name << " " << names[static_cast<size_t>(s)];
    }
  }
}

// A spreadsheet whose rows reach further right than the header writes empty
// cells past the header's last column: they hold no value, and the line is
// whole, also as the file's last line without its line end. A cell there
// that holds text is a value too many.
TEST_F(LoggerImport, EmptyCellsPastTheHeaderAreNoValues) {
  for (const std::string lineEnd : {"\n", "\r\n"}) {
    for (const std::string headerEnd : {"", ","}) {
      for (const std::string pad : {",", ",,", ",,,"}) {
        const std::string name = "header end \"" + headerEnd + "\", padding \"" + pad + "\", " +
                                 (lineEnd == "\n" ? "LF" : "CR LF");
        boxes_.Texts.clear();
        const fw::Ref<pHDataset> ds =
            Import("#2010-11-01#" + lineEnd + "Time,a,b,c" + headerEnd + lineEnd + "10:00:00,1,2,3" + pad + lineEnd +
                   "10:00:01,4,5," + pad + lineEnd + "10:00:02,6,7,8" + pad + "x" + lineEnd + "10:00:03,9,,0" + pad);
        EXPECT_EQ(boxes_.Texts,
                  Texts{"pHReader: data line with more values than the header has columns at line:5\nIgnore"})
            << name;
        ASSERT_EQ(ds->GetNumRecordAdapters(), 3) << name;
        const Texts values[] = {{"1", "4", "9"}, {"2", "5", ""}, {"3", "", "0"}};
        for (int32_t s = 0; s < 3; ++s) {
          EXPECT_EQ(Values(ds->GetRecordAdapter(s)), values[s]) << name << " " << s;
          EXPECT_EQ(Dates(ds->GetRecordAdapter(s)),
                    (Texts{"2010-11-01 10:00:00", "2010-11-01 10:00:01", "2010-11-01 10:00:03"}))
              << name << " " << s;
        }
      }
    }
  }
  // Under a header of one column the cell after the time is within it: a
  // time and a comma is a line with an empty value, not a time alone.
  boxes_.Texts.clear();
  const fw::Ref<pHDataset> ds = Import("Time,a\n10:00:00,1\n10:00:01,\n10:00:02,,\n10:00:03,,,,\n");
  EXPECT_TRUE(boxes_.Texts.empty());
  EXPECT_EQ(Values(ds->GetRecordAdapter(0)), (Texts{"1", "", "", ""}));
}

// A spreadsheet writes clock times h:mm:ss, without the hour's leading zero.
TEST_F(LoggerImport, ClockTimesWithAOneDigitHourAreDataLines) {
  const fw::Ref<pHDataset> ds = Import(
      "#2010-11-01#\r\nTime,mV1,mV2,Therm\r\n0:00:01,412.3,398.1,12.4\r\n\"5:30:00\",\"1\",\"2\",\"3\"\r\n"
      "9:59:59,4,5,6\r\n10:00:00,7,8,9\r\n0:00:00,10,11,12\r\n");
  EXPECT_TRUE(boxes_.Texts.empty());
  ASSERT_EQ(ds->GetNumRecordAdapters(), 3);
  EXPECT_EQ(Values(ds->GetRecordAdapter(0)), (Texts{"412.3", "1", "4", "7", "10"}));
  EXPECT_EQ(Values(ds->GetRecordAdapter(1)), (Texts{"398.1", "2", "5", "8", "11"}));
  EXPECT_EQ(Values(ds->GetRecordAdapter(2)), (Texts{"12.4", "3", "6", "9", "12"}));
  EXPECT_EQ(Dates(ds->GetRecordAdapter(2)),
            (Texts{"2010-11-01 00:00:01", "2010-11-01 05:30:00", "2010-11-01 09:59:59", "2010-11-01 10:00:00",
                   "2010-11-02 00:00:00"}));
}

// A spreadsheet on a 12-hour clock writes AM and PM after the seconds: each
// time is the hour of the day it names, midnight and noon included.
TEST_F(LoggerImport, TwelveHourClockTimesAreTheirHourOfTheDay) {
  const fw::Ref<pHDataset> ds = Import(
      "#2010-11-01#\r\nTime,a\r\n12:00:01 AM,1\r\n1:00:01 am,2\r\n11:59:59 AM,3\r\n\"12:00:00 PM\",4\r\n"
      "1:00:01 PM,5\r\n1:30:00.5 PM,5.5\r\n11:59:59 pm,6\r\n12:00:00 AM,7\r\n");
  EXPECT_TRUE(boxes_.Texts.empty());
  ASSERT_EQ(ds->GetNumRecordAdapters(), 1);
  EXPECT_EQ(Values(ds->GetRecordAdapter(0)), (Texts{"1", "2", "3", "4", "5", "5.5", "6", "7"}));
  EXPECT_EQ(Dates(ds->GetRecordAdapter(0)),
            (Texts{"2010-11-01 00:00:01", "2010-11-01 01:00:01", "2010-11-01 11:59:59", "2010-11-01 12:00:00",
                   "2010-11-01 13:00:01", "2010-11-01 13:30:00", "2010-11-01 23:59:59", "2010-11-02 00:00:00"}));
}

// Systems write the marker after a blank, a tab, a no-break, narrow no-break
// or thin space, after several of them or after none, and as "a.m." in some
// languages: each is the hour it names.
TEST_F(LoggerImport, TwelveHourMarkersInEveryWrittenFormAreTheirHour) {
  const char* spaces[] = {"", " ", "\t", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89", "  ", " \xC2\xA0"};
  struct Markers { const char* am; const char* pm; };
  const Markers markers[] = {{"AM", "PM"}, {"am", "pm"}, {"a.m.", "p.m."}, {"A.M.", "P.M."}, {"Am", "pM"}};
  const Texts dates{"2010-11-01 00:00:00", "2010-11-01 09:00:00", "2010-11-01 12:00:00", "2010-11-01 13:00:00",
                    "2010-11-01 23:59:59", "2010-11-02 00:00:00"};
  for (const char* space : spaces) {
    for (const Markers& m : markers) {
      const std::string am = std::string(space) + m.am, pm = std::string(space) + m.pm;
      const std::string name = "\"" + pm + "\"";
      boxes_.Texts.clear();
      // Quoted cells take the general way, the others the short one.
      const fw::Ref<pHDataset> ds = Import("#2010-11-01#\r\nTime,a\r\n12:00:00" + am + ",1\r\n9:00:00" + am +
                                           ",2,\r\n\"12:00:00" + pm + "\",3\r\n1:00:00" + pm + ",4\r\n11:59:59" + pm +
                                           " ,5\r\n12:00:00" + am + ",6\r\n");
      EXPECT_TRUE(boxes_.Texts.empty()) << name;
      ASSERT_EQ(ds->GetNumRecordAdapters(), 1) << name;
      EXPECT_EQ(Values(ds->GetRecordAdapter(0)), (Texts{"1", "2", "3", "4", "5", "6"})) << name;
      EXPECT_EQ(Dates(ds->GetRecordAdapter(0)), dates) << name;
    }
  }
}

// A time cell with other text after its seconds, or a marker that an hour
// past 12 or of 0 contradicts, says no time that the line could be dated by:
// the line is reported and skipped, and the lines around it keep their dates.
TEST_F(LoggerImport, TimeCellsWithAnythingButAMarkerAreReportedAndSkipped) {
  const Texts refused{"1:00:00 PX", "1:00:00 PM x", "0:30:00 PM", "13:00:00 PM", "1:00:00 P.M", "1:00:00 p.x.",
                      "1:00:00 p.mx", "1:00:00 PMM", "1:00:00 A", "10:00:00 x", "10:00:00Z", "9:00:00.5x"};
  std::string text = "#2010-11-01#\r\nTime,a\r\n10:00:00,1\r\n";
  Texts logged;
  for (size_t i = 0; i < refused.size(); ++i) {
    text += refused[i] + (i % 2 == 0 ? ",x\r\n" : "\r\n");  // with a value and alone
    logged.push_back("logger_import_test.txt: pHReader: data line with a time that cannot be read at line:" +
                     std::to_string(i + 4) + " Ignore");
  }
  text += "\"1:00:00 PX\",x\r\n11:00:00,2\r\n1:00:00 PM,3\r\n";
  logged.push_back("logger_import_test.txt: pHReader: data line with a time that cannot be read at line:" +
                   std::to_string(refused.size() + 4) + " Ignore");
  const fw::Ref<pHDataset> ds = Import(text);
  EXPECT_EQ(boxes_.Texts,
            (Texts{"pHReader: data line with a time that cannot be read at line:4\nIgnore",
                   "pHReader: more lines of these kinds, written to the log only:\ndata line with a time that cannot "
                   "be read: " + std::to_string(refused.size())}));
  EXPECT_EQ(log_.Lines(), logged);
  ASSERT_EQ(ds->GetNumRecordAdapters(), 1);
  EXPECT_EQ(Values(ds->GetRecordAdapter(0)), (Texts{"1", "2", "3"}));
  EXPECT_EQ(Dates(ds->GetRecordAdapter(0)),
            (Texts{"2010-11-01 10:00:00", "2010-11-01 11:00:00", "2010-11-01 13:00:00"}));
}

// A file from which no data line comes in says so, beside the reports of its
// damaged lines; a file without a header says only that it holds no logger data.
TEST_F(LoggerImport, AFileFromWhichNoDataLineIsTakenSaysSo) {
  const std::string none = "The file \"logger_import_test.txt\" holds no data line that could be read.";
  struct Case { const char* name; const char* text; Texts boxes; };
  const Case cases[] = {
      {"a header alone", "Time,a,b,c\n", {none}},
      {"times of another shape", "Time,a,b,c\n10.00.01,1,2,3\n2010-11-01 10:00:02,1,2,3\n",
       {"pHReader: data line with a time that cannot be read at line:2\nIgnore", none,
        "pHReader: more lines of these kinds, written to the log only:\ndata line with a time that cannot be read: 1"}},
      {"every time refused", "Time,a\n1:00:00 PX,1\n",
       {"pHReader: data line with a time that cannot be read at line:2\nIgnore", none}},
      {"times alone", "Time,a,b,c\n10:00:00\n10:00:01,\n", {none}},
      {"times alone under two columns", "Time,a,b\n10:00:00\n10:00:01,\n", {none}},
      {"every data line damaged", "Time,a,b,c\n10:00:00,1,2\n10:00:01,1\n",
       {"pHReader: incomplete data line at line:2\nIgnore", none,
        "pHReader: more lines of these kinds, written to the log only:\nincomplete data line: 1"}},
      {"no header", "10:00:00,1,2,3\n", {"pHReader: data line before the header line at line:1\nIgnore",
                                           "The file \"logger_import_test.txt\" holds no logger data."}},
  };
  for (const Case& c : cases) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import(c.text);
    EXPECT_EQ(boxes_.Texts, c.boxes) << c.name;
    EXPECT_EQ(ds->GetNumProbes(), 2) << c.name;
  }
}

// Plain lines take a shorter road than quoted ones; both must read alike,
// dates running on across them.
TEST_F(LoggerImport, QuotedAndPlainDataLinesReadAlike) {
  fw::Ref<pHDataset> ds = Import(
      "Time,a,b\n#2010-11-01#\n23:00:00,1,2,\n\"23:30:00\",\"3\",\"4\",\n01:00:00,5,6,\n"
      "\"02:00:00\",7,\"8\",\n03:00:00,9,1\"0,\n04:00:00,x,y,\n");
  EXPECT_EQ(Values(ds->GetRecordAdapter(0)), (Texts{"1", "3", "5", "7", "9", "x"}));
  EXPECT_EQ(Values(ds->GetRecordAdapter(1)), (Texts{"2", "4", "6", "8", "10", "y"}));
  EXPECT_EQ(Dates(ds->GetRecordAdapter(0)),
            (Texts{"2010-11-01 23:00:00", "2010-11-01 23:30:00", "2010-11-02 01:00:00", "2010-11-02 02:00:00",
                   "2010-11-02 03:00:00", "2010-11-02 04:00:00"}));
  // Texts in columns of numbers are reported on either way.
  EXPECT_EQ(log_.Lines(),
            (Texts{"logger_import_test.txt: pHReader: value that is not a number in column a at line:8 Kept as text",
                   "logger_import_test.txt: pHReader: value that is not a number in column b at line:8 Kept as text"}));
}

// A spreadsheet quotes a cell that holds a comma: the cell runs to its
// closing quote and keeps its commas, and every later cell stays in its
// column, whether the line's last columns are empty or its empty cells reach
// past the header.
TEST_F(LoggerImport, QuotedCellsHoldingCommasStayInTheirColumn) {
  const Texts quoted{"ok", "ok, probe 1", "ok, probe 1, rinsed", "7,5, 8,2, 9"};
  for (size_t commas = 0; commas < quoted.size(); ++commas) {
    for (size_t empty = 0; empty <= 3; ++empty) {
      for (const bool middle : {false, true}) {
        for (const bool pastHeader : {false, true}) {
          const std::string name = std::to_string(commas) + " commas, " + std::to_string(empty) + " empty cells " +
                                   (pastHeader ? "past the header" : "within it") + (middle ? ", middle" : ", last");
          const std::string cell = "\"" + quoted[commas] + "\"";
          const std::string ends(empty, ',');
          std::string header = "Time,a,b,c";
          for (size_t k = 0; k < (pastHeader ? 0 : empty); ++k) header += ",e" + std::to_string(k);
          boxes_.Texts.clear();
          const fw::Ref<pHDataset> ds = Import("#2010-11-01#\r\n" + header + "\r\n10:00:00,1," +
                                               (middle ? cell + ",3" : "2," + cell) + ends + "\r\n10:00:01,4,5,6" +
                                               ends + "\r\n");
          // The quoted text stands in a column of numbers: reported, and kept.
          EXPECT_EQ(boxes_.Texts, Texts{std::string("pHReader: value that is not a number in column ") +
                                        (middle ? "b" : "c") + " at line:3\nKept as text"})
              << name;
          std::vector<Texts> values{{"1", "4"}, {"2", "5"}, {"3", "6"}};
          values[middle ? 1 : 2][0] = quoted[commas];
          if (!pastHeader) values.resize(3 + empty, Texts{"", ""});
          ASSERT_EQ(ds->GetNumRecordAdapters(), static_cast<int32_t>(values.size())) << name;
          for (size_t s = 0; s < values.size(); ++s) {
            const fw::Ref<pHRecordAdapter> series = ds->GetRecordAdapter(static_cast<int32_t>(s));
            EXPECT_EQ(Values(series), values[s]) << name << " " << s;
            EXPECT_EQ(Dates(series), (Texts{"2010-11-01 10:00:00", "2010-11-01 10:00:01"})) << name << " " << s;
          }
        }
      }
    }
  }
}

// Inside quotes two quotes are one; a number written with a decimal comma
// stays the text it is, as every value that is not a plain number does;
// header names are cells too. A quoted time is read, or refused, by what
// its cell holds.
TEST_F(LoggerImport, QuotedCellsReadAsTheSpreadsheetWroteThem) {
  struct Case { const char* name; const char* text; Texts names; std::vector<Texts> values; Texts dates, boxes; };
  const Texts ten{"2010-11-01 10:00:00"};
  auto notNumber = [](const std::string& column) {
    return "pHReader: value that is not a number in column " + column + " at line:3\nKept as text";
  };
  auto countedBack = [](int count) {
    return "pHReader: more lines of these kinds, written to the log only:\nvalue that is not a number: " +
           std::to_string(count);
  };
  const Case cases[] = {
      {"decimal commas", "Time,a,b,c,d\n10:00:00,\"7,5\",\"8,2\",,\n", {"a", "b", "c", "d"},
       {{"7,5"}, {"8,2"}, {""}, {""}}, ten, {notNumber("a"), countedBack(1)}},
      {"doubled quotes", "Time,a,b,c,d\n10:00:00,\"say \"\"hi\"\"\",\"\"\"\",\"\",\"a\"\",\"\"b\"\n",
       {"a", "b", "c", "d"}, {{"say \"hi\""}, {"\""}, {""}, {"a\",\"b"}}, ten, {notNumber("a"), countedBack(2)}},
      {"header names holding commas", "\"Time\",\"T, C\",\"pH, probe 1\",\n10:00:00,1,2,\n", {"T, C", "pH, probe 1"},
       {{"1"}, {"2"}}, ten, {}},
      {"a quoted 12-hour time", "Time,a\n\"1:30:00 PM\",\"1,5\"\n", {"a"}, {{"1,5"}}, {"2010-11-01 13:30:00"},
       {notNumber("a")}},
      {"a quoted time holding a comma", "Time,a,b,c\n\"1:30:00,5 PM\",1,2,3,\n10:00:00,4,5,6\n", {"a", "b", "c"},
       {{"4"}, {"5"}, {"6"}}, ten, {"pHReader: data line with a time that cannot be read at line:3\nIgnore"}},
  };
  for (const Case& c : cases) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import(std::string("#2010-11-01#\n") + c.text);
    EXPECT_EQ(boxes_.Texts, c.boxes) << c.name;
    ASSERT_EQ(ds->GetNumRecordAdapters(), static_cast<int32_t>(c.names.size())) << c.name;
    for (size_t s = 0; s < c.names.size(); ++s) {
      const fw::Ref<pHRecordAdapter> series = ds->GetRecordAdapter(static_cast<int32_t>(s));
      EXPECT_EQ(series->GetLongName(), c.names[s]) << c.name;
      EXPECT_EQ(Values(series), c.values[s]) << c.name << " " << s;
      EXPECT_EQ(Dates(series), c.dates) << c.name << " " << s;
    }
  }
}

// Below the header, a line that no kind takes is told by how its first cell
// begins, quotes and blanks aside: with a digit it is a data line whose time
// cannot be read, reported and skipped; with a letter or another sign it is
// a note, silent wherever it names a time. Above the header every such line
// is silent.
TEST_F(LoggerImport, LinesNoKindTakesAreToldByHowTheirFirstCellBegins) {
  struct Case { std::string line; bool reported; };
  const Case cases[] = {
      {"9.30.00,1", true},
      {"09.30.00,1", true},
      {"9.30", true},
      {"9h30,1", true},
      {"9\xEF\xBC\x9A" "30\xEF\xBC\x9A" "00,1", true},  // full-width colons
      {"12:3", true},
      {"13:30,x", true},
      {"9:30 AM,x", true},
      {"2010-11-01 09:30:00,x", true},
      {"11/1/2010 9:30:00 AM,x", true},
      {" 9:30:00 AM,x", true},
      {"\"\"\"9:30\"\"\",x", true},
      {"30:30:00,x", true},
      {"1:30:60 PM,x", true},
      {"Logger restarted at 10:30", false},
      {"Battery low (3:45 h left)", false},
      {"\"Note: checked 10:30, ok\"", false},
      {"Probe:2 rinsed", false},
      {"Sensor 2: replaced", false},
      {"remark,checked at 10:15", false},
      {"PM 1:30:00,x", false},
      {"(10:00:00) restart", false},
      {"- 10:00", false},
      {",10:00:00", false},
      {"note: end of export", false},
      {"\"a note, 1 of 2\",x", false},
  };
  std::string text = "#2010-11-01#\n9:30 AM,0\nProbe:2 rinsed\nTime,a\n10:00:00,1\n";
  Texts values{"1"}, logged;
  for (size_t i = 0; i < std::size(cases); ++i) {
    text += cases[i].line + "\n10:00:00," + std::to_string(i + 2) + "\n";
    values.push_back(std::to_string(i + 2));
    if (cases[i].reported) {
      logged.push_back("logger_import_test.txt: pHReader: data line with a time that cannot be read at line:" +
                       std::to_string(2 * i + 6) + " Ignore");
    }
  }
  const fw::Ref<pHDataset> ds = Import(text);
  EXPECT_EQ(log_.Lines(), logged);
  ASSERT_EQ(ds->GetNumRecordAdapters(), 1);
  EXPECT_EQ(Values(ds->GetRecordAdapter(0)), values);
}

// A last line without its line end cut inside its time, as the logger leaves
// its file while it writes it, is an incomplete line, as lines cut after
// their time are; one that no clock time begins is what any other line is.
TEST_F(LoggerImport, ALastLineCutInsideItsTimeIsIncomplete) {
  const std::string incomplete = "pHReader: incomplete data line at line:3\nIgnore";
  const std::string unread = "pHReader: data line with a time that cannot be read at line:3\nIgnore";
  struct Case { const char* last; Texts boxes; };
  const Case cases[] = {
      {"1", {incomplete}},      {"12", {incomplete}},     {"12:", {incomplete}},    {"12:3", {incomplete}},
      {"12:34:", {incomplete}}, {"12:34:5", {incomplete}}, {"2:0", {incomplete}},     {"9:59:5", {incomplete}},
      {"12:34:56", {incomplete}}, {"12:7", {unread}},   {"3", {incomplete}},      {"31", {unread}},
      {"12.3", {unread}},       {"9:3,", {unread}},       {"Note 12:3", {}},
  };
  for (const Case& c : cases) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import(std::string("Time,a\n10:00:00,1\n") + c.last);
    EXPECT_EQ(boxes_.Texts, c.boxes) << c.last;
    EXPECT_EQ(Values(ds->GetRecordAdapter(0)), Texts{"1"}) << c.last;
  }
}

// Longer lines are cut sixteen bytes at a time: commas and quotes on and
// past those bounds count as anywhere else.
TEST_F(LoggerImport, LongLinesAreCutAtEveryComma) {
  fw::Ref<pHDataset> ds = Import(
      "Time,a,b,c\n#2010-11-01#\n10:00:00,1234567,abcdefgh,xyz,\n10:00:01,2222222,\"33\",44444444444,\n"
      "10:00:02,abcdefghijklmnopq,r,s,\n10:00:03,,,0123456789012345678901234567890123,\n");
  EXPECT_EQ(Values(ds->GetRecordAdapter(0)), (Texts{"1234567", "2222222", "abcdefghijklmnopq", ""}));
  EXPECT_EQ(Values(ds->GetRecordAdapter(1)), (Texts{"abcdefgh", "33", "r", ""}));
  EXPECT_EQ(Values(ds->GetRecordAdapter(2)), (Texts{"xyz", "44444444444", "s", "0123456789012345678901234567890123"}));
  // The texts stand in columns of numbers, each reported once.
  Texts logged;
  for (const char* at : {"b at line:3", "c at line:3", "a at line:5", "b at line:5", "c at line:5"}) {
    logged.push_back(std::string("logger_import_test.txt: pHReader: value that is not a number in column ") + at +
                     " Kept as text");
  }
  EXPECT_EQ(log_.Lines(), logged);
}

TEST_F(LoggerImport, TwelveValueColumnsMakeTenSeries) {
  fw::Ref<pHDataset> ds = Import("Time,1,2,3,4,5,6,7,8,9,10,11,12\n10:00:00,1,2,3,4,5,6,7,8,9,10,11\n");
  ASSERT_EQ(ds->GetNumRecordAdapters(), 10);
  EXPECT_EQ(Values(ds->GetRecordAdapter(9)), Texts{"10"});
}

TEST_F(LoggerImport, LinesThatStoreNothingPassBeforeTheHeader) {
  fw::Ref<pHDataset> ds = Import("10:00:00\n10:00:01,\nTime,a\n10:00:02,2,\n");
  EXPECT_EQ(ds->GetNumProbes(), 2);
  EXPECT_EQ(Values(ds->GetRecordAdapter(0)), Texts{"2"});
  EXPECT_TRUE(boxes_.Texts.empty());
}

TEST_F(LoggerImport, RepeatedHeadersAreIgnoredOrStopTheImport) {
  struct Case { const char* name; const char* second; const char* message; int32_t probes; size_t values; };
  const Case cases[] = {
      {"same columns", "Time , a , b \n", "pHReader:duplicate header encountered at line:4\nIgnore", 2, 2},
      {"one more column", "Time,a,b,c\n", "pHReader: multiple headers of different lengths encountered at line:4\nAbort", 0, 1},
      {"closing comma", "Time,a,b,\n", "pHReader:duplicate header encountered at line:4\nIgnore", 2, 2},
      {"empty column", "Time,a,b,,\n", "pHReader: multiple headers of different lengths encountered at line:4\nAbort", 0, 1},
      {"other name", "Time,a,B\n", "pHReader: multiple headers of different texts encountered at line:4\nAbort", 0, 1},
  };
  for (const Case& c : cases) {
    boxes_.Texts.clear();
    fw::Ref<pHDataset> ds = Import(std::string("Time,a,b\n\n10:00:00,1,2,\n") + c.second + "10:00:01,3,4,\n");
    EXPECT_EQ(boxes_.Texts, Texts{c.message}) << c.name;
    EXPECT_EQ(ds->GetNumProbes(), c.probes) << c.name;
    EXPECT_EQ(ds->GetRecordAdapter(0)->GetLength(), static_cast<int32_t>(c.values)) << c.name;
    EXPECT_EQ(ds->GetNumRecordAdapters(), 2) << c.name;
  }
}

// The lines held back from the boxes before a header stops the import are
// still counted when it stops.
TEST_F(LoggerImport, AStoppedImportCountsTheLinesHeldBack) {
  Import("Time,a,b\n9.30,1,2\n9.31,1,2\nTime,a,B\n10:00:01,3,4\n");
  EXPECT_EQ(boxes_.Texts,
            (Texts{"pHReader: data line with a time that cannot be read at line:2\nIgnore",
                   "pHReader: multiple headers of different texts encountered at line:4\nAbort",
                   "pHReader: more lines of these kinds, written to the log only:\n"
                   "data line with a time that cannot be read: 1"}));
}

TEST_F(LoggerImport, CalibrationLinesEditTheOneCalibration) {
  fw::Ref<pHDataset> ds = Import(
      "Probe 1 Slope: 0.5\nProbe 1 Slope:  0.75\nCalibration Date: 11/01/2010\nVersion: 3.2\n"
      "Offset: 0.1, Offset: 0.2\nProbe 2 Calibration Date: nonsense\n");
  const fw::Ref<pHCalibration> first = ds->GetProbe(0)->GetCalibration(0);
  const fw::Ref<pHCalibration> second = ds->GetProbe(1)->GetCalibration(0);
  EXPECT_EQ(first->Slope, 0.75);
  EXPECT_EQ(first->Offset, 0.1);
  EXPECT_EQ(second->Offset, 0.2);
  EXPECT_EQ(ds->Version, "3.2");
  EXPECT_EQ(first->CalibrationDate->SQLDateTime(), "2010-11-01 00:00:00");
  EXPECT_EQ(first->CalibrationDate.get(), second->CalibrationDate.get());
  EXPECT_EQ(ds->GetProbe(0)->Calibrations.Key(0).DoubleValue(), kImportSeconds);
}

// A second file imported into a dataset that already holds its date: the
// repeated header is ignored, the data lines join the series, and the file's
// probes come in with their own calibration after the first file's.
TEST_F(LoggerImport, SecondFileIntoTheSameDatasetJoinsItsSeriesAndAddsItsProbes) {
  const std::string path = std::string(PV_SOURCE_DIR) + "/app/dataset/testdata/logger_all_kinds.txt";
  fw::Ref<pHDataset> ds = ImportFile(path);
  ASSERT_TRUE(ds->DateInitialized);
  boxes_.Texts.clear();
  EXPECT_NO_THROW(pHFileReader(fw::New<fw::FolderItem>(path), ds));

  EXPECT_EQ(boxes_.Texts.front(), "pHReader:duplicate header encountered at line:16\nIgnore");
  ASSERT_EQ(ds->GetNumRecordAdapters(), 10);
  const Texts dates{"2010-11-01 23:59:58", "2010-11-01 23:59:59", "2010-11-02 00:00:00"};
  Texts twice = dates;
  twice.insert(twice.end(), dates.begin(), dates.end());
  EXPECT_EQ(Dates(ds->GetRecordAdapter(0)), twice);
  EXPECT_EQ(Values(ds->GetRecordAdapter(6)),
            (Texts{"7.92", "7.94", "7.96", "7.92", "7.94", "7.96"}));

  ASSERT_EQ(ds->GetNumProbes(), 4);
  const double slopes[] = {0.980, 1.010, 0.980, 1.010};
  for (int32_t i = 0; i < 4; ++i) {
    const fw::Ref<pHProbe> probe = ds->GetProbe(i);
    EXPECT_EQ(probe->Name, i % 2 == 0 ? "pH1" : "pH2");
    ASSERT_EQ(probe->Calibrations.Count(), 1) << i;
    EXPECT_EQ(probe->Calibrations.Key(0).DoubleValue(), kImportSeconds) << i;
    EXPECT_EQ(probe->GetCalibration(0)->Slope, slopes[i]) << i;
  }
  EXPECT_EQ(ds->StartDate->SQLDateTime(), "2010-11-01 00:00:00");
}

TEST_F(LoggerImport, HostileInputEndsCleanly) {
  struct Case { const char* name; std::string text; };
  const Case cases[] = {
      {"binary garbage", std::string("\x00\x01\xff\xfe,,::##\r\r\n\x7f", 14)},
      {"one 10 MB line", std::string(10 * 1024 * 1024, 'x')},
      {"thousands of header fields", "Time" + std::string(20000, ',') + "\n"},
      {"CR line ends", "Time,a\r10:00:00,1,\r"},
  };
  for (const Case& c : cases) {
    fw::Ref<pHDataset> ds = Import(c.text);
    EXPECT_EQ(ds->GetNumProbes(), 2) << c.name;
  }
}

}  // namespace
}  // namespace marvist
