// The filling of a workbench plot tab's lists with 86,400 rows (a day at
// 1 Hz; the pH list gets the date and eight series: 9 columns): from
// updateListBoxCells to the last row shown, the fill running as the tab runs
// it, a cooperative task on the GUI thread that yields after every row and
// reads every cell from the dataset; side by side, in the same program, with
// a QTableWidget filled row by row with the same texts (given to it ready
// made; the widget's release counts, as the emptying of the list does for
// the tab). The sides take turns for the rounds (at least 5); reported are the
// median wall and CPU seconds per side (CPU of the GUI thread, which runs
// both) and the min and median of the rounds' ratios tab / table widget.
//
//   bench_plottab_lists [rounds] [rows]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "bench/PeerSupport.h"
#include "bench/PlotTabDay.h"
#include "framework/gui/Application.h"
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

    // Wall seconds, and CPU seconds of the GUI thread (which runs both
    // sides: steadier on a busy machine).
    std::vector<double> ours, peer, oursCpu, peerCpu;
    bench::alternate(
        rounds,
        [&](int) {
          // The last row, marked, comes back from the new fill.
          list.SetCell(rows - 1, 0, "before");
          const auto start = std::chrono::steady_clock::now();
          oursCpu.push_back(bench::threadCpuSecondsOf([&] {
            shown.tab->updateListBoxCells();
            // One turn of the event loop at a time, so that the end is seen when it comes.
            while (!filled() || list.Cell(rows - 1, 0) == "before") fw::DoEvents();
            fw::DoEvents();  // the last rows reach the view
          }));
          ours.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        },
        [&](int) {
          fw::bench::FillTableWidgetRowByRow(headings, texts, [&](const std::function<void()>& fill) {
            const auto start = std::chrono::steady_clock::now();
            peerCpu.push_back(bench::threadCpuSecondsOf(fill));
            peer.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
          });
        });
    std::printf("%d rows x %zu columns, %d rounds, sides taking turns; seconds are medians, ratios tab / widget\n",
                rows, headings.size(), rounds);
    std::printf("%-10s %9s %9s %7s %7s\n", "fill", "tab s", "widget s", "min", "median");
    for (const auto& [name, a, b] : {std::tuple{"wall", &ours, &peer}, std::tuple{"cpu", &oursCpu, &peerCpu}}) {
      const bench::Spread r = bench::spreadOf(bench::ratios(*a, *b));
      std::printf("%-10s %9.3f %9.3f %7.3f %7.3f\n", name, bench::median(*a), bench::median(*b), r.min, r.median);
    }
  }
  return 0;
}
