#pragma once
// Drives windows as a user would, for tests and screenshots: real key and
// mouse events through the toolkit, the focus, and pictures of what a window
// shows. Workbench tests use it instead of the toolkit's own test library.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Ref.h"

namespace fw {
class Control;
class Listbox;
class Picture;
class TabPanel;
class Window;
}  // namespace fw

namespace fw::test {

// Shows the window and waits until it is the active window, so that focus
// changes raise their events.
bool ShowAndActivate(Window& window);

// One key to the widget with the keyboard focus: "\r" Return, "\t" Tab,
// "\x1b" Escape, "\x08" backspace, or a single printable character.
void KeyClick(const std::string& key);
// Every character of the text as a key press, to the focus widget.
void TypeText(const std::string& text);
// Selects the focus widget's whole text and pastes the bytes from the
// clipboard, as a user's paste does.
void PasteText(const std::string& bytes);

// A click of the left button at (x, y) of the control's own pixels.
void Click(Control& control, int32_t x, int32_t y);
// The left button pressed at (x1, y1) of the control's own pixels, the
// pointer moved with the button down to (x2, y2) in `steps` equal steps, and
// released there.
void Drag(Control& control, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t steps = 1);
// The pointer moved to (x, y) of the control's own pixels, no button down.
void MouseMove(Control& control, int32_t x, int32_t y);
// A click in the control's middle (a button's press).
void Click(Control& control);
// Gives the control the focus as a mouse click into it does.
void FocusByClick(Control& control);
// A right-click at (x, y) of the control's own pixels: the request for a
// contextual menu there.
void RightClick(Control& control, int32_t x, int32_t y);
// A right-click in the middle of the tab panel's tab `index`.
void RightClickTab(TabPanel& panel, int32_t index);
// Answers the next pop-up menu that opens (within 3 seconds): records the
// captions of its items in shown (when given), then chooses the item whose
// caption is choose, or closes the menu without a choice for "".
void AnswerNextPopup(const std::string& choose, std::vector<std::string>* shown = nullptr);

// Handles waiting events (and timers) for about ms milliseconds.
void ProcessEvents(int32_t ms = 0);
// Handles events until done() or the time-out; true when done.
bool RunUntil(const std::function<bool()>& done, int32_t timeoutMs = 5000);
// Runs action from inside the event loop once ms milliseconds have passed:
// a user's action at that moment, wherever the event loop then runs.
void After(int32_t ms, std::function<void()> action);
// Runs action from inside the event loop once a modal run has started, so
// that a test can drive a window while ShowModal waits.
void WhenModal(Window& window, std::function<void()> action);
// The same for the next window that runs modally, whichever it is (a dialog
// that the code under test makes itself); gives up after 3 seconds.
void WhenNextModal(std::function<void(Window& window)> action);

// The texts of the list that their columns are too narrow to show whole,
// by the toolkit's own measure of what a heading and a cell need, each as
// "row,column: text" (row -1 for a heading). The rows the list has shown.
std::vector<std::string> CutTexts(Listbox& list);

// What the window or the control shows now, at its size.
Ref<Picture> Grab(Window& window);
Ref<Picture> Grab(Control& control);
// The window's content as it stands on the screen: what it painted last,
// which a handler that holds the event loop leaves as it was. Nil while the
// window is on no screen.
Ref<Picture> GrabShown(Window& window);

// How many pixels of the rectangle (left, top, width, height) differ between
// the two pictures by more than `tolerance` of 255 in some channel; the part
// of the rectangle that lies outside either picture is not counted.
int64_t DifferingPixels(const Picture& a, const Picture& b, int32_t left, int32_t top, int32_t width,
                        int32_t height, int32_t tolerance);

// "offscreen", "xcb", ...
std::string PlatformName();

// Light text on dark windows, as a desktop in dark mode gives the program;
// false puts the style's own (light) palette back.
void UseDarkPalette(bool dark);

}  // namespace fw::test
