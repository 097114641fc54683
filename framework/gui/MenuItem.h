#pragma once
// A menu bar, a menu or an item of one: a tree of named items with captions.
// A window shows a bar (Window::SetMenuBar); a control builds a contextual
// menu into the empty item its ConstructContextualMenu event receives.
//
// Choosing an item runs its own Event_Action first (the Action handler, or
// the quit item's quitting); when that does not handle it, the application's
// menu handler bound to the item's name runs (Application::AddMenuHandler).
// Items of a contextual menu go to the control's ContextualMenuAction instead.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Ref.h"

namespace fw {

class MenuItem {
 public:
  // "&" in a caption marks the access key that follows it.
  explicit MenuItem(std::string name = "", std::string text = "");
  virtual ~MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  std::string Name;
  std::string Text;
  // "Cmd+Q" and the like; "Cmd" is the platform's command key (Ctrl here).
  std::string KeyboardShortcut;
  bool AutoEnable = true;
  bool Enabled = true;

  void Append(Ref<MenuItem> item);
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // Nil outside 0 .. Count() - 1.
  Ref<MenuItem> Item(int32_t index) const;
  // The first item of that name in the tree below this one; nil when none.
  Ref<MenuItem> Child(const std::string& name) const;

  // True when the item handled its choice.
  std::function<bool()> Action;
  // Runs the item's choice as the menus do: Event_Action, then the
  // application's handler of its name. True when either handled it.
  bool Choose();

 protected:
  virtual bool Event_Action() { return Action ? Action() : false; }

 private:
  std::vector<Ref<MenuItem>> items_;
};

// The framework's quit item: choosing it ends the application (Quit).
class QuitMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;

 protected:
  bool Event_Action() override;
};

}  // namespace fw
