#pragma once
// A text field that checks its text against its validators whenever it loses
// the keyboard focus. While a validator refuses, the field selects its whole
// text and takes the focus back (no message is shown); once every validator
// accepts, it raises its own LostFocus, on which the owner takes the value up.
// The text field's lost-focus event is handled here, so an owner's LostFocus
// handler sees accepted text only.

#include <functional>
#include <string>
#include <vector>

#include "app/ui/daterange/ValidatingControl.h"
#include "framework/gui/TextField.h"

namespace marvist {

class ValidatingTextField : public fw::TextField, public ValidatingControl {
 public:
  ValidatingTextField() = default;

  // Appends the validator unless the same object is in the list already.
  void AddValidator(const fw::Ref<TextValidator>& validator) override;
  // Checks the text: the first refusing validator's message is kept and false
  // returned; when all accept (an empty list too) needsChecking is cleared.
  bool IsValid() override;
  void RemoveValidator(const fw::Ref<TextValidator>& validator) override;
  std::string ValidationErrorMessage() override { return pValidationErrorMessage; }
  void RaiseManualLostFocusEvent();
  // Checks the text as leaving the field does: a refused text is selected
  // whole and the field keeps (or takes) the focus. True when accepted.
  bool CheckText();

  // True while the text may have changed since it was last accepted.
  bool needsChecking = false;

  // Raised only by RaiseManualLostFocusEvent.
  std::function<void()> ManualLostFocusEvent;

 protected:
  void Event_LostFocus() override;
  int32_t IndexOf(const fw::Ref<TextValidator>& validator) const;

  std::string pValidationErrorMessage;
  std::vector<fw::Ref<TextValidator>> pValidator;
};

}  // namespace marvist
