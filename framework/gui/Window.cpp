/*
 * Puts a window's title, size, menus and closing on one Qt top-level widget, whose content child
 * holds the controls. Sizes passed in and out are the content's, so the menu bar's height is added
 * or subtracted on the way. A close request travels from Qt's close event through HandleClose to
 * the window's own events, and an accepted one hides the widget. Hiding, whatever its cause, is
 * what ends the local event loops of ShowModal. Event handlers called from here run inside
 * Guarded, so an exception in one doesn't reach the toolkit.
 */
#include "framework/gui/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "framework/gui/Application.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"
#include "framework/gui/detail/Cursors.h"
#include "framework/gui/detail/ModalRuns.h"
#include "framework/gui/detail/Surface.h"

namespace fw {

namespace {

// The top-level widget: an optional menu bar and, below it, the content that
// holds the controls.
class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(std::function<void(bool&)> onClose)
      : content(new QWidget(this)), onClose_(std::move(onClose)) {}

  int BarHeight() const { return bar != nullptr ? bar->sizeHint().height() : 0; }
  void LayOut() {
    const int top = BarHeight();
    if (bar != nullptr) bar->setGeometry(0, 0, width(), top);
    // The clamp keeps the height from going negative: a widget 10 high under a bar of 22 gives 0,
    // not -12.
    content->setGeometry(0, top, width(), std::max(0, height() - top));
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    LayOut();
  }
  void closeEvent(QCloseEvent* event) override {
    bool accept = true;
    onClose_(accept);
    if (accept) {
      event->accept();
    } else {
      event->ignore();
    }
  }
  void hideEvent(QHideEvent* event) override {
    QWidget::hideEvent(event);
    // All listed loops are told to exit, since ShowModal can be entered again for this window
    // while an earlier run still waits.
    for (QEventLoop* loop : loops) loop->exit(0);
  }

 public:
  // Borrowed pointers to loops that live on ShowModal's stack; each run takes its own out before
  // it returns.
  std::vector<QEventLoop*> loops;
  QWidget* content;
  QMenuBar* bar = nullptr;

 private:
  std::function<void(bool&)> onClose_;
};

// The bar's menus and items as toolkit menus; each action chooses its item.
void AddItems(QWidget* menu, const Ref<MenuItem>& parent) {
  for (int32_t i = 0; i < parent->Count(); ++i) {
    Ref<MenuItem> item = parent->Item(i);
    const QString text = QString::fromStdString(item->Text);
    if (item->Count() > 0) {
      auto* sub = new QMenu(text, menu);
      AddItems(sub, item);
      // The two toolkit classes share no addMenu, so the cast picks the call; a menu that isn't
      // the bar is a QMenu made by the recursion above.
      if (auto* bar = qobject_cast<QMenuBar*>(menu)) {
        bar->addMenu(sub);
      } else {
        static_cast<QMenu*>(menu)->addMenu(sub);
      }
      continue;
    }
    auto* action = new QAction(text, menu);
    action->setEnabled(item->Enabled);
    if (!item->KeyboardShortcut.empty()) {
      QString keys = QString::fromStdString(item->KeyboardShortcut);
      // Qt's key names have no "Cmd": "Cmd+S" becomes "Ctrl+S", which Qt maps to the Command key
      // on macOS.
      keys.replace("Cmd", "Ctrl");
      action->setShortcut(QKeySequence(keys));
    }
    // The handler captures its own Ref to the item, because the action can fire long after this
    // loop has ended.
    QObject::connect(action, &QAction::triggered, action,
                     [item] { Guarded(item->Name + ".Action", [&item] { item->Choose(); }); });
    menu->addAction(action);
  }
}

}  // namespace

struct Window::Impl {
  QPointer<WindowWidget> widget;
};

Window::Window() : impl_(std::make_unique<Impl>()) {
  EnsureApplication();
  impl_->widget = new WindowWidget([this](bool& accept) { HandleClose(accept); });
  // A closed window is only hidden, so it can be shown again; the destructor deletes the widget.
  impl_->widget->setAttribute(Qt::WA_DeleteOnClose, false);
  SetFrame(true, true, true, true);
}

Window::~Window() {
  // Children before their containers: the reverse of the creation order.
  while (!controls_.empty()) controls_.pop_back();
  delete impl_->widget.data();
}

QWidget* Window::ContentWidget() const { return impl_->widget->content; }
QWidget* Window::FrameWidget() const { return impl_->widget; }

std::string Window::Title() const { return impl_->widget->windowTitle().toStdString(); }
void Window::SetTitle(const std::string& title) { impl_->widget->setWindowTitle(QString::fromStdString(title)); }
int32_t Window::Width() const { return impl_->widget->width(); }
int32_t Window::Height() const { return impl_->widget->height() - impl_->widget->BarHeight(); }

void Window::SetSize(int32_t width, int32_t height) {
  height += impl_->widget->BarHeight();
  // A fixed size sets the minimum and maximum too, so a plain resize would be held to the old
  // size.
  if (resizeable_) {
    impl_->widget->resize(width, height);
  } else {
    impl_->widget->setFixedSize(width, height);
  }
  // Qt may send no resize event now, for instance while the widget is hidden or its size is
  // unchanged, so the bar and content are placed directly.
  impl_->widget->LayOut();
}

