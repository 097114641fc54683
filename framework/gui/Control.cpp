/*
 * Ties the framework's controls to toolkit widgets. The constructor puts one event filter on the
 * widget and on a separate focus widget, and stores the control's address in a property of both.
 * The filter turns toolkit events into calls of the Event_ methods, run inside Guarded, and their
 * defaults raise the bound handlers. Position and size are kept in the control and reach the
 * widget through Place once it is attached. A shared FocusState links the filter with SetFocus, so
 * that a LostFocus handler can take the focus back.
 */
#include "framework/gui/Control.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "framework/gui/Application.h"
#include "framework/gui/ContainerControl.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/UnhandledException.h"
#include "framework/gui/Window.h"
#include "framework/gui/detail/ControlImpl.h"
#include "framework/gui/detail/Cursors.h"
#include "framework/gui/detail/Surface.h"

namespace fw {

namespace detail {

// Climbs to the nearest widget that carries the property, so a part the toolkit made inside a
// control also leads to that control; null when no ancestor has it.
Control* ControlOf(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant v = w->property(kControlProperty);
    if (v.isValid()) return static_cast<Control*>(v.value<void*>());
  }
  return nullptr;
}

namespace {

struct FocusState {
  // The widget that a pending TakeFocusBack will focus. Being a QPointer, it clears itself if the
  // widget dies, so the taking back can't stay pending for good.
  QPointer<QWidget> takingBack;
  // The control whose LostFocus is running now, null outside one.
  const Control* inFocusOut = nullptr;
};

FocusState& Focus() {
  static FocusState state;
  return state;
}

// Shift+Tab gives the same "\t" as Tab. A key without text gives an empty string, which the filter
// passes over.
std::string KeyText(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return "\t";
    case Qt::Key_Backspace: return std::string(1, '\x08');
    case Qt::Key_Delete: return std::string(1, '\x7f');
    case Qt::Key_Escape: return std::string(1, '\x1b');
    case Qt::Key_Left: return std::string(1, '\x1c');
    case Qt::Key_Right: return std::string(1, '\x1d');
    case Qt::Key_Up: return std::string(1, '\x1e');
    case Qt::Key_Down: return std::string(1, '\x1f');
    default: break;
  }
  return key.text().toStdString();
}

// Asks the control for its contextual menu at p (its own pixels), shows the
// menu at the global point and hands the chosen item to the control. True
// when the control built a menu.
bool RunContextualMenu(Control& c, QPoint p, QPoint global) {
  if (!c.ConstructContextualMenu) return false;
  auto base = New<MenuItem>();
  const bool show = Guarded(c.Describe("ConstructContextualMenu"),
                            [&] { return c.ConstructContextualMenu(*base, p.x(), p.y()); }, false);
  // An empty menu is not popped up, even when the handler answered true.
  if (!show || base->Count() == 0) return show;
  QMenu menu;
  std::vector<std::pair<QAction*, Ref<MenuItem>>> actions;
  for (int32_t i = 0; i < base->Count(); ++i) {
    Ref<MenuItem> item = base->Item(i);
    QAction* action = menu.addAction(QString::fromStdString(item->Text));
    action->setEnabled(item->Enabled);
    actions.emplace_back(action, item);
  }
  // Blocks until the menu closes. Closed without a choice it gives null, which matches no action
  // below, so no handler runs.
  QAction* chosen = menu.exec(global);
  for (const auto& [action, item] : actions) {
    if (action != chosen) continue;
    Guarded(c.Describe("ContextualMenuAction"), [&, &item = item] {
      if (c.ContextualMenuAction) c.ContextualMenuAction(*item);
    });
  }
  return true;
}

// Losing the focus to another window or to a pop-up is no leaving of the field.
bool LeavesControl(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

// Puts the focus back from the event loop rather than at once, because the call comes while the
// toolkit is still moving the focus. Until the timer fires, takingBack keeps the filter from
// raising GotFocus for other widgets and LostFocus for any.
void TakeFocusBack(Control& control) {
  QWidget* widget = control.Impl().FocusWidget();
  if (widget == nullptr) return;
  Focus().takingBack = widget;
  // The line edit drops its selection when it loses the focus: keep the one
  // the handler asked for.
  int selStart = -1, selLength = 0;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    selStart = edit->selectionStart();
    selLength = edit->selectionLength();
  }
  QPointer<QWidget> target = widget;
  // The widget is the timer's context: if it is destroyed first, the call is dropped.
  QTimer::singleShot(0, widget, [target, selStart, selLength] {
    const bool given = target && target->isEnabled() && target->isVisible();
    if (given) {
      target->setFocus(Qt::OtherFocusReason);
      // selStart is still -1 when nothing was selected, and the selection is then left alone.
      if (auto* edit = qobject_cast<QLineEdit*>(target.data()); edit && selStart >= 0) {
        edit->setSelection(selStart, selLength);
      }
    }
    // Cleared only after setFocus: the control that held the focus meanwhile gets no LostFocus
    // from this, while the target's own GotFocus is raised.
    Focus().takingBack = nullptr;
    // Hidden or disabled meanwhile (its tab page left): the control has the
    // focus no more and must learn so.
    if (Control* c = target && !given ? ControlOf(target) : nullptr) {
      Guarded(c->Describe("FocusNotKept"), [c] { c->Event_FocusNotKept(); });
    }
  });
}

bool FocusBeingTakenBack() { return !Focus().takingBack.isNull(); }
bool InFocusOut(const Control& control) { return Focus().inFocusOut == &control; }

// Answering true keeps the event from the widget; false lets the toolkit handle it as well. Mouse
// positions are mapped to the outer widget, as the event may come from the focus widget inside it.
bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
  Control& c = control_;
  QWidget* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  const bool enabled = widget->isEnabled();
  // A control whose focus widget lies inside it sees an event that the inner
  // widget leaves to its parent a second time: take it once, at the inner one.
  const bool inner = c.impl_->focusWidget == nullptr || watched == c.impl_->focusWidget;
  switch (event->type()) {
    case QEvent::KeyPress: {
      if (!enabled || !inner) return false;
      const std::string key = KeyText(*static_cast<QKeyEvent*>(event));
      if (key.empty()) return false;
      return Guarded(c.Describe("KeyDown"), [&] { return c.Event_KeyDown(key); }, false);
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (!enabled || m->button() != Qt::LeftButton) return false;
      const QPoint p = widget->mapTo(c.impl_->widget, m->position().toPoint());
      // The answer decides the rest of the gesture: after a refused press, moves raise MouseMove
      // and the release goes to the widget untouched.
      pressTaken_ = Guarded(c.Describe("MouseDown"), [&] { return c.Event_MouseDown(p.x(), p.y()); }, false);
      return pressTaken_;
    }
    case QEvent::MouseMove: {
      if (!enabled) return false;
      auto* m = static_cast<QMouseEvent*>(event);
      const QPoint p = widget->mapTo(c.impl_->widget, m->position().toPoint());
      if (pressTaken_ && (m->buttons() & Qt::LeftButton)) {
        Guarded(c.Describe("MouseDrag"), [&] { c.Event_MouseDrag(p.x(), p.y()); });
        return true;
      }
      Guarded(c.Describe("MouseMove"), [&] { c.Event_MouseMove(p.x(), p.y()); });
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(event);
      // The release is not tested for enabled, so a control disabled during its drag still ends
      // the gesture here.
      if (!pressTaken_ || m->button() != Qt::LeftButton) return false;
      pressTaken_ = false;
      const QPoint p = widget->mapTo(c.impl_->widget, m->position().toPoint());
      Guarded(c.Describe("MouseUp"), [&] { c.Event_MouseUp(p.x(), p.y()); });
      return true;
    }
    case QEvent::ContextMenu: {
      if (!enabled || !c.ConstructContextualMenu) return false;
      auto* m = static_cast<QContextMenuEvent*>(event);
      const QPoint p = widget->mapTo(c.impl_->widget, m->pos());
      RunContextualMenu(c, p, m->globalPos());
      // Taken even when no menu was shown, so that a widget with a standard menu of its own, such
      // as a line edit, does not pop that up instead.
      m->accept();
      return true;
    }
    case QEvent::FocusIn: {
      if (FocusBeingTakenBack() && Focus().takingBack != widget) return false;
      Guarded(c.Describe("GotFocus"), [&] { c.Event_GotFocus(); });
      return false;
    }
    case QEvent::FocusOut: {
      auto* f = static_cast<QFocusEvent*>(event);
      // Only the window lost the focus, so LostFocus is not raised. The inner test keeps a control
      // with two widgets from being told twice.
      if (f->reason() == Qt::ActiveWindowFocusReason && inner) {
        Guarded(c.Describe("FocusNotKept"), [&] { c.Event_FocusNotKept(); });
        return false;
      }
      if (!LeavesControl(f->reason()) || FocusBeingTakenBack()) return false;
      // While LostFocus runs, this tells SetFocus to go through TakeFocusBack. The former value is
      // restored afterwards, because a handler that focuses another control can nest a second
      // FocusOut in this one.
      const Control* outer = std::exchange(Focus().inFocusOut, &c);
      Guarded(c.Describe("LostFocus"), [&] { c.Event_LostFocus(); });
      Focus().inFocusOut = outer;
      return false;
    }
    default: break;
  }
  return false;
}

}  // namespace detail

