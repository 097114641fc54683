#pragma once
// VxMLTable: a grid of mark-up text cells drawn as one drawable object. Cells
// may span columns and rows; columns, rows and the whole table have style
// boxes that cells take their unset settings from. Positions are (column,
// row); operations on a position out of range return null or do nothing.

#include "chartlib/draw/surface/DrawObj.h"
#include "chartlib/text/TextBox.h"

namespace pv {

class VxMLTable : public DrawObj {
public:
    virtual void setPos(int x, int y, int alignment = 7) = 0;
    // Inserts an empty column before index (clamped to 0 .. column count);
    // returns the new column's style.
    virtual TextBox* insertCol(int column) = 0;
    virtual TextBox* appendCol() = 0;
    virtual int getColCount() = 0;
    virtual TextBox* insertRow(int row) = 0;
    virtual TextBox* appendRow() = 0;
    virtual int getRowCount() = 0;
    virtual TextBox* setText(int column, int row, const char* text) = 0;
    // Makes the cell starting at (column, row) span width x height positions;
    // whatever cells it overlaps leave the grid entirely.
    virtual TextBox* setCell(int column, int row, int width, int height, const char* text) = 0;
    // The cell covering the position, made empty when there is none.
    virtual TextBox* getCell(int column, int row) = 0;
    virtual TextBox* getColStyle(int column) = 0;
    virtual TextBox* getRowStyle(int row) = 0;
    virtual TextBox* getStyle() = 0;
    // Sizes are cached: call this after changing cells once sizes were asked.
    virtual void layout() = 0;
    virtual int getColWidth(int column) = 0;
    virtual int getRowHeight(int row) = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    // Moves the drawn table by (dx, dy) from its position.
    virtual void setOffset(int dx, int dy) = 0;
};

}  // namespace pv
