#include "framework/gui/TextField.h"

#include <QLineEdit>

#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

TextField::TextField() : Control(detail::MakeControlImpl<QLineEdit>()) {
  auto* edit = Impl().As<QLineEdit>();
  edit->setFocusPolicy(Qt::StrongFocus);
  edit->setFrame(true);
  QObject::connect(edit, &QLineEdit::textChanged, edit,
                   [this] { Guarded(Describe("TextChange"), [this] { Event_TextChange(); }); });
  ApplyColors();
}

void TextField::Event_TextChange() {
  if (TextChange) TextChange();
}

std::string TextField::Text() const { return Impl().As<QLineEdit>()->text().toStdString(); }

void TextField::SetText(const std::string& text) {
  Impl().As<QLineEdit>()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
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
  edit->setCursorPosition(std::clamp<int32_t>(start, 0, Length()));
}

int32_t TextField::SelLength() const { return Impl().As<QLineEdit>()->selectionLength(); }

void TextField::SetSelLength(int32_t length) {
  auto* edit = Impl().As<QLineEdit>();
  const int32_t start = SelStart();
  edit->setSelection(start, std::clamp<int32_t>(length, 0, Length() - start));
}

std::string TextField::SelText() const { return Impl().As<QLineEdit>()->selectedText().toStdString(); }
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
  palette.setColor(QPalette::Base, QColor(backColor_.Red, backColor_.Green, backColor_.Blue));
  palette.setColor(QPalette::Text, QColor(textColor_.Red, textColor_.Green, textColor_.Blue));
  edit->setPalette(palette);
}

bool TextField::ReadOnly() const { return Impl().As<QLineEdit>()->isReadOnly(); }
void TextField::SetReadOnly(bool readOnly) { Impl().As<QLineEdit>()->setReadOnly(readOnly); }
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
