#pragma once
// The toolkit's side of a control: its widget, where its children go (for a
// group box or a tab panel), and the filter that turns the widget's events
// into the control's events.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "framework/gui/Application.h"

namespace fw {
class Control;
}

namespace fw::detail {

class ControlEvents : public QObject {
 public:
  explicit ControlEvents(Control& control) : control_(control) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Control& control_;
  bool pressTaken_ = false;
};

struct ControlImpl {
  explicit ControlImpl(QWidget* w) : widget(w) {}
  ~ControlImpl() { delete widget.data(); }

  QPointer<QWidget> widget;
  // The widget that holds children placed on page `page`; empty for a
  // control that holds none.
  std::function<QWidget*(int page)> childArea;
  // The focus widget when it differs from `widget` (a list's view).
  QPointer<QWidget> focusWidget;
  std::unique_ptr<ControlEvents> events;

  QWidget* FocusWidget() const { return focusWidget ? focusWidget.data() : widget.data(); }
  template <class W>
  W* As() const {
    return static_cast<W*>(widget.data());
  }
};

// A control's toolkit side around a new widget of class W; the application
// object exists before the first widget.
template <class W>
std::unique_ptr<ControlImpl> MakeControlImpl() {
  EnsureApplication();
  return std::make_unique<ControlImpl>(new W);
}

// The property by which a widget names the control it belongs to.
inline constexpr const char* kControlProperty = "fwControl";
// The control that a widget (or its nearest ancestor with one) belongs to.
Control* ControlOf(QWidget* widget);

// Focus changes that a field's refusal causes are not the user's: while a
// control takes the focus back, the other controls see neither GotFocus nor
// LostFocus.
void TakeFocusBack(Control& control);
// True while the control is handling the loss of its focus.
bool InFocusOut(const Control& control);
bool FocusBeingTakenBack();

}  // namespace fw::detail
