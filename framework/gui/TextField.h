#pragma once
// A single-line text field. Setting Text raises TextChange as typing does.
// KeyDown sees every key before the field (Tab included, before the focus
// moves); a handler that returns true takes the key. A field with a format
// shows a text that is a finite number in that format, and Text reads back
// what it shows. A disabled field is drawn greyed, whatever its colours.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/gui/Color.h"
#include "framework/gui/Control.h"

namespace fw {

class TextField : public Control {
 public:
  TextField();

  // The text as UTF-8; text set with bytes that are no UTF-8 keeps the
  // readable part and shows U+FFFD for the rest.
  std::string Text() const;
  void SetText(const std::string& text);
  std::string CueText() const;
  void SetCueText(const std::string& text);

  // Selection in characters from 0.
  int32_t SelStart() const;
  void SetSelStart(int32_t start);
  int32_t SelLength() const;
  void SetSelLength(int32_t length);
  std::string SelText() const;
  // The text's length in characters.
  int32_t Length() const;

  Color BackColor() const { return backColor_; }
  void SetBackColor(Color color);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color color);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetPassword(bool password);
  // 0 left, 1 left, 2 centre, 3 right.
  void SetAlignment(int32_t alignment);

  // The number format (a Format spec; empty for none). Its numbers are
  // rewritten in it when the text is set and when the field loses the focus.
  const std::string& Format() const { return format_; }
  void SetFormat(const std::string& format);
  // Whether the field shows that it has the focus.
  bool UseFocusRing() const { return useFocusRing_; }
  void SetUseFocusRing(bool useFocusRing);

  std::function<void()> TextChange;

 protected:
  virtual void Event_TextChange();
  void Event_LostFocus() override;
  // Rewrites the text in the format when it is a finite number.
  void ApplyFormat();

 private:
  void ApplyColors();
  std::string Formatted(const std::string& text) const;

  Color backColor_ = RGB(0xFFFFFF);
  Color textColor_ = RGB(0x000000);
  std::string format_;
  bool useFocusRing_ = true;
};

}  // namespace fw
