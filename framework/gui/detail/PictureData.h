#pragma once

#include <QImage>
#include <memory>

#include "framework/gui/Graphics.h"
#include "framework/gui/detail/Surface.h"

namespace fw {
class Picture;
}

namespace fw::detail {

struct PictureData {
  Surface surface;
  Graphics graphics{surface};
  std::unique_ptr<Picture> mask;

  // The pixels with the mask applied as alpha.
  QImage Composed() const;
};

}  // namespace fw::detail
