/*
 * Sends each message to the one installed handler, shared by the whole process, or to standard
 * error when none is set.
 */
#include "framework/core/MsgBox.h"

#include <cstdio>
#include <utility>

namespace fw {

namespace {
MsgBoxHandler& CurrentHandler() {
  static MsgBoxHandler handler;
  return handler;
}
}  // namespace

void MsgBox(const std::string& text) {
  MsgBoxHandler& handler = CurrentHandler();
  if (handler) {
    handler(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

const std::string& EndOfLine() {
  static const std::string eol = "\n";
  return eol;
}

MsgBoxRecorder::MsgBoxRecorder()
    : previous_(SetMsgBoxHandler([this](const std::string& text) { Texts.push_back(text); })) {}

// Puts back the handler found at construction, so nested recorders must end in reverse order of
// their creation.
MsgBoxRecorder::~MsgBoxRecorder() { SetMsgBoxHandler(std::move(previous_)); }

}  // namespace fw
