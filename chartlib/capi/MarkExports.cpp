// The C exports of an axis mark and its cast to the text box of its label.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/Mark.h"

#include <cstdint>

using pv::Mark;

extern "C" {

// TextBox is a virtual base of a mark: the conversion moves the pointer.
TextBox* Mark2TextBox(Mark* p) { return p; }

void CMark_setValue(Mark* self, double value)
{
    if (self) self->setValue(value);
}

void CMark_setMarkColor(Mark* self, int lineColor, int textColor, int tickColor)
{
    if (self)
        self->setMarkColor(static_cast<uint32_t>(lineColor), static_cast<uint32_t>(textColor),
                           static_cast<uint32_t>(tickColor));
}

void CMark_setLineWidth(Mark* self, int width)
{
    if (self) self->setLineWidth(width);
}

void CMark_setDrawOnTop(Mark* self, bool b)
{
    if (self) self->setDrawOnTop(b);
}

LineObj* CMark_getLine(Mark* self) { return self ? self->getLine() : nullptr; }

}  // extern "C"
