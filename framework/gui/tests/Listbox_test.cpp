// The list box: rows and cells, headings, selection, positions, clicks on
// cells, owner-painted cell backgrounds and the columns' widths: shared,
// never narrower than their texts, scrolled sideways when they need more.

#include "framework/gui/Listbox.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "framework/core/RuntimeException.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Window.h"
#include "framework/gui/detail/ControlImpl.h"

namespace fw {
namespace {

struct ListWindow : Window {
  ListWindow() {
    SetSize(400, 300);
    list = Add<Listbox>("list", -1);
    list->SetBounds(0, 0, 400, 300);
    FinishCreation();
  }
  Listbox* list;
};

// The data lists' place on a plot tab.
struct DataList : Window {
  DataList() {
    SetSize(900, 200);
    list = Add<Listbox>("lbDataX1", -1);
    list->SetBounds(10, 10, 870, 114);
    FinishCreation();
  }
  Listbox* list;
};

QTableView& View(Listbox& list) { return *list.Impl().As<QTableView>(); }

std::vector<int> ColumnWidths(Listbox& list) {
  std::vector<int> widths;
  for (int c = 0; c < list.ColumnCount(); ++c) widths.push_back(View(list).columnWidth(c));
  return widths;
}

bool ScrollsSideways(Listbox& list) { return View(list).horizontalScrollBar()->maximum() > 0; }

TEST(Listbox, RowsCellsAndHeadings) {
  ListWindow w;
  Listbox& l = *w.list;
  EXPECT_EQ(l.ColumnCount(), 1);
  EXPECT_EQ(l.LastIndex(), -1);
  l.SetColumnCount(3);
  l.SetHeading(0, "Date Time");
  l.SetHeading(2, "pH2");
  EXPECT_THROW(l.SetHeading(3, "x"), OutOfBoundsException);
  for (int r = 0; r < 1000; ++r) {
    l.AddRow("row " + std::to_string(r));
    l.SetCell(l.LastIndex(), 2, std::to_string(r * 2));
  }
  EXPECT_EQ(l.ListCount(), 1000);
  EXPECT_EQ(l.LastIndex(), 999);
  EXPECT_EQ(l.Cell(7, 0), "row 7");
  EXPECT_EQ(l.Cell(7, 1), "");  // never written
  EXPECT_EQ(l.Cell(7, 2), "14");
  EXPECT_EQ(l.Heading(0), "Date Time");
  EXPECT_THROW(l.Cell(1000, 0), OutOfBoundsException);
  EXPECT_THROW(l.Cell(0, 3), OutOfBoundsException);
  l.RemoveRow(0);
  EXPECT_EQ(l.Cell(0, 0), "row 1");
  l.DeleteAllRows();
  EXPECT_EQ(l.ListCount(), 0);
  EXPECT_EQ(l.LastIndex(), -1);
  l.SetColumnCount(0);
  EXPECT_EQ(l.ColumnCount(), 0);
}

TEST(Listbox, SelectionPositionsClicksAndPaintedBackgrounds) {
  ListWindow w;
  Listbox& l = *w.list;
  l.SetColumnCount(2);
  for (int r = 0; r < 100; ++r) l.AddRow(std::vector<std::string>{std::string("r").append(std::to_string(r)), "v"});
  int changes = 0;
  l.Change = [&] { ++changes; };
  l.SetListIndex(3);
  EXPECT_EQ(l.ListIndex(), 3);
  EXPECT_TRUE(l.Selected(3));
  EXPECT_FALSE(l.Selected(2));
  EXPECT_EQ(changes, 1);
  l.SetListIndex(-1);
  EXPECT_EQ(l.ListIndex(), -1);

  ASSERT_TRUE(test::ShowAndActivate(w));
  // Cells paint again once invalidated, and only then: all of them, or one.
  // A paint pass takes in every region waiting to paint, so once the whole
  // list has painted, none that the showing asked for is still to come,
  // however late a loaded machine delivers it. Before any click: after a
  // click the view paints its current cell once more, unasked, some time
  // later (as a scroll to that cell, held back while a double click could
  // still come).
  std::vector<int> painted;
  l.CellBackgroundPaint = [&](Graphics&, int32_t r, int32_t c) {
    painted.push_back(r * 10 + c);
    return false;
  };
  l.InvalidateCell(-1, -1);
  ASSERT_TRUE(test::RunUntil([&] { return painted.size() > 20u; }));  // every visible cell: rows of two columns
  painted.clear();
  test::ProcessEvents(30);
  EXPECT_EQ(painted, std::vector<int>{}) << "painted without being invalidated";
  l.InvalidateCell(2, 1);
  l.InvalidateCell(5000, 0);  // no such row: nothing
  ASSERT_TRUE(test::RunUntil([&] { return !painted.empty(); }));
  EXPECT_EQ(painted, std::vector<int>{21});

  l.CellBackgroundPaint = [&](Graphics& g, int32_t row, int32_t) {
    g.ForeColor = l.Selected(row) && row > 0 ? RGB(255, 0, 0) : RGB(255, 255, 255);
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
  };
  std::vector<int> clicked;
  l.CellClick = [&](int32_t row, int32_t column, int32_t, int32_t) {
    clicked.push_back(row * 10 + column);
    return false;
  };
  test::ProcessEvents(20);
  const int y = 40;  // below the heading row
  const int row = l.RowFromXY(5, y);
  ASSERT_GE(row, 0);
  EXPECT_EQ(l.ColumnFromXY(5, y), 0);
  test::Click(l, 5, y);
  EXPECT_EQ(clicked, std::vector<int>{row * 10});
  EXPECT_EQ(l.ListIndex(), row);  // the click went on to select
  test::ProcessEvents(30);
  const auto shot = test::Grab(w);
  EXPECT_EQ(shot->Pixel(300, y), row > 0 ? RGB(255, 0, 0) : RGB(255, 255, 255));

  // The help tag repeats the cell under the pointer; none below the rows.
  l.MouseMove = [&](int32_t x, int32_t mouseY) {
    const int32_t r = l.RowFromXY(x, mouseY), c = l.ColumnFromXY(x, mouseY);
    l.SetHelpTag(r >= 0 && c >= 0 ? l.Cell(r, c) : "");
  };
  test::MouseMove(l, 5, y);
  EXPECT_EQ(l.HelpTag(), std::string("r").append(std::to_string(row)));
  test::MouseMove(l, 300, y);
  EXPECT_EQ(l.HelpTag(), "v");

  l.CellClick = [](int32_t, int32_t, int32_t, int32_t) { return true; };  // takes the click
  test::Click(l, 5, y + 20);
  EXPECT_EQ(l.ListIndex(), row);

  l.DeleteAllRows();
  l.AddRow("only");
  test::ProcessEvents(10);
  EXPECT_EQ(l.RowFromXY(5, 250), -1);  // below the last row
  test::MouseMove(l, 5, 250);
  EXPECT_EQ(l.HelpTag(), "");
  for (int r = 0; r < 99; ++r) l.AddRow("more");
  l.SetScrollPosition(50);
  test::ProcessEvents(10);
  EXPECT_EQ(l.ScrollPosition(), 50);
}

// With no widths given the columns share the room inside the list's frame:
// 868 pixels over seven columns gives each 124, wide enough for a date. The
// user still drags a column's edge in the heading to resize it.
TEST(Listbox, ColumnsShareTheWidthAndStayResizable) {
  DataList w;
  Listbox& l = *w.list;
  l.SetColumnCount(7);
  l.AddRow(std::vector<std::string>{"2010-11-01 00:00:00", "1", "2", "3", "4", "5", "6"});
  ASSERT_TRUE(test::ShowAndActivate(w));
  test::ProcessEvents(20);
  int32_t y = 0;  // on the row, below the heading
  while (y < l.Height() && l.RowFromXY(5, y) != 0) ++y;
  ASSERT_LT(y, l.Height());
  y += 3;
  const int32_t frame = 1;
  for (int32_t c = 0; c < 7; ++c) {
    EXPECT_EQ(l.ColumnFromXY(frame + 124 * c + 2, y), c);
    EXPECT_EQ(l.ColumnFromXY(frame + 124 * c + 121, y), c);
  }
  // Fewer columns share the same room; rows enough for a vertical scroll
  // bar leave them 854 pixels, 427 each, and no horizontal bar shows (a
  // move over its place finds a row).
  l.SetColumnCount(2);
  for (int r = 0; r < 50; ++r) l.AddRow("more");
  test::ProcessEvents(20);
  ASSERT_TRUE(test::RunUntil([&] { return View(l).verticalScrollBar()->isVisible(); }));
  EXPECT_GE(l.RowFromXY(5, l.Height() - 6), 0);
  EXPECT_EQ(l.ColumnFromXY(frame + 425, y), 0);
  EXPECT_EQ(l.ColumnFromXY(frame + 429, y), 1);
  // The edge between the first two columns, dragged 40 pixels right.
  test::Drag(l, frame + 427, 8, frame + 467, 8, 4);
  test::ProcessEvents(20);
  EXPECT_EQ(l.ColumnFromXY(frame + 462, y), 0);
  EXPECT_EQ(l.ColumnFromXY(frame + 472, y), 1);
}

// A column is never narrower than its heading and its widest text: the
// columns share the room they are shown in (inside the frame, less the
// vertical scroll bar that twenty rows bring) equally only when each fits its
// share; otherwise the wide ones take their need and the rest share what is
// left, and needs beyond the room make the list scroll sideways. Texts that
// come later (rows, headings, changed cells) widen their columns.
TEST(Listbox, ColumnsAreNeverNarrowerThanTheirTexts) {
  const std::string date = "2010-11-01 00:00:00";
  const std::string sixty = "Probe 2 temperature-compensated potential in millivolts (mV)";
  struct Case {
    const char* name;
    int32_t columns;
    std::string heading;  // of every column but the first, "Date Time"
    std::string last;     // of the last column instead, when not empty
    std::string value;    // of every cell but the first, the date
    bool equal;           // the first two columns share equally
    bool sideways;
  };
  for (const Case& c : {Case{"seven", 7, "pH1", "", "7.9123", true, false},
                        Case{"twelve: the date takes its need", 12, "pH1", "", "7.9123", false, false},
                        Case{"thirty", 30, "Sensor temperature 1", "", "-1234.5678", false, true},
                        Case{"three, the last heading sixty characters", 3, "pH1", sixty, "7.9123", true, false}}) {
    DataList w;
    Listbox& l = *w.list;
    l.SetColumnCount(c.columns);
    l.SetHeading(0, "Date Time");
    for (int32_t k = 1; k < c.columns; ++k) l.SetHeading(k, c.heading);
    if (!c.last.empty()) l.SetHeading(c.columns - 1, c.last);
    for (int32_t r = 0; r < 20; ++r) {
      l.AddRow(date);
      for (int32_t k = 1; k < c.columns; ++k) l.SetCell(l.LastIndex(), k, c.value);
    }
    ASSERT_TRUE(test::ShowAndActivate(w));
    test::ProcessEvents(20);
    ASSERT_TRUE(test::RunUntil([&] { return View(l).verticalScrollBar()->isVisible(); })) << c.name;
    EXPECT_EQ(test::CutTexts(l), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(ScrollsSideways(l), c.sideways) << c.name;
    const std::vector<int> widths = ColumnWidths(l);
    // The last column stretches over the rest of the width and gives up
    // the vertical scroll bar's room: the others show the share.
    const std::vector<int> shared(widths.begin() + 1, widths.end() - 1);
    EXPECT_EQ(widths[0] == widths[1], c.equal) << c.name;
    EXPECT_EQ(std::count(shared.begin(), shared.end(), shared[0]), static_cast<long>(shared.size())) << c.name;
    if (!c.sideways) {
      EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), View(l).viewport()->width()) << c.name;
    }

    // A wider text in a column of narrow ones, a longer heading: both
    // widen their columns at the next turn of the event loop.
    l.SetCell(3, 1, "-123456789.123456789");
    l.SetHeading(2, "The heading of the second series, long");
    l.AddRow(std::vector<std::string>{"A row with a first cell longer than a date"});
    test::ProcessEvents(20);
    EXPECT_EQ(test::CutTexts(l), std::vector<std::string>{}) << c.name;
  }
}

// The columns share the list's new width whenever it changes, by the same
// rule: equally while each fits its share, sideways once they need more.
TEST(Listbox, AResizedListSharesItsNewWidth) {
  DataList w;
  Listbox& l = *w.list;
  l.SetColumnCount(4);
  for (int32_t r = 0; r < 3; ++r) l.AddRow(std::vector<std::string>{"2010-11-01 00:00:00", "7.9", "8.0", "8.1"});
  ASSERT_TRUE(test::ShowAndActivate(w));
  test::ProcessEvents(20);
  EXPECT_EQ(ColumnWidths(l), (std::vector<int>{217, 217, 217, 217}));
  l.SetBounds(10, 10, 602, 114);
  test::ProcessEvents(20);
  EXPECT_EQ(ColumnWidths(l), (std::vector<int>{150, 150, 150, 150}));
  EXPECT_FALSE(ScrollsSideways(l));
  l.SetBounds(10, 10, 102, 114);
  test::ProcessEvents(20);
  EXPECT_EQ(test::CutTexts(l), std::vector<std::string>{});
  EXPECT_TRUE(ScrollsSideways(l));
}

// Once the user has resized a column, its width stays while the list keeps
// its columns: texts that come later widen only the columns too narrow for
// them, and neither a vertical scroll bar, nor the rows emptied and the same
// count set again, nor a new width of the list share the columns afresh.
// Other columns are shared afresh.
TEST(Listbox, AHandSetWidthStaysWhileTheListKeepsItsColumns) {
  DataList w;
  Listbox& l = *w.list;
  l.SetColumnCount(3);
  l.AddRow(std::vector<std::string>{"2010-11-01 00:00:00", "7.9", "8.0"});
  ASSERT_TRUE(test::ShowAndActivate(w));
  test::ProcessEvents(20);
  const int32_t frame = 1, edge = frame + ColumnWidths(l)[0];
  test::Drag(l, edge, 8, edge + 100, 8, 4);
  test::ProcessEvents(20);
  const int dragged = ColumnWidths(l)[0];
  ASSERT_GT(dragged, 350);
  l.AddRow(std::vector<std::string>{"", std::string(80, '9'), "8.1"});
  test::ProcessEvents(20);
  EXPECT_EQ(ColumnWidths(l)[0], dragged);
  EXPECT_EQ(test::CutTexts(l), std::vector<std::string>{});

  for (int r = 0; r < 30; ++r) l.AddRow(std::vector<std::string>{"2010-11-01 00:00:00", "7.9", "8.0"});
  test::ProcessEvents(20);
  ASSERT_TRUE(test::RunUntil([&] { return View(l).verticalScrollBar()->isVisible(); }));
  EXPECT_EQ(ColumnWidths(l)[0], dragged) << "with a vertical scroll bar";
  l.DeleteAllRows();
  l.SetColumnCount(3);
  l.AddRow(std::vector<std::string>{"2010-11-01 00:00:00", "7.9", "8.0"});
  test::ProcessEvents(20);
  EXPECT_EQ(ColumnWidths(l)[0], dragged) << "refilled";
  l.SetBounds(10, 10, 700, 114);
  test::ProcessEvents(20);
  EXPECT_EQ(ColumnWidths(l)[0], dragged) << "resized";
  l.SetColumnCount(2);
  test::ProcessEvents(20);
  EXPECT_EQ(ColumnWidths(l), (std::vector<int>{349, 349})) << "other columns";
}

// Texts that come in a turn of the event loop of their own widen their
// columns too: a heading set alone, a row added after a removal or after
// every row was deleted.
TEST(Listbox, TextsThatComeAloneWidenTheirColumns) {
  const std::string wide(80, '9');
  struct Case {
    const char* name;
    std::function<void(Listbox&)> change;
  };
  const Case cases[] = {
      {"a heading",
       [](Listbox& l) { l.SetHeading(1, "The heading of the first series, long enough for its share to cut it"); }},
      {"a row after a removal",
       [&](Listbox& l) {
         l.RemoveRow(0);
         l.AddRow(std::vector<std::string>{"", wide});
       }},
      {"a row after every row was deleted",
       [&](Listbox& l) {
         l.DeleteAllRows();
         l.AddRow(std::vector<std::string>{"", wide});
       }},
  };
  for (const Case& c : cases) {
    DataList w;
    Listbox& l = *w.list;
    l.SetColumnCount(3);
    for (int32_t r = 0; r < 20; ++r) l.AddRow(std::vector<std::string>{"2010-11-01 00:00:00", "7.9", "8.0"});
    ASSERT_TRUE(test::ShowAndActivate(w));
    test::ProcessEvents(20);
    ASSERT_EQ(test::CutTexts(l), std::vector<std::string>{}) << c.name;
    c.change(l);
    test::ProcessEvents(20);
    EXPECT_EQ(test::CutTexts(l), std::vector<std::string>{}) << c.name;
  }
}

}  // namespace
}  // namespace fw
