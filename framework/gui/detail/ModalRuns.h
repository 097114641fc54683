#pragma once
// The nested event loops of running ShowModal calls with their windows,
// innermost last, so that Quit can end them all (and tests find the window
// that waits).

class QEventLoop;

namespace fw {
class Window;
}

namespace fw::detail {

void PushModalRun(QEventLoop* loop, Window* window = nullptr);
void PopModalRun(QEventLoop* loop);
void EndAllModalRuns();
// The window of the innermost run; nil when none runs.
Window* InnermostModalWindow();

}  // namespace fw::detail
