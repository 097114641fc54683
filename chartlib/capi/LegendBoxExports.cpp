// The C exports of a chart's legend.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/LegendBox.h"

#include <cstdint>

using pv::LegendBox;

extern "C" {

// TextBox is a virtual base of a legend: the conversion moves the pointer.
TextBox* LegendBox2TextBox(LegendBox* p) { return p; }

void CLegendBox_setCols(LegendBox* self, int noOfCols)
{
    if (self) self->setCols(noOfCols);
}

void CLegendBox_setReverse(LegendBox* self, bool b)
{
    if (self) self->setReverse(b);
}

void CLegendBox_addKey2(LegendBox* self, int pos, const char* text, int colorvalue, int lineWidth,
                        DrawArea* drawarea)
{
    if (self) self->addKey2(pos, text, static_cast<uint32_t>(colorvalue), lineWidth, drawarea);
}

void CLegendBox_addKey(LegendBox* self, const char* text, int colorvalue, int lineWidth, DrawArea* drawarea)
{
    if (self) self->addKey(text, static_cast<uint32_t>(colorvalue), lineWidth, drawarea);
}

void CLegendBox_setKeySize(LegendBox* self, int width, int height, int gap)
{
    if (self) self->setKeySize(width, height, gap);
}

void CLegendBox_setKeySpacing(LegendBox* self, int keySpacing, int lineSpacing)
{
    if (self) self->setKeySpacing(keySpacing, lineSpacing);
}

void CLegendBox_setKeyBorder(LegendBox* self, int edgeColor, int raisedEffect)
{
    if (self) self->setKeyBorder(static_cast<uint32_t>(edgeColor), raisedEffect);
}

const char* CLegendBox_getImageCoor(LegendBox* self, int dataItem, int offsetX, int offsetY)
{
    return self ? self->getImageCoor(dataItem, offsetX, offsetY) : nullptr;
}

const char* CLegendBox_getHTMLImageMap(LegendBox* self, const char* url, const char* queryFormat,
                                       const char* extraAttr, int offsetX, int offsetY)
{
    return self ? self->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY) : nullptr;
}

void CLegendBox_setLineStyleKey(LegendBox* self, bool b)
{
    if (self) self->setLineStyleKey(b);
}

}  // extern "C"