Control::Control(std::unique_ptr<detail::ControlImpl> impl) : impl_(std::move(impl)) {
  EnsureApplication();
  impl_->events = std::make_unique<detail::ControlEvents>(*this);
  impl_->widget->installEventFilter(impl_->events.get());
  // Without tracking, the toolkit sends moves only while a button is held, and MouseMove would
  // miss plain hovering.
  impl_->widget->setMouseTracking(true);
  // The void pointer is made from a Control*, the very type ControlOf casts it back to.
  impl_->widget->setProperty(detail::kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  if (impl_->focusWidget && impl_->focusWidget != impl_->widget) {
    impl_->focusWidget->installEventFilter(impl_->events.get());
    impl_->focusWidget->setMouseTracking(true);
    impl_->focusWidget->setProperty(detail::kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  }
}

// The derived parts are gone by now, so the filter is taken off lest a late event still reach this
// control.
Control::~Control() {
  if (impl_->widget) impl_->widget->removeEventFilter(impl_->events.get());
  if (impl_->focusWidget) impl_->focusWidget->removeEventFilter(impl_->events.get());
}

void Control::Attach(Window& window, std::string name, int32_t index) {
  window_ = &window;
  name_ = std::move(name);
  index_ = index;
  Place();
}

void Control::Attach(ContainerControl& container, std::string name, int32_t index) {
  container_ = &container;
  name_ = std::move(name);
  index_ = index;
  Place();
}

// A control in a container has no window_ of its own; the search climbs through nested containers
// to one that has.
Window* Control::TrueWindow() const {
  if (window_ != nullptr) return window_;
  return container_ != nullptr ? container_->TrueWindow() : nullptr;
}

// Brings the widget in line with the stored place and visibility. Does nothing before Attach,
// which calls it again, so bounds, parent and page may be set earlier. Past that test, a control
// without a container has a window_, which the last branch relies on.
void Control::Place() {
  QWidget* w = impl_->widget;
  if (w == nullptr || !Placed()) return;
  QWidget* area = nullptr;
  int originX = 0, originY = 0;
  if (parent_ != nullptr && parent_->impl_->childArea) {
    area = parent_->impl_->childArea(page_);
    // Children keep window coordinates, so the parent's corner is subtracted: a control at (120,
    // 80) in a group box at (100, 50) lands at (20, 30).
    originX = parent_->left_;
    originY = parent_->top_;
  } else if (container_ != nullptr) {
    area = container_->Impl().widget;
  } else {
    area = window_->ContentWidget();
  }
  if (w->parentWidget() != area) w->setParent(area);
  w->setGeometry(left_ - originX, top_ - originY, width_, height_);
  // Must follow setParent, which hides the widget.
  w->setVisible(visible_);
}

void Control::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (Placed()) {
    Place();
  } else if (impl_->widget) {
    impl_->widget->resize(width_, height_);
  }
  // Comes last, so an override sees the new size in both Width and Height and in the widget.
  if (resized) Resized();
}

void Control::SetParent(Control& container, int32_t page) {
  parent_ = &container;
  page_ = page;
  Place();
}

void Control::SetPanelIndex(int32_t page) {
  page_ = page;
  Place();
}

// The toolkit also answers false while a parent widget is disabled, so this can differ from the
// last SetEnabled.
bool Control::Enabled() const { return impl_->widget && impl_->widget->isEnabled(); }
void Control::SetEnabled(bool enabled) {
  if (impl_->widget) impl_->widget->setEnabled(enabled);
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  // Showing a widget that has no parent yet would open it as a window of its own; Place applies
  // visible_ later.
  if (impl_->widget && Placed()) impl_->widget->setVisible(visible);
}

std::string Control::HelpTag() const { return impl_->widget ? impl_->widget->toolTip().toStdString() : ""; }
void Control::SetHelpTag(const std::string& tag) {
  if (impl_->widget) impl_->widget->setToolTip(QString::fromStdString(tag));
}

bool Control::AcceptFocus() const {
  QWidget* w = impl_->FocusWidget();
  return w != nullptr && w->focusPolicy() != Qt::NoFocus;
}

void Control::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  QWidget* w = impl_->FocusWidget();
  if (w == nullptr || w->focusPolicy() == Qt::NoFocus) return;
  // Without a tab stop, Tab passes over the control but a click still focuses it.
  w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::SetFocus() {
  if (detail::InFocusOut(*this)) {
    detail::TakeFocusBack(*this);
    return;
  }
  if (QWidget* w = impl_->FocusWidget()) w->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
  QWidget* w = impl_->FocusWidget();
  return w != nullptr && QApplication::focusWidget() == w;
}

void Control::SetMouseCursor(MouseCursor cursor) {
  cursor_ = cursor;
  if (impl_->widget) impl_->widget->setCursor(detail::ToQCursor(cursor));
}

void Control::SetTextStyle(const std::string& font, double size, bool bold, bool italic) {
  bold_ = bold;
  textSize_ = size;
  if (impl_->widget) impl_->widget->setFont(detail::MakeFont(font, size, bold, italic, false));
}

void Control::Refresh(bool immediately) {
  if (!impl_->widget) return;
  // Marked before the repaint, which may paint at once; a canvas without the mark would show its
  // surface without raising Paint.
  detail::RequestCanvasPaint(impl_->widget);
  if (immediately) {
    impl_->widget->repaint();
  } else {
    impl_->widget->update();
  }
}

void Control::Event_Open() {
  if (Open) Open();
}
void Control::Event_GotFocus() {
  if (GotFocus) GotFocus();
}
void Control::Event_LostFocus() {
  if (LostFocus) LostFocus();
}
void Control::Event_FocusNotKept() {
  if (FocusNotKept) FocusNotKept();
}
bool Control::Event_KeyDown(const std::string& key) { return KeyDown ? KeyDown(key) : false; }
bool Control::Event_MouseDown(int32_t x, int32_t y) { return MouseDown ? MouseDown(x, y) : false; }
void Control::Event_MouseDrag(int32_t x, int32_t y) {
  if (MouseDrag) MouseDrag(x, y);
}
void Control::Event_MouseUp(int32_t x, int32_t y) {
  if (MouseUp) MouseUp(x, y);
}
void Control::Event_MouseMove(int32_t x, int32_t y) {
  if (MouseMove) MouseMove(x, y);
}

std::string Control::Describe(const std::string& event) const {
  std::string name = name_.empty() ? "control" : name_;
  // Name "Field", index 2 and event "KeyDown" give "Field(2).KeyDown"; at index -1 the brackets
  // are left out.
  if (index_ >= 0) name.append(1, '(').append(std::to_string(index_)).append(1, ')');
  return name + "." + event;
}

}  // namespace fw
