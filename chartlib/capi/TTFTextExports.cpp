// The C exports of a laid-out text.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/text/TTFText.h"

#include <cstdint>

using pv::TTFText;

extern "C" {

// Passes calls on a laid-out text from C to the TTFText object, guarding each with a null check
// and a function try block whose handler comes from PV_FAILS_WITH.
void CTTFText_destroy(TTFText* self)
try {
    if (self) self->destroy();
}
PV_FAILS_WITH()

int CTTFText_getWidth(TTFText* self) try { return self ? self->getWidth() : 0; }
PV_FAILS_WITH(0)
int CTTFText_getHeight(TTFText* self) try { return self ? self->getHeight() : 0; }
PV_FAILS_WITH(0)
int CTTFText_getLineHeight(TTFText* self) try { return self ? self->getLineHeight() : 0; }
PV_FAILS_WITH(0)
int CTTFText_getLineDistance(TTFText* self) try { return self ? self->getLineDistance() : 0; }
PV_FAILS_WITH(0)

void CTTFText_draw(TTFText* self, int x, int y, int colorvalue, int alignment)
try {
    // The cast keeps all 32 bits of the colour: -1 becomes 4294967295.
    if (self) self->draw(x, y, static_cast<uint32_t>(colorvalue), alignment);
}
PV_FAILS_WITH()

}  // extern "C"
