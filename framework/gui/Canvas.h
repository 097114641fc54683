#pragma once
// A control that its owner draws. Its drawing surface (Graphics) keeps what
// was drawn and can be drawn on at any time, also outside the Paint event:
// such drawing shows on the screen without raising Paint. Paint is raised
// when the canvas is shown, resized or moved to a screen of another pixel
// density, and by a Refresh of the canvas or of what holds it; before each
// Paint the surface is cleared when EraseBackground is set. The surface holds
// as many pixels as the screen shows for the control, so a high-density
// screen shows its drawing sharp.

#include <functional>
#include <memory>
#include <optional>

#include "framework/core/Ref.h"
#include "framework/gui/Color.h"
#include "framework/gui/Control.h"
#include "framework/gui/Graphics.h"

namespace fw {

class Picture;

class Canvas : public Control {
 public:
  Canvas();
  ~Canvas() override;

  fw::Graphics& Graphics();
  bool EraseBackground = true;

  // What the surface holds now, as a new picture of the canvas's size
  // (cleared pixels come out transparent black).
  Ref<Picture> Snapshot() const;

  // The colour shown where the surface is clear; without one, what lies
  // behind the canvas (the window's background) shows through.
  void SetBackdrop(std::optional<Color> color);

  // Raised when the canvas must be drawn; draw on the Graphics handed over
  // (the canvas's own surface).
  std::function<void(fw::Graphics& g)> Paint;

 protected:
  void Resized() override;

 private:
  struct State;
  std::unique_ptr<State> canvas_;
};

}  // namespace fw
