#pragma once
// The workbench's start-up, in this order:
//   1. RegisterPluginClasses: the framework loads the chart plug-in, which
//      registers its classes;
//   2. _InitPluginEntrypoints: the plug-in members that the workbench calls
//      are bound by key (PluginEntrypoints.h);
//   3. _InitFileTypes: no document file types;
//   4. _NewAppInstance: the application object, its menu bar MenuBar1, and
//      its installation as the program's and the data side's application
//      object, with the main window as the data side's main window;
//   5. _ApplicationAddMenuHandlers: the menu items bound by name to the
//      application's handlers.
// A plug-in that cannot be loaded, or a member key it lacks, stops start-up
// with a message that says which. _Main hands _Startup to the framework and
// runs the event loop, whose first event is the application's Open (the
// start-up query); at the end the implicitly made windows, the application
// object and the plug-in go.

#include <cstdint>

namespace marvist::shell {

class App;

// Raises fw::RuntimeException when the chart plug-in cannot be used.
void _Startup();
void _InitFileTypes();
App& _NewAppInstance();
void _ApplicationAddMenuHandlers(App& app);
// The program's main: start-up and the event loop; the exit code.
int32_t _Main();
// Releases the windows made on first use and the application object, while
// the toolkit still stands, and lets the lists' fills still under way end.
void _Shutdown();

}  // namespace marvist::shell
