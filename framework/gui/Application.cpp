#include "framework/gui/Application.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QTimer>
#include <cstdlib>
#include <utility>

#include "framework/core/Yield.h"
#include "framework/gui/MessageDialog.h"
#include "framework/gui/Thread.h"
#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ModalRuns.h"

namespace fw {

namespace {

struct QuitState {
  bool requested = false;
  int32_t exitCode = 0;
  std::function<void(int32_t)> observer;
};

QuitState& State() {
  static QuitState state;
  return state;
}

}  // namespace

void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  static int argc = 1;
  static char name[] = "marvist";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  // One look on every platform plugin, so that screenshots taken off-screen
  // and under X agree; the "System" font is the free Liberation Sans.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  QApplication::setFont(font);
  // Closing the last window quits through Quit, as File › Quit does, so that
  // the modal runs and the waits of a command still running end with it.
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(app, &QGuiApplication::lastWindowClosed, [] { Quit(0); });
  // A wait on the event thread (an HTTP request of a menu command) handles
  // the events that came meanwhile, so that the windows repaint and Stop
  // works; a waiting thread's run lets the loop go on on its own stack.
  SetWaitHook([] {
    if (detail::InsideThreadRun()) {
      detail::GiveWayToTheLoop();
    } else {
      QApplication::processEvents(QEventLoop::AllEvents);
    }
    return !QuitRequested();
  });
  (void)app;
}

int32_t RunEventLoop() {
  EnsureApplication();
  if (State().requested) return State().exitCode;
  return QApplication::exec();
}

void DoEvents() {
  EnsureApplication();
  QApplication::processEvents(QEventLoop::AllEvents);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Quit(int32_t exitCode) {
  QuitState& state = State();
  state.requested = true;
  state.exitCode = exitCode;
  if (state.observer) state.observer(exitCode);
  detail::EndAllModalRuns();
  if (QApplication::instance() != nullptr) QApplication::exit(exitCode);
}

bool QuitRequested() { return State().requested; }
int32_t ExitCode() { return State().exitCode; }

namespace detail {
void SetQuitObserver(std::function<void(int32_t)> observer) { State().observer = std::move(observer); }
void ResetQuit() {
  State().requested = false;
  State().exitCode = 0;
}
}  // namespace detail

namespace {
Application*& Registered() {
  static Application* app = nullptr;
  return app;
}
}  // namespace

Application::~Application() {
  if (Registered() == this) Registered() = nullptr;
}

Application* Application::Current() { return Registered(); }
void Application::Register() { Registered() = this; }

void Application::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  menuHandlers_[itemName] = std::move(handler);
}

bool Application::HandleMenuCommand(const std::string& itemName) {
  const auto found = menuHandlers_.find(itemName);
  if (found == menuHandlers_.end() || !found->second) return false;
  return found->second();
}

void Application::Open() {
  if (opened_) return;
  opened_ = true;
  Guarded("App.Open", [this] { Event_Open(); });
}

int32_t RunApplication(const std::function<void()>& startup) {
  EnsureApplication();
  ShowMessageBoxesAsDialogs();
  Guarded("Startup", startup);
  // Open comes from inside the loop, as every other event does, so that the
  // Open handler's own waits (a query) keep the windows live.
  QTimer::singleShot(0, [] {
    if (Application* app = Application::Current()) app->Open();
  });
  return RunEventLoop();
}

QuitRecorder::QuitRecorder() {
  detail::SetQuitObserver([this](int32_t code) { ExitCodes.push_back(code); });
}

QuitRecorder::~QuitRecorder() {
  detail::SetQuitObserver(nullptr);
  detail::ResetQuit();
}

}  // namespace fw

// Fontconfig keeps its caches for the life of the process; the leak checker of
// sanitizer builds would take them for leaks of every GUI program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
