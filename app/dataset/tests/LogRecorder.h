#pragma once
// Keeps the application's log lines in memory while it lives, so that tests
// neither write the user's log file nor lose what was logged.

#include <memory>
#include <string>
#include <vector>

#include "app/services/AppServices.h"

namespace marvist {

class LogRecorder {
 public:
  LogRecorder() { SetApp(app_); }
  ~LogRecorder() { SetApp(nullptr); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::vector<std::string>& Lines() const { return app_->lines; }
  void Clear() { app_->lines.clear(); }

 private:
  struct Recording : AppServices {
    void WriteLog(const std::string& message) override { lines.push_back(message); }
    std::vector<std::string> lines;
  };
  std::shared_ptr<Recording> app_ = std::make_shared<Recording>();
};

}  // namespace marvist
