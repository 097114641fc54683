#pragma once
// VxMLTableImpl: the mark-up table. The grid holds, row after row, a
// reference to the cell covering each position (a spanning cell from each of
// its positions); column widths and row heights are computed from the cells
// at the first size request or paint after layout() and cached until then.

#include <memory>
#include <vector>

#include "chartlib/text/Cell.h"
#include "chartlib/text/VxMLTable.h"

namespace pv {

// Tables past this many positions (or columns, or rows) are refused: a
// creation asking for more makes an empty table, an insertion past it does
// nothing.
inline constexpr long long kMaxTablePositions = 1 << 20;

class VxMLTableImpl : public VxMLTable {
public:
    VxMLTableImpl(DrawArea* surface, int columns, int rows);
    ~VxMLTableImpl() override = default;
    VxMLTableImpl(const VxMLTableImpl&) = delete;
    VxMLTableImpl& operator=(const VxMLTableImpl&) = delete;

    void destroy() override { delete this; }
    void paint(DrawArea* surface) override;
    void setPos(int x, int y, int alignment = 7) override;
    TextBox* insertCol(int column) override;
    TextBox* appendCol() override { return insertCol(0x7FFFFFFF); }
    int getColCount() override { return columns_; }
    TextBox* insertRow(int row) override;
    TextBox* appendRow() override { return insertRow(0x7FFFFFFF); }
    int getRowCount() override { return rows_; }
    TextBox* setText(int column, int row, const char* text) override;
    TextBox* setCell(int column, int row, int width, int height, const char* text) override;
    TextBox* getCell(int column, int row) override;
    TextBox* getColStyle(int column) override { return columnStyle(column); }
    TextBox* getRowStyle(int row) override { return rowStyle(row); }
    TextBox* getStyle() override { return tableStyle_; }
    void layout() override { layoutFlag_ = true; }
    int getColWidth(int column) override;
    int getRowHeight(int row) override;
    int getWidth() override;
    int getHeight() override;
    void setOffset(int dx, int dy) override;

    // The style walk of an ordinary cell's parent chain.
    void startStyleWalk(int column, int row) {
        walkColumn_ = column;
        walkRow_ = row;
    }
    Cell* nextStyle();

private:
    bool inRange(int column, int row) const { return column >= 0 && column < columns_ && row >= 0 && row < rows_; }
    Cell*& at(int column, int row) { return grid_[static_cast<size_t>(row) * columns_ + column]; }
    Cell* cellAt(int column, int row) { return inRange(column, row) ? at(column, row) : nullptr; }
    Cell* makeCell(int column, int row, int level);
    Cell* columnStyle(int column);
    Cell* rowStyle(int row);
    void clearSpanAt(int column, int row);
    int styleSize(const std::vector<Cell*>& styles, int index, bool width);
    void relayout();
    void layoutColumns();
    void layoutRows();
    void drawCells(DrawArea* surface, int x0, int y0);

    DrawArea* surface_;
    int x_ = 0, y_ = 0, alignment_ = 7, offsetX_ = 0, offsetY_ = 0;
    int rows_ = 0, columns_ = 0;
    std::vector<Cell*> grid_;
    Cell* filler_ = nullptr;
    int levelCounter_ = 0x4FFFFFFF;
    Cell* tableStyle_ = nullptr;
    std::vector<Cell*> columnStyles_, rowStyles_;
    bool layoutFlag_ = true;
    std::vector<int> columnWidths_, rowHeights_;
    int walkColumn_ = -1, walkRow_ = -1;
    std::vector<std::unique_ptr<Cell>> owned_;
};

VxMLTable* createVxMLTable(DrawArea* surface, int columns, int rows);

}  // namespace pv
