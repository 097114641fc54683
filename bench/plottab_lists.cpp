// The filling of a workbench plot tab's lists with 86,400 rows (a day at
// 1 Hz; the pH list gets the date and eight series: 9 columns): from
// updateListBoxCells to the last row shown, the fill running as the tab runs
// it, a cooperative task on the GUI thread that yields after every row and
// reads every cell from the dataset; side by side, in the same program, with
// a QTableWidget filled row by row with the same texts (given to it ready
// made). The sides take turns for the rounds (at least 5); reported are the
// median seconds per side and the min and median of the rounds' ratios
// tab / table widget.
//
//   bench_plottab_lists [rounds] [rows]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "bench/PlotTabDay.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/bench/TableWidgetPeer.h"

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 5;
  const int rows = argc > 2 ? std::atoi(argv[2]) : 86400;
  {
    plottabbench::ShownTab shown(rows);
    fw::Listbox& list = *shown.tab->lbDataX1;
    const auto filled = [&] { return list.ListCount() == rows; };

    // The texts of the filled list, for the table widget.
    std::vector<std::string> headings;
    for (int32_t c = 0; c < list.ColumnCount(); ++c) headings.push_back(list.Heading(c));
    std::vector<std::vector<std::string>> texts(static_cast<size_t>(rows));
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < list.ColumnCount(); ++c) texts[static_cast<size_t>(r)].push_back(list.Cell(r, c));
    }

    std::vector<double> ours, peer;
    bench::alternate(
        rounds,
        [&](int) {
          // The last row, marked, comes back from the new fill.
          list.SetCell(rows - 1, 0, "before");
          const auto start = std::chrono::steady_clock::now();
          shown.tab->updateListBoxCells();
          fw::test::RunUntil([&] { return filled() && list.Cell(rows - 1, 0) != "before"; }, 600000);
          fw::test::ProcessEvents(0);  // the last rows reach the view
          ours.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        },
        [&](int) { peer.push_back(fw::bench::FillTableWidgetRowByRow(headings, texts)); });
    const bench::Spread r = bench::spreadOf(bench::ratios(ours, peer));
    std::printf("%d rows x %zu columns, %d rounds, sides taking turns; seconds are medians, ratios tab / widget\n",
                rows, headings.size(), rounds);
    std::printf("%-22s %9s %9s %7s %7s\n", "", "tab s", "widget s", "min", "median");
    std::printf("%-22s %9.3f %9.3f %7.3f %7.3f\n", "fill", bench::median(ours), bench::median(peer), r.min,
                r.median);
  }
  return 0;
}
