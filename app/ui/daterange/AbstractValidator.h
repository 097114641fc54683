#pragma once
// The base of the validators: keeps the message and accepts every text.

#include <string>

#include "app/ui/daterange/TextValidator.h"

namespace marvist {

class AbstractValidator : public TextValidator {
 public:
  std::string GetErrorMessage() override { return errorMsg; }
  bool IsValid(const std::string&) override { return true; }
  void SetErrorMessage(const std::string& message) override { errorMsg = message; }

 protected:
  AbstractValidator() = default;
  std::string errorMsg;
};

}  // namespace marvist
