#pragma once
// Message boxes as modal dialogs: once called, every MsgBox shows a dialog
// with the text and an OK button and returns when it is dismissed (or when
// the application quits). Programs call it; tests keep MsgBoxRecorder.

namespace fw {

void ShowMessageBoxesAsDialogs();

}  // namespace fw
