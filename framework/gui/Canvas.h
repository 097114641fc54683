#pragma once
// A control that its owner draws. Its drawing surface (Graphics) keeps what
// was drawn and can be drawn on at any time, also outside the Paint event; the
// widget shows the surface. Before each Paint the surface is cleared when
// EraseBackground is set.

#include <functional>
#include <memory>

#include "framework/core/Ref.h"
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
