/*
 * Keeps a picture's pixels in a QImage, reached directly for bulk work and through its Graphics
 * for single pixels. The mask is a second picture made on demand, and painting it leaves the
 * colours untouched. Composed joins the two into one image with transparency, which SavePNG
 * writes.
 */
#include "framework/gui/Picture.h"

#include <QImage>
#include <algorithm>

#include "framework/gui/Application.h"
#include "framework/gui/detail/PictureData.h"

namespace fw {

namespace detail {
QImage PictureData::Composed() const {
  if (!mask) return surface.image;
  // Works on a copy, as scanLine detaches shared pixels, so the stored surface keeps its own
  // alpha.
  QImage out = surface.image.convertToFormat(QImage::Format_ARGB32);
  const QImage& m = mask->Data().surface.image;
  for (int y = 0; y < out.height() && y < m.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* mrow = reinterpret_cast<const QRgb*>(m.constScanLine(y));
    for (int x = 0; x < out.width() && x < m.width(); ++x) {
      // The mask replaces the pixel's alpha rather than scaling it: mask grey 64 gives 255 - 64 =
      // 191. Pixels beyond a smaller mask keep theirs.
      row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), 255 - qGray(mrow[x]));
    }
  }
  return out;
}
}  // namespace detail

Picture::Picture(int32_t width, int32_t height, int32_t /*depth*/) : data_(std::make_unique<detail::PictureData>()) {
  EnsureApplication();
  // Otherwise the image stays null, and Width and Height give 0.
  if (width > 0 && height > 0) {
    data_->surface.image = QImage(width, height, QImage::Format_ARGB32);
    data_->surface.image.fill(Qt::white);
  }
}

Picture::~Picture() = default;

int32_t Picture::Width() const { return data_->surface.image.width(); }
int32_t Picture::Height() const { return data_->surface.image.height(); }

Graphics& Picture::Graphics() { return data_->graphics; }

Picture* Picture::Mask(bool create) {
  if (!data_->mask && create) {
    // The new mask starts white, which would hide every pixel, hence the black fill.
    data_->mask = std::make_unique<Picture>(Width(), Height());
    data_->mask->Data().surface.image.fill(Qt::black);
  }
  return data_->mask.get();
}

bool Picture::HasMask() const { return data_->mask != nullptr; }

Color Picture::Pixel(int32_t x, int32_t y) const { return data_->graphics.Pixel(x, y); }
uint8_t Picture::Alpha(int32_t x, int32_t y) const {
  const QImage& image = data_->surface.image;
  // Reads the surface alone; the mask does not count here.
  return image.valid(x, y) ? static_cast<uint8_t>(qAlpha(image.pixel(x, y))) : 0;
}

void Picture::SetPixel(int32_t x, int32_t y, Color color) { data_->graphics.SetPixel(x, y, color); }

bool Picture::SavePNG(const std::string& path) const {
  return data_->Composed().save(QString::fromStdString(path), "PNG");
}

Ref<Picture> Picture::Open(const std::string& path) {
  EnsureApplication();
  QImage image;
  if (!image.load(QString::fromStdString(path))) return nullptr;
  auto picture = New<Picture>(image.width(), image.height());
  // Replaces the white image made by the constructor; the fixed format lets other code read rows
  // as QRgb.
  picture->data_->surface.image = image.convertToFormat(QImage::Format_ARGB32);
  return picture;
}

Ref<Picture> Picture::FromPixels(int32_t width, int32_t height,
                                 const std::function<const uint32_t*(int32_t y)>& row) {
  if (width < 1 || height < 1) return nullptr;
  auto picture = New<Picture>(width, height);
  QImage& image = picture->data_->surface.image;
  for (int32_t y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    const uint32_t* in = row(y);
    // The top byte of the input is ignored: 0x12345678 becomes 0xFF345678, and a null row gives
    // 0xFF000000.
    for (int32_t x = 0; x < width; ++x) out[x] = 0xFF000000u | (in != nullptr ? in[x] & 0xFFFFFFu : 0u);
  }
  return picture;
}

}  // namespace fw
