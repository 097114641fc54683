#pragma once
// The workbench's start-up, in this order:
//   1. the framework registers the chart plug-in's classes, and
//   2. the plug-in members that the workbench calls are bound by key (both
//      come with the plot tab's chart, the only caller of the chart classes);
//   3. _InitFileTypes: no document file types;
//   4. _NewAppInstance: the application object, its menu bar MenuBar1, and
//      its installation as the program's and the data side's application
//      object, with the main window as the data side's main window;
//   5. _ApplicationAddMenuHandlers: the menu items bound by name to the
//      application's handlers.
// _Main hands _Startup to the framework and runs the event loop, whose first
// event is the application's Open (the start-up query); at the end the
// implicitly made windows, the application object and the menu bar go.

#include <cstdint>

namespace marvist::shell {

class App;

void _Startup();
void _InitFileTypes();
App& _NewAppInstance();
void _ApplicationAddMenuHandlers(App& app);
// The program's main: start-up and the event loop; the exit code.
int32_t _Main();
// Releases the windows made on first use and the application object, while
// the toolkit still stands.
void _Shutdown();

}  // namespace marvist::shell
