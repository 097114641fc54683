// The C exports of the drawable objects a chart hands out (DrawObj, Box)
// and the casts between the drawable interfaces.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/draw/raster/LineImpl.h"
#include "chartlib/text/TextBox.h"
#include "chartlib/text/VxMLTable.h"

#include <algorithm>
#include <climits>
#include <cstdint>

using pv::Box;
using pv::DrawObj;

extern "C" {

// Box, Line and VxMLTable have DrawObj as their first base, and TextBox has
// Box, so these keep the address.
DrawObj* Box2DrawObj(Box* p) { return p; }
Box* TextBox2Box(TextBox* p) { return p; }
DrawObj* Line2DrawObj(Line* p) { return p; }
DrawObj* VxMLTable2DrawObj(VxMLTable* p) { return p; }

void CDrawObj_setZOrder(DrawObj* self, int z)
try {
    if (self) self->setZOrder(z);
}
PV_FAILS_WITH()

void CDrawObj_paint(DrawObj* self, DrawArea* d)
try {
    if (self && d) self->paint(d);
}
PV_FAILS_WITH()

void CBox_setPos(Box* self, int x, int y)
try {
    if (self) self->setPos(x, y);
}
PV_FAILS_WITH()

void CBox_setSize(Box* self, int w, int h)
try {
    if (self) self->setSize(w, h);
}
PV_FAILS_WITH()

void CBox_setBackground(Box* self, int colorvalue, int edgeColor, int raisedEffect)
try {
    // Text boxes take the effect's magnitude, which INT_MIN has none of.
    if (self)
        self->setBackground(static_cast<uint32_t>(colorvalue), static_cast<uint32_t>(edgeColor),
                            std::max(raisedEffect, -INT_MAX));
}
PV_FAILS_WITH()

void CBox_setRoundedCorners(Box* self, int r1, int r2, int r3, int r4)
try {
    if (self) self->setRoundedCorners(r1, r2, r3, r4);
}
PV_FAILS_WITH()

int CBox_getLeftX(Box* self) try { return self ? self->getLeftX() : 0; }
PV_FAILS_WITH(0)
int CBox_getTopY(Box* self) try { return self ? self->getTopY() : 0; }
PV_FAILS_WITH(0)
int CBox_getWidth(Box* self) try { return self ? self->getWidth() : 0; }
PV_FAILS_WITH(0)
int CBox_getHeight(Box* self) try { return self ? self->getHeight() : 0; }
PV_FAILS_WITH(0)

const char* CBox_getImageCoor(Box* self, int offsetX, int offsetY)
try {
    return self ? self->getImageCoor(offsetX, offsetY) : nullptr;
}
PV_FAILS_WITH(nullptr)

}  // extern "C"
