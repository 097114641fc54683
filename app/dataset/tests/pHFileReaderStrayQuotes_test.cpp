// A stray quote, one that opens a cell no spreadsheet meant, costs at most
// its own line's reading: never the header, and never the rows between it
// and a later quote that would close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dataset/tests/LoggerFileImport.h"

namespace marvist {
namespace {

class StrayQuoteImport : public LoggerFileImport {};

// A stray quote in the header line: the header is read whatever closes the
// quote, or nothing does, and every row below it comes in.
TEST_F(StrayQuoteImport, AStrayQuoteInTheHeaderLeavesItAHeader) {
  struct Case { const char* name; std::string rows; Texts boxes; Texts pH1; };
  const std::string row3 = "10:00:00,12.1,12.2,12.3,-50.1,-51.1,7.55,7.95\n";
  const std::string row4 = "10:00:01,12.1,12.2,12.3,-50.1,-51.1,7.56,7.96\n";
  const std::string row5 = "10:00:02,12.1,12.2,12.3,-50.1,-51.1,7.57,7.97\n";
  const Case cases[] = {
      {"closed by no line", row3 + row4 + row5, {"pHReader: a quoted cell that is not closed at line:2\nIgnore"},
       {"7.55", "7.56", "7.57"}},
      {"closed by a quoted value", row3 + row4 + "10:00:02,12.1,12.2,12.3,-50.1,-51.1,\"7.57\",7.97\n",
       {"pHReader: a quoted cell that runs from line:2 to line:5 and does not fit the header\nIgnore"},
       {"7.55", "7.56", "7.57"}},
      {"closed by a quoted time", row3 + "\"10:00:01\",12.1,12.2,12.3,-50.1,-51.1,7.56,7.96\n" + row5,
       {"pHReader: a quoted cell that runs from line:2 to line:4 and does not fit the header\nIgnore"},
       {"7.55", "7.56", "7.57"}},
  };
  for (const Case& c : cases) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds =
        Import("Start Date: #2010-11-01#\nTime,\"Therm1,Therm2,Therm3,mV1,mV2,pH1,pH2\n" + c.rows);
    EXPECT_EQ(boxes_.Texts, c.boxes) << c.name;
    ASSERT_EQ(ds->GetNumRecordAdapters(), 7) << c.name;
    EXPECT_EQ(ds->GetRecordAdapter(0)->GetLongName(), "Therm1") << c.name;
    EXPECT_EQ(ds->GetRecordAdapter(6)->GetLongName(), "pH2") << c.name;
    EXPECT_EQ(Values(ds->GetRecordAdapter(5)), c.pH1) << c.name;
    EXPECT_EQ(Dates(ds->GetRecordAdapter(5)),
              (Texts{"2010-11-01 10:00:00", "2010-11-01 10:00:01", "2010-11-01 10:00:02"}))
        << c.name;
  }
}

// A stray quote in a note that a real note's quote further down closes: the
// record joined over the rows between does not fit the header, so it is
// reported with the lines it spanned and each of them read on its own. The
// stray quote's row keeps its note, the later note's first line (read on its
// own, its comma splitting the note) is one value too many, and its second
// line is a note of its own.
TEST_F(StrayQuoteImport, ARecordThatDoesNotFitTheHeaderIsReadLineByLine) {
  std::string text = "Start Date: #2010-11-01#\nTime,Therm1,Therm2,Therm3,mV1,mV2,pH1,pH2,Note\n";
  const std::string values = ",12.1,12.2,12.3,-50.1,-51.1,7.55,7.95,";
  text += "10:00:01" + values + "ok\n";           // 3
  text += "10:00:02" + values + "\"stray\n";       // 4
  for (int s = 3; s <= 9; ++s) text += "10:00:0" + std::to_string(s) + values + "ok\n";  // 5-11
  text += "10:00:10" + values + "\"rinsed, probe 1\nrecalibrated\"\n";                  // 12-13
  text += "10:00:11" + values + "ok\n";                                                 // 14
  const fw::Ref<pHDataset> ds = Import(text);
  EXPECT_EQ(boxes_.Texts,
            (Texts{"pHReader: a quoted cell that runs from line:4 to line:12 and does not fit the header\nIgnore",
                   "pHReader: a quoted cell that is not closed at line:12\nIgnore",
                   "pHReader: data line with more values than the header has columns at line:12\nIgnore"}));
  ASSERT_EQ(ds->GetNumRecordAdapters(), 8);
  EXPECT_EQ(Values(ds->GetRecordAdapter(7)), (Texts{"ok", "stray", "ok", "ok", "ok", "ok", "ok", "ok", "ok", "ok"}));
  const Texts dates = Dates(ds->GetRecordAdapter(0));
  ASSERT_EQ(dates.size(), 10u);
  EXPECT_EQ(dates[1], "2010-11-01 10:00:02");
  EXPECT_EQ(dates[8], "2010-11-01 10:00:09");
  EXPECT_EQ(dates[9], "2010-11-01 10:00:11");
}

// A line whose values are complete before its stray quote keeps its row,
// wherever the quote stands: in an empty cell past the closing comma,
// opening the last value, or opening the time.
TEST_F(StrayQuoteImport, ValuesCompleteBeforeTheStrayQuoteKeepTheirRow) {
  for (const std::string line : {"10:00:00,1,2,\"", "10:00:00,1,\"2", "\"10:00:00,1,2"}) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import("Time,a,b,\n" + line + "\n10:00:01,3,4\n");
    EXPECT_EQ(boxes_.Texts, Texts{"pHReader: a quoted cell that is not closed at line:2\nIgnore"}) << line;
    ASSERT_EQ(ds->GetNumRecordAdapters(), 2) << line;
    EXPECT_EQ(Values(ds->GetRecordAdapter(0)), (Texts{"1", "3"})) << line;
    EXPECT_EQ(Values(ds->GetRecordAdapter(1)), (Texts{"2", "4"})) << line;
  }
}

// The file's last line cut inside a quoted cell, as a file read while the
// logger writes it is, is reported and not read: a repeated header cut so
// does not stop the import, and a data line cut so is no row.
TEST_F(StrayQuoteImport, ALastLineCutInsideItsQuotesIsNotRead) {
  for (const std::string last : {"\"Time\",\"a\",\"b", "10:00:01,\"3\",\"4"}) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import("\"Time\",\"a\",\"b\"\n10:00:00,1,2\n" + last);
    EXPECT_EQ(boxes_.Texts, Texts{"pHReader: a quoted cell that is not closed at line:3\nIgnore"}) << last;
    EXPECT_EQ(ds->GetNumProbes(), 2) << last;
    ASSERT_EQ(ds->GetNumRecordAdapters(), 2) << last;
    EXPECT_EQ(Values(ds->GetRecordAdapter(1)), Texts{"2"}) << last;
  }
}

}  // namespace
}  // namespace marvist
