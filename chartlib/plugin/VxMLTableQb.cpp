// VxMLTableQb: a table of text-box cells, on a chart or as an axis's label
// table. Every cell, row, column and table style it hands out is a new text
// box object kept on the table binding's list; an index outside the table
// gives nil.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Exposes an engine table to plugin code. Each method first turns its object into a table binding
// through tableOf and, when there is none, does nothing or gives 0 or nil. Calls that yield a text
// box go through keepCell, which puts a binding for the box on the table's own list before
// wrapping it. Small templates take the engine function as a parameter, so methods of the same
// shape share one body; the others are written out in the method table.
VxMLTableBinding* tableOf(PluginObject self)
{
    // The slot is typed for draw objects in general and the cast is unchecked, so self must be an
    // object whose slot holds a table binding.
    return static_cast<VxMLTableBinding*>(bound(self, &DrawObjInstanceData::binding));
}

// The order matters: the binding is put in table->owned first, and the wrapper is then built
// around that binding with self as its parent.
PluginObject keepCell(VxMLTableBinding* table, TextBox* box, PluginObject self)
{
    return wrapTextBox(table->owned.keep<TextBoxBinding>(box), self);
}

template <int (*Get)(VxMLTable*)> int32_t getInteger(PluginObject self)
{
    VxMLTableBinding* table = tableOf(self);
    return table ? Get(table->table) : 0;
}

// The index reaches the engine unchanged, with no range test here. A result of 0 also stands for a
// missing table, so callers can't tell the two apart.
template <int (*Get)(VxMLTable*, int)> int32_t getIndexed(PluginObject self, int32_t index)
{
    VxMLTableBinding* table = tableOf(self);
    return table ? Get(table->table, index) : 0;
}

template <TextBox* (*Get)(VxMLTable*)> PluginObject textBox(PluginObject self)
{
    VxMLTableBinding* table = tableOf(self);
    return table ? keepCell(table, Get(table->table), self) : nullptr;
}

template <TextBox* (*Get)(VxMLTable*, int)> PluginObject indexedTextBox(PluginObject self, int32_t index)
{
    VxMLTableBinding* table = tableOf(self);
    return table ? keepCell(table, Get(table->table, index), self) : nullptr;
}

// Each text declares the signature plugin code sees, and the function beside it takes the same
// parameters in the same order after self. Change both together; defaults such as alignment=7
// exist only in the text.
PluginMethodDefinition VxMLTableQbMethods[] = {
    PV_METHOD("setPos(x as integer, y as integer, alignment as integer=7)",
        [](PluginObject self, int32_t x, int32_t y, int32_t alignment) {
            if (VxMLTableBinding* table = tableOf(self)) CVxMLTable_setPos(table->table, x, y, alignment);
        }),
    PV_METHOD("layout",
        [](PluginObject self) {
            if (VxMLTableBinding* table = tableOf(self)) CVxMLTable_layout(table->table);
        }),
    PV_METHOD("getWidth as integer", &getInteger<CVxMLTable_getWidth>),
    PV_METHOD("getHeight as integer", &getInteger<CVxMLTable_getHeight>),
    PV_METHOD("getColCount as integer", &getInteger<CVxMLTable_getColCount>),
    PV_METHOD("getRowCount as integer", &getInteger<CVxMLTable_getRowCount>),
    PV_METHOD("getColWidth(col as integer) as integer", &getIndexed<CVxMLTable_getColWidth>),
    PV_METHOD("getRowHeight(row as integer) as integer", &getIndexed<CVxMLTable_getRowHeight>),
    PV_METHOD("appendCol as VxTextBoxQb", &textBox<CVxMLTable_appendCol>),
    PV_METHOD("appendRow as VxTextBoxQb", &textBox<CVxMLTable_appendRow>),
    PV_METHOD("insertCol(col as integer) as VxTextBoxQb", &indexedTextBox<CVxMLTable_insertCol>),
    PV_METHOD("insertRow(row as integer) as VxTextBoxQb", &indexedTextBox<CVxMLTable_insertRow>),
    PV_METHOD("getStyle as VxTextBoxQb", &textBox<CVxMLTable_getStyle>),
    PV_METHOD("getColStyle(col as integer) as VxTextBoxQb", &indexedTextBox<CVxMLTable_getColStyle>),
    PV_METHOD("getRowStyle(row as integer) as VxTextBoxQb", &indexedTextBox<CVxMLTable_getRowStyle>),
    PV_METHOD("getCell(col as integer, row as integer) as VxTextBoxQb",
        [](PluginObject self, int32_t col, int32_t row) -> PluginObject {
            VxMLTableBinding* table = tableOf(self);
            return table ? keepCell(table, CVxMLTable_getCell(table->table, col, row), self) : nullptr;
        }),
    PV_METHOD("setText(col as integer, row as integer, text as string) as VxTextBoxQb",
        [](PluginObject self, int32_t col, int32_t row, PluginString text) -> PluginObject {
            VxMLTableBinding* table = tableOf(self);
            if (!table) return nullptr;
            // The converted text is a temporary that lives until the end of this statement, so its
            // pointer is good for the engine call but must not be stored.
            return keepCell(table, CVxMLTable_setText(table->table, col, row, toUtf8Text(text).text()), self);
        }),
    PV_METHOD("setCell(col as integer, row as integer, width as integer, height as integer, text as string) as "
              "VxTextBoxQb",
        [](PluginObject self, int32_t col, int32_t row, int32_t width, int32_t height,
            PluginString text) -> PluginObject {
            VxMLTableBinding* table = tableOf(self);
            if (!table) return nullptr;
            TextBox* cell = CVxMLTable_setCell(table->table, col, row, width, height, toUtf8Text(text).text());
            return keepCell(table, cell, self);
        }),
};

} // namespace

PluginClassDefinition VxMLTableQbDefinition = defineClass("VxMLTableQb", "VxDrawObjQb", 0, nullptr, VxMLTableQbMethods);

} // namespace pv::plugin
