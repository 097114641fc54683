#pragma once
// What a Graphics draws on: an image and the owner's wish to hear of changes
// (a canvas shows its widget anew). A canvas's image may hold more pixels
// than the control (its screen's device pixel ratio): Graphics works in the
// control's pixels and the image's own ratio maps them.

#include <QFont>
#include <QImage>
#include <cmath>
#include <functional>
#include <string>

class QWidget;

namespace fw::detail {

struct Surface {
  QImage image;
  std::function<void()> changed;

  void Changed() const {
    if (changed) changed();
  }
  // The size in the control's pixels.
  int Width() const { return static_cast<int>(std::lround(image.width() / image.devicePixelRatio())); }
  int Height() const { return static_cast<int>(std::lround(image.height() / image.devicePixelRatio())); }
};

// A transparent image of width x height control pixels at the device pixel
// ratio, with what `old` held at its place.
QImage SurfaceImage(int width, int height, qreal ratio, const QImage& old = QImage());

// The font of a text setting: "System" (or empty) is the application font.
QFont MakeFont(const std::string& family, double size, bool bold, bool italic, bool underline);

// A Refresh of this widget or of one that holds it: every canvas in it raises
// Paint at its next paint (a drawing alone only shows the canvas's surface).
void RequestCanvasPaint(QWidget* widget);

}  // namespace fw::detail
