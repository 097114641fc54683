#pragma once
// Draws on a surface: a canvas (also outside its Paint event), a picture, or
// one list cell while it paints. The settings (colour, text size, bold, pen)
// stay in force from one operation to the next. Coordinates are pixels from
// the surface's top-left corner; text is placed by its baseline.

#include <cstdint>
#include <string>

#include "framework/gui/Color.h"

namespace fw {

class Picture;
namespace detail {
struct Surface;
}

class Graphics {
 public:
  // The surface outlives the Graphics; its owner makes both.
  explicit Graphics(detail::Surface& surface) : surface_(&surface) {}
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Color ForeColor;
  // Points at 72 per inch, so one point is one pixel; 0 is the system size.
  double TextSize = 0;
  std::string TextFont = "System";
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int32_t PenWidth = 1;
  int32_t PenHeight = 1;

  int32_t Width() const;
  int32_t Height() const;

  // One line at baseline y when wrapWidth is 0; otherwise wrapped at wrapWidth
  // pixels, the first line's baseline at y.
  void DrawString(const std::string& text, double x, double y, double wrapWidth = 0);
  double StringWidth(const std::string& text) const;
  // The height of the text's lines when wrapped at wrapWidth (0: one line).
  double StringHeight(const std::string& text, double wrapWidth) const;

  void FillRect(double x, double y, double width, double height);
  // Back to the surface's background (transparent on a canvas).
  void ClearRect(double x, double y, double width, double height);
  void DrawRect(double x, double y, double width, double height);
  void DrawLine(double x1, double y1, double x2, double y2);
  void FillOval(double x, double y, double width, double height);
  void DrawOval(double x, double y, double width, double height);
  // The picture at (x, y) at its own size, through its mask when it has one.
  void DrawPicture(const Picture& picture, double x, double y);
  // The picture's part (sourceX, sourceY, sourceWidth, sourceHeight) stretched
  // onto the rectangle (x, y, width, height), through its mask.
  void DrawPicture(const Picture& picture, double x, double y, double width, double height, double sourceX,
                   double sourceY, double sourceWidth, double sourceHeight);

  Color Pixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, Color color);

 private:
  detail::Surface* surface_;
};

}  // namespace fw
