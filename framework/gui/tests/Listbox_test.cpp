// The list box: rows and cells, headings, selection, positions, clicks on
// cells, owner-painted cell backgrounds and the columns' widths.

#include "framework/gui/Listbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/RuntimeException.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/Window.h"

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

  // Cells paint again once invalidated, and only then: all of them, or one.
  std::vector<int> painted;
  l.CellBackgroundPaint = [&](Graphics&, int32_t r, int32_t c) {
    painted.push_back(r * 10 + c);
    return false;
  };
  test::ProcessEvents(30);
  painted.clear();
  test::ProcessEvents(30);
  EXPECT_TRUE(painted.empty());
  l.InvalidateCell(-1, -1);
  test::ProcessEvents(30);
  EXPECT_GT(painted.size(), 20u);  // every visible cell: rows of two columns
  painted.clear();
  l.InvalidateCell(2, 1);
  l.InvalidateCell(5000, 0);  // no such row: nothing
  test::ProcessEvents(30);
  EXPECT_EQ(painted, std::vector<int>{21});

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

// With no widths given the columns share the list's width: 870 pixels over
// seven columns gives each 124, wide enough for a date. The user still
// drags a column's edge in the heading to resize it.
TEST(Listbox, ColumnsShareTheWidthAndStayResizable) {
  struct Lists : Window {
    Lists() {
      SetSize(900, 200);
      list = Add<Listbox>("lbDataX1", -1);
      list->SetBounds(10, 10, 870, 114);
      FinishCreation();
    }
    Listbox* list;
  } w;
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
  // Fewer columns share the same width; rows enough for a vertical scroll
  // bar take room from the last column alone, so that no horizontal one
  // shows (a move over its place finds a row).
  l.SetColumnCount(2);
  for (int r = 0; r < 50; ++r) l.AddRow("more");
  test::ProcessEvents(20);
  EXPECT_GE(l.RowFromXY(5, l.Height() - 6), 0);
  EXPECT_EQ(l.ColumnFromXY(frame + 433, y), 0);
  EXPECT_EQ(l.ColumnFromXY(frame + 437, y), 1);
  // The edge between the first two columns, dragged 40 pixels right.
  test::Drag(l, frame + 435, 8, frame + 475, 8, 4);
  test::ProcessEvents(20);
  EXPECT_EQ(l.ColumnFromXY(frame + 470, y), 0);
  EXPECT_EQ(l.ColumnFromXY(frame + 480, y), 1);
}

}  // namespace
}  // namespace fw
