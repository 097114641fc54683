// The C exports of a free straight line.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/draw/raster/LineImpl.h"

#include <cstdint>

using pv::Line;

extern "C" {

void CLine_setPos(Line* self, int x1, int y1, int x2, int y2)
{
    if (self) self->setPos(x1, y1, x2, y2);
}

void CLine_setColor(Line* self, int c)
{
    if (self) self->setColor(static_cast<uint32_t>(c));
}

void CLine_setWidth(Line* self, int w)
{
    if (self) self->setWidth(w);
}

}  // extern "C"
