#include "framework/gui/bench/TableWidgetPeer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTableWidget>

namespace fw::bench {

double FillTableWidgetRowByRow(const std::vector<std::string>& headings,
                               const std::vector<std::vector<std::string>>& rows) {
  QTableWidget table;
  table.resize(880, 150);
  table.setColumnCount(static_cast<int>(headings.size()));
  QStringList labels;
  for (const std::string& h : headings) labels << QString::fromStdString(h);
  table.setHorizontalHeaderLabels(labels);
  table.show();
  QApplication::processEvents();
  QElapsedTimer clock;
  clock.start();
  for (const std::vector<std::string>& row : rows) {
    const int r = table.rowCount();
    table.insertRow(r);
    for (size_t c = 0; c < row.size(); ++c) {
      table.setItem(r, static_cast<int>(c), new QTableWidgetItem(QString::fromStdString(row[c])));
    }
  }
  QApplication::processEvents();
  return clock.nsecsElapsed() / 1e9;
}

}  // namespace fw::bench
