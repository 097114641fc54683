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
// record joined over the rows between holds lines that are rows of their
// own, so it is reported with the lines it spanned and each of them read on
// its own. The stray quote's row keeps its note, and the real note, whose
// first line closed the record, still runs on over its second line: with a
// comma in it or without, every row comes in.
TEST_F(StrayQuoteImport, ARecordThatSwallowsRowsIsReadLineByLine) {
  for (const std::string note : {"rinsed, probe 1\nrecalibrated", "rinsed probe 1\nrecalibrated"}) {
    boxes_.Texts.clear();
    std::string text = "Start Date: #2010-11-01#\nTime,Therm1,Therm2,Therm3,mV1,mV2,pH1,pH2,Note\n";
    const std::string values = ",12.1,12.2,12.3,-50.1,-51.1,7.55,7.95,";
    text += "10:00:01" + values + "ok\n";      // 3
    text += "10:00:02" + values + "\"stray\n";  // 4
    for (int s = 3; s <= 9; ++s) text += "10:00:0" + std::to_string(s) + values + "ok\n";  // 5-11
    text += "10:00:10" + values + "\"" + note + "\"\n";                                // 12-13
    text += "10:00:11" + values + "ok\n";                                               // 14
    const fw::Ref<pHDataset> ds = Import(text);
    EXPECT_EQ(boxes_.Texts,
              Texts{"pHReader: a quoted cell that runs from line:4 to line:12 and does not fit the header\nIgnore"})
        << note;
    ASSERT_EQ(ds->GetNumRecordAdapters(), 8) << note;
    EXPECT_EQ(Values(ds->GetRecordAdapter(7)),
              (Texts{"ok", "stray", "ok", "ok", "ok", "ok", "ok", "ok", "ok", note, "ok"}))
        << note;
    const Texts dates = Dates(ds->GetRecordAdapter(0));
    ASSERT_EQ(dates.size(), 11u) << note;
    EXPECT_EQ(dates[1], "2010-11-01 10:00:02") << note;
    EXPECT_EQ(dates[9], "2010-11-01 10:00:10") << note;
  }
}

// A record that a stray quote joined is given up when a later line of it is
// a row of its own, and when it ends a value short; its lines then count as
// they do read each alone. A later line of it that begins with Time is a line
// of a note, no header that would end the import.
TEST_F(StrayQuoteImport, AJoinedRecordKeepsNoFewerRowsThanItsLinesAlone) {
  struct Case { const char* name; std::string text; Texts box; Texts pH2; };
  const std::string values = ",12.1,12.2,12.3,-50.1,-51.1,7.55,";
  const Case cases[] = {
      {"rows after an unclosed value",
       "Time,pH1,pH2\n10:00:01,\"7.5,7.6\n10:00:02,7.5,7.7\n10:00:03,7.5,\"7.8\"\n",
       {"pHReader: a quoted cell that runs from line:2 to line:4 and does not fit the header\nIgnore"},
       {"7.6", "7.7", "7.8"}},
      {"a note line that begins with Time",
       "Start Date: #2010-11-01#\nTime,Therm1,Therm2,Therm3,mV1,mV2,pH1,pH2,Note\n10:00:00" + values +
           "7.95,\"rinsed\nTime of rinse: 09:55\",x\n10:00:01" + values + "7.96,ok\n10:00:02" + values + "7.97,ok\n",
       {"pHReader: a quoted cell that runs from line:3 to line:4 and does not fit the header\nIgnore"},
       {"7.95", "7.96", "7.97"}},
      {"a record one value short", "Time,pH1,pH2\n10:00:01,\"7.5,7.6\nx\"\n10:00:02,7.5,7.7\n",
       {"pHReader: a quoted cell that runs from line:2 to line:3 and does not fit the header\nIgnore"},
       {"7.6", "7.7"}},
      {"a row at midnight inside a record that fits", "Time,pH1,pH2\n23:59:59,7.5,\"stray\n00:00:00,7.5,7.7\nx\"\n",
       {"pHReader: a quoted cell that runs from line:2 to line:4 and does not fit the header\nIgnore",
        "pHReader: value that is not a number in column pH2 at line:2\nKept as text"},
       {"stray", "7.7"}},
      {"a note after two stray quotes, its next line beginning with Time",
       "Time,pH1,pH2\n10:00:01,7.5,\"stray a\n10:00:02,7.5,\"stray b\n\"Sensor replaced\nTime to rinse\",x\n"
       "10:00:03,7.5,7.8\n",
       {"pHReader: a quoted cell that runs from line:2 to line:3 and does not fit the header\nIgnore",
        "pHReader: value that is not a number in column pH2 at line:2\nKept as text",
        "pHReader: more lines of these kinds, written to the log only:\n"
        "quoted cell that does not fit the header: 1\nvalue that is not a number: 1"},
       {"stray a", "stray b", "7.8"}},
  };
  for (const Case& c : cases) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import(c.text);
    EXPECT_EQ(boxes_.Texts, c.box) << c.name;
    ASSERT_GE(ds->GetNumRecordAdapters(), 2) << c.name;
    EXPECT_EQ(Values(ds->GetRecordAdapter(ds->GetNumRecordAdapters() == 2 ? 1 : 6)), c.pH2) << c.name;
  }
}

