#pragma once
// The toolkit's own table widget filled the plain way, as the peer of the
// benchmarks of filled lists: a shown QTableWidget that gets one row after
// another, each row inserted and then each of its cells set as a new item.
// Declares no toolkit type, so that benchmarks of the workbench use it.

#include <functional>
#include <string>
#include <vector>

namespace fw::bench {

// Makes a table widget with the headings and shows it, then calls `timed`
// with the fill: the rows added one by one until the last is shown (the
// event loop has run) and the widget released.
void FillTableWidgetRowByRow(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows,
                             const std::function<void(const std::function<void()>& fill)>& timed);

}  // namespace fw::bench
