/*
 * Brings the program up and down around the framework's event loop. _Main passes start-up to
 * RunApplication as a callback and calls _Shutdown once that returns; teardown starts with the
 * main window and ends with the plug-in.
 */
#include "app/shell/Startup.h"

#include <memory>

#include "app/services/MainWindowServices.h"
#include "app/shell/App.h"
#include "app/shell/MainWindow.h"
#include "app/shell/MenuBar1.h"
#include "app/shell/PluginEntrypoints.h"
#include "framework/core/MsgBox.h"
#include "framework/core/RuntimeException.h"
#include "framework/gui/Thread.h"
#include "app/ui/daterange/winCalendar.h"

namespace marvist::shell {

void _Startup() {
  RegisterPluginClasses();
  _InitPluginEntrypoints();
  _InitFileTypes();
  App& app = _NewAppInstance();
  _ApplicationAddMenuHandlers(app);
}

void _InitFileTypes() {}

App& _NewAppInstance() {
  auto app = std::make_shared<App>();
  app->MenuBar = MenuBar1::Instance();
  app->Register();
  SetApp(app);
  SetMainWindowFactory([] { return std::make_shared<MainWindow>(); });
  // The local shared_ptr ends here, so the reference relies on the share handed to SetApp.
  return *app;
}

void _ApplicationAddMenuHandlers(App& app) {
  // The handlers capture app by reference and must not run after the application object is
  // released.
  app.AddMenuHandler("menuItemFileOpen", [&app] { return app._menuItemFileOpen_Action(); });
  app.AddMenuHandler("menuItemSave", [&app] { return app._menuItemSave_Action(); });
  app.AddMenuHandler("OrvexQuery", [&app] { return app._OrvexQuery_Action(); });
}

int32_t _Main() {
  const int32_t code = fw::RunApplication([] {
    try {
      // A throw skips the remaining steps: a missing member key, for example, ends start-up before
      // an App is made.
      _Startup();
    } catch (const fw::RuntimeException& e) {
      fw::MsgBox(e.Message);
      fw::Quit(1);
    }
  });
  _Shutdown();
  return code;
}

void _Shutdown() {
  ReleaseMainWindow();
  // The lists' fills see their tabs gone and end at their next turn; one
  // left waiting would keep what it holds past the program's end.
  fw::Thread::LetRunsEnd(10000);
  winCalendar::ReleaseInstance();
  SetMainWindowFactory(nullptr);
  SetApp(nullptr);
  // Comes last because plug-in objects must be gone before their host is released.
  ReleasePluginEntrypoints();
}

}  // namespace marvist::shell
