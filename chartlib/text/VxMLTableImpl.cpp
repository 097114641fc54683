/*
 * Keeps a grid of cell pointers in row order, edits it, sizes its columns and rows, and paints it.
 * A cell counts as starting where its own column and row match the grid position; that test lets
 * layout and painting handle a span once, so edits must keep grid and cell fields in step. Sizes
 * are computed lazily: a request for one runs the column pass and then the row pass if the layout
 * flag is set. Cells find inherited settings through a walk whose state lives in the table, so
 * only one walk can be under way at a time.
 */
#include "chartlib/text/VxMLTableImpl.h"

#include <algorithm>
#include <cmath>

#include "chartlib/text/TTFText.h"

namespace pv {

namespace {

constexpr uint32_t kTableLineColor = 0xFFFF0001u;  // palette entry 1

// Sums of sizes and positions are made in long long and narrowed only here, so they cannot
// overflow an int on the way.
int clampedSize(long long v) { return clampPixel(static_cast<double>(v)); }

}  // namespace

// The caller owns the table and ends it with destroy(), which deletes it.
VxMLTable* createVxMLTable(DrawArea* surface, int columns, int rows) {
    return new VxMLTableImpl(surface, columns, rows);
}

VxMLTableImpl::VxMLTableImpl(DrawArea* surface, int columns, int rows) : surface_(surface) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    // Each count is checked on its own as well, because a product with zero would let 0 columns by
    // 2,000,000 rows through.
    if (columns <= kMaxTablePositions && rows <= kMaxTablePositions &&
        static_cast<long long>(columns) * rows <= kMaxTablePositions) {
        columns_ = columns;
        rows_ = rows;
    }
    grid_.assign(static_cast<size_t>(columns_) * rows_, nullptr);
    tableStyle_ = makeCell(-1, -1, Cell::kTableStyleLevel);
    tableStyle_->setBackground(kNoBoxBackground, kTableLineColor, 0);
}

// Every cell and style stays in owned_ until the table is destroyed, even after it has left the
// grid. The plain pointers in the grid and those handed to callers therefore stay valid for the
// table's lifetime.
Cell* VxMLTableImpl::makeCell(int column, int row, int level) {
    owned_.push_back(std::make_unique<Cell>(this, surface_, column, row, level));
    return owned_.back().get();
}

void VxMLTableImpl::setPos(int x, int y, int alignment) {
    x_ = x;
    y_ = y;
    alignment_ = alignment;
}

// Replaces the previous offset rather than adding to it.
void VxMLTableImpl::setOffset(int dx, int dy) {
    offsetX_ = dx;
    offsetY_ = dy;
}

// Gives the next style in the walk begun by startStyleWalk() and marks it as used by setting its
// index to -1. If a column style was made first (level 0x4FFFFFFE) and the row style after it
// (0x4FFFFFFD), the calls return the row style, the column style, and then the table style however
// often they are repeated.
Cell* VxMLTableImpl::nextStyle() {
    auto styleAt = [](const std::vector<Cell*>& styles, int i) {
        return i >= 0 && i < static_cast<int>(styles.size()) ? styles[static_cast<size_t>(i)] : nullptr;
    };
    Cell* columnStyle = styleAt(columnStyles_, walkColumn_);
    Cell* rowStyle = styleAt(rowStyles_, walkRow_);
    if (columnStyle && rowStyle) {
        // The style made later has the lower level and is asked first.
        if (columnStyle->level < rowStyle->level) {
            walkColumn_ = -1;
            return columnStyle;
        }
        walkRow_ = -1;
        return rowStyle;
    }
    walkColumn_ = walkRow_ = -1;
    if (columnStyle) return columnStyle;
    if (rowStyle) return rowStyle;
    return tableStyle_;
}

