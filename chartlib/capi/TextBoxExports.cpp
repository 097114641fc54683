// The C exports of a text box (titles, labels, table cells, label styles).
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/text/TextBox.h"

#include <cstdint>

using pv::TextBox;

extern "C" {

void CTextBox_setText(TextBox* self, const char* text)
{
    if (self) self->setText(text);
}

void CTextBox_setAlignment(TextBox* self, int a)
{
    if (self) self->setAlignment(a);
}

void CTextBox_setFontStyle(TextBox* self, const char* font, int fontIndex)
{
    if (self) self->setFontStyle(font, fontIndex);
}

void CTextBox_setFontSize(TextBox* self, double fontHeight, double fontWidth)
{
    if (self) self->setFontSize(fontHeight, fontWidth);
}

void CTextBox_setFontAngle(TextBox* self, double angle, bool vertical)
{
    if (self) self->setFontAngle(angle, vertical);
}

void CTextBox_setFontColor(TextBox* self, int colorvalue)
{
    if (self) self->setFontColor(static_cast<uint32_t>(colorvalue));
}

void CTextBox_setMargin(TextBox* self, int m)
{
    if (self) self->setMargin(m);
}

void CTextBox_setMargin2(TextBox* self, int leftMargin, int rightMargin, int topMargin, int bottomMargin)
{
    if (self) self->setMargin2(leftMargin, rightMargin, topMargin, bottomMargin);
}

void CTextBox_setWidth(TextBox* self, int width)
{
    if (self) self->setWidth(width);
}

void CTextBox_setHeight(TextBox* self, int height)
{
    if (self) self->setHeight(height);
}

void CTextBox_setMaxWidth(TextBox* self, int width)
{
    if (self) self->setMaxWidth(width);
}

void CTextBox_setTruncate(TextBox* self, int maxWidth, int maxLines)
{
    if (self) self->setTruncate(maxWidth, maxLines);
}

}  // extern "C"
