#pragma once
// The mouse cursors of the framework. A window or a control shows its own;
// the application's cursor, when set to anything but the standard pointer,
// wins over both (the wait cursor of a long job).

namespace fw {

enum class MouseCursor {
  StandardPointer,
  Wait,
  IBeam,
  Cross,
  FingerPointer,
  HandOpen,
  HandClosed,
  MagnifyLarger,
  MagnifySmaller,
  ArrowAllDirections,
};

void SetAppMouseCursor(MouseCursor cursor);
MouseCursor AppMouseCursor();

}  // namespace fw