// Styles are made on first request. The vector stays empty until some column is styled, so readers
// must check its size before indexing. Counting the level down ranks each new style ahead of all
// earlier column and row styles.
Cell* VxMLTableImpl::columnStyle(int column) {
    if (column < 0 || column >= columns_) return nullptr;
    if (columnStyles_.empty()) columnStyles_.assign(static_cast<size_t>(columns_), nullptr);
    Cell*& style = columnStyles_[static_cast<size_t>(column)];
    if (!style) style = makeCell(column, -1, --levelCounter_);
    return style;
}

Cell* VxMLTableImpl::rowStyle(int row) {
    if (row < 0 || row >= rows_) return nullptr;
    if (rowStyles_.empty()) rowStyles_.assign(static_cast<size_t>(rows_), nullptr);
    Cell*& style = rowStyles_[static_cast<size_t>(row)];
    if (!style) style = makeCell(-1, row, --levelCounter_);
    return style;
}

TextBox* VxMLTableImpl::getCell(int column, int row) {
    if (!inRange(column, row)) return nullptr;
    if (Cell* cell = at(column, row)) return cell;
    return setCell(column, row, 1, 1, nullptr);
}

TextBox* VxMLTableImpl::setText(int column, int row, const char* text) {
    TextBox* cell = getCell(column, row);
    if (cell) cell->setText(text);
    return cell;
}

// Finds the extent of a span from the grid alone: left and up to its top-left position, then right
// and down from there. This relies on each cell covering one solid rectangle. The cell object
// itself lives on in owned_.
void VxMLTableImpl::clearSpanAt(int column, int row) {
    Cell* cell = at(column, row);
    if (!cell) return;
    int left = column, top = row;
    while (left > 0 && at(left - 1, row) == cell) --left;
    while (top > 0 && at(left, top - 1) == cell) --top;
    int right = left, bottom = top;
    while (right + 1 < columns_ && at(right + 1, top) == cell) ++right;
    while (bottom + 1 < rows_ && at(left, bottom + 1) == cell) ++bottom;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) at(c, r) = nullptr;
}

// The span is cut to the grid and is at least 1 by 1. A cell already starting here is reused, so
// pointers to it remain good; a position covered by a span from elsewhere gets a new cell. With a
// cell over columns 0 to 2, setting a 1 by 1 cell at column 2 leaves columns 0 and 1 empty.
TextBox* VxMLTableImpl::setCell(int column, int row, int width, int height, const char* text) {
    if (!inRange(column, row)) return nullptr;
    width = std::max(1, std::min(width, columns_ - column));
    height = std::max(1, std::min(height, rows_ - row));
    Cell* cell = at(column, row);
    if (!cell || cell->column != column || cell->row != row) cell = makeCell(column, row, 0);
    cell->setText(text);
    for (int r = row; r < row + height; ++r)
        for (int c = column; c < column + width; ++c) clearSpanAt(c, r);
    for (int r = row; r < row + height; ++r)
        for (int c = column; c < column + width; ++c) at(c, r) = cell;
    return cell;
}

// Returns null when the table would grow past its limit. Appending passes a huge index, which is
// clamped to the column count.
TextBox* VxMLTableImpl::insertCol(int column) {
    if (columns_ + 1LL > kMaxTablePositions || (columns_ + 1LL) * rows_ > kMaxTablePositions) return nullptr;
    const int index = std::max(0, std::min(column, columns_));
    // Every row gets longer, so the whole grid is copied to a new stride. at() computes with
    // columns_, so the copy must read before the count goes up, and everything after the swap that
    // uses at() must wait until it has.
    std::vector<Cell*> grid(static_cast<size_t>(columns_ + 1) * rows_, nullptr);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            grid[static_cast<size_t>(r) * (columns_ + 1) + (c < index ? c : c + 1)] = at(c, r);
    grid_.swap(grid);
    if (!columnStyles_.empty()) columnStyles_.insert(columnStyles_.begin() + index, nullptr);
    ++columns_;
    // Inserting at 1 in three columns puts the old column 2 at grid position 3, where the test 2 +
    // 1 == 3 raises its column to 3. Spans that begin left of the insertion keep their column.
    for (int r = 0; r < rows_; ++r) {
        // A span crossing the insertion point grows over the new column.
        if (index > 0 && index + 1 < columns_ && at(index - 1, r) && at(index - 1, r) == at(index + 1, r))
            at(index, r) = at(index - 1, r);
        // Cells right of it move once, at their top-left position; walking
        // leftwards never meets a moved cell's top-left again.
        for (int c = columns_ - 1; c > index; --c) {
            Cell* cell = at(c, r);
            if (cell && cell->column >= index && cell->column + 1 == c && cell->row == r) ++cell->column;
        }
    }
    layout();
    // The new slot has no style yet, so this makes one, and it takes precedence over all row
    // styles made earlier.
    return columnStyle(index);
}

