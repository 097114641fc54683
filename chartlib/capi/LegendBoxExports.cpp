// The C exports of a chart's legend.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/LegendBox.h"

#include <cstdint>

using pv::LegendBox;

extern "C" {

// TextBox is a virtual base of a legend: the conversion moves the pointer.
TextBox* LegendBox2TextBox(LegendBox* p) { return p; }

// The self test turns a null legend into a no-op, but noOfCols is not limited here, so 0 or a
// negative number reaches the legend unchanged.
void CLegendBox_setCols(LegendBox* self, int noOfCols)
try {
    if (self) self->setCols(noOfCols);
}
PV_FAILS_WITH()

void CLegendBox_setReverse(LegendBox* self, bool b)
try {
    if (self) self->setReverse(b);
}
PV_FAILS_WITH()

void CLegendBox_addKey2(LegendBox* self, int pos, const char* text, int colorvalue, int lineWidth,
                        DrawArea* drawarea)
try {
    // Only the colour changes type. The position, the text and drawarea go on as given, so a null
    // drawarea is not stopped here.
    if (self) self->addKey2(pos, text, static_cast<uint32_t>(colorvalue), lineWidth, drawarea);
}
PV_FAILS_WITH()

void CLegendBox_addKey(LegendBox* self, const char* text, int colorvalue, int lineWidth, DrawArea* drawarea)
try {
    // The same as CLegendBox_addKey2 without a position, so the place of the key is left to the
    // legend.
    if (self) self->addKey(text, static_cast<uint32_t>(colorvalue), lineWidth, drawarea);
}
PV_FAILS_WITH()

void CLegendBox_setKeySize(LegendBox* self, int width, int height, int gap)
try {
    if (self) self->setKeySize(width, height, gap);
}
PV_FAILS_WITH()

void CLegendBox_setKeySpacing(LegendBox* self, int keySpacing, int lineSpacing)
try {
    if (self) self->setKeySpacing(keySpacing, lineSpacing);
}
PV_FAILS_WITH()

void CLegendBox_setKeyBorder(LegendBox* self, int edgeColor, int raisedEffect)
try {
    // The cast keeps the bit pattern, so an edgeColor of -1 becomes 0xFFFFFFFF; raisedEffect stays
    // signed and keeps a negative value.
    if (self) self->setKeyBorder(static_cast<uint32_t>(edgeColor), raisedEffect);
}
PV_FAILS_WITH()

const char* CLegendBox_getImageCoor(LegendBox* self, int dataItem, int offsetX, int offsetY)
try {
    return self ? self->getImageCoor(dataItem, offsetX, offsetY) : nullptr;
}
PV_FAILS_WITH(nullptr)

const char* CLegendBox_getHTMLImageMap(LegendBox* self, const char* url, const char* queryFormat,
                                       const char* extraAttr, int offsetX, int offsetY)
try {
    // The three texts may be null as far as this export is concerned: they are neither tested nor
    // replaced by empty ones.
    return self ? self->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CLegendBox_setLineStyleKey(LegendBox* self, bool b)
try {
    if (self) self->setLineStyleKey(b);
}
PV_FAILS_WITH()

}  // extern "C"
