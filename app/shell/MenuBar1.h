#pragma once
// The workbench's menu bar: File (Open, Quit, Save) and Orvex (Query). The
// application binds its handlers to the items by their names at start-up;
// Quit is the framework's quit item.

#include "framework/gui/MenuItem.h"

namespace marvist::shell {

class MenuBar1 : public fw::MenuItem {
 public:
  MenuBar1();

  // The single bar, made on first use.
  static fw::Ref<MenuBar1> Instance();

 private:
  void FileMenu();
  void OrvexMenu();
};

}  // namespace marvist::shell
