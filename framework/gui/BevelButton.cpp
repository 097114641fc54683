#include "framework/gui/BevelButton.h"

#include <QToolButton>

#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

BevelButton::BevelButton() : Control(detail::MakeControlImpl<QToolButton>()) {
  auto* button = Impl().As<QToolButton>();
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QObject::connect(button, &QToolButton::clicked, button, [this] {
    Guarded(Describe("Action"), [this] {
      if (Action) Action();
    });
  });
}

std::string BevelButton::Caption() const { return Impl().As<QToolButton>()->text().toStdString(); }
void BevelButton::SetCaption(const std::string& caption) {
  Impl().As<QToolButton>()->setText(QString::fromStdString(caption));
}
void BevelButton::Push() { Impl().As<QToolButton>()->click(); }

}  // namespace fw
