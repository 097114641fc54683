// The C exports of an axis mark and its cast to the text box of its label.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/Mark.h"

#include <cstdint>

using pv::Mark;

extern "C" {

// TextBox is a virtual base of a mark: the conversion moves the pointer.
TextBox* Mark2TextBox(Mark* p) { return p; }

void CMark_setValue(Mark* self, double value)
try {
    if (self) self->setValue(value);
}
PV_FAILS_WITH()

void CMark_setMarkColor(Mark* self, int lineColor, int textColor, int tickColor)
try {
    if (self)
        self->setMarkColor(static_cast<uint32_t>(lineColor), static_cast<uint32_t>(textColor),
                           static_cast<uint32_t>(tickColor));
}
PV_FAILS_WITH()

void CMark_setLineWidth(Mark* self, int width)
try {
    if (self) self->setLineWidth(width);
}
PV_FAILS_WITH()

void CMark_setDrawOnTop(Mark* self, bool b)
try {
    if (self) self->setDrawOnTop(b);
}
PV_FAILS_WITH()

LineObj* CMark_getLine(Mark* self) try { return self ? self->getLine() : nullptr; }
PV_FAILS_WITH(nullptr)

}  // extern "C"
