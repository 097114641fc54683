/*
 * Turns the exception being handled into a line of text and gives it to the current handler, or to
 * stderr when none is set.
 */
#include "framework/gui/UnhandledException.h"

#include <cstdio>
#include <utility>

#include "framework/core/RuntimeException.h"

namespace fw {

namespace {
UnhandledExceptionHandler& CurrentHandler() {
  static UnhandledExceptionHandler handler;
  return handler;
}

std::string Describe() {
  try {
    // Rethrows to sort by type, so this must run inside a catch block; with no exception being
    // handled the program would terminate.
    throw;
  } catch (const RuntimeException& e) {
    return "RuntimeException " + std::to_string(e.ErrorNumber) + ": " + e.Message;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

void ReportUnhandledException(const std::string& where) {
  const std::string message = where + ": " + Describe();
  if (CurrentHandler()) {
    CurrentHandler()(message);
  } else {
    std::fprintf(stderr, "Unhandled exception in %s\n", message.c_str());
  }
}

UnhandledExceptionHandler SetUnhandledExceptionHandler(UnhandledExceptionHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

UnhandledExceptionRecorder::UnhandledExceptionRecorder()
    : previous_(SetUnhandledExceptionHandler([this](const std::string& m) { Messages.push_back(m); })) {}

UnhandledExceptionRecorder::~UnhandledExceptionRecorder() {
  // Recorders must end in reverse order of creation for the right handler to come back.
  SetUnhandledExceptionHandler(std::move(previous_));
}

}  // namespace fw
