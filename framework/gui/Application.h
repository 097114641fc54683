#pragma once
// The application's event loop and its end. The first window or control makes
// the toolkit's application object (EnsureApplication); a program runs the
// event loop with RunEventLoop until Quit.
//
// Quit ends every modal run and the event loop and records the exit code.
// QuitRecorder lets a test see that (and with which code) the program would
// have ended.

#include <cstdint>
#include <functional>
#include <vector>

namespace fw {

// Makes the application object when there is none. Without a display and
// without QT_QPA_PLATFORM the off-screen platform is chosen, so a test binary
// also runs on its own.
void EnsureApplication();

// Runs the event loop until Quit; returns the exit code.
int32_t RunEventLoop();

// Handles the events that are waiting, then returns.
void DoEvents();

// Ends the application with the exit code: every running ShowModal returns
// and the event loop ends.
void Quit(int32_t exitCode = 0);

// True once Quit was called.
bool QuitRequested();
int32_t ExitCode();

// Records every Quit while it lives and clears the quit request when it goes,
// so that one test's Quit does not end the next test's modal runs.
class QuitRecorder {
 public:
  QuitRecorder();
  ~QuitRecorder();
  QuitRecorder(const QuitRecorder&) = delete;
  QuitRecorder& operator=(const QuitRecorder&) = delete;

  std::vector<int32_t> ExitCodes;
};

namespace detail {
// Observers of Quit, for QuitRecorder.
void SetQuitObserver(std::function<void(int32_t)> observer);
void ResetQuit();
}  // namespace detail

}  // namespace fw
