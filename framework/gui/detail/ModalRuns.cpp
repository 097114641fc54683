#include "framework/gui/detail/ModalRuns.h"

#include <QEventLoop>
#include <algorithm>
#include <vector>

namespace fw::detail {

namespace {
std::vector<QEventLoop*>& Runs() {
  static std::vector<QEventLoop*> runs;
  return runs;
}
}  // namespace

void PushModalRun(QEventLoop* loop) { Runs().push_back(loop); }

void PopModalRun(QEventLoop* loop) {
  auto& runs = Runs();
  runs.erase(std::remove(runs.begin(), runs.end(), loop), runs.end());
}

void EndAllModalRuns() {
  for (QEventLoop* loop : Runs()) loop->exit(0);
}

}  // namespace fw::detail
