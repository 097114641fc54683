/*
 * Paints text, shapes, lines and pictures into a surface's image, and measures text with the same
 * font settings it draws with. A drawing call opens a painter on the image, applies the current
 * colour, font or pen fields, ends the painter and then tells the surface through Changed. No
 * painter outlives its call, so a changed setting counts from the next call on. Text and shape
 * calls do nothing on a null image.
 */
#include "framework/gui/Graphics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include "framework/gui/Picture.h"
#include "framework/gui/detail/PictureData.h"
#include "framework/gui/detail/Surface.h"

namespace fw {

namespace detail {
// Starts from the application's font, so an empty family, "System" or a size of 0 keeps what that
// font has. Sizes round to whole pixels but never to 0, which Qt rejects: 12.5 gives 13, 0.3 gives
// 1.
QFont MakeFont(const std::string& family, double size, bool bold, bool italic, bool underline) {
  QFont font = QApplication::font();
  if (!family.empty() && family != "System") font.setFamily(QString::fromStdString(family));
  if (size > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}
}  // namespace detail

namespace {

QColor ToQColor(Color c) { return QColor(c.Red, c.Green, c.Blue); }

// Pixel rectangles of the framework cover width x height pixels; a rectangle
// with no width or height draws nothing.
QRectF Box(double x, double y, double w, double h) { return QRectF(x, y, std::max(0.0, w), std::max(0.0, h)); }

}  // namespace

int32_t Graphics::Width() const { return surface_->Width(); }
int32_t Graphics::Height() const { return surface_->Height(); }

void Graphics::DrawString(const std::string& text, double x, double y, double wrapWidth) {
  if (surface_->image.isNull()) return;
  QPainter p(&surface_->image);
  p.setFont(detail::MakeFont(TextFont, TextSize, Bold, Italic, Underline));
  p.setPen(ToQColor(ForeColor));
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (wrapWidth <= 0) {
    p.drawText(QPointF(x, y), s);
  } else {
    const QFontMetricsF m(p.font());
    // The rectangle starts one ascent above y, which puts the first baseline at y: with y 20 and
    // ascent 12 the top is 8. The huge height leaves room for any usual number of lines.
    p.drawText(QRectF(x, y - m.ascent(), wrapWidth, 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, s);
  }
  // The painter ends before Changed, so nothing that reacts meets an image still being painted.
  p.end();
  surface_->Changed();
}

double Graphics::StringWidth(const std::string& text) const {
  const QFontMetricsF m(detail::MakeFont(TextFont, TextSize, Bold, Italic, Underline));
  return m.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double Graphics::StringHeight(const std::string& text, double wrapWidth) const {
  const QFontMetricsF m(detail::MakeFont(TextFont, TextSize, Bold, Italic, Underline));
  if (wrapWidth <= 0) return m.height();
  const QRectF r = m.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap,
                                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // Empty text still counts as one line high.
  return std::max(m.height(), r.height());
}

void Graphics::FillRect(double x, double y, double width, double height) {
  if (surface_->image.isNull()) return;
  QPainter p(&surface_->image);
  p.fillRect(Box(x, y, width, height), ToQColor(ForeColor));
  p.end();
  surface_->Changed();
}

void Graphics::ClearRect(double x, double y, double width, double height) {
  if (surface_->image.isNull()) return;
  QPainter p(&surface_->image);
  // Source mode overwrites the pixels, alpha included; blending a transparent colour over them
  // would change nothing.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(Box(x, y, width, height), Qt::transparent);
  p.end();
  surface_->Changed();
}

void Graphics::DrawRect(double x, double y, double width, double height) {
  if (surface_->image.isNull() || width < 1 || height < 1) return;
  // The outline lies inside the rectangle, PenWidth by PenHeight pixels thick.
  FillRect(x, y, width, std::min<double>(PenHeight, height));
  // With y 0, height 6 and PenHeight 1 this bar fills row 5, the last one inside. The bars overlap
  // at the corners, which doesn't show because the colour is opaque.
  FillRect(x, y + height - PenHeight, width, std::min<double>(PenHeight, height));
  FillRect(x, y, std::min<double>(PenWidth, width), height);
  FillRect(x + width - PenWidth, y, std::min<double>(PenWidth, width), height);
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  if (surface_->image.isNull() || PenWidth <= 0 || PenHeight <= 0) return;
  QPainter p(&surface_->image);
  if (x1 == x2 || y1 == y2) {
    // Axis-parallel lines cover whole pixels, both ends included.
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    // Adding the pen size includes the end pixel: from x 2 to 5 with PenWidth 1 the width is 4,
    // covering pixels 2 to 5. Equal end points give one block of pen size.
    p.fillRect(QRectF(left, top, std::abs(x2 - x1) + PenWidth, std::abs(y2 - y1) + PenHeight), ToQColor(ForeColor));
  } else {
    QPen pen(ToQColor(ForeColor));
    // A slanted stroke has a single width, so the larger pen side decides.
    pen.setWidthF(std::max(PenWidth, PenHeight));
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    // The half pixel aims at pixel centres, and the square caps carry the stroke half a pen width
    // past both ends.
    p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
  }
  p.end();
  surface_->Changed();
}

void Graphics::FillOval(double x, double y, double width, double height) {
  if (surface_->image.isNull()) return;
  QPainter p(&surface_->image);
  p.setRenderHint(QPainter::Antialiasing);
  // Without this the painter's default pen would add a black outline.
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(ForeColor));
  p.drawEllipse(Box(x, y, width, height));
  p.end();
  surface_->Changed();
}

void Graphics::DrawOval(double x, double y, double width, double height) {
  if (surface_->image.isNull()) return;
  QPainter p(&surface_->image);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(ToQColor(ForeColor));
  pen.setWidthF(std::max(PenWidth, PenHeight));
  p.setPen(pen);
  // A stroke is centred on its path, so the path is moved in by half a pixel. With x 0, width 10
  // and a pen of 1 it runs from 0.5 to 9.5 and the stroke covers 0 to 10.
  p.drawEllipse(Box(x + 0.5, y + 0.5, width - 1, height - 1));
  p.end();
  surface_->Changed();
}

void Graphics::DrawPicture(const Picture& picture, double x, double y) {
  if (surface_->image.isNull()) return;
  QPainter p(&surface_->image);
  p.drawImage(QPointF(x, y), picture.Data().Composed());
  p.end();
  surface_->Changed();
}

void Graphics::DrawPicture(const Picture& picture, double x, double y, double width, double height, double sourceX,
                           double sourceY, double sourceWidth, double sourceHeight) {
  if (surface_->image.isNull() || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
  QPainter p(&surface_->image);
  p.drawImage(QRectF(x, y, width, height), picture.Data().Composed(),
              QRectF(sourceX, sourceY, sourceWidth, sourceHeight));
  p.end();
  surface_->Changed();
}

// A pixel of the surface is ratio x ratio pixels of its image on a
// high-density screen: read at its top-left one, written whole.
Color Graphics::Pixel(int32_t x, int32_t y) const {
  const QImage& image = surface_->image;
  const qreal ratio = image.devicePixelRatio();
  // At ratio 2, x 3 reads image column 6; at 1.5 it reads column 4, from 4.5.
  const auto px = static_cast<int>(std::floor(x * ratio)), py = static_cast<int>(std::floor(y * ratio));
  // Outside the image, or with a null one, the answer is a default Color.
  if (x < 0 || y < 0 || !image.valid(px, py)) return Color{};
  const QRgb rgb = image.pixel(px, py);
  return RGB(static_cast<uint8_t>(qRed(rgb)), static_cast<uint8_t>(qGreen(rgb)), static_cast<uint8_t>(qBlue(rgb)));
}

void Graphics::SetPixel(int32_t x, int32_t y, Color color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  QImage& image = surface_->image;
  if (image.devicePixelRatio() == 1.0) {
    // Image coordinates equal surface coordinates only at ratio 1, where one direct write is
    // enough.
    image.setPixel(x, y, qRgb(color.Red, color.Green, color.Blue));
  } else {
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The painter scales by the image's ratio, so this unit square covers the whole block; at
    // ratio 2 that is four image pixels. The block's end closes the painter before Changed.
    p.fillRect(QRectF(x, y, 1, 1), ToQColor(color));
  }
  surface_->Changed();
}

}  // namespace fw
