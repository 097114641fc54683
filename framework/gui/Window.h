#pragma once
// A top-level window and the controls it holds. A window class makes its
// controls in its constructor, in their stored order (Add), binds their
// handlers and ends with FinishCreation, which runs the controls' Open events
// in creation order and then the window's own Open.
//
// ShowModal shows the window and runs a local event loop until the window is
// hidden or closed, or the application quits. Closing the window (its close
// box or Close) asks Event_CancelClose, then runs Event_Close and hides it.
//
// A window may show a menu bar above its content (SetMenuBar); the content
// keeps its size and its coordinates, which start below the bar.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Ref.h"
#include "framework/gui/Control.h"
#include "framework/gui/MouseCursor.h"

class QWidget;

namespace fw {

class MenuItem;

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The content's size; a shown menu bar comes on top of it.
  std::string Title() const;
  void SetTitle(const std::string& title);
  int32_t Width() const;
  int32_t Height() const;
  void SetSize(int32_t width, int32_t height);
  // A window that cannot be resized keeps its size; the boxes in its title bar
  // follow the flags.
  void SetFrame(bool resizeable, bool closeButton, bool minimizeButton, bool maximizeButton);
  bool Resizeable() const { return resizeable_; }
  bool HasCloseButton() const { return closeButton_; }
  bool HasMinimizeButton() const { return minimizeButton_; }
  bool HasMaximizeButton() const { return maximizeButton_; }

  void Show();
  void ShowModal();
  void Hide();
  void Close();
  bool Visible() const;
  bool IsModalRunning() const { return modalRuns_ > 0; }

  // Shows the bar's menus, as the bar holds them now, above the content;
  // nil removes the bar.
  void SetMenuBar(const Ref<MenuItem>& bar);
  Ref<MenuItem> MenuBar() const { return menuBar_; }

  void SetMouseCursor(MouseCursor cursor);
  MouseCursor GetMouseCursor() const { return cursor_; }
  void Refresh();

  // The control that has the keyboard focus; nil when none of this window's has.
  Control* Focus() const;
  // The control of that name (and index for an array member); nil when none.
  Control* ControlNamed(const std::string& name, int32_t index = -1) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Makes a control of class T (constructed from args), adds it under the name
  // (and the index of a control-array member) and returns it; the window owns it.
  template <class T, class... Args>
  T* Add(std::string name, int32_t index, Args&&... args) {
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = control.get();
    Adopt(std::move(control), std::move(name), index);
    return raw;
  }

  // The toolkit's widget that holds the controls, and the top-level widget
  // around it (with the menu bar), for framework code only.
  QWidget* ContentWidget() const;
  QWidget* FrameWidget() const;

 protected:
  // Runs the Open events once: every control's in creation order, then the
  // window's; also sets the keyboard order from the controls' tab indexes.
  void FinishCreation();

  virtual void Event_Open() {}
  // True keeps the window open.
  virtual bool Event_CancelClose() { return false; }
  virtual void Event_Close() {}

 private:
  struct Impl;
  friend struct Impl;
  void Adopt(std::unique_ptr<Control> control, std::string name, int32_t index);
  void ApplyTabOrder();
  void HandleClose(bool& accept);

  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<Control>> controls_;
  bool opened_ = false;
  bool resizeable_ = true, closeButton_ = true, minimizeButton_ = true, maximizeButton_ = true;
  int32_t modalRuns_ = 0;
  MouseCursor cursor_ = MouseCursor::StandardPointer;
  Ref<MenuItem> menuBar_;
};

}  // namespace fw
