/*
 * Plays the user against live widgets and reads back what they show. The mouse helpers turn a
 * control's own coordinates into the widget under the point and send it synthetic Qt events, while
 * the keyboard helpers go to whatever holds the focus, so a test activates the window and places
 * the focus first. The popup and modal helpers must be called before the code that blocks: each
 * leaves a polling timer behind, which fires inside the nested event loop and acts from there.
 */
#include "framework/gui/TestDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QHeaderView>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTabBar>
#include <algorithm>
#include <utility>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <QTimer>
#include <QtTest/QTest>

#include "framework/gui/Application.h"
#include "framework/gui/Control.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TabPanel.h"
#include "framework/gui/Window.h"
#include "framework/gui/detail/ControlImpl.h"
#include "framework/gui/detail/ModalRuns.h"
#include "framework/gui/detail/PictureData.h"

namespace fw::test {

namespace {

// Without a focus widget the key goes to the active window; null when the program has neither, and
// KeyClick then drops the key.
QWidget* Target() {
  QWidget* w = QApplication::focusWidget();
  if (w == nullptr) w = QApplication::activeWindow();
  return w;
}

Ref<Picture> FromPixmap(const QPixmap& pixmap) {
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  // Sizes count device pixels: a widget 100 wide on a screen with ratio 2 gives a picture 200
  // wide.
  image.setDevicePixelRatio(1.0);  // a picture is the screen's pixels, one by one
  auto picture = New<Picture>(image.width(), image.height());
  picture->Data().surface.image = image;
  return picture;
}

}  // namespace

bool ShowAndActivate(Window& window) {
  window.Show();
  QWidget* w = window.FrameWidget();
  QApplication::setActiveWindow(w);
  return QTest::qWaitForWindowActive(w, 3000);
}

void KeyClick(const std::string& key) {
  QWidget* w = Target();
  if (w == nullptr) return;
  if (key == "\r") {
    QTest::keyClick(w, Qt::Key_Return);
  } else if (key == "\t") {
    QTest::keyClick(w, Qt::Key_Tab);
  } else if (key == "\x1b") {
    QTest::keyClick(w, Qt::Key_Escape);
  } else if (key == "\x08") {
    QTest::keyClick(w, Qt::Key_Backspace);
  } else if (!key.empty()) {
    QTest::keyClick(w, key[0]);
  }
}

void TypeText(const std::string& text) {
  // The focus is looked up anew for each character, so a tab in the text can move it and the rest
  // then goes to the next widget.
  for (char c : text) KeyClick(std::string(1, c));
}

void PasteText(const std::string& bytes) {
  // The byte count is passed along so that a zero byte does not end the text. The clipboard is
  // replaced even when the focus is not on a line edit and nothing is pasted.
  QApplication::clipboard()->setText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
    edit->selectAll();
    edit->paste();
  }
}

// As the toolkit delivers real mouse events: to the innermost widget at the
// point (a list's cells lie in a child of the list).
std::pair<QWidget*, QPoint> InnermostAt(Control& control, int32_t x, int32_t y) {
  QWidget* widget = control.Impl().widget;
  QPoint point(x, y);
  // childAt gives null where no child covers the point, and the widget itself then takes the
  // event. Otherwise the point moves to the child's coordinates: with a child at (2, 25), (10, 30)
  // becomes (8, 5).
  if (QWidget* child = widget->childAt(point)) {
    point = child->mapFrom(widget, point);
    widget = child;
  }
  return {widget, point};
}

void Click(Control& control, int32_t x, int32_t y) {
  const auto [widget, point] = InnermostAt(control, x, y);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
}

void Drag(Control& control, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t steps) {
  // The widget pressed on gets the later events too, even when the pointer leaves it, as Qt's
  // mouse grab does during a real drag.
  const auto [widget, start] = InnermostAt(control, x1, y1);
  QWidget* const target = widget;  // named apart: clang 14 cannot capture a structured binding
  const auto send = [&](QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, point, target->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  };
  send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  const QPoint end = start + QPoint(x2 - x1, y2 - y1);
  steps = std::max(1, steps);
  for (int32_t k = 1; k <= steps; ++k) {
    // Multiplying before dividing keeps rounding errors from adding up: 10 pixels in 3 steps give
    // offsets 3, 7 and 10, so the last move lands exactly on end. A move names no button of its
    // own; the held one is in the set of buttons.
    send(QEvent::MouseMove, start + (end - start) * k / steps, Qt::NoButton, Qt::LeftButton);
  }
  send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

void MouseMove(Control& control, int32_t x, int32_t y) {
  const auto [widget, point] = InnermostAt(control, x, y);
  QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

void Click(Control& control) { Click(control, control.Width() / 2, control.Height() / 2); }

void FocusByClick(Control& control) {
  // Only the focus moves, with the reason a click would give; no press or release reaches the
  // control.
  if (QWidget* w = control.Impl().FocusWidget()) w->setFocus(Qt::MouseFocusReason);
}

void RightClick(Control& control, int32_t x, int32_t y) {
  const auto [widget, point] = InnermostAt(control, x, y);
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
  QApplication::sendEvent(widget, &event);
}

void RightClickTab(TabPanel& panel, int32_t index) {
  QWidget* widget = panel.Impl().widget;
  auto* bar = widget->findChild<QTabBar*>();
  if (bar == nullptr || index < 0 || index >= bar->count()) return;
  // The tab's rectangle is in the bar's coordinates, while RightClick expects those of the panel's
  // widget.
  const QPoint p = bar->mapTo(widget, bar->tabRect(index).center());
  RightClick(panel, p.x(), p.y());
}

void AnswerNextPopup(const std::string& choose, std::vector<std::string>* shown) {
  EnsureApplication();
  auto* timer = new QTimer;
  timer->setInterval(5);
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, choose, shown] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Polls every 5 ms until a menu is up. After 3 seconds without one the timer and clock are
    // cleaned up and shown stays untouched.
    if (menu == nullptr && clock->elapsed() < 3000) return;
    // Stopped before the menu is answered, since choosing an item may run an event loop in which
    // the timer would fire again. deleteLater, because the timer's own slot is still running.
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (menu == nullptr) return;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (shown != nullptr) shown->push_back(action->text().toStdString());
      // With equal captions the last one wins; a caption that matches nothing leaves chosen null,
      // and the menu is closed as for an empty choice.
      if (!choose.empty() && action->text().toStdString() == choose) chosen = action;
    }
    if (chosen == nullptr) {
      menu->close();
      return;
    }
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  timer->start();
}