// Works as insertCol() does, but a row is one contiguous block of the grid and can be inserted in
// place.
TextBox* VxMLTableImpl::insertRow(int row) {
    if (rows_ + 1LL > kMaxTablePositions || (rows_ + 1LL) * columns_ > kMaxTablePositions) return nullptr;
    const int index = std::max(0, std::min(row, rows_));
    grid_.insert(grid_.begin() + static_cast<long>(index) * columns_, static_cast<size_t>(columns_), nullptr);
    if (!rowStyles_.empty()) rowStyles_.insert(rowStyles_.begin() + index, nullptr);
    ++rows_;
    for (int c = 0; c < columns_; ++c)
        if (index > 0 && index + 1 < rows_ && at(c, index - 1) && at(c, index - 1) == at(c, index + 1))
            at(c, index) = at(c, index - 1);
    // Going from the bottom up keeps a cell whose row was just raised from being met again at its
    // new top-left.
    for (int r = rows_ - 1; r > index; --r)
        for (int c = 0; c < columns_; ++c) {
            Cell* cell = at(c, r);
            if (cell && cell->row >= index && cell->row + 1 == r && cell->column == c) ++cell->row;
        }
    layout();
    return rowStyle(index);
}

int VxMLTableImpl::getColWidth(int column) {
    if (column < 0 || column >= columns_) return 0;
    // A table without columns never gets here, so getWidth() alone does not bring such a table's
    // row heights up to date.
    if (layoutFlag_) relayout();
    return columnWidths_[static_cast<size_t>(column)];
}

int VxMLTableImpl::getRowHeight(int row) {
    if (row < 0 || row >= rows_) return 0;
    if (layoutFlag_) relayout();
    return rowHeights_[static_cast<size_t>(row)];
}

int VxMLTableImpl::getWidth() {
    long long sum = 0;
    for (int c = 0; c < columns_; ++c) sum += getColWidth(c);
    return clampedSize(sum);
}

int VxMLTableImpl::getHeight() {
    long long sum = 0;
    for (int r = 0; r < rows_; ++r) sum += getRowHeight(r);
    return clampedSize(sum);
}

// Gives -1 when the track has no style of its own. Starting the walk at (-1, -1) leaves only the
// table style for nextStyle() to return.
int VxMLTableImpl::styleSize(const std::vector<Cell*>& styles, int index, bool width) {
    if (index >= static_cast<int>(styles.size()) || !styles[static_cast<size_t>(index)]) return -1;
    startStyleWalk(-1, -1);
    Cell* style = styles[static_cast<size_t>(index)];
    return width ? style->getWidthSetting() : style->getHeightSetting();
}

// Columns come first because row heights are measured at the final column widths. Both passes read
// the size vectors directly: while the flag is still set, getColWidth() or getRowHeight() would
// start relayout() again.
void VxMLTableImpl::relayout() {
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            if (Cell* cell = at(c, r); cell && cell->column == c && cell->row == r) cell->resetLayout();
    layoutColumns();
    layoutRows();
    layoutFlag_ = false;
}

