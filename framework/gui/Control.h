#pragma once
// The base of every control. A control belongs to one window and keeps its
// place in that window's coordinates, also when it lies inside a group box or
// on a page of a tab panel. Its events go to the handlers that its owner binds
// (named control_event in the owner); a subclass may handle an event itself by
// replacing the matching Event_ method. The toolkit never reaches a handler
// of a disabled control for a user's press, key or focus, and an exception that
// a handler lets escape is reported (UnhandledException.h), not passed on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/gui/Color.h"
#include "framework/gui/MouseCursor.h"

namespace fw {

class Window;
class Control;
class ContainerControl;
class MenuItem;
namespace detail {
struct ControlImpl;
class ControlEvents;
void TakeFocusBack(Control& control);
}  // namespace detail

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The name under which the window holds the control, and its index in a
  // control array (-1 for a single control).
  const std::string& Name() const { return name_; }
  int32_t Index() const { return index_; }
  // The window that shows the control, also through a container control; nil
  // while its container is not embedded in a window.
  Window* TrueWindow() const;
  // The group box or tab panel that holds the control; nil for the window.
  Control* Parent() const { return parent_; }

  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Window coordinates, also inside a container.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void SetSize(int32_t width, int32_t height) { SetBounds(left_, top_, width, height); }
  // Moves the control into a group box or onto page `page` of a tab panel,
  // keeping its window coordinates.
  void SetParent(Control& container, int32_t page = 0);
  // The page of the tab panel that holds the control; setting it moves the
  // control to that page. A control on no tab panel just keeps the number.
  int32_t PanelIndex() const { return page_; }
  void SetPanelIndex(int32_t page);

  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  std::string HelpTag() const;
  void SetHelpTag(const std::string& tag);

  // Keyboard order among the controls of one container.
  int32_t TabIndex = 0;
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  // Whether the control takes the keyboard focus at all.
  bool AcceptFocus() const;

  void SetFocus();
  bool HasFocus() const;

  void SetMouseCursor(MouseCursor cursor);
  MouseCursor GetMouseCursor() const { return cursor_; }

  // Font "System" or a family name; size in points (0: the system size).
  void SetTextStyle(const std::string& font, double size, bool bold = false, bool italic = false);
  bool Bold() const { return bold_; }
  double TextSize() const { return textSize_; }

  // Repaints the control soon; immediately: now, for a handler that keeps
  // the event loop from running after it.
  void Refresh(bool immediately = false);

  // Events; an unbound handler does nothing (and a Boolean event answers false).
  std::function<void()> Open;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  // The control lost the keyboard focus and could not keep it: the focus
  // went to another window (it comes back with this one), or the focus that
  // its LostFocus took back could not be given, the control being hidden or
  // disabled by then.
  std::function<void()> FocusNotKept;
  // The key as text: "\r" for Return, "\t" for Tab, chr(8) backspace,
  // chr(127) delete, chr(27) escape, chr(28)..chr(31) the arrows, else the
  // typed character (UTF-8). True takes the key.
  std::function<bool(const std::string& key)> KeyDown;
  // Positions in the control's own pixels. True takes the press; only then do
  // MouseDrag and MouseUp follow.
  std::function<bool(int32_t x, int32_t y)> MouseDown;
  std::function<void(int32_t x, int32_t y)> MouseDrag;
  std::function<void(int32_t x, int32_t y)> MouseUp;
  std::function<void(int32_t x, int32_t y)> MouseMove;
  // A right-click (or the menu key) at (x, y) of the control: append the
  // items of the contextual menu to base and answer true to show it. The
  // chosen item goes to ContextualMenuAction.
  std::function<bool(MenuItem& base, int32_t x, int32_t y)> ConstructContextualMenu;
  std::function<bool(MenuItem& item)> ContextualMenuAction;

  // "Name.event" or "Name(index).event", for reports.
  std::string Describe(const std::string& event) const;

  // The toolkit's object behind the control, for framework code only.
  detail::ControlImpl& Impl() const { return *impl_; }

 protected:
  explicit Control(std::unique_ptr<detail::ControlImpl> impl);

  // What the framework calls for each event; the defaults raise the handlers.
  virtual void Event_Open();
  virtual void Event_GotFocus();
  virtual void Event_LostFocus();
  virtual void Event_FocusNotKept();
  virtual bool Event_KeyDown(const std::string& key);
  virtual bool Event_MouseDown(int32_t x, int32_t y);
  virtual void Event_MouseDrag(int32_t x, int32_t y);
  virtual void Event_MouseUp(int32_t x, int32_t y);
  virtual void Event_MouseMove(int32_t x, int32_t y);
  // The control's size changed (SetBounds); the default does nothing.
  virtual void Resized() {}

 private:
  friend class Window;
  friend class ContainerControl;
  friend class detail::ControlEvents;
  friend void detail::TakeFocusBack(Control& control);
  void Attach(Window& window, std::string name, int32_t index);
  void Attach(ContainerControl& container, std::string name, int32_t index);
  bool Placed() const { return window_ != nullptr || container_ != nullptr; }
  void Place();

  std::unique_ptr<detail::ControlImpl> impl_;
  Window* window_ = nullptr;
  ContainerControl* container_ = nullptr;
  Control* parent_ = nullptr;
  int32_t page_ = 0;
  std::string name_;
  int32_t index_ = -1;
  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool tabStop_ = true;
  bool bold_ = false;
  double textSize_ = 0;
  MouseCursor cursor_ = MouseCursor::StandardPointer;
};

}  // namespace fw
