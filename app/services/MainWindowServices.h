#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace marvist {

// What importers use of the main window: its progress label, its progress bar,
// the switch for both (with the Stop button) and the Stop button's flag. The
// window of the GUI implements it; without a GUI a stand-in keeps the values
// and shows nothing.
class MainWindowServices {
 public:
  virtual ~MainWindowServices() = default;

  // lblProgressMessage.Text
  virtual void SetProgressMessage(const std::string& text) = 0;
  virtual std::string ProgressMessage() const = 0;

  // pbTimeSecs.Value, 0 to 100
  virtual void SetProgressValue(int32_t value) = 0;
  virtual int32_t ProgressValue() const = 0;

  // Shows or hides the label, the bar (whose value becomes 0) and the Stop
  // button; the label's text and bAbort stay as they are.
  virtual void resetProgress(bool show) = 0;

  // Set by the Stop button, cleared when the window receives a dataset.
  bool bAbort = false;
};

// The main window's single implicit instance: the window that exists, or a
// new one made by the installed factory (the headless stand-in when none is
// installed).
MainWindowServices& MainWindow();

// The main window's instance when one exists; nil makes none.
MainWindowServices* ExistingMainWindow();

// The GUI installs the maker of its main window; an empty factory goes back
// to the headless stand-in. The current instance is kept.
void SetMainWindowFactory(std::function<std::shared_ptr<MainWindowServices>()> factory);

// Forgets the current instance (the window was closed); the next MainWindow()
// makes a new one.
void ReleaseMainWindow();

}  // namespace marvist