namespace {

// Widens the automatic tracks [first, end) of a span whose content needs
// `need` pixels, keeping the largest demand per track in `demand`.
void spreadSpan(const std::vector<int>& sizes, const std::vector<int>& styleSizes, int first, int end, int need,
                std::vector<int>& demand) {
    // Tracks with a style size above 0 are fixed and never grow; if the span has no others, or
    // already fits, nothing changes. Demands are worked out from the unchanged sizes and merged by
    // maximum, so the order of the spans does not matter.
    long long sum = 0, fixed = 0, automatic = 0;
    for (int k = first; k < end; ++k) {
        sum += sizes[static_cast<size_t>(k)];
        if (styleSizes[static_cast<size_t>(k)] > 0)
            fixed += styleSizes[static_cast<size_t>(k)];
        else
            ++automatic;
    }
    if (automatic == 0 || sum >= need) return;
    for (int k = first; k < end; ++k) {
        if (styleSizes[static_cast<size_t>(k)] > 0) continue;
        int& d = demand[static_cast<size_t>(k)];
        long long want;
        // All automatic tracks are still 0 wide here, so they share the shortage evenly, rounded
        // up: need 101 with 30 fixed and two automatic tracks gives (71 + 1) / 2 = 36 each.
        if (fixed == sum) {
            want = (need - sum + automatic - 1) / automatic;
        } else {
            // Otherwise they grow in proportion. With need 105, 30 fixed and automatic tracks of
            // 20 and 30, the ratio is 75 / 50 = 1.5, giving 30 and 45.
            const double ratio = static_cast<double>(need - fixed) / static_cast<double>(sum - fixed);
            want = clampedSize(static_cast<long long>(
                std::min(2e9, std::ceil(sizes[static_cast<size_t>(k)] * ratio))));
        }
        d = std::max(d, clampedSize(want));
    }
}

}  // namespace

// The first pass sizes each column from its style and the cells one column wide; the second widens
// automatic columns for cells that span several.
void VxMLTableImpl::layoutColumns() {
    columnWidths_.assign(static_cast<size_t>(columns_), 0);
    std::vector<int> styleWidths(static_cast<size_t>(columns_));
    bool spans = false;
    for (int c = 0; c < columns_; ++c) {
        const int s = styleSize(columnStyles_, c, true);
        styleWidths[static_cast<size_t>(c)] = s;
        int w = s;
        for (int r = 0; r < rows_; ++r) {
            Cell* cell = at(c, r);
            if (!cell || cell->column != c || cell->row != r) continue;
            // Tested before the fixed-width check, since a span starting in a fixed column can
            // still widen automatic ones further right.
            if (c + 1 < columns_ && at(c + 1, r) == cell) {
                spans = true;
                continue;
            }
            if (s > 0) continue;  // a fixed column measures no cell
            // The row pass and painting leave a width set on the cell, so it is put back to 0
            // before its own width is asked for.
            cell->setWidth(0);
            w = std::max(w, cell->getWidth());
        }
        // Turns the -1 of a column without style or measured cells into 0.
        columnWidths_[static_cast<size_t>(c)] = std::max(w, 0);
    }
    if (!spans) return;
    std::vector<int> demand = columnWidths_;
    for (int c = 0; c + 1 < columns_; ++c)
        for (int r = 0; r < rows_; ++r) {
            Cell* cell = at(c, r);
            if (!cell || cell->column != c || cell->row != r || at(c + 1, r) != cell) continue;
            int end = c + 2;
            while (end < columns_ && at(end, r) == cell) ++end;
            cell->setWidth(0);
            spreadSpan(columnWidths_, styleWidths, c, end, cell->getWidth(), demand);
        }
    columnWidths_ = demand;
}

