#pragma once
// A flat button with a caption that takes no keyboard focus; the plot tab's
// step buttons and the main window's Compute and Stop. An icon, as the
// picture is when set, fills the button's face from its top-left corner (cut
// at the face's edge), and the caption stands centred on it.

#include <functional>
#include <string>

#include "framework/core/Ref.h"
#include "framework/gui/Control.h"

namespace fw {

class Picture;

class BevelButton : public Control {
 public:
  BevelButton();
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // Nil removes the icon.
  Ref<Picture> Icon() const { return icon_; }
  void SetIcon(const Ref<Picture>& icon);
  void Push();

  std::function<void()> Action;

 private:
  Ref<Picture> icon_;
};

}  // namespace fw
