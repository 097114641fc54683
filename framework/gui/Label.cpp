/*
 * Wraps a QLabel as a control whose text, alignment, wrapping and colours are held by the widget
 * itself. New labels start at the top left with a filled background.
 */
#include "framework/gui/Label.h"

#include <QLabel>

#include "framework/gui/detail/ControlImpl.h"

namespace fw {

Label::Label() : Control(detail::MakeControlImpl<QLabel>()) {
  auto* label = Impl().As<QLabel>();
  label->setFocusPolicy(Qt::NoFocus);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
}

std::string Label::Text() const { return Impl().As<QLabel>()->text().toStdString(); }
void Label::SetText(const std::string& text) { Impl().As<QLabel>()->setText(QString::fromStdString(text)); }
void Label::SetMultiline(bool multiline) { Impl().As<QLabel>()->setWordWrap(multiline); }

void Label::SetTextAlign(int32_t align) {
  // Values other than 2 and 3 align left. AlignTop is added again below because setAlignment
  // replaces both directions.
  Qt::Alignment a = Qt::AlignLeft;
  if (align == 2) a = Qt::AlignHCenter;
  if (align == 3) a = Qt::AlignRight;
  Impl().As<QLabel>()->setAlignment(a | Qt::AlignTop);
}

void Label::SetTransparent(bool transparent) { Impl().As<QLabel>()->setAutoFillBackground(!transparent); }

void Label::SetTextColor(Color color) {
  auto* label = Impl().As<QLabel>();
  // Editing a copy of the current palette keeps the label's other colours.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(color.Red, color.Green, color.Blue));
  label->setPalette(palette);
}

}  // namespace fw
