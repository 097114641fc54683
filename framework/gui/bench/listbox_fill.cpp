// Fills a list of 1,000,000 rows by 4 columns and scrolls it from top to
// bottom, twice in one run: through the framework's Listbox, filled by a
// cooperative thread row by row (AddRow, then Cell for the other columns,
// a yield point after each row, as the plot tab's lists are filled), and
// through a plain QTableView over a QAbstractTableModel that takes the same
// strings in one insertion. Each side runs in a child process of its own, so
// that its memory is measured alone. Reported per side: fill time, the
// longest time the event loop went without a turn while filling (a 1 ms
// timer measures it), scroll time, and resident memory added by the list.
//
//   bench_listbox_fill [rows]          both sides and their ratios
//   bench_listbox_fill --side ours|peer [rows]   one side (used by the above)

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "framework/core/Ref.h"
#include "framework/core/Yield.h"
#include "framework/gui/Application.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Thread.h"
#include "framework/gui/Window.h"

namespace {

using Row = std::array<std::string, 4>;

std::vector<Row> MakeRows(int count) {
  std::vector<Row> rows(static_cast<size_t>(count));
  char buffer[64];
  for (int i = 0; i < count; ++i) {
    const int s = i % 60, m = i / 60 % 60, h = i / 3600 % 24, d = 1 + i / 86400;
    std::snprintf(buffer, sizeof buffer, "2010-11-%02d %02d:%02d:%02d", d, h, m, s);
    rows[static_cast<size_t>(i)][0] = buffer;
    for (int c = 1; c < 4; ++c) {
      std::snprintf(buffer, sizeof buffer, "%.4f", 7.9 + 0.0001 * ((i * 7 + c * 131) % 2000));
      rows[static_cast<size_t>(i)][static_cast<size_t>(c)] = buffer;
    }
  }
  return rows;
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// The longest gap between two turns of the event loop while it runs.
struct StallMeter {
  QTimer timer;
  QElapsedTimer clock;
  qint64 last = 0, longest = 0;
  StallMeter() {
    // The first gap counts from here: a side that blocks at once is measured too.
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      const qint64 now = clock.nsecsElapsed();
      if (now - last > longest) longest = now - last;
      last = now;
    });
    clock.start();
    timer.start();
  }
  double LongestMs() const { return longest / 1e6; }
};

class PlainModel : public QAbstractTableModel {
 public:
  std::vector<std::array<QString, 4>> rows;
  int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : static_cast<int>(rows.size()); }
  int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : 4; }
  QVariant data(const QModelIndex& i, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return rows[static_cast<size_t>(i.row())][static_cast<size_t>(i.column())];
  }
  void Append(const std::vector<Row>& source) {
    beginInsertRows(QModelIndex(), 0, static_cast<int>(source.size()) - 1);
    rows.reserve(source.size());
    for (const Row& r : source) {
      rows.push_back({QString::fromStdString(r[0]), QString::fromStdString(r[1]), QString::fromStdString(r[2]),
                      QString::fromStdString(r[3])});
    }
    endInsertRows();
  }
};

struct Result {
  double fillMs = 0, stallMs = 0, scrollMs = 0;
  long memoryKiB = 0;
};

template <class ScrollTo>
double ScrollTopToBottom(int rows, ScrollTo scrollTo) {
  QElapsedTimer t;
  t.start();
  constexpr int kSteps = 200;
  for (int k = 0; k <= kSteps; ++k) {
    scrollTo(static_cast<int>(static_cast<long long>(rows - 1) * k / kSteps));
    QApplication::processEvents();
  }
  return t.nsecsElapsed() / 1e6;
}

