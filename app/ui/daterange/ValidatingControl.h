#pragma once
// A control whose text is checked by a list of validators.

#include <string>

#include "app/ui/daterange/TextValidator.h"
#include "framework/core/Ref.h"

namespace marvist {

class ValidatingControl {
 public:
  virtual ~ValidatingControl() = default;
  virtual void AddValidator(const fw::Ref<TextValidator>& validator) = 0;
  virtual bool IsValid() = 0;
  virtual void RemoveValidator(const fw::Ref<TextValidator>& validator) = 0;
  virtual std::string ValidationErrorMessage() = 0;
};

}  // namespace marvist
