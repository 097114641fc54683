// A spreadsheet writes a cell typed with line breaks as one quoted cell over
// several lines: the import reads the lines as one, the breaks kept in the
// cell's text as the file wrote them, and names the record by its first line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dataset/QuotedRecords.h"
#include "app/dataset/tests/LoggerFileImport.h"

namespace marvist {
namespace {

class LineBreakImport : public LoggerFileImport {};

// Notes of one to three line breaks, LF or CR LF, in a file of either line
// end, a break right after the opening quote or right before the closing
// one, in a middle or the last column, with or without the closing comma or
// empty cells past the header: each note stays whole in its column and
// every value beside and after it in its own. (The notes stand in the
// columns kept as logged, after the seven of numbers.)
TEST_F(LineBreakImport, ACellHoldingLineBreaksStaysWholeInItsColumn) {
  const Texts parts{"rinsed, probe 1", "recalibrated", "say \"\"hi\"\"", "ok"};
  const Texts partTexts{"rinsed, probe 1", "recalibrated", "say \"hi\"", "ok"};
  const std::string numbers = ",1,2,3,4,5,6,7,";
  for (const std::string fileEnd : {"\n", "\r\n"}) {
    for (const std::string cellBreak : {"\n", "\r\n"}) {
      for (size_t breaks = 1; breaks <= 3; ++breaks) {
        for (const std::string where : {"inside", "after the opening quote", "before the closing quote"}) {
          for (const bool last : {false, true}) {
            for (const std::string tail : {"", ",", ",,,"}) {
              std::string cell, text;
              for (size_t k = 0; k <= breaks; ++k) {
                cell += (k > 0 ? cellBreak : "") + parts[k];
                text += (k > 0 ? cellBreak : "") + partTexts[k];
              }
              if (where == "after the opening quote") cell = cellBreak + cell, text = cellBreak + text;
              if (where == "before the closing quote") cell += cellBreak, text += cellBreak;
              const std::string name = std::to_string(breaks) + " breaks " + (cellBreak == "\n" ? "LF" : "CR LF") +
                                       " in a " + (fileEnd == "\n" ? "LF" : "CR LF") + " file, " + where + ", " +
                                       (last ? "last column" : "middle column") + ", tail \"" + tail + "\"";
              auto row = [&](const std::string& time, const std::string& note, const std::string& value) {
                return time + numbers + (last ? value + "," + note : note + "," + value) + tail + fileEnd;
              };
              boxes_.Texts.clear();
              const fw::Ref<pHDataset> ds =
                  Import("#2010-11-01#" + fileEnd + "Time,T1,T2,T3,mV1,mV2,pH1,pH2," + (last ? "c,note" : "note,c") +
                         fileEnd + row("10:00:00", "\"" + cell + "\"", "7.5") + row("10:00:01", "ok", "8.5") +
                         row("10:00:02", "x", "9.5"));
              EXPECT_TRUE(boxes_.Texts.empty()) << name;
              ASSERT_EQ(ds->GetNumRecordAdapters(), 9) << name;
              EXPECT_EQ(Values(ds->GetRecordAdapter(last ? 8 : 7)), (Texts{text, "ok", "x"})) << name;
              EXPECT_EQ(Values(ds->GetRecordAdapter(last ? 7 : 8)), (Texts{"7.5", "8.5", "9.5"})) << name;
              for (int32_t s = 0; s < 7; ++s) {
                EXPECT_EQ(Values(ds->GetRecordAdapter(s)), Texts(3, std::to_string(s + 1))) << name;
              }
              EXPECT_EQ(Dates(ds->GetRecordAdapter(8)),
                        (Texts{"2010-11-01 10:00:00", "2010-11-01 10:00:01", "2010-11-01 10:00:02"}))
                  << name;
            }
          }
        }
      }
    }
  }
}

// Messages about a record name its first line, and the lines after it keep
// their numbers. Inside a record only its start tells its kind: a note whose
// later line begins with a time, a header word or a calibration label is a
// note still. A header name may hold a line break too.
TEST_F(LineBreakImport, ARecordIsNamedByItsFirstLineAndToldByItsStart) {
  const fw::Ref<pHDataset> ds = Import(
      "#2010-11-01#\r\n"                                      // 1
      "Time,a,\"b\r\nprobe\",T3,mV1,mV2,pH1,pH2,note\r\n"      // 2-3
      "10:00:00,1,x,3,4,5,6,7,\"two\nlines\"\r\n"             // 4-5
      "10:00:01,1,2,3,4,5,6,7,\"a\r\nb\r\nc\"\r\n"            // 6-8
      "10:00:02,1,2,3,4,5,6,7,8,9\r\n"                       // 9
      "\"Sensor replaced\n10:00:00 restarted\",x\r\n"         // 10-11
      "\"Note\nSlope: 2\nTime,a,b\",x\r\n"                    // 12-14
      "\"9.30\nrinsed\",1\r\n"                                // 15-16
      "10:00:03,\"5\n\",2,3,4,5,6,7,z\r\n");                  // 17-18
  EXPECT_EQ(log_.Lines(),
            (Texts{Logged("pHReader: value that is not a number in column b probe at line:4 Kept as text"),
                   Logged("pHReader: data line with more values than the header has columns at line:9 Ignore"),
                   Logged("pHReader: data line with a time that cannot be read at line:15 Ignore"),
                   Logged("pHReader: value that is not a number in column a at line:17 Kept as text")}));
  EXPECT_EQ(boxes_.Texts.front(), "pHReader: value that is not a number in column b\r\nprobe at line:4\nKept as text");
  ASSERT_EQ(ds->GetNumRecordAdapters(), 8);
  EXPECT_EQ(ds->GetRecordAdapter(1)->GetLongName(), "b\r\nprobe");
  EXPECT_EQ(Values(ds->GetRecordAdapter(0)), (Texts{"1", "1", "5\n"}));
  EXPECT_EQ(Values(ds->GetRecordAdapter(1)), (Texts{"x", "2", "2"}));
  EXPECT_EQ(Values(ds->GetRecordAdapter(7)), (Texts{"two\nlines", "a\r\nb\r\nc", "z"}));
  EXPECT_EQ(Dates(ds->GetRecordAdapter(7)),
            (Texts{"2010-11-01 10:00:00", "2010-11-01 10:00:01", "2010-11-01 10:00:03"}));
  EXPECT_EQ(ds->GetProbe(0)->GetCalibration(0)->Slope, 0);
}

// A later line of a note that would be a row but for one value more, or one
// less, than the header allows is a line of that note: the record is kept
// whole.
TEST_F(LineBreakImport, ALaterLineThatIsNoWholeRowStaysInItsNote) {
  for (const std::string later : {"10:00:02,7.5,7.7,7.9", "10:00:02,7.5"}) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import("Time,a,b\n10:00:01,7.5,\"rinsed\n" + later + "\nend\"\n10:00:03,7.7,7.8\n");
    EXPECT_EQ(boxes_.Texts, Texts{"pHReader: value that is not a number in column b at line:2\nKept as text"}) << later;
    ASSERT_EQ(ds->GetNumRecordAdapters(), 2) << later;
    EXPECT_EQ(Values(ds->GetRecordAdapter(1)), (Texts{"rinsed\n" + later + "\nend", "7.8"})) << later;
    EXPECT_EQ(Dates(ds->GetRecordAdapter(1)).back(), "2011-01-01 10:00:03") << later;
  }
}

// Above the header a line stands alone: a quote it opens and a later line
// would close keeps neither the start date nor the header from being read,
// also where the line begins with a part of the header's word.
TEST_F(LineBreakImport, ALineAboveTheHeaderStandsAlone) {
  for (const std::string above : {"Site,\"north tank, probe 1", "\"Tim"}) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import(above +
                                         "\n"
                                         "#2010-11-01#\n"
                                         "Time,a,\"b\"\n"
                                         "10:00:00,1,2\n");
    EXPECT_TRUE(boxes_.Texts.empty()) << above;
    ASSERT_EQ(ds->GetNumRecordAdapters(), 2) << above;
    EXPECT_EQ(Values(ds->GetRecordAdapter(1)), Texts{"2"}) << above;
    EXPECT_EQ(Dates(ds->GetRecordAdapter(1)), Texts{"2010-11-01 10:00:00"}) << above;
  }
}

