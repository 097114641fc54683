#include "app/dataset/QuotedCells.h"

#include <gtest/gtest.h>

#include <string>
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
// its start, two quotes inside quotes are one, and a line may close one
// cell and open the next.
TEST(QuotedCells, EndsInsideQuotesWhereACellRunsOn) {
  struct Case { const char* text; bool open; bool endsInside; };
  const Case cases[] = {
      {"10:00:00,1,\"rinsed, probe 1", false, true},
      {"10:00:00,1,\"rinsed, probe 1\",7.5", false, false},
      {"\"", false, true},
      {"\"\"", false, false},
      {"\"\"\"", false, true},
      {"\"a\"\"", false, true},
      {"x,a\"b,c", false, false},
      {"x, \"b", false, false},
      {"x,\"a\"b,\"c", false, true},
      {"", false, false},
      {"", true, true},
      {"recalibrated\",7.5", true, false},
      {"no quote, still inside", true, true},
      {"\"\" stays inside", true, true},
      {"\"", true, false},
      {"\"\"\",x", true, false},
      {"end\",\"next", true, true},
      {"x\"y,\"z", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuotedCells::EndsInsideQuotes(c.text, c.open), c.endsInside) << c.text << " open " << c.open;
  }
}

}  // namespace
}  // namespace marvist
