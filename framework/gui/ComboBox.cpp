/*
 * Wraps an editable QComboBox and works out the chosen row from the text shown, since the
 * toolkit's current index can lag behind that text. Index and text signals both run
 * ChosenRowMayHaveChanged, which compares ListIndex with the row last reported, so a choice that
 * fires both signals raises Change once.
 */
#include "framework/gui/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

ComboBox::ComboBox() : Control(detail::MakeControlImpl<QComboBox>()) {
  auto* box = Impl().As<QComboBox>();
  box->setEditable(true);
  // Otherwise Return in the field would add the typed text to the rows.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [this] { ChosenRowMayHaveChanged(); });
  QObject::connect(box, &QComboBox::editTextChanged, box, [this] {
    ChosenRowMayHaveChanged();
    Guarded(Describe("TextChange"), [this] {
      if (TextChange) TextChange();
    });
  });
}

void ComboBox::ChosenRowMayHaveChanged() {
  const int32_t row = ListIndex();
  if (row == reportedRow_) return;
  // Recorded before Change runs, so a handler that alters the box again is compared with this row.
  reportedRow_ = row;
  Guarded(Describe("Change"), [this] {
    if (Change) Change();
  });
}

void ComboBox::AddRow(const std::string& text) { Impl().As<QComboBox>()->addItem(QString::fromStdString(text)); }
void ComboBox::DeleteAllRows() { Impl().As<QComboBox>()->clear(); }
int32_t ComboBox::ListCount() const { return Impl().As<QComboBox>()->count(); }

std::string ComboBox::List(int32_t row) const {
  auto* box = Impl().As<QComboBox>();
  return row >= 0 && row < box->count() ? box->itemText(row).toStdString() : "";
}

int32_t ComboBox::ListIndex() const {
  // The toolkit keeps its current row while other text is typed.
  auto* box = Impl().As<QComboBox>();
  const QString text = box->currentText();
  const int current = box->currentIndex();
  // The current row is tried first, so of two rows with equal text the picked one counts, not the
  // first.
  if (current >= 0 && box->itemText(current) == text) return current;
  return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ComboBox::SetListIndex(int32_t row) {
  auto* box = Impl().As<QComboBox>();
  // With 3 rows, both 3 and -2 become -1, no row.
  box->setCurrentIndex(row >= 0 && row < box->count() ? row : -1);
}

std::string ComboBox::Text() const { return Impl().As<QComboBox>()->currentText().toStdString(); }
void ComboBox::SetText(const std::string& text) {
  Impl().As<QComboBox>()->setEditText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ComboBox::SetAutoComplete(bool autoComplete) {
  auto* box = Impl().As<QComboBox>();
  if (QLineEdit* edit = box->lineEdit()) {
    if (!autoComplete) edit->setCompleter(nullptr);
  }
}

}  // namespace fw
