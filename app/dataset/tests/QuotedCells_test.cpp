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

}  // namespace
}  // namespace marvist
