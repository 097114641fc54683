// The C exports of a free straight line.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/draw/raster/LineImpl.h"

#include <cstdint>

using pv::Line;

extern "C" {

// Moves, colours and resizes one line object by forwarding to it; a null line or an exception
// makes the call end quietly, and only the colour is converted.
void CLine_setPos(Line* self, int x1, int y1, int x2, int y2)
try {
    if (self) self->setPos(x1, y1, x2, y2);
}
PV_FAILS_WITH()

void CLine_setColor(Line* self, int c)
try {
    if (self) self->setColor(static_cast<uint32_t>(c));
}
PV_FAILS_WITH()

void CLine_setWidth(Line* self, int w)
try {
    if (self) self->setWidth(w);
}
PV_FAILS_WITH()

}  // extern "C"
