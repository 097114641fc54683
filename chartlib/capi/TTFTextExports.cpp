// The C exports of a laid-out text.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/text/TTFText.h"

#include <cstdint>

using pv::TTFText;

extern "C" {

void CTTFText_destroy(TTFText* self)
{
    if (self) self->destroy();
}

int CTTFText_getWidth(TTFText* self) { return self ? self->getWidth() : 0; }
int CTTFText_getHeight(TTFText* self) { return self ? self->getHeight() : 0; }
int CTTFText_getLineHeight(TTFText* self) { return self ? self->getLineHeight() : 0; }
int CTTFText_getLineDistance(TTFText* self) { return self ? self->getLineDistance() : 0; }

void CTTFText_draw(TTFText* self, int x, int y, int colorvalue, int alignment)
{
    if (self) self->draw(x, y, static_cast<uint32_t>(colorvalue), alignment);
}

}  // extern "C"
