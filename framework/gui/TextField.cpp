/*
 * Puts a text field's rules on top of a QLineEdit, which alone holds the text, selection and cue;
 * only colours, format and the focus-ring flag are kept here. Both typing and SetText end in the
 * edit's textChanged signal, which runs Event_TextChange and from there the TextChange handler. A
 * number format is applied on the way in by SetText, and to the text as it stands when the format
 * changes or the focus leaves.
 */
#include "framework/gui/TextField.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <cmath>

#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

namespace {

// Colours of a disabled field: greyed, yet readable.
const QColor kDisabledBack(0xF0, 0xF0, 0xF0);
const QColor kDisabledText(0x6D, 0x6D, 0x6D);

// The application's look, but a line edit's frame drawn as if it had no focus.
class NoFocusRingStyle : public QProxyStyle {
 public:
  // QProxyStyle owns the style it is given, so it gets a fresh instance by name; passing the
  // application's style itself would hand over its ownership.
  NoFocusRingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (frame != nullptr && (element == PE_PanelLineEdit || element == PE_FrameLineEdit)) {
      QStyleOptionFrame unfocused = *frame;
      unfocused.state &= ~State_HasFocus;
      QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

QStyle* FieldStyleWithoutFocusRing() {
  // Shared by every such field and kept to the process's end.
  static QStyle* const style = new NoFocusRingStyle;
  return style;
}

}  // namespace

TextField::TextField() : Control(detail::MakeControlImpl<QLineEdit>()) {
  auto* edit = Impl().As<QLineEdit>();
  edit->setFocusPolicy(Qt::StrongFocus);
  edit->setFrame(true);
  QObject::connect(edit, &QLineEdit::textChanged, edit,
                   [this] { Guarded(Describe("TextChange"), [this] { Event_TextChange(); }); });
  // Sets the colours explicitly from the start, so the default black on white holds even under a
  // dark application palette.
  ApplyColors();
}

void TextField::Event_TextChange() {
  if (TextChange) TextChange();
}

std::string TextField::Text() const { return Impl().As<QLineEdit>()->text().toStdString(); }

void TextField::SetText(const std::string& text) {
  const std::string shown = Formatted(text);
  // QLineEdit raises textChanged only when the text differs, so setting the shown text again
  // raises no TextChange.
  Impl().As<QLineEdit>()->setText(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
}

std::string TextField::Formatted(const std::string& text) const {
  if (format_.empty() || !IsNumeric(text)) return text;
  const double value = CDbl(text);
  // Infinity and NaN stay as they were given. The fw:: is needed because the member Format hides
  // the function.
  return std::isfinite(value) ? fw::Format(value, format_) : text;
}

// The field keeps only what it shows, so digits dropped by one format do not come back with the
// next.
void TextField::SetFormat(const std::string& format) {
  format_ = format;
  ApplyFormat();
}

void TextField::ApplyFormat() {
  const std::string text = Text();
  const std::string shown = Formatted(text);
  // SetText would move the cursor and clear the undo history, so a text already in its format is
  // left alone.
  if (shown != text) SetText(shown);
}

void TextField::Event_LostFocus() {
  ApplyFormat();
  Control::Event_LostFocus();
}

void TextField::SetUseFocusRing(bool useFocusRing) {
  useFocusRing_ = useFocusRing;
  auto* edit = Impl().As<QLineEdit>();
  edit->setStyle(useFocusRing ? nullptr : FieldStyleWithoutFocusRing());
  edit->update();
}

std::string TextField::CueText() const { return Impl().As<QLineEdit>()->placeholderText().toStdString(); }
void TextField::SetCueText(const std::string& text) {
  Impl().As<QLineEdit>()->setPlaceholderText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int32_t TextField::SelStart() const {
  auto* edit = Impl().As<QLineEdit>();
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void TextField::SetSelStart(int32_t start) {
  auto* edit = Impl().As<QLineEdit>();
  // Moving the cursor drops any selection, so the start is set first and SetSelLength is called
  // after it.
  edit->setCursorPosition(std::clamp<int32_t>(start, 0, Length()));
}

int32_t TextField::SelLength() const { return Impl().As<QLineEdit>()->selectionLength(); }

void TextField::SetSelLength(int32_t length) {
  auto* edit = Impl().As<QLineEdit>();
  const int32_t start = SelStart();
  // With 5 characters and a start of 3, a length of 10 is cut to 2.
  edit->setSelection(start, std::clamp<int32_t>(length, 0, Length() - start));
}

std::string TextField::SelText() const { return Impl().As<QLineEdit>()->selectedText().toStdString(); }
// Counts UTF-16 units, as QLineEdit's cursor and selection positions do, so the clamps above fit.
int32_t TextField::Length() const { return static_cast<int32_t>(Impl().As<QLineEdit>()->text().size()); }

void TextField::SetBackColor(Color color) {
  backColor_ = color;
  ApplyColors();
}

void TextField::SetTextColor(Color color) {
  textColor_ = color;
  ApplyColors();
}

void TextField::ApplyColors() {
  auto* edit = Impl().As<QLineEdit>();
  QPalette palette = edit->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, QColor(backColor_.Red, backColor_.Green, backColor_.Blue));
    palette.setColor(group, QPalette::Text, QColor(textColor_.Red, textColor_.Green, textColor_.Blue));
  }
  // The field's own colours would make a disabled field look editable.
  palette.setColor(QPalette::Disabled, QPalette::Base, kDisabledBack);
  palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
  edit->setPalette(palette);
}

bool TextField::ReadOnly() const { return Impl().As<QLineEdit>()->isReadOnly(); }
void TextField::SetReadOnly(bool readOnly) { Impl().As<QLineEdit>()->setReadOnly(readOnly); }
// Hides the text on the screen only; Text still returns it as typed.
void TextField::SetPassword(bool password) {
  Impl().As<QLineEdit>()->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::SetAlignment(int32_t alignment) {
  Qt::Alignment a = Qt::AlignLeft;
  if (alignment == 2) a = Qt::AlignHCenter;
  if (alignment == 3) a = Qt::AlignRight;
  Impl().As<QLineEdit>()->setAlignment(a | Qt::AlignVCenter);
}

}  // namespace fw