// A quoted time may hold blanks and line breaks around it, as a cell edited
// in a spreadsheet can: they are set aside and the row is read, or, where
// what is left is no time, reported; never taken silently for a note.
TEST_F(LineBreakImport, BlanksAndLineBreaksAroundAQuotedTimeAreSetAside) {
  struct Case { std::string time; bool read; };
  const Case cases[] = {
      {"\"\n10:00:01\"", true},     {"\"\r\n10:00:01\"", true}, {"\"10:00:01\n\"", true},
      {"\"10:00:01\r\n\"", true},   {"\" 10:00:01 \"", true},     {"\"\n \r\n10:00:01 \n\"", true},
      {"\"\n9:30:00 AM\"", true},   {"\"\n9.30\"", false},        {"\"\n10:00\"", false},
  };
  for (const Case& c : cases) {
    log_.Clear();
    const fw::Ref<pHDataset> ds = Import("#2010-11-01#\nTime,a,b\n10:00:00,1,2\n" + c.time + ",3,4\n10:00:02,5,6\n");
    ASSERT_EQ(ds->GetNumRecordAdapters(), 2) << c.time;
    if (c.read) {
      EXPECT_TRUE(log_.Lines().empty()) << c.time;
      EXPECT_EQ(Values(ds->GetRecordAdapter(1)), (Texts{"2", "4", "6"})) << c.time;
      EXPECT_EQ(Dates(ds->GetRecordAdapter(1))[1], c.time.find("AM") == std::string::npos ? "2010-11-01 10:00:01"
                                                                                           : "2010-11-02 09:30:00")
          << c.time;
    } else {
      EXPECT_EQ(log_.Lines(), Texts{Logged("pHReader: data line with a time that cannot be read at line:4 Ignore")})
          << c.time;
      EXPECT_EQ(Values(ds->GetRecordAdapter(1)), (Texts{"2", "6"})) << c.time;
    }
  }
}

