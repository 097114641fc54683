/*
 * Wraps a non-editable combo box, which itself holds the rows and the selection; its index signal
 * is passed on as Change.
 */
#include "framework/gui/PopupMenu.h"

#include <QComboBox>

#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

PopupMenu::PopupMenu() : Control(detail::MakeControlImpl<QComboBox>()) {
  auto* box = Impl().As<QComboBox>();
  box->setEditable(false);
  box->setFocusPolicy(Qt::StrongFocus);
  // Row edits can raise this too: the first row added to an empty box becomes selected, and
  // clearing a box with a selection moves the index to -1.
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [this] {
    Guarded(Describe("Change"), [this] {
      if (Change) Change();
    });
  });
}

void PopupMenu::AddRow(const std::string& text) { Impl().As<QComboBox>()->addItem(QString::fromStdString(text)); }
void PopupMenu::DeleteAllRows() { Impl().As<QComboBox>()->clear(); }
int32_t PopupMenu::ListCount() const { return Impl().As<QComboBox>()->count(); }

std::string PopupMenu::List(int32_t row) const {
  auto* box = Impl().As<QComboBox>();
  if (row < 0 || row >= box->count()) return "";
  return box->itemText(row).toStdString();
}

int32_t PopupMenu::ListIndex() const { return Impl().As<QComboBox>()->currentIndex(); }

void PopupMenu::SetListIndex(int32_t row) {
  auto* box = Impl().As<QComboBox>();
  // With 3 rows, 0 to 2 select a row, while 3 or -5 become -1.
  box->setCurrentIndex(row >= 0 && row < box->count() ? row : -1);
}

std::string PopupMenu::Text() const { return Impl().As<QComboBox>()->currentText().toStdString(); }

}  // namespace fw