// Mirrors layoutColumns(), but needs columnWidths_ to be complete, because a cell's height is
// asked for at its given width.
void VxMLTableImpl::layoutRows() {
    rowHeights_.assign(static_cast<size_t>(rows_), 0);
    std::vector<int> styleHeights(static_cast<size_t>(rows_));
    // The width of the columns a cell holds in its top-left row.
    auto spanWidth = [this](Cell* cell, int c, int r) {
        long long g = 0;
        for (int k = c; k < columns_ && at(k, r) == cell; ++k) g += columnWidths_[static_cast<size_t>(k)];
        return clampedSize(g);
    };
    // Gives -1 for a cell whose columns have no width, which leaves the row's height alone. The
    // extra pixel matches the width drawCells() sets, so cells are measured as they are painted.
    auto measure = [&](Cell* cell, int c, int r) {
        const int g = spanWidth(cell, c, r);
        if (g <= 0) return -1;
        cell->setWidth(g + 1);
        cell->setHeight(0);
        return cell->getHeight();
    };
    bool spans = false;
    for (int r = 0; r < rows_; ++r) {
        const int s = styleSize(rowStyles_, r, false);
        styleHeights[static_cast<size_t>(r)] = s;
        int h = s;
        for (int c = 0; c < columns_; ++c) {
            Cell* cell = at(c, r);
            if (!cell || cell->column != c || cell->row != r) continue;
            if (r + 1 < rows_ && at(c, r + 1) == cell) {
                spans = true;
                continue;
            }
            if (s > 0) continue;  // a fixed row measures no cell
            h = std::max(h, measure(cell, c, r));
        }
        rowHeights_[static_cast<size_t>(r)] = std::max(h, 0);
    }
    if (!spans) return;
    std::vector<int> demand = rowHeights_;
    for (int r = 0; r + 1 < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            Cell* cell = at(c, r);
            if (!cell || cell->column != c || cell->row != r || at(c, r + 1) != cell) continue;
            int end = r + 2;
            while (end < rows_ && at(c, end) == cell) ++end;
            const int need = measure(cell, c, r);
            if (need >= 0) spreadSpan(rowHeights_, styleHeights, r, end, need, demand);
        }
    rowHeights_ = demand;
}

void VxMLTableImpl::paint(DrawArea* surface) {
    // The position names the table's point given by the alignment, as for
    // text boxes: the top-left corner lies that far back from it.
    const int x0 = clampedSize(0LL + x_ - anchorOffsetX(getWidth(), alignment_) + offsetX_);
    const int y0 = clampedSize(0LL + y_ - anchorOffsetY(getHeight(), alignment_) + offsetY_);
    drawCells(surface, x0, y0);
}

void VxMLTableImpl::drawCells(DrawArea* surface, int x0, int y0) {
    if (!surface) return;
    // Called for their side effect of refreshing the cached sizes. Both are needed: with no
    // columns only getHeight() can trigger the layout, with no rows only getWidth().
    getWidth();
    getHeight();
    long long y = 0;
    for (int r = 0; r < rows_; ++r) {
        long long x = 0;
        for (int c = 0; c < columns_; ++c) {
            Cell* box = at(c, r);
            long long w = 0, h = 0;
            if (box && (box->column != c || box->row != r)) {
                box = nullptr;  // covered by a span drawn from its top-left
            } else if (box) {
                for (int k = c; k < columns_ && at(k, r) == box; ++k) w += columnWidths_[static_cast<size_t>(k)];
                for (int k = r; k < rows_ && at(c, k) == box; ++k) h += rowHeights_[static_cast<size_t>(k)];
            } else {
                // One filler cell stands in for every empty position, so these are painted too
                // without entering the grid. It takes on the position's column and row, and its
                // layout is reset because it last served another position.
                if (!filler_) filler_ = makeCell(c, r, 0);
                box = filler_;
                box->column = c;
                box->row = r;
                box->resetLayout();
                w = columnWidths_[static_cast<size_t>(c)];
                h = rowHeights_[static_cast<size_t>(r)];
            }
            if (box && w > 0 && h > 0) {
                // Each box reaches one pixel into its neighbour: columns of 50 and 40 give boxes
                // at 0, 51 wide, and at 50, 41 wide.
                box->setWidth(clampedSize(w + 1));
                box->setHeight(clampedSize(h + 1));
                box->setPos(clampedSize(x0 + x), clampedSize(y0 + y));
                box->paint(surface);
            }
            // Advances past covered and zero-sized positions as well, which keeps later cells in
            // their columns.
            x += columnWidths_[static_cast<size_t>(c)];
        }
        y += rowHeights_[static_cast<size_t>(r)];
    }
}

}  // namespace pv