// The file's last record, a quoted cell over two lines without the last
// line's end, may be cut inside its cell, as a file read while it is written
// is: it is given up, and its first line, whole on its own, keeps its row.
// With the closing comma after its last value it is whole, a quoted time
// over two lines too.
TEST_F(LineBreakImport, ALastRecordWithoutItsLineEndIsGivenUp) {
  struct Case { std::string last; Texts boxes; Texts b; };
  const Case cases[] = {
      {"10:00:01,3,\"rinsed\nprobe\"",
       {"pHReader: a quoted cell that runs from line:3 to line:4 and does not fit the header\nIgnore",
        "pHReader: value that is not a number in column b at line:3\nKept as text"},
       {"2", "rinsed"}},
      {"\"10:00:01\n\",3,4",
       {"pHReader: a quoted cell that runs from line:3 to line:4 and does not fit the header\nIgnore",
        "pHReader: a quoted cell that is not closed at line:4\nIgnore"},
       {"2"}},
      {"\"10:00:01\n\",3,4,", {}, {"2", "4"}},
  };
  for (const Case& c : cases) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import("Time,a,b\n10:00:00,1,2\n" + c.last);
    EXPECT_EQ(boxes_.Texts, c.boxes) << c.last;
    ASSERT_EQ(ds->GetNumRecordAdapters(), 2) << c.last;
    EXPECT_EQ(Values(ds->GetRecordAdapter(1)), c.b) << c.last;
  }
}

