#include "app/dataset/QuotedCells.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace marvist {
namespace {

// The cells as a caller reads them, one text reused from cell to cell.
std::vector<std::string> CellsOf(const std::string& line) {
  std::vector<std::string> cells;
  QuotedCells cut(line);
  std::string cell = "left over";
  while (cut.Next(cell)) cells.push_back(cell);
  EXPECT_FALSE(cut.Next(cell)) << line;
  EXPECT_EQ(cell, cells.back()) << line;  // past the last cell, the text stays
  return cells;
}

TEST(QuotedCells, CutsTheLineAtEveryCommaOutsideQuotes) {
  using Cells = std::vector<std::string>;
  struct Case { const char* line; Cells cells; };
  const Case cases[] = {
      {"", {""}},
      {"a,,b,", {"a", "", "b", ""}},
      {"\"a,b\",\"c\"", {"a,b", "c"}},
      {"\"\",\"\"\"\",x", {"", "\"", "x"}},
      {"\"a,b\"c\"d,e", {"a,bcd", "e"}},
      {"\"", {""}},
      {"\"\"\"", {""}},
      {"x,\"a,b", {"x", "a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CellsOf(c.line), c.cells) << c.line;
}

// A quoted cell is open at the text's end exactly where the cells of the
// text, read on over later lines, would run on: a quote opens a cell only at
// its start, two quotes inside quotes are one (also where a note begins
// with one), and a line may close one cell and open the next. Where it
// opens is the quote from which Next quotes nothing.
TEST(QuotedCells, EndsInsideQuotesWhereACellRunsOn) {
  constexpr size_t kNone = std::string_view::npos;
  struct Case { const char* text; bool open; size_t opensAt; };
  const Case cases[] = {
      {"10:00:00,1,\"rinsed, probe 1", false, 11},
      {"10:00:00,1,\"rinsed, probe 1\",7.5", false, kNone},
      {"\"", false, 0},
      {"\"\"", false, kNone},
      {"\"\"\"", false, 0},
      {"\"a\"\"", false, 0},
      {"\"\"\"Sensor\"\" replaced", false, 0},
      {"x,\"\"\"Sensor\"\" replaced", false, 2},
      {"x,a\"b,c", false, kNone},
      {"x, \"b", false, kNone},
      {"x,\"a\"b,\"c", false, 7},
      {"", false, kNone},
      {"", true, 0},
      {"recalibrated\",7.5", true, kNone},
      {"no quote, still inside", true, 0},
      {"\"\" stays inside", true, 0},
      {"\"", true, kNone},
      {"\"\"\",x", true, kNone},
      {"end\",\"next", true, 5},
      {"x\"y,\"z", true, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuotedCells::UnclosedQuote(c.text, c.open), c.opensAt) << c.text << " open " << c.open;
    EXPECT_EQ(QuotedCells::EndsInsideQuotes(c.text, c.open), c.opensAt != kNone) << c.text << " open " << c.open;
  }
}

// A quote that closes a cell on a later line than the cell opens, standing
// where a cell begins (at a line's start or after a comma, doubled quotes in
// front of it aside) with no further cell after it on its line, opens a cell
// as a note's first line does: no spreadsheet closes one so. One that closes
// after text, or with more cells after it, or blanks alone at a line's
// start, or on the line its cell opens, closes as a spreadsheet may.
TEST(QuotedCells, ClosesOnAnOpeningQuoteWhereACellBegins) {
  struct Case { const char* text; bool opening; };
  const Case cases[] = {
      {"10:00:02,7.5,\"stray b\n\"Sensor replaced", true},
      {"10:00:02,7.5,\"stray b\r\"Sensor replaced", true},
      {"10:00:02,7.5,\"stray b\r\n\"Sensor replaced", true},
      {"10:00:02,\"stray\n10:00:03,7.5,\"", true},
      {"10:00:02,\"stray\n10:00:03,7.5,\"\"\"ok\"\"", true},
      {"10:00:02,\"stray\n\"\"\"ok\"\"", true},
      {"x,\"a,\"b", false},
      {"x,\"a\n,\"b", true},
      {"\"rinsed\nrecalibrated\" ", false},
      {"\"rinsed\nrecalibrated\"x", false},
      {"\"a\n\",b", false},
      {"\"a\n\"", false},
      {"\"a\n\"  ", false},
      {"\"a\n\"x,589,124", false},
      {"\"a\r\n\"\r\nb", false},
      {"\"a\n\"\"b\"\"\nc\"", false},
      {"\"\"\"Sensor\"\" replaced\nrecalibrated\"", false},
      {"\"\",x", false},
      {"x,\"a\nb\",\"c\n\"d", true},
      {"x,\"a\nb\",\"c\nd\"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedCells::ClosesOnAnOpeningQuote(c.text), c.opening) << c.text;
}

}  // namespace
}  // namespace marvist
