#pragma once
// The workbench's application object: the range of the last data-system
// query, the file and dataset of the last File › Open, the running import,
// the log, and the handlers of the menu commands (bound by item name at
// start-up). Its Open event runs the start-up query of 2010-11-01 00:00:00
// to 01:23:20 GMT into the main window.
//
// Every data load runs one frame: wait cursor and progress shown; the import
// or the file reader inside a protected block that drops every exception (a
// user's Stop included) without a message; on success the main window's
// title, setData and addDefaultTabs; then progress hidden and the standard
// cursor back, whatever happened.

#include <cstdint>
#include <string>
#include <vector>

#include "app/dataset/pHDataset.h"
#include "app/dataset/pHFileReader.h"
#include "app/datasystem/pHOrvexReader.h"
#include "app/services/AppServices.h"
#include "framework/core/Date.h"
#include "framework/core/FolderItem.h"
#include "framework/core/TextOutputStream.h"
#include "framework/gui/Application.h"
#include "framework/gui/Listbox.h"

namespace marvist::shell {

class App : public fw::Application, public AppServices {
 public:
  // Sets the defaults: the log on the desktop, start and end at now.
  App();

  // The application object; made and installed as the program's (and as the
  // data side's) on first use when start-up has not made it.
  static App& Instance();

  // File › Open: true when handled, false when the dialog was cancelled.
  bool _menuItemFileOpen_Action();
  // File › Save: the selected tab's pH list, then its ADCP list, each that
  // has rows; false when a dialog was cancelled or a file could not be written.
  bool _menuItemSave_Action();
  // Orvex › Query: the range from the date-range dialog; always true.
  bool _OrvexQuery_Action();
  // Stop: aborts the pending requests of the running import (and of an
  // import waiting below it, one started inside the other's wait).
  void abort();
  // Writes the list (headings, then each row with " GMT" after its first
  // cell, cells separated by TAB) to the stream and closes the stream; a
  // missing or empty list writes nothing. The list is read whole before the
  // first line is written, so a refill of the list meanwhile changes nothing.
  void writeListBoxData(const fw::Ref<fw::TextOutputStream>& stream, fw::Listbox* list);

  fw::Ref<pHDataset> ds;
  fw::Ref<fw::Date> endDate;
  fw::Ref<fw::FolderItem> File;
  fw::Ref<pHFileReader> FileReader;
  fw::Ref<pHOrvexReader> orvexReader;
  fw::Ref<fw::Date> startDate;
  std::string Title = "Marvist version 3.01";

 protected:
  void Event_Open() override;

 private:
  // Imports startDate to endDate into a new dataset for the main window;
  // a range without data is told in a message box. Its requests let the
  // event loop run, so the user may start another load meanwhile: that one
  // runs to its end inside the wait, then this one goes on with its own
  // range and shows its own data.
  void QueryOrvex();
  enum class Saved { Done, Cancelled, Failed };
  Saved SaveList(fw::Listbox* list, const std::string& prefix);

  // Loads under way, the ones started inside another's wait included.
  int32_t loadsRunning_ = 0;
  // The imports under way, outermost first.
  std::vector<fw::Ref<pHOrvexReader>> runningImports_;
};

}  // namespace marvist::shell
