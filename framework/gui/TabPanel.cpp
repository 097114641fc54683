#include "framework/gui/TabPanel.h"

#include <QContextMenuEvent>
#include <QTabBar>
#include <QWidget>
#include <vector>

#include "framework/gui/UnhandledException.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {

namespace {

// The tabs on top and one page widget per tab; each page covers the whole
// panel, so that a control keeps its stored place relative to the panel.
class PanelWidget : public QWidget {
 public:
  PanelWidget() : bar(new QTabBar(this)) {
    bar->setDrawBase(true);
    bar->setExpanding(false);
  }

  QWidget* Page(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return pages.empty() ? this : pages.back();
    return pages[static_cast<size_t>(index)];
  }

  void Layout() {
    for (QWidget* page : pages) page->setGeometry(0, 0, width(), height());
    bar->setGeometry(0, 0, width(), bar->sizeHint().height());
    bar->raise();
  }

  void ShowCurrent() {
    const int current = bar->currentIndex();
    for (size_t i = 0; i < pages.size(); ++i) pages[i]->setVisible(static_cast<int>(i) == current);
    bar->raise();
  }

  QTabBar* bar;
  std::vector<QWidget*> pages;
  // True while the program adds or removes a page.
  bool editing = false;
};

// A right-click on a tab selects it before the contextual menu is asked for,
// so that a menu's handler, which reads the selected tab, acts on the tab
// the user clicked. Installed after the control's own filter, it runs first.
class RightClickSelects : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) return false;
    auto* request = static_cast<QContextMenuEvent*>(event);
    auto* bar = static_cast<QTabBar*>(watched);
    if (request->reason() != QContextMenuEvent::Mouse || !bar->isEnabled()) return false;
    const int index = bar->tabAt(request->pos());
    if (index >= 0) bar->setCurrentIndex(index);
    return false;
  }
};

// The row of tabs takes the keyboard focus (a click on a tab gives it), so
// that the panel sees the keys typed while it is the focus.
std::unique_ptr<detail::ControlImpl> MakePanelImpl() {
  auto impl = detail::MakeControlImpl<PanelWidget>();
  QTabBar* bar = impl->As<PanelWidget>()->bar;
  bar->setFocusPolicy(Qt::StrongFocus);
  impl->focusWidget = bar;
  return impl;
}

}  // namespace

TabPanel::TabPanel() : Control(MakePanelImpl()) {
  auto* panel = Impl().As<PanelWidget>();
  panel->setFocusPolicy(Qt::NoFocus);
  Impl().childArea = [panel](int page) { return panel->Page(page); };
  panel->bar->installEventFilter(new RightClickSelects(panel->bar));
  QObject::connect(panel->bar, &QTabBar::currentChanged, panel, [this, panel] {
    panel->ShowCurrent();
    if (panel->editing) return;
    Guarded(Describe("Change"), [this] {
      if (Change) Change();
    });
  });
}

int32_t TabPanel::PanelCount() const { return Impl().As<PanelWidget>()->bar->count(); }

void TabPanel::Append(const std::string& caption) { Insert(PanelCount(), caption); }

void TabPanel::Insert(int32_t index, const std::string& caption) {
  auto* panel = Impl().As<PanelWidget>();
  index = std::clamp<int32_t>(index, 0, PanelCount());
  auto* page = new QWidget(panel);
  panel->pages.insert(panel->pages.begin() + index, page);
  panel->Layout();
  panel->editing = true;
  panel->bar->insertTab(index, QString::fromStdString(caption));
  panel->editing = false;
  panel->Layout();  // the row's height comes with its first tab
  panel->ShowCurrent();
}

void TabPanel::Remove(int32_t index) {
  auto* panel = Impl().As<PanelWidget>();
  if (index < 0 || index >= PanelCount()) return;
  QWidget* page = panel->pages[static_cast<size_t>(index)];
  panel->pages.erase(panel->pages.begin() + index);
  panel->editing = true;
  panel->bar->removeTab(index);
  panel->editing = false;
  panel->Layout();
  page->hide();
  page->deleteLater();
  panel->ShowCurrent();
}

std::string TabPanel::Caption(int32_t index) const {
  return Impl().As<PanelWidget>()->bar->tabText(index).toStdString();
}
void TabPanel::SetCaption(int32_t index, const std::string& caption) {
  Impl().As<PanelWidget>()->bar->setTabText(index, QString::fromStdString(caption));
}

int32_t TabPanel::Value() const { return Impl().As<PanelWidget>()->bar->currentIndex(); }
void TabPanel::SetValue(int32_t index) { Impl().As<PanelWidget>()->bar->setCurrentIndex(index); }

void TabPanel::Resized() { Impl().As<PanelWidget>()->Layout(); }

}  // namespace fw
