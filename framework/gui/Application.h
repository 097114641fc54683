#pragma once
// The application's event loop and its end. The first window or control makes
// the toolkit's application object (EnsureApplication); a program runs the
// event loop with RunEventLoop until Quit. From then on a wait for the
// outside world (YieldWhileWaiting, an HTTP request's) runs the event loop,
// so a handler that waits leaves the windows live and other handlers run
// inside it.
//
// Quit ends every modal run, every such wait and the event loop and records
// the exit code.
// QuitRecorder lets a test see that (and with which code) the program would
// have ended.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/Ref.h"

namespace fw {

class MenuItem;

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

// The program's application object: its menu bar, the handlers of menu items
// bound by item name, and its Open event. A program makes one and registers
// it; RunApplication then delivers Open when the event loop starts.
class Application {
 public:
  Application() = default;
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The registered application object; nil before Register.
  static Application* Current();
  // Makes this object the application object (the previous one is forgotten).
  void Register();

  // The bar the main window shows.
  Ref<MenuItem> MenuBar;

  // Binds a menu item, by its name, to a handler that answers true when it
  // handled the command; a later binding of the same name replaces it.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  // Runs the handler bound to the name; false when none is bound or it declined.
  bool HandleMenuCommand(const std::string& itemName);

  // Delivers the Open event, once; RunApplication calls it when the event
  // loop starts. An exception that escapes it is reported.
  void Open();

 protected:
  virtual void Event_Open() {}

 private:
  std::map<std::string, std::function<bool()>> menuHandlers_;
  bool opened_ = false;
};

// The program's main: shows message boxes as dialogs from then on, runs
// startup (which makes and registers the application object), delivers
// the application's Open event once the event loop runs and runs the loop
// until Quit; returns the exit code. An exception that escapes startup or
// Open goes to the unhandled-exception handler.
int32_t RunApplication(const std::function<void()>& startup);

namespace detail {
// Observers of Quit, for QuitRecorder.
void SetQuitObserver(std::function<void(int32_t)> observer);
void ResetQuit();
}  // namespace detail

}  // namespace fw
