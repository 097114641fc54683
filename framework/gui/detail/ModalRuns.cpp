/*
 * Keeps one process-wide stack of running event loops, each paired with its window, which may be
 * null. A run is pushed as it starts and popped by its loop. Ending the runs leaves the entries in
 * place until PopModalRun removes them.
 */
#include "framework/gui/detail/ModalRuns.h"

#include <QEventLoop>
#include <algorithm>
#include <utility>
#include <vector>

namespace fw::detail {

namespace {
std::vector<std::pair<QEventLoop*, Window*>>& Runs() {
  static std::vector<std::pair<QEventLoop*, Window*>> runs;
  return runs;
}
}  // namespace

void PushModalRun(QEventLoop* loop, Window* window) { Runs().emplace_back(loop, window); }

void PopModalRun(QEventLoop* loop) {
  auto& runs = Runs();
  runs.erase(std::remove_if(runs.begin(), runs.end(), [loop](const auto& run) { return run.first == loop; }),
             runs.end());
}

void EndAllModalRuns() {
  for (const auto& run : Runs()) run.first->exit(0);
}

Window* InnermostModalWindow() {
  // Searches from the newest run and skips those pushed without a window.
  for (auto run = Runs().rbegin(); run != Runs().rend(); ++run) {
    if (run->second != nullptr) return run->second;
  }
  return nullptr;
}

}  // namespace fw::detail
