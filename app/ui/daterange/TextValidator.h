#pragma once
// Decides whether a text is acceptable and carries the message that describes
// a refusal. Validators are shared: one may sit in the lists of several fields.

#include <string>

namespace marvist {

class TextValidator {
 public:
  virtual ~TextValidator() = default;
  virtual std::string GetErrorMessage() = 0;
  virtual bool IsValid(const std::string& text) = 0;
  virtual void SetErrorMessage(const std::string& message) = 0;
};

}  // namespace marvist
