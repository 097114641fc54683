#include "app/ui/plot/UpdateListBox.h"

#include <string>
#include <utility>

#include "app/services/MainWindowServices.h"
#include "app/ui/plot/containerPlot.h"
#include "framework/core/Yield.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/Window.h"

namespace marvist {

namespace {

using Type = pHRecordAdapter::Type;

bool IsADCPVelocity(Type type) {
  return type == Type::AdcpVelocityX || type == Type::AdcpVelocityY || type == Type::AdcpVelocityZ;
}

// The fills made and not yet ended; the main window shows the wait cursor
// while there is one.
int32_t fillsPending = 0;

void ShowCursor(fw::MouseCursor cursor) {
  if (auto* window = dynamic_cast<fw::Window*>(ExistingMainWindow())) window->SetMouseCursor(cursor);
}

}  // namespace

UpdateListBox::UpdateListBox(containerPlot& cp) : fill_(cp.fill_) {
  Plan(cp);
  busy_ = true;
  if (fillsPending++ == 0) ShowCursor(fw::MouseCursor::Wait);
}

UpdateListBox::~UpdateListBox() { EndBusy(); }

void UpdateListBox::EndBusy() {
  if (!busy_) return;
  busy_ = false;
  if (--fillsPending == 0) ShowCursor(fw::MouseCursor::StandardPointer);
}

void UpdateListBox::Plan(containerPlot& cp) {
  generation_ = ++fill_->latest;
  ds_ = cp.ds;
  pH_ = ListPlan();
  adcp_ = ListPlan();
  if (ds_ == nullptr) return;
  const int32_t n = ds_->GetNumRecordAdapters();
  pH_.rows = ds_->GetRecordAdapterByType(0, Type::PH);
  adcp_.rows = ds_->GetRecordAdapterByType(0, Type::AdcpVelocityX);
  for (int32_t i = 0; i < n; ++i) {
    const fw::Ref<pHRecordAdapter> a = ds_->GetRecordAdapter(i);
    if (a == nullptr) continue;
    if (IsADCPVelocity(a->GetType())) {
      adcp_.columns.push_back(a);
    } else if (cp.isPlotEnabled(a)) {
      pH_.columns.push_back(a);
    }
  }
}

bool UpdateListBox::Current() const { return fill_->tab != nullptr && fill_->latest == generation_; }

bool UpdateListBox::Yield() const {
  fw::YieldToNextThread();
  return Current();
}

void UpdateListBox::Event_Run() {
  // Every way out, an exception's too, ends the fill's wait cursor.
  struct EndsBusy {
    UpdateListBox& fill;
    ~EndsBusy() { fill.EndBusy(); }
  } const endsBusy{*this};
  if (fill_->waiting.lock().get() == this) fill_->waiting.reset();
  // Superseded before it began: the newer fill does the work.
  if (!Current()) return;
  for (const auto& [list, plan] : {std::pair{fill_->tab->lbDataX1, &pH_}, std::pair{fill_->tab->lbDataX2, &adcp_}}) {
    // A list that gets the columns it has keeps them, and with them the
    // widths the user gave them (a recomputation refills the same columns).
    if (!HasHeadings(*list, Headings(*plan))) list->SetColumnCount(0);
    list->DeleteAllRows();
  }
  if (!Populate(&containerPlot::lbDataX1, pH_)) return;
  // Emptying the list dropped the selected point's row; it comes back.
  containerPlot& tab = *fill_->tab;
  if (tab.SelectedPointIndexX1 < tab.lbDataX1->ListCount()) tab.lbDataX1->SetListIndex(tab.SelectedPointIndexX1);
  Populate(&containerPlot::lbDataX2, adcp_);
}

std::vector<std::string> UpdateListBox::Headings(const ListPlan& plan) {
  if (plan.rows == nullptr) return {};
  std::vector<std::string> headings{"Date Time"};
  for (const fw::Ref<pHRecordAdapter>& column : plan.columns) headings.push_back(column->GetLongName());
  return headings;
}

bool UpdateListBox::HasHeadings(const fw::Listbox& list, const std::vector<std::string>& headings) {
  if (list.ColumnCount() != static_cast<int32_t>(headings.size())) return false;
  for (size_t c = 0; c < headings.size(); ++c) {
    if (list.Heading(static_cast<int32_t>(c)) != headings[c]) return false;
  }
  return true;
}

bool UpdateListBox::Populate(fw::Listbox* containerPlot::*list, const ListPlan& plan) const {
  if (plan.rows == nullptr) return true;
  fw::Listbox& box = *(fill_->tab->*list);
  const std::vector<std::string> headings = Headings(plan);
  box.SetColumnCount(static_cast<int32_t>(headings.size()));
  for (size_t c = 0; c < headings.size(); ++c) box.SetHeading(static_cast<int32_t>(c), headings[c]);
  const int32_t rows = plan.rows->GetLength();
  for (int32_t r = 0; r < rows; ++r) {
    std::vector<std::string> cells;
    cells.reserve(plan.columns.size() + 1);
    cells.push_back(plan.rows->GetDate(r)->SQLDateTime());
    for (const fw::Ref<pHRecordAdapter>& column : plan.columns) cells.push_back(column->GetValue(r));
    box.AddRow(std::move(cells));
    // The tab (and with it the list) may be gone once the event loop has run.
    if (!Yield()) return false;
  }
  return true;
}

}  // namespace marvist

namespace marvist {

void containerPlot::updateListBoxCells() {
  // A fill that has not begun yet takes the new state; the window gets no
  // second thread for a burst of box changes.
  if (const fw::Ref<UpdateListBox> waiting = fill_->waiting.lock()) {
    waiting->Plan(*this);
    return;
  }
  const auto fill = fw::New<UpdateListBox>(*this);
  fill_->waiting = fill;
  fill->Run();
}

}  // namespace marvist
