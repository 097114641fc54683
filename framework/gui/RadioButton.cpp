#include "framework/gui/RadioButton.h"

#include <QRadioButton>

#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

// The toolkit groups auto-exclusive radio buttons by their parent widget,
// which is the framework's rule.
RadioButton::RadioButton() : Control(detail::MakeControlImpl<QRadioButton>()) {
  auto* button = Impl().As<QRadioButton>();
  button->setAutoExclusive(true);
  button->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(button, &QRadioButton::toggled, button, [this](bool on) {
    if (!on) return;
    Guarded(Describe("Action"), [this] {
      if (Action) Action();
    });
  });
}

std::string RadioButton::Caption() const { return Impl().As<QRadioButton>()->text().toStdString(); }
void RadioButton::SetCaption(const std::string& caption) {
  Impl().As<QRadioButton>()->setText(QString::fromStdString(caption));
}
bool RadioButton::Value() const { return Impl().As<QRadioButton>()->isChecked(); }
void RadioButton::SetValue(bool value) { Impl().As<QRadioButton>()->setChecked(value); }

}  // namespace fw
