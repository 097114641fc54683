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
  auto* frame = Impl().As<QFrame>();
  const bool horizontal = Width() >= Height();
  frame->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
  // The groove is a dark and a light line: a separator one pixel thick is
  // shown two thick (the stored size stays), or only its light half would show.
  frame->setMinimumSize(horizontal ? 0 : 2, horizontal ? 2 : 0);
}

}  // namespace fw
