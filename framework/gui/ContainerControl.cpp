/*
 * Owns a group of controls laid on a plain widget that takes no focus itself. Adopt attaches each
 * new control, FinishCreation chains them for the Tab key, and EmbedWithin ties the container to a
 * window and raises Open.
 */
#include "framework/gui/ContainerControl.h"

#include <QWidget>
#include <algorithm>

#include "framework/gui/UnhandledException.h"
#include "framework/gui/Window.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

ContainerControl::ContainerControl() : Control(detail::MakeControlImpl<QWidget>()) {
  QWidget* area = Impl().widget;
  area->setFocusPolicy(Qt::NoFocus);
}

// The loop fixes the order, last made first; a vector's own destruction promises none.
ContainerControl::~ContainerControl() {
  while (!controls_.empty()) controls_.pop_back();
}

Control* ContainerControl::ControlNamed(const std::string& name, int32_t index) const {
  for (const auto& c : controls_) {
    if (c->Name() == name && c->Index() == index) return c.get();
  }
  return nullptr;
}

void ContainerControl::Adopt(std::unique_ptr<Control> control, std::string name, int32_t index) {
  control->Attach(*this, std::move(name), index);
  controls_.push_back(std::move(control));
}

void ContainerControl::FinishCreation() {
  std::vector<Control*> chain;
  for (const auto& c : controls_) {
    if (c->AcceptFocus()) chain.push_back(c.get());
  }
  // Equal tab indexes keep creation order: 2, 0, 0 gives second, third, first.
  std::stable_sort(chain.begin(), chain.end(), [](Control* a, Control* b) { return a->TabIndex < b->TabIndex; });
  for (size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1]->Impl().FocusWidget(), chain[i]->Impl().FocusWidget());
  }
}

void ContainerControl::EmbedWithin(Window& window, int32_t left, int32_t top, Control* parent, int32_t page) {
  // These are set before SetBounds, whose call to Place reads them.
  window_ = &window;
  parent_ = parent;
  page_ = page;
  SetBounds(left, top, Width(), Height());
  Guarded(Describe("Open"), [this] { Event_Open(); });
}

void ContainerControl::Event_Open() {
  if (opened_) return;
  // Set before the loop, so a call made from within a control's Open returns at once.
  opened_ = true;
  for (const auto& c : controls_) {
    Control* control = c.get();
    Guarded(control->Describe("Open"), [control] { control->Event_Open(); });
  }
  Control::Event_Open();
}

}  // namespace fw