void Window::SetMenuBar(const Ref<MenuItem>& bar) {
  // Read while the old bar still counts: with content 400 high, going from a bar of 22 to one of
  // 30 takes the frame from 422 to 430.
  const int32_t width = Width(), height = Height();
  WindowWidget* frame = impl_->widget;
  delete frame->bar;
  frame->bar = nullptr;
  menuBar_ = bar;
  if (bar != nullptr) {
    frame->bar = new QMenuBar(frame);
    AddItems(frame->bar, bar);
    frame->bar->show();
  }
  SetSize(width, height);
}

void Window::SetFrame(bool resizeable, bool closeButton, bool minimizeButton, bool maximizeButton) {
  resizeable_ = resizeable;
  closeButton_ = closeButton;
  minimizeButton_ = minimizeButton;
  maximizeButton_ = maximizeButton;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (closeButton) flags |= Qt::WindowCloseButtonHint;
  if (minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  // A fixed window gets no maximize box, although HasMaximizeButton still returns the flag as it
  // was passed.
  if (maximizeButton && resizeable) flags |= Qt::WindowMaximizeButtonHint;
  // Qt hides a visible widget when its window flags change, so a shown window needs Show again
  // afterwards.
  impl_->widget->setWindowFlags(flags);
  if (!resizeable) {
    impl_->widget->setFixedSize(impl_->widget->size());
  } else {
    // These wide limits also lift the fixed size that an earlier call may have set.
    impl_->widget->setMinimumSize(64, 64);
    impl_->widget->setMaximumSize(32000, 32000);
  }
}

void Window::Show() {
  impl_->widget->show();
  // The off-screen platform has no stacking order and says so on every raise.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) impl_->widget->raise();
  impl_->widget->activateWindow();
}

void Window::ShowModal() {
  if (QuitRequested()) return;
  QWidget* w = impl_->widget;
  w->setWindowModality(Qt::ApplicationModal);
  Show();
  QEventLoop loop;
  auto* widget = impl_->widget.data();
  widget->loops.push_back(&loop);
  detail::PushModalRun(&loop, this);
  ++modalRuns_;
  // A handler may already have hidden the window during Show, and an exit sent before exec has no
  // effect, so waiting then would never end.
  if (w->isVisible() && !QuitRequested()) loop.exec();
  --modalRuns_;
  detail::PopModalRun(&loop);
  // The widget may have been deleted while the loop ran; if it lives on, it must drop its pointer
  // to this local loop.
  if (impl_->widget) {
    auto& loops = impl_->widget->loops;
    loops.erase(std::remove(loops.begin(), loops.end(), &loop), loops.end());
    impl_->widget->setWindowModality(Qt::NonModal);
  }
}

void Window::Hide() { impl_->widget->hide(); }
void Window::Close() { impl_->widget->close(); }
bool Window::Visible() const { return impl_->widget->isVisible(); }

void Window::HandleClose(bool& accept) {
  // True from the event means stay open, hence the negation; if the event throws, the fallback
  // false lets the window close.
  accept = !Guarded("Window.CancelClose", [&] { return Event_CancelClose(); }, false);
  if (accept) Guarded("Window.Close", [&] { Event_Close(); });
}

void Window::SetMouseCursor(MouseCursor cursor) {
  cursor_ = cursor;
  impl_->widget->setCursor(detail::ToQCursor(cursor));
}

void Window::Refresh() {
  detail::RequestCanvasPaint(impl_->widget);
  impl_->widget->update();
}

Control* Window::Focus() const {
  Control* control = detail::ControlOf(QApplication::focusWidget());
  // The focus widget is the application's, so it may belong to a control of another window.
  return control != nullptr && control->TrueWindow() == this ? control : nullptr;
}

Control* Window::ControlNamed(const std::string& name, int32_t index) const {
  for (const auto& c : controls_) {
    if (c->Name() == name && c->Index() == index) return c.get();
  }
  return nullptr;
}

void Window::Adopt(std::unique_ptr<Control> control, std::string name, int32_t index) {
  control->Attach(*this, std::move(name), index);
  controls_.push_back(std::move(control));
}

void Window::FinishCreation() {
  if (opened_) return;
  // Set before any handler runs, so that a nested call returns at once and no Open event runs
  // twice.
  opened_ = true;
  ApplyTabOrder();
  for (const auto& c : controls_) {
    Control* control = c.get();
    // Guarded one by one, so that a failing Open doesn't keep the later controls from getting
    // theirs.
    Guarded(control->Describe("Open"), [control] { control->Event_Open(); });
  }
  Guarded("Window.Open", [this] { Event_Open(); });
}

void Window::ApplyTabOrder() {
  // Siblings by tab index (creation order among equals), a container's
  // children right after the container.
  std::vector<Control*> chain;
  // Walks depth first from the controls without a parent: A with index 1, and B with index 0
  // holding C, give the chain B, C, A.
  std::function<void(Control*)> visit = [&](Control* parent) {
    std::vector<Control*> siblings;
    for (const auto& c : controls_) {
      if (c->Parent() == parent) siblings.push_back(c.get());
    }
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](Control* a, Control* b) { return a->TabIndex < b->TabIndex; });
    for (Control* c : siblings) {
      // A container that takes no focus is left out of the chain, but its children are still
      // visited.
      if (c->AcceptFocus()) chain.push_back(c);
      visit(c);
    }
  };
  visit(nullptr);
  for (size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1]->Impl().FocusWidget(), chain[i]->Impl().FocusWidget());
  }
}

}  // namespace fw
