/*
 * Wraps a progress bar without text that takes no focus, starting at 0 of 100.
 */
#include "framework/gui/ProgressBar.h"

#include <QProgressBar>
#include <algorithm>

#include "framework/gui/detail/ControlImpl.h"

namespace fw {

ProgressBar::ProgressBar() : Control(detail::MakeControlImpl<QProgressBar>()) {
  auto* bar = Impl().As<QProgressBar>();
  bar->setFocusPolicy(Qt::NoFocus);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
}

int32_t ProgressBar::Maximum() const { return Impl().As<QProgressBar>()->maximum(); }
// A negative maximum becomes 0, and Qt shows the range 0 to 0 as a busy bar.
void ProgressBar::SetMaximum(int32_t maximum) { Impl().As<QProgressBar>()->setRange(0, std::max(0, maximum)); }
int32_t ProgressBar::Value() const { return Impl().As<QProgressBar>()->value(); }
void ProgressBar::SetValue(int32_t value) {
  // With Maximum 100, 130 becomes 100; Qt itself would ignore it.
  Impl().As<QProgressBar>()->setValue(std::clamp(value, 0, Maximum()));
}

}  // namespace fw
