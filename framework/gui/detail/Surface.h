#pragma once
// What a Graphics draws on: an image and the owner's wish to hear of changes
// (a canvas repaints its widget).

#include <QFont>
#include <QImage>
#include <functional>
#include <string>

namespace fw::detail {

struct Surface {
  QImage image;
  std::function<void()> changed;

  void Changed() const {
    if (changed) changed();
  }
};

// The font of a text setting: "System" (or empty) is the application font.
QFont MakeFont(const std::string& family, double size, bool bold, bool italic, bool underline);

}  // namespace fw::detail
