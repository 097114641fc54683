// The C exports of a mark-up table.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/text/VxMLTable.h"

using pv::TextBox;
using pv::VxMLTable;

extern "C" {

void CVxMLTable_setPos(VxMLTable* self, int x, int y, int alignment)
{
    if (self) self->setPos(x, y, alignment);
}

TextBox* CVxMLTable_insertCol(VxMLTable* self, int col) { return self ? self->insertCol(col) : nullptr; }
TextBox* CVxMLTable_appendCol(VxMLTable* self) { return self ? self->appendCol() : nullptr; }
int CVxMLTable_getColCount(VxMLTable* self) { return self ? self->getColCount() : 0; }
TextBox* CVxMLTable_insertRow(VxMLTable* self, int row) { return self ? self->insertRow(row) : nullptr; }
TextBox* CVxMLTable_appendRow(VxMLTable* self) { return self ? self->appendRow() : nullptr; }
int CVxMLTable_getRowCount(VxMLTable* self) { return self ? self->getRowCount() : 0; }

TextBox* CVxMLTable_setText(VxMLTable* self, int col, int row, const char* text)
{
    return self ? self->setText(col, row, text) : nullptr;
}

TextBox* CVxMLTable_setCell(VxMLTable* self, int col, int row, int width, int height, const char* text)
{
    return self ? self->setCell(col, row, width, height, text) : nullptr;
}

TextBox* CVxMLTable_getCell(VxMLTable* self, int col, int row) { return self ? self->getCell(col, row) : nullptr; }
TextBox* CVxMLTable_getColStyle(VxMLTable* self, int col) { return self ? self->getColStyle(col) : nullptr; }
TextBox* CVxMLTable_getRowStyle(VxMLTable* self, int row) { return self ? self->getRowStyle(row) : nullptr; }
TextBox* CVxMLTable_getStyle(VxMLTable* self) { return self ? self->getStyle() : nullptr; }

void CVxMLTable_layout(VxMLTable* self)
{
    if (self) self->layout();
}

int CVxMLTable_getColWidth(VxMLTable* self, int col) { return self ? self->getColWidth(col) : 0; }
int CVxMLTable_getRowHeight(VxMLTable* self, int row) { return self ? self->getRowHeight(row) : 0; }
int CVxMLTable_getWidth(VxMLTable* self) { return self ? self->getWidth() : 0; }
int CVxMLTable_getHeight(VxMLTable* self) { return self ? self->getHeight() : 0; }

}  // extern "C"