Result RunOurs(const std::vector<Row>& source) {
  struct ListWindow : fw::Window {
    ListWindow() {
      SetSize(880, 400);
      list = Add<fw::Listbox>("lbDataX1", -1);
      list->SetBounds(0, 0, 880, 400);
      FinishCreation();
    }
    fw::Listbox* list;
  } window;
  window.Show();
  QApplication::processEvents();
  const long before = ResidentKiB();
  Result r;
  auto fill = fw::New<fw::Thread>();
  fw::Listbox& list = *window.list;
  fill->RunEvent = [&] {
    list.SetColumnCount(4);
    list.SetHeading(0, "Date Time");
    for (int c = 1; c < 4; ++c) list.SetHeading(c, "pH" + std::to_string(c));
    for (const Row& row : source) {
      list.AddRow(row[0]);
      for (int c = 1; c < 4; ++c) list.SetCell(list.LastIndex(), c, row[static_cast<size_t>(c)]);
      fw::YieldToNextThread();
    }
  };
  StallMeter stalls;
  QElapsedTimer t;
  t.start();
  fill->Run();
  while (fill->IsRunning() || list.ListCount() != static_cast<int>(source.size())) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  QApplication::processEvents();  // the last rows reach the view
  r.fillMs = t.nsecsElapsed() / 1e6;
  r.stallMs = stalls.LongestMs();
  stalls.timer.stop();
  r.memoryKiB = ResidentKiB() - before;
  r.scrollMs = ScrollTopToBottom(list.ListCount(), [&](int row) { list.SetScrollPosition(row); });
  if (list.Cell(list.ListCount() - 1, 3) != source.back()[3]) std::fprintf(stderr, "ours: wrong last cell\n");
  return r;
}

Result RunPeer(const std::vector<Row>& source) {
  QTableView view;
  PlainModel model;
  view.setModel(&model);
  view.resize(880, 400);
  view.show();
  QApplication::processEvents();
  const long before = ResidentKiB();
  Result r;
  StallMeter stalls;
  QElapsedTimer t;
  t.start();
  QTimer::singleShot(0, [&] { model.Append(source); });
  while (model.rows.size() != source.size()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QApplication::processEvents();
  r.fillMs = t.nsecsElapsed() / 1e6;
  r.stallMs = stalls.LongestMs();
  stalls.timer.stop();
  r.memoryKiB = ResidentKiB() - before;
  r.scrollMs = ScrollTopToBottom(static_cast<int>(model.rows.size()), [&](int row) {
    view.scrollTo(model.index(row, 0), QAbstractItemView::PositionAtTop);
  });
  return r;
}

bool RunChild(const char* self, const char* side, int rows, Result& r) {
  const std::string command = std::string(self) + " --side " + side + " " + std::to_string(rows);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  const int n = std::fscanf(pipe, "%lf %lf %lf %ld", &r.fillMs, &r.stallMs, &r.scrollMs, &r.memoryKiB);
  return pclose(pipe) == 0 && n == 4;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--side") == 0) {
    const int rows = argc >= 4 ? std::atoi(argv[3]) : 1000000;
    fw::EnsureApplication();
    const std::vector<Row> source = MakeRows(rows);
    const Result r = std::strcmp(argv[2], "peer") == 0 ? RunPeer(source) : RunOurs(source);
    std::printf("%.1f %.2f %.1f %ld\n", r.fillMs, r.stallMs, r.scrollMs, r.memoryKiB);
    return 0;
  }
  const int rows = argc >= 2 ? std::atoi(argv[1]) : 1000000;
  Result ours, peer;
  if (!RunChild(argv[0], "ours", rows, ours) || !RunChild(argv[0], "peer", rows, peer)) {
    std::fprintf(stderr, "a side failed\n");
    return 1;
  }
  std::printf("%d rows x 4 columns       %12s %12s %8s\n", rows, "Listbox", "QTableView", "ratio");
  std::printf("fill (ms)                    %12.1f %12.1f %8.2f\n", ours.fillMs, peer.fillMs, ours.fillMs / peer.fillMs);
  std::printf("longest loop stall (ms)      %12.2f %12.2f\n", ours.stallMs, peer.stallMs);
  std::printf("scroll top to bottom (ms)    %12.1f %12.1f %8.2f\n", ours.scrollMs, peer.scrollMs,
              ours.scrollMs / peer.scrollMs);
  std::printf("memory added (MiB)           %12.1f %12.1f %8.2f\n", ours.memoryKiB / 1024.0, peer.memoryKiB / 1024.0,
              static_cast<double>(ours.memoryKiB) / static_cast<double>(peer.memoryKiB));
  return 0;
}
