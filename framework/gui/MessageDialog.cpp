/*
 * Routes each MsgBox text to a modal dialog, whose exec holds the caller until it closes.
 */
#include "framework/gui/MessageDialog.h"

#include <QApplication>
#include <QMessageBox>

#include "framework/core/MsgBox.h"
#include "framework/gui/Application.h"

namespace fw {

void ShowMessageBoxesAsDialogs() {
  SetMsgBoxHandler([](const std::string& text) {
    // Qt widgets need a QApplication, so this precedes the box.
    EnsureApplication();
    if (QuitRequested()) return;
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok);
    box.exec();
  });
}

}  // namespace fw
