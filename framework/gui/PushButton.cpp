/*
 * Wraps a toolkit button whose clicked signal runs Action, for the user's clicks and for Push
 * alike.
 */
#include "framework/gui/PushButton.h"

#include <QPushButton>

#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

PushButton::PushButton() : Control(detail::MakeControlImpl<QPushButton>()) {
  auto* button = Impl().As<QPushButton>();
  // In a dialog, Qt makes push buttons auto-default, which lets Return press them.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    Guarded(Describe("Action"), [this] {
      // Calling an empty std::function throws, so an unset Action is skipped.
      if (Action) Action();
    });
  });
}

std::string PushButton::Caption() const { return Impl().As<QPushButton>()->text().toStdString(); }
void PushButton::SetCaption(const std::string& caption) {
  Impl().As<QPushButton>()->setText(QString::fromStdString(caption));
}
void PushButton::Push() { Impl().As<QPushButton>()->click(); }

}  // namespace fw
