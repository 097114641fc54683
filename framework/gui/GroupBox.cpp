/*
 * Wraps a QGroupBox as a control that takes no focus itself and keeps its caption in the widget's
 * title.
 */
#include "framework/gui/GroupBox.h"

#include <QGroupBox>

#include "framework/gui/detail/ControlImpl.h"

namespace fw {

GroupBox::GroupBox() : Control(detail::MakeControlImpl<QGroupBox>()) {
  auto* box = Impl().As<QGroupBox>();
  box->setFocusPolicy(Qt::NoFocus);
  QWidget* area = box;
  // Whatever index is asked for, children go into the box itself.
  Impl().childArea = [area](int) { return area; };
}

std::string GroupBox::Caption() const { return Impl().As<QGroupBox>()->title().toStdString(); }
void GroupBox::SetCaption(const std::string& caption) {
  Impl().As<QGroupBox>()->setTitle(QString::fromStdString(caption));
}

}  // namespace fw
