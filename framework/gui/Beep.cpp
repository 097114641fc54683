#include "framework/gui/Beep.h"

#include <QApplication>

#include "framework/gui/Application.h"

namespace fw {

namespace {
BeepRecorder*& Current() {
  static BeepRecorder* current = nullptr;
  return current;
}
}  // namespace

void Beep() {
  if (Current() != nullptr) {
    ++Current()->Count;
    return;
  }
  EnsureApplication();
  QApplication::beep();
}

BeepRecorder::BeepRecorder() : previous_(Current()) { Current() = this; }
BeepRecorder::~BeepRecorder() { Current() = previous_; }

}  // namespace fw
