/*
 * Keeps one window and the factory that makes it in a single function-local static, built on first
 * use. The window is made on demand and dropped on release, while the factory survives until it is
 * replaced.
 */
#include "app/services/MainWindowServices.h"

#include "app/services/HeadlessMainWindow.h"

namespace marvist {

namespace {

struct Instance {
  std::shared_ptr<MainWindowServices> window;
  std::function<std::shared_ptr<MainWindowServices>()> factory;
};

Instance& TheInstance() {
  static Instance instance;
  return instance;
}

}  // namespace

MainWindowServices& MainWindow() {
  Instance& i = TheInstance();
  if (!i.window) {
    i.window = i.factory ? i.factory() : nullptr;
    // A factory that returns null also ends here, so the dereference below is valid.
    if (!i.window) i.window = std::make_shared<HeadlessMainWindow>();
  }
  return *i.window;
}

MainWindowServices* ExistingMainWindow() { return TheInstance().window.get(); }

void SetMainWindowFactory(std::function<std::shared_ptr<MainWindowServices>()> factory) {
  TheInstance().factory = std::move(factory);
}

void ReleaseMainWindow() { TheInstance().window.reset(); }

}  // namespace marvist