// The last line of a record given up runs on as any record does: a note
// after the stray quote keeps its lines, a later one beginning with Time
// among them, and so does a row's note closed with a blank or a character
// after its quote, as a spreadsheet reads it; every row after it comes in.
// In LF, CR LF and CR files alike.
TEST_F(StrayQuoteImport, ANoteAfterARecordGivenUpKeepsItsLines) {
  struct Case { const char* name; std::string after; Texts notes; };
  const std::string v = ",2,3,4,5,6,7,";  // the numbers between pH1 and the note
  const Case cases[] = {
      {"a note line beginning with Time", "\"note\nTime\nend\"\n10:00:03,7.3" + v + "ok\n10:00:04,7.4" + v + "ok\n",
       {"ok", "stray", "ok", "ok", "ok"}},
      {"a note line beginning with Time to",
       "\"note\nTime to rinse\nend\"\n10:00:03,7.3" + v + "ok\n10:00:04,7.4" + v + "ok\n",
       {"ok", "stray", "ok", "ok", "ok"}},
      {"a row's note closed with a blank", "10:00:03,7.3" + v + "\"rinsed\nrecalibrated\" \n10:00:04,7.4" + v + "ok\n",
       {"ok", "stray", "ok", "rinsed\nrecalibrated ", "ok"}},
      {"a row's note closed with a character",
       "10:00:03,7.3" + v + "\"rinsed\nrecalibrated\"x\n10:00:04,7.4" + v + "ok\n",
       {"ok", "stray", "ok", "rinsed\nrecalibratedx", "ok"}},
  };
  for (const Case& c : cases) {
    for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
      const auto ends = [&](std::string text) {
        for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += lineEnd.size()) {
          text.replace(at, 1, lineEnd);
        }
        return text;
      };
      const std::string name = c.name + (" in " + std::to_string(lineEnd.size()) + "-byte line ends");
      boxes_.Texts.clear();
      const fw::Ref<pHDataset> ds =
          Import(ends("Start Date: #2010-11-01#\nTime,pH1,T2,T3,T4,T5,T6,T7,Note\n10:00:00,7.0" + v + "ok\n10:00:01,7.1" +
                      v + "\"stray\n10:00:02,7.2" + v + "ok\n" + c.after));
      EXPECT_EQ(boxes_.Texts,
                Texts{"pHReader: a quoted cell that runs from line:4 to line:6 and does not fit the header\nIgnore"})
          << name;
      ASSERT_EQ(ds->GetNumRecordAdapters(), 8) << name;
      Texts notes;
      for (const std::string& note : c.notes) notes.push_back(ends(note));
      EXPECT_EQ(Values(ds->GetRecordAdapter(7)), notes) << name;
      EXPECT_EQ(Values(ds->GetRecordAdapter(0)), (Texts{"7.0", "7.1", "7.2", "7.3", "7.4"})) << name;
    }
  }
}

// A header whose name runs over two lines and whose last name opens a quote
// that only a row's quoted value closes keeps its line-broken name: the
// quote that did not close is the one given up.
TEST_F(StrayQuoteImport, AHeaderKeepsTheNameThatClosed) {
  const fw::Ref<pHDataset> ds = Import(
      "Time,\"Therm1\n(C)\",pH1,\"Note\n10:00:00,12.1,7.5,a\n10:00:01,12.2,7.6,\"ok\"\n10:00:02,12.3,7.7,b\n"
      "10:00:03,12.4,7.8,c\n");
  ASSERT_EQ(ds->GetNumRecordAdapters(), 3);
  EXPECT_EQ(ds->GetRecordAdapter(0)->GetLongName(), "Therm1\n(C)");
  EXPECT_EQ(ds->GetRecordAdapter(2)->GetLongName(), "Note");
  EXPECT_EQ(Values(ds->GetRecordAdapter(1)), (Texts{"7.5", "7.6", "7.7", "7.8"}));
  EXPECT_EQ(Values(ds->GetRecordAdapter(2)), (Texts{"a", "ok", "b", "c"}));
}

