/*
 * Checks how ParseLine sorts a single logger line into a numeric kind and what it leaves in the
 * caller's field array. The array is both input and output: some kinds replace it whole, some
 * change only its first element, and blank or unrecognised lines leave it as it was, so the
 * returned code has to be read before the fields mean anything. A table covers the kinds and
 * quoting rules one line at a time. The later tests cover what passes from one call to the next,
 * the yields made while cells are copied, and very long or binary input.
 */
#include <gtest/gtest.h>

#include "app/dataset/pHFileReader.h"
#include "framework/core/MsgBox.h"
#include "framework/core/Yield.h"

namespace marvist {
namespace {

using Fields = std::vector<std::string>;

struct Case {
  const char* name;
  std::string line;
  // For the lines labelled Probe 1 or Probe 2, the tens digit tells the quantity (slope, offset,
  // serial number, calibration date) and the last digit the probe, 0 for probe 1 and 1 for probe
  // 2: "Probe 2 Offset:" gives 21. The labels without a probe give 50 to 53 instead.
  int32_t code;
  Fields fields;  // the field array afterwards, starting from {"p0", "p1", "p2"}
};

TEST(ParseLine, ClassifiesEveryLineKindWithItsFields) {
  const Fields kept{"p0", "p1", "p2"};
  // Order and position decide between patterns that overlap. A probe label is found anywhere and
  // cut out, so "x, Probe 1 Offset: 5" leaves "x,  5" with both blanks, while a label without a
  // probe counts only at the very start and its line is split at colons and commas. A version
  // needs a digit, one separating character and a digit: "123" splits into 1 and 3 with the 2 as
  // separator, and "12" is too short. In `"a,""""b` the doubled quotes close nothing, so the
  // quotes are dropped and the comma splits the cell.
  const Case cases[] = {
      {"data", "10:00:00,1,,2,", 4, {"10:00:00", "1", "", "2", ""}},
      {"data, hour 29", "29:59:59,x", 4, {"29:59:59", "x"}},
      {"hour 30 is no data", "30:00:00,x", 0, kept},
      {"leading blank is no data", " 10:00:00,x", 0, kept},
      {"time alone", "10:00:00", 4, {"10:00:00"}},
      {"seven characters are no data", "10:00:0", 0, kept},
      {"one-digit hour", "2:00:00,x", 4, {"2:00:00", "x"}},
      {"one-digit hour and minute are no data", "2:0:00,x", 0, kept},
      {"one-digit hour, six characters are no data", "2:00:0", 0, kept},
      {"one-digit hour, minute 60 is no data", "2:60:00,x", 0, kept},
      {"minute 60 is no data", "10:60:00,x", 0, kept},
      {"second 60 is no data", "10:00:60,x", 0, kept},
      {"dashes are no data", "10-00-00,x", 0, kept},
      {"quote inside the time", "1\"0:00:00,x", 4, {"10:00:00", "x"}},
      {"a time after a line break inside a line is no data", "x\n10:00:00,1", 0, kept},
      {"a header word after a line break is no header", "\"x\nTime\",y", 0, kept},
      {"a label after a line break is no calibration", "\"x\nSlope: 1\",y", 0, kept},
      {"a line break inside a quoted cell of a data line", "10:00:00,\"a\r\nb\",c", 4, {"10:00:00", "a\r\nb", "c"}},
      {"quoted cells keep their commas", "\"10:00:00\",\"a,b\",\"c\"", 4, {"10:00:00", "a,b", "c"}},
      {"two quotes inside quotes are one", "10:00:00,\"say \"\"hi\"\", ok\",\"\"\"\",\"\"", 4,
       {"10:00:00", "say \"hi\", ok", "\"", ""}},
      {"a quote inside a cell is dropped", "10:00:00,1\"0,\"2\"x\",3", 4, {"10:00:00", "10", "2x", "3"}},
      {"an unclosed quote quotes nothing", "10:00:00,\"a,b\",\"c,d", 4, {"10:00:00", "a,b", "c", "d"}},
      {"nor do the quotes after it", "10:00:00,\"a,\"\"\"\"b", 4, {"10:00:00", "a", "b"}},
      {"quoted header names", "\"Time\",\"T, C\",pH", 2, {"Time", "T, C", "pH"}},
      {"quoted time with a comma", "\"1:30:00,5 PM\",1", 4, {"1:30:00,5 PM", "1"}},
      {"header", "Time,pH1", 2, {"Time", "pH1"}},
      {"header in capitals", "TIMESTAMP,x", 2, {"TIMESTAMP", "x"}},
      {"empty", "", 1, kept},
      {"blanks and tabs", " \t ", 1, kept},
      {"only quotes", "\"\"\"", 1, kept},
      {"start date", "Start: #2010-11-01# and more", 3, {"2010", "11", "01"}},
      {"one-digit month and day", "#1999-1-2#", 3, {"1999", "1", "2"}},
      {"year 21xx is no start date", "#2110-11-01#", 0, kept},
      {"start date beats a label", "Probe 1 Calibration Date: #2010-11-01#", 3, {"2010", "11", "01"}},
      {"version", "Version: 2.1", 6, {"2", "1"}},
      {"version with comma", "Logger Version:\t2,1", 6, {"2", "1"}},
      {"version backtracks", "Version: 123", 6, {"1", "3"}},
      {"two digits are no version", "Version: 12", 0, kept},
      {"probe 1 slope", "Probe 1 Slope: 0.980", 10, {"0.980", "p1", "p2"}},
      {"label after text keeps it", "x, Probe 1 Offset: 5", 20, {"x,  5", "p1", "p2"}},
      {"second label stays", "Probe 2 Slope: 1 Probe 2 Slope: 2", 11, {"1 Probe 2 Slope: 2", "p1", "p2"}},
      {"probe 1 before probe 2", "Probe 2 Slope: 1 Probe 1 Slope: 2", 10, {"Probe 2 Slope: 1  2", "p1", "p2"}},
      {"labels ignore case", "PROBE 1 SERIAL NUMBER: SN", 30, {"SN", "p1", "p2"}},
      {"probe 1 calibration date", "Probe 1 Calibration Date: 11/01/2010", 40, {"11/01/2010", "p1", "p2"}},
      {"probe 2 offset", "Probe 2 Offset: -0.1", 21, {"-0.1", "p1", "p2"}},
      {"probe 2 serial", "Probe 2 Serial Number: 77", 31, {"77", "p1", "p2"}},
      {"probe 2 calibration date", "Probe 2 Calibration Date: d", 41, {"d", "p1", "p2"}},
      {"version-1 calibration date", "Calibration Date: 11/01/2010", 53, {"11/01/2010", "p1", "p2"}},
      {"version-1 slope, two probes", "Slope: 0.98, Slope: 1.01", 50, {"Slope", " 0.98", " Slope", " 1.01"}},
      {"version-1 slope, one value", "Slope: 0.98", 50, {"Slope", " 0.98"}},
      {"version-1 offset", "Offset: 1,Offset: 2", 51, {"Offset", " 1", "Offset", " 2"}},
      {"version-1 serial", "Serial Number: A, Serial Number: B", 52, {"Serial Number", " A", " Serial Number", " B"}},
      {"version-1 after a blank", " Slope: 1", 0, kept},
      {"other", "anything else", 0, kept},
  };
  for (const Case& c : cases) {
    // A new reader and a refilled array for each row keep one row's result from leaking into the
    // next.
    pHFileReader reader;
    fw::Array<std::string> fields{"p0", "p1", "p2"};
    EXPECT_EQ(reader.ParseLine(c.line, 7, fields), c.code) << c.name;
    EXPECT_EQ(fields.Items(), c.fields) << c.name;
  }
}

TEST(ParseLine, FieldsCarryOverFromLineToLine) {
  pHFileReader reader;
  // The array starts with two elements and the data line grows it to five. The blank line changes
  // nothing, and the label line overwrites element 0 without shrinking the array, so "a" to "d"
  // are still there from the first call.
  fw::Array<std::string> fields{"", ""};
  reader.ParseLine("10:00:00,a,b,c,d", 1, fields);
  reader.ParseLine("", 2, fields);
  reader.ParseLine("Probe 2 Offset: 5", 3, fields);
  EXPECT_EQ(fields.Items(), (Fields{"5", "a", "b", "c", "d"}));
  EXPECT_FALSE(reader.IsEOF());
}

// The cells are copied one at a time, each a turn for the window's other
// work: a line of a million cells does not hold the window still.
TEST(ParseLine, CopyingCellsYieldsOncePerCell) {
  int yields = 0;
  // The hook holds a reference to the local counter, so the previous hook must be back in place
  // before this test returns. The checks in between are EXPECT, not ASSERT, so a failed one cannot
  // skip that step.
  const fw::YieldHook previous = fw::SetYieldHook([&yields] { ++yields; });
  pHFileReader reader;
  fw::Array<std::string> fields{"", ""};
  // Each line has four cells. The quoted "1,5" and "a, b" count as one cell apiece, so splitting
  // at every comma would give five yields.
  for (const std::string line : {"10:00:00,1,2,3", "\"10:00:00\",\"1,5\",2,3", "Time,\"a, b\",c,d"}) {
    yields = 0;
    reader.ParseLine(line, 1, fields);
    EXPECT_EQ(yields, 4) << line;
  }
  fw::SetYieldHook(previous);
}

TEST(ParseLine, HugeAndBinaryLinesClassifyWithoutHarm) {
  fw::MsgBoxRecorder boxes;
  pHFileReader reader;
  fw::Array<std::string> fields{"", ""};
  const std::string commas(5000, ',');
  // 5000 commas separate 5001 cells, the time and 5000 empty ones.
  EXPECT_EQ(reader.ParseLine("10:00:00" + commas, 1, fields), 4);
  EXPECT_EQ(fields.Count(), 5001);
  // The explicit length of 10 keeps the zero bytes; without it the string would end at the first
  // one and be empty. The start date in it is cut off after the year, so it matches no kind.
  const std::string binary("\x00\xff\x01#2010-\x00", 10);
  EXPECT_EQ(reader.ParseLine(binary, 2, fields), 0);
  const std::string big = "Version: " + std::string(4 * 1024 * 1024, '9');
  EXPECT_EQ(reader.ParseLine(big, 3, fields), 6);
  // As with "123" in the table, the last digit alone becomes the second field, here after a run of
  // four million digits.
  EXPECT_EQ(fields[1], "9");
  EXPECT_TRUE(boxes.Texts.empty());
}

}  // namespace
}  // namespace marvist
