/*
 * Prepares and shows a QTableWidget outside the measured time, then hands the caller a fill to run
 * and time.
 */
#include "framework/gui/bench/TableWidgetPeer.h"

#include <QApplication>
#include <QStringList>
#include <QTableWidget>
#include <memory>

namespace fw::bench {

void FillTableWidgetRowByRow(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows,
                             const std::function<void(const std::function<void()>& fill)>& timed) {
  auto table = std::make_unique<QTableWidget>();
  table->resize(880, 150);
  table->setColumnCount(static_cast<int>(headings.size()));
  QStringList labels;
  for (const std::string& h : headings) labels << QString::fromStdString(h);
  table->setHorizontalHeaderLabels(labels);
  table->show();
  QApplication::processEvents();
  // The release belongs to the fill, as emptying the list does to a refill.
  timed([&] {
    for (const std::vector<std::string>& row : rows) {
      const int r = table->rowCount();
      table->insertRow(r);
      for (size_t c = 0; c < row.size(); ++c) {
        table->setItem(r, static_cast<int>(c), new QTableWidgetItem(QString::fromStdString(row[c])));
      }
    }
    // Lets the pending layout and painting run inside the fill, so that their cost is counted.
    QApplication::processEvents();
    // The fill can run only once per call, since it leaves the table pointer null.
    table.reset();
  });
}

}  // namespace fw::bench
