/*
 * Searches a tree of menu items and runs a chosen one: its own action goes first, then the
 * application's handler for its name.
 */
#include "framework/gui/MenuItem.h"

#include "framework/gui/Application.h"

namespace fw {

MenuItem::MenuItem(std::string name, std::string text) : Name(std::move(name)), Text(std::move(text)) {}

void MenuItem::Append(Ref<MenuItem> item) {
  // Null is dropped here, so Child can dereference every entry unchecked.
  if (item != nullptr) items_.push_back(std::move(item));
}

Ref<MenuItem> MenuItem::Item(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

Ref<MenuItem> MenuItem::Child(const std::string& name) const {
  // Depth first: an item's whole subtree is searched before its next sibling.
  for (const Ref<MenuItem>& item : items_) {
    if (item->Name == name) return item;
    if (Ref<MenuItem> found = item->Child(name)) return found;
  }
  return nullptr;
}

bool MenuItem::Choose() {
  if (Event_Action()) return true;
  Application* app = Application::Current();
  return app != nullptr && app->HandleMenuCommand(Name);
}

bool QuitMenuItem::Event_Action() {
  // An Action that returns true stops the quit.
  if (Action && Action()) return true;
  Quit(0);
  return true;
}

}  // namespace fw
