#include "framework/gui/Canvas.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/gui/Picture.h"
#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"
#include "framework/gui/detail/PictureData.h"
#include "framework/gui/detail/Surface.h"

namespace fw {

namespace {

// The canvas's widget tells a paint that only shows the surface from one
// that the owner must answer with Paint. Drawing outside Paint must not raise
// Paint, or a Paint handler that draws the control's own state would undo
// every change made outside it. The toolkit keeps what the window showed, so
// a window uncovered needs no Paint either: only showing, resizing and a
// Refresh ask for one.
class CanvasWidget : public QWidget {
 public:
  // Paints the widget; raise: whether Paint is raised first.
  std::function<void(QPainter&, bool raise)> paint;
  // Paint must be raised at the next paint.
  bool paintRequested = true;
  std::optional<QColor> backdrop;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Show || e->type() == QEvent::Resize) paintRequested = true;
    return QWidget::event(e);
  }
  void paintEvent(QPaintEvent*) override {
    const bool raise = std::exchange(paintRequested, false);
    QPainter painter(this);
    if (backdrop) painter.fillRect(rect(), *backdrop);
    if (paint) paint(painter, raise);
  }
};

}  // namespace

namespace detail {
void RequestCanvasPaint(QWidget* widget) {
  if (widget == nullptr) return;
  if (auto* canvas = dynamic_cast<CanvasWidget*>(widget)) canvas->paintRequested = true;
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    if (auto* canvas = dynamic_cast<CanvasWidget*>(child)) canvas->paintRequested = true;
  }
}
}  // namespace detail

struct Canvas::State {
  detail::Surface surface;
  fw::Graphics graphics{surface};
  bool inPaint = false;
};

Canvas::Canvas()
    : Control(detail::MakeControlImpl<CanvasWidget>()), canvas_(std::make_unique<State>()) {
  auto* widget = Impl().As<CanvasWidget>();
  widget->setFocusPolicy(Qt::NoFocus);
  widget->setAutoFillBackground(false);
  canvas_->surface.changed = [this] {
    if (!canvas_->inPaint && Impl().widget) Impl().widget->update();
  };
  widget->paint = [this, widget](QPainter& painter, bool raise) {
    QImage& image = canvas_->surface.image;
    // Moved to a screen of another density: the surface follows, and the
    // owner draws it afresh at the new resolution.
    if (!image.isNull() && image.devicePixelRatio() != widget->devicePixelRatioF()) {
      image = detail::SurfaceImage(Width(), Height(), widget->devicePixelRatioF(), image);
      raise = true;
    }
    // Without a Paint handler the surface shows what was drawn on it.
    if (raise && Paint) {
      canvas_->inPaint = true;
      if (EraseBackground) image.fill(Qt::transparent);
      Guarded(Describe("Paint"), [this] { Paint(canvas_->graphics); });
      canvas_->inPaint = false;
    }
    painter.drawImage(QPointF(0, 0), image);
  };
}

Canvas::~Canvas() = default;

fw::Graphics& Canvas::Graphics() { return canvas_->graphics; }

void Canvas::SetBackdrop(std::optional<Color> color) {
  auto* widget = Impl().As<CanvasWidget>();
  if (widget == nullptr) return;
  widget->backdrop.reset();
  if (color) widget->backdrop = QColor(color->Red, color->Green, color->Blue);
  widget->update();
}

void Canvas::Resized() {
  QImage& image = canvas_->surface.image;
  if (Width() <= 0 || Height() <= 0) {
    image = QImage();
    return;
  }
  const qreal ratio = Impl().widget ? Impl().widget->devicePixelRatioF() : 1.0;
  image = detail::SurfaceImage(Width(), Height(), ratio, image);
}

Ref<Picture> Canvas::Snapshot() const {
  auto picture = New<Picture>(Width(), Height());
  const QImage& image = canvas_->surface.image;
  QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  // A surface of a high-density screen comes back at the canvas's size.
  if (!pixels.isNull() && (pixels.width() != Width() || pixels.height() != Height())) {
    pixels = pixels.scaled(Width(), Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  pixels.setDevicePixelRatio(1.0);
  picture->Data().surface.image = pixels;
  return picture;
}

}  // namespace fw
