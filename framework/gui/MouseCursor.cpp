/*
 * Maps the framework's cursors to the toolkit's, painting the two magnifiers itself, and keeps one
 * application-wide cursor. The current choice lives in a function static shared by setter and
 * getter. The setter keeps that choice in step with Qt's stack of override cursors.
 */
#include "framework/gui/MouseCursor.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "framework/gui/Application.h"
#include "framework/gui/detail/Cursors.h"

namespace fw {

namespace detail {

namespace {
// The toolkit has no magnifier: a lens with a plus or a minus, hot spot at the
// lens's centre.
QCursor Magnifier(bool larger) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The white strokes, 4 wide, go under the black ones, 2 wide, leaving a rim of about 1 pixel
  // that shows on dark backgrounds.
  p.setPen(QPen(Qt::white, 4));
  p.drawEllipse(QRectF(2, 2, 11, 11));
  p.drawLine(QPointF(12, 12), QPointF(18, 18));
  p.setPen(QPen(Qt::black, 2));
  p.drawEllipse(QRectF(2, 2, 11, 11));
  p.drawLine(QPointF(12, 12), QPointF(18, 18));
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
  if (larger) p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
  p.end();
  // The lens spans 2 to 13, so its centre is 7.5, taken as 7.
  return QCursor(pixmap, 7, 7);
}
}  // namespace

QCursor ToQCursor(MouseCursor cursor) {
  switch (cursor) {
    case MouseCursor::Wait: return QCursor(Qt::WaitCursor);
    case MouseCursor::IBeam: return QCursor(Qt::IBeamCursor);
    case MouseCursor::Cross: return QCursor(Qt::CrossCursor);
    case MouseCursor::FingerPointer: return QCursor(Qt::PointingHandCursor);
    case MouseCursor::HandOpen: return QCursor(Qt::OpenHandCursor);
    case MouseCursor::HandClosed: return QCursor(Qt::ClosedHandCursor);
    case MouseCursor::MagnifyLarger: return Magnifier(true);
    case MouseCursor::MagnifySmaller: return Magnifier(false);
    case MouseCursor::ArrowAllDirections: return QCursor(Qt::SizeAllCursor);
    case MouseCursor::StandardPointer: break;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace detail

namespace {
MouseCursor& CurrentCursor() {
  static MouseCursor current = MouseCursor::StandardPointer;
  return current;
}
}  // namespace

void SetAppMouseCursor(MouseCursor cursor) {
  EnsureApplication();
  // Qt stacks override cursors, so the previous one is popped first. Wait, then Cross, leaves only
  // Cross; StandardPointer then pops Cross and pushes nothing.
  if (CurrentCursor() != MouseCursor::StandardPointer) QApplication::restoreOverrideCursor();
  CurrentCursor() = cursor;
  if (cursor != MouseCursor::StandardPointer) QApplication::setOverrideCursor(detail::ToQCursor(cursor));
}

MouseCursor AppMouseCursor() { return CurrentCursor(); }

}  // namespace fw
