#pragma once
// A list of rows of text cells with a heading row. Made for long lists: rows
// are added in bulk without the view catching up on each (it learns of them
// at the event loop's next turn), and only the visible cells are painted.
// CellBackgroundPaint lets the owner paint a cell's background; CellClick
// sees a click on a cell before the list selects its row. No column widths
// are given: a column is at least as wide as its heading and its widest text
// need. The columns share the room they are shown in (inside the frame, less
// a vertical scroll bar while one shows) equally when each fits its share;
// otherwise a column that needs more takes what it needs, the others share
// the rest, and columns that need more than the room make the list scroll
// sideways. The columns are shared afresh when their count or the room
// changes, and as wider texts come. Once the user has resized a column, the
// widths stay until the count changes: wider texts only widen the columns
// too narrow for them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Array.h"
#include "framework/gui/Control.h"

namespace fw {

class Graphics;

class Listbox : public Control {
 public:
  Listbox();
  ~Listbox() override;

  int32_t ColumnCount() const;
  // Changing the count keeps the rows and their cells; the same count
  // changes nothing.
  void SetColumnCount(int32_t count);
  std::string Heading(int32_t column) const;
  void SetHeading(int32_t column, const std::string& text);
  void SetHasHeading(bool hasHeading);

  // A new row at the end whose first cells are the given texts.
  void AddRow(const std::string& firstCell);
  void AddRow(const Array<std::string>& cells);
  void AddRow(std::vector<std::string> cells);
  void DeleteAllRows();
  void RemoveRow(int32_t row);
  int32_t ListCount() const;
  // The row added last; -1 before the first.
  int32_t LastIndex() const { return lastIndex_; }

  // A cell outside the rows or the columns raises OutOfBoundsException.
  std::string Cell(int32_t row, int32_t column) const;
  void SetCell(int32_t row, int32_t column, const std::string& text);

  // The selected row; -1 when none. One row is selected at most.
  int32_t ListIndex() const;
  void SetListIndex(int32_t row);
  bool Selected(int32_t row) const;
  // The row shown at the top.
  int32_t ScrollPosition() const;
  void SetScrollPosition(int32_t row);

  // Has the cell paint again (its background too); -1 for every row or
  // every column.
  void InvalidateCell(int32_t row, int32_t column);

  // The row and the column under (x, y) of the control; -1 outside the cells.
  int32_t RowFromXY(int32_t x, int32_t y) const;
  int32_t ColumnFromXY(int32_t x, int32_t y) const;

  // (x, y) within the cell. True takes the click: the row is not selected.
  std::function<bool(int32_t row, int32_t column, int32_t x, int32_t y)> CellClick;
  // g covers the cell. True: the list paints no background of its own.
  std::function<bool(Graphics& g, int32_t row, int32_t column)> CellBackgroundPaint;
  // The selection changed.
  std::function<void()> Change;

 protected:
  bool Event_MouseDown(int32_t x, int32_t y) override;
  void Resized() override;

 private:
  struct State;
  std::unique_ptr<State> list_;
  int32_t lastIndex_ = -1;
};

}  // namespace fw
