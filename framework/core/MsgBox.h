#pragma once
// Modal message boxes. The GUI installs the handler that shows the box;
// without one the text goes to standard error. Tests record the texts with
// MsgBoxRecorder.

#include <functional>
#include <string>
#include <vector>

namespace fw {

using MsgBoxHandler = std::function<void(const std::string& text)>;

// Shows a message with a single OK button and returns when it is dismissed.
void MsgBox(const std::string& text);

// Installs a handler and returns the one it replaces.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

// The platform's line end inside texts.
const std::string& EndOfLine();

// Records every message box shown while it lives.
class MsgBoxRecorder {
 public:
  MsgBoxRecorder();
  ~MsgBoxRecorder();
  MsgBoxRecorder(const MsgBoxRecorder&) = delete;
  MsgBoxRecorder& operator=(const MsgBoxRecorder&) = delete;

  std::vector<std::string> Texts;

 private:
  MsgBoxHandler previous_;
};

}  // namespace fw