void ProcessEvents(int32_t ms) {
  EnsureApplication();
  QApplication::processEvents();
  if (ms > 0) QTest::qWait(ms);
}

bool RunUntil(const std::function<bool()>& done, int32_t timeoutMs) {
  EnsureApplication();
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents by itself may leave pending deleteLater calls undone, so they are sent here;
    // otherwise a condition that waits for an object to go might never hold.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

void After(int32_t ms, std::function<void()> action) {
  EnsureApplication();
  QTimer::singleShot(std::max(0, ms), [action = std::move(action)] { action(); });
}

void WhenModal(Window& window, std::function<void()> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  // The timer holds a bare pointer and polls without a time limit, so the window must live until
  // its modal run has started.
  Window* w = &window;
  QObject::connect(timer, &QTimer::timeout, timer, [timer, w, action = std::move(action)] {
    if (!w->IsModalRunning()) return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start();
}

void WhenNextModal(std::function<void(Window& window)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action = std::move(action)] {
    Window* w = detail::InnermostModalWindow();
    if (w == nullptr && clock->elapsed() < 3000) return;
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (w != nullptr) action(*w);
  });
  timer->start();
}

std::vector<std::string> CutTexts(Listbox& list) {
  auto* view = qobject_cast<QTableView*>(list.Impl().widget.data());
  std::vector<std::string> cut;
  if (view == nullptr) return cut;
  QAbstractItemModel* model = view->model();
  QHeaderView* header = view->horizontalHeader();
  const auto note = [&](int row, int column, const QVariant& text) {
    cut.push_back(std::to_string(row) + "," + std::to_string(column) + ": " + text.toString().toStdString());
  };
  QStyleOptionViewItem option;
  option.initFrom(view);
  // initFrom leaves the font out, and the delegate needs it to measure the text.
  option.font = view->font();
  option.widget = view;
  for (int c = 0; c < model->columnCount(); ++c) {
    if (header->sectionSizeHint(c) > header->sectionSize(c)) note(-1, c, model->headerData(c, Qt::Horizontal));
    for (int r = 0; r < model->rowCount(); ++r) {
      const QModelIndex index = model->index(r, c);
      if (view->itemDelegate()->sizeHint(option, index).width() > view->visualRect(index).width()) {
        note(r, c, index.data());
      }
    }
  }
  return cut;
}

// grab paints the widget afresh, so changes not yet painted on the screen are in the picture,
// unlike GrabShown.
Ref<Picture> Grab(Window& window) { return FromPixmap(window.ContentWidget()->grab()); }
Ref<Picture> Grab(Control& control) { return FromPixmap(control.Impl().widget->grab()); }

Ref<Picture> GrabShown(Window& window) {
  QWidget* frame = window.FrameWidget();
  QWidget* content = window.ContentWidget();
  const QWindow* handle = frame->windowHandle();
  if (handle == nullptr || handle->screen() == nullptr) return nullptr;
  // grabWindow counts from the frame's window, so the content's offset in it is needed to leave
  // out what surrounds the content.
  const QPoint at = content->mapTo(frame, QPoint(0, 0));
  const QPixmap shown = handle->screen()->grabWindow(frame->winId(), at.x(), at.y(), content->width(), content->height());
  if (shown.isNull()) return nullptr;
  return FromPixmap(shown);
}

int64_t DifferingPixels(const Picture& a, const Picture& b, int32_t left, int32_t top, int32_t width,
                        int32_t height, int32_t tolerance) {
  int64_t differing = 0;
  const int32_t bottom = std::min({a.Height(), b.Height(), top + height});
  // Clips the rectangle to both pictures: with left 90, width 20 and pictures 100 wide, x runs
  // from 90 to 99.
  const int32_t right = std::min({a.Width(), b.Width(), left + width});
  for (int32_t y = std::max(0, top); y < bottom; ++y) {
    for (int32_t x = std::max(0, left); x < right; ++x) {
      const Color p = a.Pixel(x, y), q = b.Pixel(x, y);
      // A difference equal to the tolerance still passes, and a pixel counts once however many
      // channels differ. Alpha is not compared.
      if (std::abs(p.Red - q.Red) > tolerance || std::abs(p.Green - q.Green) > tolerance ||
          std::abs(p.Blue - q.Blue) > tolerance) {
        ++differing;
      }
    }
  }
  return differing;
}

std::string PlatformName() {
  EnsureApplication();
  return QGuiApplication::platformName().toStdString();
}

void UseDarkPalette(bool dark) {
  EnsureApplication();
  // Starts from the style's own palette each time, so calls do not build on each other and false
  // needs no saved copy.
  QPalette palette = QApplication::style()->standardPalette();
  if (dark) {
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    for (auto role : {QPalette::Window, QPalette::Button}) palette.setColor(role, window);
    palette.setColor(QPalette::Base, base);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
  }
  QApplication::setPalette(palette);
}

}  // namespace fw::test
