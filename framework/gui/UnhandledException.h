#pragma once
// What happens to an exception that a handler lets escape. Every call from the
// toolkit into a handler (an event, a paint, a cooperative thread's run)
// catches it and reports it here, so that the window stays usable: by default
// the report goes to standard error. UnhandledExceptionRecorder collects the
// reports for a test.

#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace fw {

using UnhandledExceptionHandler = std::function<void(const std::string& message)>;

// Reports the exception being handled (call inside a catch block); where
// names the event ("pbOk.Action").
void ReportUnhandledException(const std::string& where);

// Installs a handler and returns the one it replaces.
UnhandledExceptionHandler SetUnhandledExceptionHandler(UnhandledExceptionHandler handler);

class UnhandledExceptionRecorder {
 public:
  UnhandledExceptionRecorder();
  ~UnhandledExceptionRecorder();
  UnhandledExceptionRecorder(const UnhandledExceptionRecorder&) = delete;
  UnhandledExceptionRecorder& operator=(const UnhandledExceptionRecorder&) = delete;

  std::vector<std::string> Messages;

 private:
  UnhandledExceptionHandler previous_;
};

// Runs f and reports what it throws; returns f's result, or fallback when it threw.
template <class F, class R = std::invoke_result_t<F>>
  requires(!std::is_void_v<R>)
R Guarded(const std::string& where, F&& f, R fallback = R()) {
  try {
    return f();
  } catch (...) {
    ReportUnhandledException(where);
    return fallback;
  }
}

template <class F>
  requires std::is_void_v<std::invoke_result_t<F>>
void Guarded(const std::string& where, F&& f) {
  try {
    f();
  } catch (...) {
    ReportUnhandledException(where);
  }
}

}  // namespace fw
