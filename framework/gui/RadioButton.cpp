#include "framework/gui/RadioButton.h"

#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

namespace {
// A click turns the button on; only another button of its group turns it off.
class RadioWidget : public QRadioButton {
 protected:
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  void paintEvent(QPaintEvent* event) override {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect caption = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    if (fontMetrics().horizontalAdvance(text()) <= caption.width()) {
      QRadioButton::paintEvent(event);
      return;
    }
    // The toolkit's button draws one line only: the indicator as it does,
    // the caption wrapped beside it, centred in the height.
    QStylePainter painter(this);
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
    const QRect lines(caption.left(), 0, width() - caption.left(), height());
    painter.drawItemText(lines, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                         QPalette::WindowText);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = painter.fontMetrics().boundingRect(lines, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }
};
}  // namespace

// The group is the radio buttons of one parent widget (the window, a group box
// or a tab page). It is kept here rather than by the toolkit's auto-exclusive
// buttons, which also count a button as unchecked-able or not by visibility.
RadioButton::RadioButton() : Control(detail::MakeControlImpl<RadioWidget>()) {
  auto* button = Impl().As<QRadioButton>();
  button->setAutoExclusive(false);
  button->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(button, &QRadioButton::toggled, button, [this, button](bool on) {
    if (!on) return;
    if (QWidget* parent = button->parentWidget()) {
      for (auto* other : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != button) other->setChecked(false);
      }
    }
    Guarded(Describe("Action"), [this] {
      if (Action) Action();
    });
  });
}

std::string RadioButton::Caption() const { return Impl().As<QRadioButton>()->text().toStdString(); }
void RadioButton::SetCaption(const std::string& caption) {
  Impl().As<QRadioButton>()->setText(QString::fromStdString(caption));
}
bool RadioButton::Value() const { return Impl().As<QRadioButton>()->isChecked(); }
void RadioButton::SetValue(bool value) { Impl().As<QRadioButton>()->setChecked(value); }

}  // namespace fw
