#pragma once
// The small modal dialog that gives a plot tab a new name. It opens with the
// tab's caption in its field; after it has closed the caller reads isOkay
// (true only after OK) and tabName (the field's text at OK, untrimmed).
// Neither button is the default or the cancel button, so Return and Escape
// press neither.

#include <string>

#include "framework/gui/Label.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"

namespace marvist::shell {

class RenameTabWindow : public fw::Window {
 public:
  explicit RenameTabWindow(const std::string& name);

  bool isOkay = false;
  std::string tabName;

  fw::TextField* tfTabName = nullptr;
  fw::Label* Label1 = nullptr;
  fw::PushButton* pbOk = nullptr;
  fw::PushButton* pbCancel = nullptr;

  void pbOk_Action();
  void pbCancel_Action();
};

}  // namespace marvist::shell
