/*
 * Builds the pixel store of a surface, carrying old content over unscaled in control pixels.
 */
#include "framework/gui/detail/Surface.h"

#include <QPainter>
#include <QPointF>
#include <cmath>

namespace fw::detail {

QImage SurfaceImage(int width, int height, qreal ratio, const QImage& old) {
  // Rounds up so a fractional ratio cuts nothing off: 3 pixels at ratio 1.5 need 5, not 4.
  QImage image(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  if (!old.isNull()) {
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QPointF(0, 0), old);
  }
  return image;
}

}  // namespace fw::detail
