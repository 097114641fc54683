#pragma once
// The filling of a plot tab's two lists: lbDataX1 gets one row per sample of
// the first pH series and a column for every shown series that is no ADCP
// velocity; lbDataX2 one row per sample of the first ADCP X series and a
// column for every ADCP velocity. Column 0 is "Date Time" (the sample's
// SQL date-time text), a series column is headed by its long name and holds
// its value at the row's sample index (empty past its end). A list whose
// columns a fill keeps (a recomputation's refill) keeps their widths.
//
// A fill runs as a cooperative thread and yields after every row, so long
// series keep the window responsive. The columns are chosen when the fill is
// made, from the boxes as they are then; a newer fill of the same tab
// supersedes an older one at its next yield, so the lists end as one
// complete fill of the latest state. The main window shows the wait cursor
// from the making of a fill to its end, whatever way it ends, so that the
// pointer does not come back between a superseded fill and the one after it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/dataset/pHDataset.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Thread.h"

namespace marvist {

class containerPlot;

class UpdateListBox;

// What a running fill checks at its yield points: whether its tab still
// lives, and whether a newer fill has been made since; and the fill that was
// made but has not begun, which a newer request plans afresh instead of
// making another.
struct ListFill {
  containerPlot* tab = nullptr;
  uint64_t latest = 0;
  std::weak_ptr<UpdateListBox> waiting;
};

class UpdateListBox : public fw::Thread {
 public:
  explicit UpdateListBox(containerPlot& cp);
  ~UpdateListBox() override;
  // Chooses both lists' rows and columns from the tab's dataset and boxes
  // now, and becomes the tab's latest fill.
  void Plan(containerPlot& cp);

 protected:
  // Empties both lists, then fills lbDataX1 and lbDataX2.
  void Event_Run() override;

 private:
  struct ListPlan {
    fw::Ref<pHRecordAdapter> rows;  // nil: the list stays without rows and columns
    std::vector<fw::Ref<pHRecordAdapter>> columns;
  };

  // Ends this fill's share of the wait cursor (once).
  void EndBusy();
  bool Current() const;
  // Yields; false when the fill is to end (its tab gone or superseded).
  bool Yield() const;
  // The headings the plan gives its list: none when it has no rows.
  static std::vector<std::string> Headings(const ListPlan& plan);
  static bool HasHeadings(const fw::Listbox& list, const std::vector<std::string>& headings);
  // False when the fill ended before the list was complete.
  bool Populate(fw::Listbox* containerPlot::*list, const ListPlan& plan) const;

  std::shared_ptr<ListFill> fill_;
  uint64_t generation_ = 0;
  fw::Ref<pHDataset> ds_;  // the dataset the plan was made from stays alive
  ListPlan pH_;
  ListPlan adcp_;
  bool busy_ = false;
};

}  // namespace marvist
