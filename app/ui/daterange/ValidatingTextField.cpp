/*
 * Runs a field's text through its validators when focus leaves. A refusal keeps the user in the
 * field; only accepted text is formatted and reported through LostFocus.
 */
#include "app/ui/daterange/ValidatingTextField.h"

#include "framework/core/Yield.h"

namespace marvist {

void ValidatingTextField::AddValidator(const fw::Ref<TextValidator>& validator) {
  // An empty reference would only fail later, at the next check: keep the list clean.
  if (!validator) return;
  if (IndexOf(validator) == -1) pValidator.push_back(validator);
}

int32_t ValidatingTextField::IndexOf(const fw::Ref<TextValidator>& validator) const {
  for (size_t i = 0; i < pValidator.size(); ++i) {
    fw::YieldToNextThread();
    // Compares identity, so two separate validators of the same kind can both be listed.
    if (pValidator[i].get() == validator.get()) return static_cast<int32_t>(i);
  }
  return -1;
}

void ValidatingTextField::RemoveValidator(const fw::Ref<TextValidator>& validator) {
  const int32_t index = IndexOf(validator);
  if (index >= 0) pValidator.erase(pValidator.begin() + index);
}

bool ValidatingTextField::IsValid() {
  // Works on copies, so a list changed during a yield or by a validator cannot upset the loop.
  const std::vector<fw::Ref<TextValidator>> validators = pValidator;
  const std::string text = Text();
  for (const auto& validator : validators) {
    fw::YieldToNextThread();
    if (!validator->IsValid(text)) {
      // The first refusal decides the message; later validators are not asked.
      pValidationErrorMessage = validator->GetErrorMessage();
      return false;
    }
  }
  pValidationErrorMessage.clear();
  needsChecking = false;
  return true;
}

void ValidatingTextField::RaiseManualLostFocusEvent() {
  if (ManualLostFocusEvent) ManualLostFocusEvent();
}

bool ValidatingTextField::CheckText() {
  if (IsValid()) return true;
  // Selects the whole text, so that typing replaces the refused entry.
  SetSelStart(0);
  SetSelLength(Length());
  SetFocus();
  return false;
}

void ValidatingTextField::Event_LostFocus() {
  if (!CheckText()) return;
  ApplyFormat();
  if (LostFocus) LostFocus();
}

}  // namespace marvist