// A quote that no later line closes is reported at its line, which is read
// on its own, its quote quoting nothing (here it splits a note into one
// value too many, skipped without a second message), and every line after
// it comes in as a line of its own:
// the rows of a long file after an open quote on its first data line, and
// those after one in its middle, each in LF and CR LF files.
TEST_F(LineBreakImport, AQuoteNoLineClosesCostsItsLineAlone) {
  constexpr int kRows = 1000;
  for (const std::string lineEnd : {"\n", "\r\n"}) {
    for (const int open : {0, 500, kRows - 1}) {
      std::string text = "#2010-11-01#" + lineEnd + "Time,a,b" + lineEnd;
      Texts values;
      for (int i = 0; i < kRows; ++i) {
        const std::string row = std::to_string(i);
        text += "10:00:00," + row + (i == open ? ",\"rinsed, probe 1" : "," + row) + lineEnd;
        if (i != open) values.push_back(row);
      }
      const std::string name = "open quote on row " + std::to_string(open) + (lineEnd == "\n" ? ", LF" : ", CR LF");
      boxes_.Texts.clear();
      const fw::Ref<pHDataset> ds = Import(text);
      const std::string line = std::to_string(open + 3);
      EXPECT_EQ(boxes_.Texts, Texts{"pHReader: a quoted cell that is not closed at line:" + line + "\nIgnore"})
          << name;
      ASSERT_EQ(ds->GetNumRecordAdapters(), 2) << name;
      EXPECT_EQ(Values(ds->GetRecordAdapter(0)), values) << name;
      EXPECT_EQ(Values(ds->GetRecordAdapter(1)), values) << name;
    }
  }
}

// A cell that has not closed within the bound is given up though a later
// quote would close it: its line is reported and read on its own, and every
// row read for it comes in as a row of its own, as do the rows after.
TEST_F(LineBreakImport, ACellRunningPastTheBoundIsGivenUp) {
  const std::string row = "10:00:01,5,6\n";
  const size_t rows = QuotedRecords::kMaxRunOnBytes / row.size() + 1000;
  std::string text = "Time,a,b\n10:00:00,1,\"note\n";
  text.reserve(text.size() + rows * row.size() + 32);
  for (size_t i = 0; i < rows; ++i) text += row;
  text += "10:00:02,\"7\",8\n";
  const fw::Ref<pHDataset> ds = Import(text);
  EXPECT_EQ(boxes_.Texts, (Texts{"pHReader: a quoted cell that is not closed at line:2\nIgnore",
                                 "pHReader: value that is not a number in column b at line:2\nKept as text"}));
  ASSERT_EQ(ds->GetNumRecordAdapters(), 2);
  EXPECT_EQ(ds->GetRecordAdapter(0)->GetLength(), static_cast<int32_t>(rows) + 2);
  EXPECT_EQ(ds->GetRecordAdapter(1)->GetValue(0), "note");
  EXPECT_EQ(ds->GetRecordAdapter(0)->GetValue(static_cast<int32_t>(rows) + 1), "7");
}

// A quoted cell of blank lines up to near the bound, as a file padded with
// empty lines after a lone quote is: it is read in one pass, and the rows
// around it keep their values.
TEST_F(LineBreakImport, AQuotedCellOfBlankLinesIsReadInOnePass) {
  std::string text = "Time,a,b\n10:00:00,1,2\n\"";
  text.append(QuotedRecords::kMaxRunOnBytes / 4, '\n');
  text += "\"\n10:00:01,3,4\n";
  const fw::Ref<pHDataset> ds = Import(text);
  EXPECT_EQ(boxes_.Texts, Texts{});
  ASSERT_EQ(ds->GetNumRecordAdapters(), 2);
  EXPECT_EQ(Values(ds->GetRecordAdapter(1)), (Texts{"2", "4"}));
}

// A record whose first line holds 300,000 quoted cells before the one
// that runs on is read in one pass over its lines: it is given up (its
// first line has more values than the header), and the row after comes in.
TEST_F(LineBreakImport, ARecordOfManyQuotedCellsIsReadInOnePass) {
  std::string text = "Time,a,b\n10:00:00,";
  for (int i = 0; i < 300000; ++i) text += "\"\",";
  text += "\"x\ny\"\n10:00:01,1,2\n";
  const fw::Ref<pHDataset> ds = Import(text);
  EXPECT_EQ(boxes_.Texts,
            Texts{"pHReader: a quoted cell that runs from line:2 to line:3 and does not fit the header\nIgnore"});
  ASSERT_EQ(ds->GetNumRecordAdapters(), 2);
  EXPECT_EQ(Values(ds->GetRecordAdapter(1)), Texts{"2"});
}

}  // namespace
}  // namespace marvist
