#pragma once

#include "app/services/MainWindowServices.h"

namespace marvist {

// The main window without a GUI: keeps what importers write, shows nothing.
class HeadlessMainWindow : public MainWindowServices {
 public:
  void SetProgressMessage(const std::string& text) override { message_ = text; }
  std::string ProgressMessage() const override { return message_; }
  void SetProgressValue(int32_t value) override { value_ = value; }
  int32_t ProgressValue() const override { return value_; }
  void resetProgress(bool show) override {
    visible_ = show;
    value_ = 0;
  }

  bool ProgressVisible() const { return visible_; }

 private:
  std::string message_;
  int32_t value_ = 0;
  bool visible_ = false;
};

}  // namespace marvist
