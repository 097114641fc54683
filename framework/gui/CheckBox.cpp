/*
 * Wraps a QCheckBox, which itself holds the caption and the value; its toggled signal, relayed
 * through Guarded, is the one path to Action.
 */
#include "framework/gui/CheckBox.h"

#include <QCheckBox>

#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

CheckBox::CheckBox() : Control(detail::MakeControlImpl<QCheckBox>()) {
  auto* box = Impl().As<QCheckBox>();
  box->setFocusPolicy(Qt::StrongFocus);
  // Setting the value the box already has emits no toggled, so Action stays silent then.
  QObject::connect(box, &QCheckBox::toggled, box, [this] {
    Guarded(Describe("Action"), [this] {
      if (Action) Action();
    });
  });
}

std::string CheckBox::Caption() const { return Impl().As<QCheckBox>()->text().toStdString(); }
void CheckBox::SetCaption(const std::string& caption) {
  Impl().As<QCheckBox>()->setText(QString::fromStdString(caption));
}
bool CheckBox::Value() const { return Impl().As<QCheckBox>()->isChecked(); }
void CheckBox::SetValue(bool value) { Impl().As<QCheckBox>()->setChecked(value); }

}  // namespace fw
