#include "app/dataset/QuotedRecords.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/dataset/QuotedCells.h"
#include "framework/core/FolderItem.h"

namespace marvist {
namespace {

struct Record {
  std::string text;
  int64_t first, last;
  bool ended;
  bool joined;  // a cell ran on and closed (or none ran on)
  bool operator==(const Record&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Record& r) {
  return out << "{\"" << r.text << "\", " << r.first << "-" << r.last << (r.ended ? ", ended" : ", open end")
             << (r.joined ? "" : ", given up") << "}";
}

// A file of the process's own: copies of the test run side by side.
std::string OwnFile() {
  return std::string(PV_BINARY_DIR) + "/quoted_records_test_" + std::to_string(::getpid()) + ".txt";
}

// The records of the file, a cell running on wherever one stays open.
std::vector<Record> RecordsOf(const std::string& content) {
  const std::string path = OwnFile();
  std::ofstream(path, std::ios::binary) << content;
  const fw::Ref<fw::TextInputStream> stream = fw::FolderItem(path).OpenAsTextFile();
  QuotedRecords records(*stream);
  std::vector<Record> out;
  for (std::string record; records.Next(record);) {
    const bool joined = !QuotedCells::EndsInsideQuotes(record) || records.RunOn(record);
    if (!joined) records.GiveUp(record);
    out.push_back({record, records.FirstLine(), records.LastLine(), records.LineEnded(), joined});
  }
  std::remove(path.c_str());
  return out;
}

TEST(QuotedRecords, ACellRunsOnOverItsLinesWithTheLineEndsAsWritten) {
  using Records = std::vector<Record>;
  struct Case { const char* name; std::string content; Records records; };
  const Case cases[] = {
      {"LF", "a,\"x\ny\",b\nc\n", {{"a,\"x\ny\",b", 1, 2, true, true}, {"c", 3, 3, true, true}}},
      {"CR LF, three lines, last without its end", "a,\"x\r\ny\r\nz\",b\r\nc",
       {{"a,\"x\r\ny\r\nz\",b", 1, 3, true, true}, {"c", 4, 4, false, true}}},
      {"CR", "a,\"x\ry\"\rc\r", {{"a,\"x\ry\"", 1, 2, true, true}, {"c", 3, 3, true, true}}},
      {"LF inside a CR LF file", "a,\"x\ny\"\r\nc\r\n", {{"a,\"x\ny\"", 1, 2, true, true}, {"c", 3, 3, true, true}}},
      {"right after the opening quote, before the closing one", "\"\nx\n\",b\n",
       {{"\"\nx\n\",b", 1, 3, true, true}}},
      {"a line closes one cell and opens the next", "a,\"x\ny\",\"p\nq\"\nc\n",
       {{"a,\"x\ny\",\"p\nq\"", 1, 3, true, true}, {"c", 4, 4, true, true}}},
      {"closed by the file's last line, without its end", "a,\"x\ny\"", {{"a,\"x\ny\"", 1, 2, false, true}}},
      {"doubled quotes keep it open", "a,\"x\n\"\"y\"\"\nz\"\n", {{"a,\"x\n\"\"y\"\"\nz\"", 1, 3, true, true}}},
      {"not closed before the end: each line again on its own", "h\na,\"x\ny\r\nz\n",
       {{"h", 1, 1, true, true}, {"a,\"x", 2, 2, true, false}, {"y", 3, 3, true, true}, {"z", 4, 4, true, true}}},
      {"not closed, the last line without its end", "a,\"x\ny",
       {{"a,\"x", 1, 1, true, false}, {"y", 2, 2, false, true}}},
      {"the file's last line opens a cell", "a\nb,\"x", {{"a", 1, 1, true, true}, {"b,\"x", 2, 2, false, false}}},
      {"a line read again runs on no further", "a,\"x\nq\"r,\"s\nt\n",
       {{"a,\"x", 1, 1, true, false}, {"q\"r,\"s", 2, 2, true, false}, {"t", 3, 3, true, true}}},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordsOf(c.content), c.records) << c.name;
}

// A cell that has not closed within the bound (4 MiB after its first line,
// as the README states) is given up, though a later quote would close it:
// the lines read for it come again, numbered and in order, and the lines
// after them run on as any. A cell a little below the bound runs on whole.
TEST(QuotedRecords, ACellThatPassesTheBoundIsGivenUp) {
  constexpr size_t kBound = size_t{4} << 20;
  const std::string filler(1000, 'y');
  const size_t fillers = kBound / (filler.size() + 1) + 100;
  std::string content = "a,\"x\n";
  for (size_t i = 0; i < fillers; ++i) content += filler + "\n";
  content += "b,\"p\nq\"\n";
  const std::vector<Record> records = RecordsOf(content);
  ASSERT_EQ(records.size(), fillers + 2);
  EXPECT_EQ(records.front(), (Record{"a,\"x", 1, 1, true, false}));
  for (size_t i = 0; i < fillers; ++i) {
    const auto line = static_cast<int64_t>(i) + 2;
    ASSERT_EQ(records[i + 1], (Record{filler, line, line, true, true}));
  }
  const auto last = static_cast<int64_t>(fillers) + 2;
  EXPECT_EQ(records.back(), (Record{"b,\"p\nq\"", last, last + 1, true, true}));

  std::string below = "a,\"x";
  for (size_t i = 0; i + 2 < kBound / (filler.size() + 1); ++i) below += "\n" + filler;
  below += "\",z";
  const std::vector<Record> whole = RecordsOf(below + "\nc\n");
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_EQ(whole[0].text, below);
  EXPECT_TRUE(whole[0].joined);
  EXPECT_EQ(whole[1], (Record{"c", whole[0].last + 1, whole[0].last + 1, true, true}));
}

// The bound counts the record's text after its first line's end, the line
// ends between its lines included: a record of exactly the bound joins, one
// byte more is given up, and so is a single line far past it.
TEST(QuotedRecords, TheBoundIsTheTextAfterTheFirstLine) {
  constexpr size_t kBound = size_t{4} << 20;
  const std::string filler(1023, 'y');
  std::string after;  // the text after the first line's end, up to the closing quote
  for (int i = 0; i < 4000; ++i) after += filler + "\n";
  after += std::string(kBound - after.size() - 1, 'y') + "\"";
  ASSERT_EQ(after.size(), kBound);
  const std::vector<Record> exact = RecordsOf("a,\"x\n" + after + "\nc\n");
  ASSERT_EQ(exact.size(), 2u);
  EXPECT_EQ(exact[0], (Record{"a,\"x\n" + after, 1, 4002, true, true}));

  const std::vector<Record> over = RecordsOf("a,\"x\ny" + after + "\nc\n");
  ASSERT_EQ(over.size(), 4003u);
  EXPECT_EQ(over[0], (Record{"a,\"x", 1, 1, true, false}));
  EXPECT_EQ(over[1], (Record{"y" + filler, 2, 2, true, true}));
  EXPECT_EQ(over[4002], (Record{"c", 4003, 4003, true, true}));

  const std::string tenMiB(size_t{10} << 20, 'y');
  EXPECT_EQ(RecordsOf("a,\"x\n" + tenMiB + "\"\nc\n"),
            (std::vector<Record>{{"a,\"x", 1, 1, true, false}, {tenMiB + "\"", 2, 2, true, true}, {"c", 3, 3, true, true}}));
}

// A line read again runs on no further, though a later line would close its
// cell within the bound: here the first line's cell passes the bound at the
// last line, which would close the cell the second line opens.
TEST(QuotedRecords, ALineReadAgainRunsOnNoFurther) {
  const std::string second = "q\"r,\"s" + std::string(10000, 'p');
  std::string content = "a,\"x\n" + second + "\n";
  for (int i = 0; i < 4000; ++i) content += std::string(1023, 'y') + "\n";
  content += std::string(90000, 'y') + "\"\n";
  const std::vector<Record> records = RecordsOf(content);
  ASSERT_EQ(records.size(), 4003u);
  EXPECT_EQ(records[0], (Record{"a,\"x", 1, 1, true, false}));
  EXPECT_EQ(records[1], (Record{second, 2, 2, true, false}));
  EXPECT_EQ(records[4002].first, 4003);
}

// A joined record given up is left its first line, and the lines after it
// come again, each with its number and line end.
TEST(QuotedRecords, AJoinedRecordGivenUpComesAgainLineByLine) {
  struct Case { const char* name; std::string content; std::vector<Record> records; };
  const Case cases[] = {
      {"LF", "a,\"x\ny\nz\",b\nc\n",
       {{"a,\"x", 1, 1, true, false}, {"y", 2, 2, true, true}, {"z\",b", 3, 3, true, true}, {"c", 4, 4, true, true}}},
      {"CR LF and CR, the last without its end", "a,\"x\r\ny\rz\"",
       {{"a,\"x", 1, 1, true, false}, {"y", 2, 2, true, true}, {"z\"", 3, 3, false, true}}},
  };
  for (const Case& c : cases) {
    const std::string path = OwnFile();
    std::ofstream(path, std::ios::binary) << c.content;
    const fw::Ref<fw::TextInputStream> stream = fw::FolderItem(path).OpenAsTextFile();
    QuotedRecords records(*stream);
    std::vector<Record> out;
    for (std::string record; records.Next(record);) {
      bool joined = true;
      if (QuotedCells::EndsInsideQuotes(record)) {
        EXPECT_TRUE(records.RunOn(record)) << c.name;
        records.GiveUp(record);
        joined = false;
      }
      out.push_back({record, records.FirstLine(), records.LastLine(), records.LineEnded(), joined});
    }
    std::remove(path.c_str());
    EXPECT_EQ(out, c.records) << c.name;
  }
}

}  // namespace
}  // namespace marvist
