/*
 * Puts a button with an optional picture on top of Qt's tool button. SetIcon hands the composed
 * image to the widget, whose paint handler then draws frame, image and caption in turn. A click,
 * by hand or through Push, runs Action under Guarded.
 */
#include "framework/gui/BevelButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include "framework/gui/Picture.h"
#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"
#include "framework/gui/detail/PictureData.h"

namespace fw {

namespace {

class BevelWidget : public QToolButton {
 public:
  QImage icon;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (icon.isNull()) {
      QToolButton::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Emptied so that the style draws the frame alone; the caption must come after the icon, which
    // would cover it.
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QRect face = rect().adjusted(2, 2, -2, -2);
    painter.setClipRect(face);
    painter.drawImage(face.topLeft(), icon);
    painter.setClipping(false);
    painter.drawText(rect(), Qt::AlignCenter, caption);
  }
};

}  // namespace

BevelButton::BevelButton() : Control(detail::MakeControlImpl<BevelWidget>()) {
  auto* button = Impl().As<BevelWidget>();
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Action is looked up at each click, so it may be set or replaced after construction.
  QObject::connect(button, &QToolButton::clicked, button, [this] {
    Guarded(Describe("Action"), [this] {
      if (Action) Action();
    });
  });
}

std::string BevelButton::Caption() const { return Impl().As<BevelWidget>()->text().toStdString(); }
void BevelButton::SetCaption(const std::string& caption) {
  Impl().As<BevelWidget>()->setText(QString::fromStdString(caption));
}

void BevelButton::SetIcon(const Ref<Picture>& icon) {
  icon_ = icon;
  auto* button = Impl().As<BevelWidget>();
  button->icon = icon != nullptr ? icon->Data().Composed() : QImage();
  // The icon is a plain field Qt knows nothing of, so the repaint must be requested.
  button->update();
}

void BevelButton::Push() { Impl().As<BevelWidget>()->click(); }

}  // namespace fw
