// The temperatures, voltages and pH values of a data line are numbers the
// workbench computes with and plots: a value cell that is neither empty nor a
// finite number read whole is reported with its line and column, and kept as
// written for the lists and the export.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/dataset/tests/LoggerFileImport.h"

namespace marvist {
namespace {

class ValueImport : public LoggerFileImport {};

// Each text in a middle column (pH1) and in the last one (pH2), and in a
// column kept as logged (Col8), which takes any text: reported or not, the
// series read it as the number it is, or as none (NaN) where it is no
// number, a text that reads only as infinity included; never as 0 or as
// the digits it begins with.
TEST_F(ValueImport, ValuesThatAreNotNumbersAreReportedKeptAsWrittenAndReadAsNone) {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  const std::string huge = "1" + std::string(400, '0');  // plain digits past the largest number
  struct Case { std::string cell, value; bool reported; double number; };
  const Case cases[] = {
      {"\"7,91\"", "7,91", true, kNone},   {"\"-50,1\"", "-50,1", true, kNone}, {"\"1,5e3\"", "1,5e3", true, kNone},
      {"#N/A", "#N/A", true, kNone},       {"n/a", "n/a", true, kNone},         {"ERR", "ERR", true, kNone},
      {"-", "-", true, kNone},             {"7.5x", "7.5x", true, kNone},       {"NaN", "NaN", true, kNone},
      {"7 5", "7 5", true, kNone},         {"1e", "1e", true, kNone},           {"..5", "..5", true, kNone},
      {"- 5", "- 5", true, kNone},         {"1e400", "1e400", true, kNone},     {"-1E+400", "-1E+400", true, kNone},
      {huge, huge, true, kNone},
      {"1e3", "1e3", false, 1000},         {"+7.5", "+7.5", false, 7.5},        {".5", ".5", false, 0.5},
      {"-0", "-0", false, 0},              {"", "", false, kNone},              {" 7.5 ", " 7.5 ", false, 7.5},
      {"7.", "7.", false, 7},              {"-1.5E-3", "-1.5E-3", false, -1.5e-3}, {"&h1F", "&h1F", false, 31},
      {"\"7.91\"", "7.91", false, 7.91},   {"  ", "  ", false, kNone},          {"1e308", "1e308", false, 1e308},
  };
  const std::string header = "#2010-11-01#\nTime,Therm1,Therm2,Therm3,mV1,mV2,pH1,pH2";
  for (const Case& c : cases) {
    for (const char* column : {"pH1", "pH2", "Col8"}) {
      const std::string where = std::string(column);
      const std::string& cell = c.cell;
      std::string text = header + (where == "Col8" ? ",Col8\n" : "\n") + "10:00:00,12.1,12.1,12.1,-50.1,-51.1,";
      if (where == "pH1") text += cell + ",7.91\n";
      if (where == "pH2") text += "7.91," + cell + "\n";
      if (where == "Col8") text += "7.91,7.91," + cell + "\n";
      text += "10:00:01,12.2,12.2,12.2,-50.2,-51.2,7.92,7.92" + std::string(where == "Col8" ? ",x\n" : "\n");
      const std::string name = cell.substr(0, 20) + " in " + where;
      boxes_.Texts.clear();
      const fw::Ref<pHDataset> ds = Import(text);
      const bool reported = c.reported && where != "Col8";
      EXPECT_EQ(boxes_.Texts, reported ? Texts{"pHReader: value that is not a number in column " + where +
                                               " at line:3\nKept as text"}
                                       : Texts{})
          << name;
      const int32_t series = where == "pH1" ? 5 : where == "pH2" ? 6 : 7;
      ASSERT_GT(ds->GetNumRecordAdapters(), series) << name;
      EXPECT_EQ(Values(ds->GetRecordAdapter(series)), (Texts{c.value, where == "Col8" ? "x" : "7.92"})) << name;
      EXPECT_EQ(Values(ds->GetRecordAdapter(series == 5 ? 6 : 5)), (Texts{"7.91", "7.92"})) << name;
      fw::Array<double> numbers;
      ds->GetRecordAdapter(series)->GetDoubleValue(numbers);
      ASSERT_EQ(numbers.Count(), 2) << name;
      if (std::isnan(c.number)) {
        EXPECT_TRUE(std::isnan(numbers[0])) << name << " reads as " << numbers[0];
      } else {
        EXPECT_EQ(numbers[0], c.number) << name;
      }
    }
  }
}

// A spreadsheet in a decimal-comma locale quotes every number: each cell is
// logged once, in line and column order, and one box shows the first (the
// import's closing box counts the rest), while every text stays as written.
TEST_F(ValueImport, AFileOfManySuchCellsLogsEachOnceAndShowsOneBox) {
  const Texts names{"Therm1", "Therm2", "Therm3", "mV1", "mV2", "pH1", "pH2"};
  std::string text = "#2010-11-01#\r\nTime,Therm1,Therm2,Therm3,mV1,mV2,pH1,pH2\r\n";
  Texts logged;
  constexpr int kLines = 200;
  for (int i = 0; i < kLines; ++i) {
    text += "\"10:01:00\",\"12,1\",\"12,1\",\"12,1\",\"-50,1\",\"-51,1\",\"7,91\",\"7,91\"\r\n";
    for (const std::string& name : names) {
      logged.push_back(Logged("pHReader: value that is not a number in column " + name + " at line:" +
                              std::to_string(i + 3) + " Kept as text"));
    }
  }
  const fw::Ref<pHDataset> ds = Import(text);
  EXPECT_EQ(log_.Lines(), logged);
  EXPECT_EQ(boxes_.Texts,
            (Texts{"pHReader: value that is not a number in column Therm1 at line:3\nKept as text",
                   "pHReader: more lines of these kinds, written to the log only:\nvalue that is not a number: " +
                       std::to_string(kLines * 7 - 1)}));
  ASSERT_EQ(ds->GetNumRecordAdapters(), 7);
  EXPECT_EQ(Values(ds->GetRecordAdapter(5)), Texts(kLines, "7,91"));
  EXPECT_EQ(Values(ds->GetRecordAdapter(3)), Texts(kLines, "-50,1"));
}

}  // namespace
}  // namespace marvist