// A header's quote that closes nowhere, or only below the rows, quotes
// nothing: the header keeps its lines up to the one that quote opens on, a
// line-broken name before it whole, and every row after comes in as a row of
// its own (a repeated header too is read on its own terms).
TEST_F(StrayQuoteImport, AHeaderQuoteThatDoesNotCloseQuotesNothing) {
  struct Case { const char* name; std::string text; Texts names; Texts values; Texts boxes; };
  const Case cases[] = {
      {"a line-broken name, then a quote running to the end",
       "Start Date: #2010-11-01#\nTime,\"Therm1\n(C)\",pH1,\"Therm3\n10:00:00,12.1,7.5,1\n10:00:01,12.1,7.6,2\n"
       "10:00:02,12.1,7.7,3\n",
       {"Therm1\n(C)", "pH1", "Therm3"}, {"7.5", "7.6", "7.7"},
       {"pHReader: a quoted cell that is not closed at line:2\nIgnore"}},
      {"a line-broken name, then a stray quote that a note's opening quote closes",
       "Start Date: #2010-11-01#\nTime,\"Therm1\n(C)\",pH1,\"Therm3,\n\"Sensor replaced\nSlope: 2\",x\n"
       "10:00:00,12.1,7.5,1\n10:00:01,12.1,7.6,2\n10:00:02,12.1,7.7,3\n",
       {"Therm1\n(C)", "pH1", "Therm3"}, {"7.5", "7.6", "7.7"},
       {"pHReader: a quoted cell that runs from line:2 to line:4 and does not fit the header\nIgnore"}},
      {"a quote whose next line ends inside it, closed below the rows",
       "Start Date: #2010-11-01#\nTime,\"pH\n1,\n\"10:00:00\",7.5\n\"10:00:01\",7.6\nTime,pH\n1,\n\"10:00:02\",7.7\n",
       {"pH"}, {"7.5", "7.6", "7.7"},
       {"pHReader: a quoted cell that runs from line:2 to line:4 and does not fit the header\nIgnore",
        "pHReader: data line with a time that cannot be read at line:3\nIgnore",
        "pHReader:duplicate header encountered at line:6\nIgnore",
        "pHReader: more lines of these kinds, written to the log only:\n"
        "data line with a time that cannot be read: 1"}},
  };
  for (const Case& c : cases) {
    boxes_.Texts.clear();
    const fw::Ref<pHDataset> ds = Import(c.text);
    EXPECT_EQ(boxes_.Texts, c.boxes) << c.name;
    EXPECT_EQ(ds->GetNumRecordAdapters(), static_cast<int32_t>(c.names.size())) << c.name;
    if (ds->GetNumRecordAdapters() != static_cast<int32_t>(c.names.size())) continue;
    for (size_t k = 0; k < c.names.size(); ++k) {
      EXPECT_EQ(ds->GetRecordAdapter(static_cast<int32_t>(k))->GetLongName(), c.names[k]) << c.name;
    }
    const int32_t pH = c.names.size() == 1 ? 0 : 1;
    EXPECT_EQ(Values(ds->GetRecordAdapter(pH)), c.values) << c.name;
    EXPECT_EQ(Dates(ds->GetRecordAdapter(pH)),
              (Texts{"2010-11-01 10:00:00", "2010-11-01 10:00:01", "2010-11-01 10:00:02"}))
        << c.name;
  }
}

// Lone CR line ends count as line ends wherever a header is cut: the lines
// after it keep their numbers in messages.
TEST_F(StrayQuoteImport, AHeaderCutInACrFileKeepsTheLineNumbers) {
  const fw::Ref<pHDataset> ds = Import(
      "Time,\"Therm1\r(C)\",pH1,\"Therm3\r10:00:00,12.1,7.5,1\r10:00:01,12.2,x,2\r10:00:02,12.3,7.7,\"3\"\r");
  EXPECT_EQ(log_.Lines(),
            (Texts{Logged("pHReader: a quoted cell that runs from line:1 to line:5 and does not fit the header Ignore"),
                   Logged("pHReader: value that is not a number in column pH1 at line:4 Kept as text")}));
  ASSERT_EQ(ds->GetNumRecordAdapters(), 3);
  EXPECT_EQ(ds->GetRecordAdapter(0)->GetLongName(), "Therm1\r(C)");
  EXPECT_EQ(Values(ds->GetRecordAdapter(2)), (Texts{"1", "2", "3"}));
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
