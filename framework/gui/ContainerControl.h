#pragma once
// A control that holds controls of its own, laid out in its own coordinates
// (the plot tab). Its class makes them in its constructor (Add), then calls
// FinishCreation. It is shown by embedding it in a window, on the window or
// on a page of a tab panel; embedding runs the Open events of its controls in
// creation order, then its own Open, once.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/gui/Control.h"

namespace fw {

class ContainerControl : public Control {
 public:
  ContainerControl();
  ~ContainerControl() override;

  // Makes a control of class T, adds it under the name (and array index) and
  // returns it; the container owns it. Coordinates are the container's.
  template <class T, class... Args>
  T* Add(std::string name, int32_t index, Args&&... args) {
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = control.get();
    Adopt(std::move(control), std::move(name), index);
    return raw;
  }

  Control* ControlNamed(const std::string& name, int32_t index = -1) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Shows the container in the window at (left, top) of the window, or of
  // the tab panel's page or group box given as parent. The caller keeps
  // owning the container and must keep the window alive while it is shown.
  void EmbedWithin(Window& window, int32_t left, int32_t top, Control* parent = nullptr, int32_t page = 0);

 protected:
  // Sets the keyboard order of the controls from their tab indexes.
  void FinishCreation();
  // The controls' Open events in creation order, then the container's own;
  // once. A subclass that replaces it calls it first.
  void Event_Open() override;

 private:
  void Adopt(std::unique_ptr<Control> control, std::string name, int32_t index);

  std::vector<std::unique_ptr<Control>> controls_;
  bool opened_ = false;
};

}  // namespace fw
