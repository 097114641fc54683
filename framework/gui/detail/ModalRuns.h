#pragma once
// The nested event loops of running ShowModal calls, innermost last, so that
// Quit can end them all.

class QEventLoop;

namespace fw::detail {

void PushModalRun(QEventLoop* loop);
void PopModalRun(QEventLoop* loop);
void EndAllModalRuns();

}  // namespace fw::detail
