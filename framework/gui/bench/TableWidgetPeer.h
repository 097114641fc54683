#pragma once
// The toolkit's own table widget filled the plain way, as the peer of the
// benchmarks of filled lists: a shown QTableWidget that gets one row after
// another, each row inserted and then each of its cells set as a new item.
// Declares no toolkit type, so that benchmarks of the workbench use it.

#include <string>
#include <vector>

namespace fw::bench {

// Fills a new, shown table widget with the headings and rows; the seconds
// from the first row to the last one shown (the event loop has run).
double FillTableWidgetRowByRow(const std::vector<std::string>& headings,
                               const std::vector<std::vector<std::string>>& rows);

}  // namespace fw::bench
