/*
 * Builds the menu tree in the constructor. The names menuItemFileOpen, menuItemSave and OrvexQuery
 * must match those in Startup.cpp, which attaches the handlers by name.
 */
#include "app/shell/MenuBar1.h"

namespace marvist::shell {

namespace {

// Item lets Quit be made as the framework's own QuitMenuItem; the other calls take the plain
// MenuItem default.
template <class Item = fw::MenuItem>
fw::Ref<Item> NewItem(const char* name, const char* text, const char* shortcut = "") {
  auto item = fw::New<Item>(name, text);
  item->KeyboardShortcut = shortcut;
  item->AutoEnable = true;
  return item;
}

}  // namespace

MenuBar1::MenuBar1() : fw::MenuItem("MenuBar1") {
  FileMenu();
  OrvexMenu();
}

fw::Ref<MenuBar1> MenuBar1::Instance() {
  static fw::Ref<MenuBar1> bar = fw::New<MenuBar1>();
  return bar;
}

void MenuBar1::FileMenu() {
  auto file = NewItem("FileMenu", "&File");
  file->Append(NewItem("menuItemFileOpen", "Open"));
  file->Append(NewItem<fw::QuitMenuItem>("FileQuit", "&Quit", "Cmd+Q"));
  file->Append(NewItem("menuItemSave", "Save"));
  Append(file);
}

void MenuBar1::OrvexMenu() {
  auto orvex = NewItem("OrvexMenu", "Orvex");
  orvex->Append(NewItem("OrvexQuery", "Query"));
  Append(orvex);
}

}  // namespace marvist::shell
