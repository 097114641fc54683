/*
 * Sounds the toolkit's beep, or counts it in the newest recorder without needing an application
 * object.
 */
#include "framework/gui/Beep.h"

#include <QApplication>

#include "framework/gui/Application.h"

namespace fw {

namespace {
BeepRecorder*& CurrentRecorder() {
  static BeepRecorder* current = nullptr;
  return current;
}
}  // namespace

void Beep() {
  if (CurrentRecorder() != nullptr) {
    ++CurrentRecorder()->Count;
    return;
  }
  EnsureApplication();
  QApplication::beep();
}

// Recorders nest, so they must end in reverse order.
BeepRecorder::BeepRecorder() : previous_(CurrentRecorder()) { CurrentRecorder() = this; }
BeepRecorder::~BeepRecorder() { CurrentRecorder() = previous_; }

}  // namespace fw
