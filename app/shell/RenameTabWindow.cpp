/*
 * Lays out the dialog in the constructor and wires each button to a method that records the
 * outcome before closing the window.
 */
#include "app/shell/RenameTabWindow.h"

namespace marvist::shell {

RenameTabWindow::RenameTabWindow(const std::string& name) {
  SetTitle("Rename Tab");
  SetFrame(true, true, true, false);
  SetSize(385, 79);
  tfTabName = Add<fw::TextField>("tfTabName", -1);
  tfTabName->SetBounds(127, 13, 238, 22);
  tfTabName->TabIndex = 0;
  Label1 = Add<fw::Label>("Label1", -1);
  Label1->SetBounds(15, 15, 100, 20);
  Label1->SetText("Enter Tab Name");
  Label1->TabIndex = 1;
  pbOk = Add<fw::PushButton>("pbOk", -1);
  pbOk->SetBounds(285, 47, 80, 20);
  pbOk->SetCaption("Ok");
  pbOk->TabIndex = 2;
  // The lambda holds a raw this, so it must not run once the window is gone.
  pbOk->Action = [this] { pbOk_Action(); };
  pbCancel = Add<fw::PushButton>("pbCancel", -1);
  pbCancel->SetBounds(193, 47, 80, 20);
  pbCancel->SetCaption("Cancel");
  pbCancel->TabIndex = 3;
  pbCancel->Action = [this] { pbCancel_Action(); };
  FinishCreation();
  tfTabName->SetText(name);
}

void RenameTabWindow::pbOk_Action() {
  isOkay = true;
  tabName = tfTabName->Text();
  Close();
}

void RenameTabWindow::pbCancel_Action() {
  // tabName is not touched here and stays empty after a cancel, so callers must check isOkay
  // before using it.
  isOkay = false;
  Close();
}

}  // namespace marvist::shell
