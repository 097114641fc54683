#include "framework/gui/Separator.h"

#include <QFrame>

#include "framework/gui/detail/ControlImpl.h"

namespace fw {

Separator::Separator() : Control(detail::MakeControlImpl<QFrame>()) {
  auto* frame = Impl().As<QFrame>();
  frame->setFocusPolicy(Qt::NoFocus);
  frame->setFrameShape(QFrame::HLine);
  frame->setFrameShadow(QFrame::Sunken);
}

void Separator::Resized() {
  Impl().As<QFrame>()->setFrameShape(Width() >= Height() ? QFrame::HLine : QFrame::VLine);
}

}  // namespace fw
