// The C exports of a mark-up table.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/text/VxMLTable.h"

using pv::TextBox;
using pv::VxMLTable;

extern "C" {

// Lets C code build, style and measure a mark-up table through a VxMLTable handle. The exports
// that add or look up columns, rows, cells and styles return a TextBox pointer, the same type that
// the CTextBox exports take, so styling goes on from there. A null table gives a null box or a
// zero count or size.
void CVxMLTable_setPos(VxMLTable* self, int x, int y, int alignment)
try {
    if (self) self->setPos(x, y, alignment);
}
PV_FAILS_WITH()

TextBox* CVxMLTable_insertCol(VxMLTable* self, int col) try { return self ? self->insertCol(col) : nullptr; }
PV_FAILS_WITH(nullptr)
TextBox* CVxMLTable_appendCol(VxMLTable* self) try { return self ? self->appendCol() : nullptr; }
PV_FAILS_WITH(nullptr)
int CVxMLTable_getColCount(VxMLTable* self) try { return self ? self->getColCount() : 0; }
PV_FAILS_WITH(0)
TextBox* CVxMLTable_insertRow(VxMLTable* self, int row) try { return self ? self->insertRow(row) : nullptr; }
PV_FAILS_WITH(nullptr)
TextBox* CVxMLTable_appendRow(VxMLTable* self) try { return self ? self->appendRow() : nullptr; }
PV_FAILS_WITH(nullptr)
int CVxMLTable_getRowCount(VxMLTable* self) try { return self ? self->getRowCount() : 0; }
PV_FAILS_WITH(0)

TextBox* CVxMLTable_setText(VxMLTable* self, int col, int row, const char* text)
try {
    // Column comes before row, the reverse of matrix notation, and a swap would still compile.
    return self ? self->setText(col, row, text) : nullptr;
}
PV_FAILS_WITH(nullptr)

TextBox* CVxMLTable_setCell(VxMLTable* self, int col, int row, int width, int height, const char* text)
try {
    // The ints are position first and then size: column, row, width, height.
    return self ? self->setCell(col, row, width, height, text) : nullptr;
}
PV_FAILS_WITH(nullptr)

TextBox* CVxMLTable_getCell(VxMLTable* self, int col, int row) try { return self ? self->getCell(col, row) : nullptr; }
PV_FAILS_WITH(nullptr)
TextBox* CVxMLTable_getColStyle(VxMLTable* self, int col) try { return self ? self->getColStyle(col) : nullptr; }
PV_FAILS_WITH(nullptr)
TextBox* CVxMLTable_getRowStyle(VxMLTable* self, int row) try { return self ? self->getRowStyle(row) : nullptr; }
PV_FAILS_WITH(nullptr)
TextBox* CVxMLTable_getStyle(VxMLTable* self) try { return self ? self->getStyle() : nullptr; }
PV_FAILS_WITH(nullptr)

void CVxMLTable_layout(VxMLTable* self)
try {
    if (self) self->layout();
}
PV_FAILS_WITH()

int CVxMLTable_getColWidth(VxMLTable* self, int col) try { return self ? self->getColWidth(col) : 0; }
PV_FAILS_WITH(0)
int CVxMLTable_getRowHeight(VxMLTable* self, int row) try { return self ? self->getRowHeight(row) : 0; }
PV_FAILS_WITH(0)
int CVxMLTable_getWidth(VxMLTable* self) try { return self ? self->getWidth() : 0; }
PV_FAILS_WITH(0)
int CVxMLTable_getHeight(VxMLTable* self) try { return self ? self->getHeight() : 0; }
PV_FAILS_WITH(0)

}  // extern "C"
