#pragma once
// A 32-bit picture in memory, with an optional mask. The mask is a picture of
// the same size in which black keeps a pixel and white makes it transparent
// (grey is partly transparent). Pictures are reference objects: share them
// through Ref<Picture>.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/Ref.h"
#include "framework/gui/Color.h"

namespace fw {

class Graphics;
namespace detail {
struct PictureData;
}

class Picture {
 public:
  // A picture of width x height pixels, white and opaque. Sizes below 1 give
  // an empty picture that draws nothing. Only depth 32 is made.
  Picture(int32_t width, int32_t height, int32_t depth = 32);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int32_t Width() const;
  int32_t Height() const;
  int32_t Depth() const { return 32; }

  fw::Graphics& Graphics();

  // The mask, made (all black: every pixel kept) on first use when create is
  // true; nil without a mask and create false.
  Picture* Mask(bool create = true);
  bool HasMask() const;

  Color Pixel(int32_t x, int32_t y) const;
  // 255 opaque, 0 transparent (a cleared canvas pixel); 0 outside the picture.
  uint8_t Alpha(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, Color color);

  // Writes the picture (its mask as transparency) as a PNG file; false when
  // the file cannot be written.
  bool SavePNG(const std::string& path) const;
  // Reads a PNG or other image file; nil when it cannot be read.
  static Ref<Picture> Open(const std::string& path);
  // An opaque picture of the pixels 0x00RRGGBB that row(y) gives for each
  // row, top row first (a row of width pixels, or null for a black row); nil
  // for sizes below 1.
  static Ref<Picture> FromPixels(int32_t width, int32_t height, const std::function<const uint32_t*(int32_t y)>& row);

  detail::PictureData& Data() const { return *data_; }

 private:
  std::unique_ptr<detail::PictureData> data_;
};

}  // namespace fw
