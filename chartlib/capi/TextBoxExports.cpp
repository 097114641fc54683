// The C exports of a text box (titles, labels, table cells, label styles).
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/text/TextBox.h"

#include <cstdint>

using pv::TextBox;

extern "C" {

// Forwards the settings of a text box from C to the TextBox member of the same name, one setting
// per call. Each export skips a null self, and its function try block, closed by the handler in
// PV_FAILS_WITH, stands between a C++ exception and the C caller. Only self is checked: strings
// and numbers reach the box as given.
void CTextBox_setText(TextBox* self, const char* text)
try {
    if (self) self->setText(text);
}
PV_FAILS_WITH()

void CTextBox_setAlignment(TextBox* self, int a)
try {
    if (self) self->setAlignment(a);
}
PV_FAILS_WITH()

void CTextBox_setFontStyle(TextBox* self, const char* font, int fontIndex)
try {
    if (self) self->setFontStyle(font, fontIndex);
}
PV_FAILS_WITH()

void CTextBox_setFontSize(TextBox* self, double fontHeight, double fontWidth)
try {
    if (self) self->setFontSize(fontHeight, fontWidth);
}
PV_FAILS_WITH()

void CTextBox_setFontAngle(TextBox* self, double angle, bool vertical)
try {
    if (self) self->setFontAngle(angle, vertical);
}
PV_FAILS_WITH()

void CTextBox_setFontColor(TextBox* self, int colorvalue)
try {
    // A colour with its top bit set arrives as a negative int; conversion modulo 2^32 restores it,
    // so -16777216 becomes 0xFF000000.
    if (self) self->setFontColor(static_cast<uint32_t>(colorvalue));
}
PV_FAILS_WITH()

void CTextBox_setMargin(TextBox* self, int m)
try {
    if (self) self->setMargin(m);
}
PV_FAILS_WITH()

void CTextBox_setMargin2(TextBox* self, int leftMargin, int rightMargin, int topMargin, int bottomMargin)
try {
    // The order is left, right, top, bottom; swapped ints would still compile.
    if (self) self->setMargin2(leftMargin, rightMargin, topMargin, bottomMargin);
}
PV_FAILS_WITH()

void CTextBox_setWidth(TextBox* self, int width)
try {
    if (self) self->setWidth(width);
}
PV_FAILS_WITH()

void CTextBox_setHeight(TextBox* self, int height)
try {
    if (self) self->setHeight(height);
}
PV_FAILS_WITH()

void CTextBox_setMaxWidth(TextBox* self, int width)
try {
    if (self) self->setMaxWidth(width);
}
PV_FAILS_WITH()

void CTextBox_setTruncate(TextBox* self, int maxWidth, int maxLines)
try {
    if (self) self->setTruncate(maxWidth, maxLines);
}
PV_FAILS_WITH()

}  // extern "C"
