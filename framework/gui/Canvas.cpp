#include "framework/gui/Canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "framework/gui/Picture.h"
#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"
#include "framework/gui/detail/PictureData.h"
#include "framework/gui/detail/Surface.h"

namespace fw {

namespace {

class CanvasWidget : public QWidget {
 public:
  std::function<void(QPainter&)> paint;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (paint) paint(painter);
  }
};

}  // namespace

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
  widget->paint = [this](QPainter& painter) {
    // Without a Paint handler the surface shows what was drawn on it.
    if (Paint) {
      canvas_->inPaint = true;
      if (EraseBackground) canvas_->surface.image.fill(Qt::transparent);
      Guarded(Describe("Paint"), [this] { Paint(canvas_->graphics); });
      canvas_->inPaint = false;
    }
    painter.drawImage(0, 0, canvas_->surface.image);
  };
}

Canvas::~Canvas() = default;

fw::Graphics& Canvas::Graphics() { return canvas_->graphics; }

void Canvas::Resized() {
  QImage& image = canvas_->surface.image;
  if (Width() <= 0 || Height() <= 0) {
    image = QImage();
    return;
  }
  QImage resized(Width(), Height(), QImage::Format_ARGB32_Premultiplied);
  resized.fill(Qt::transparent);
  if (!image.isNull()) {
    QPainter p(&resized);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image);
  }
  image = resized;
}

Ref<Picture> Canvas::Snapshot() const {
  auto picture = New<Picture>(Width(), Height());
  picture->Data().surface.image = canvas_->surface.image.convertToFormat(QImage::Format_ARGB32);
  return picture;
}

}  // namespace fw
