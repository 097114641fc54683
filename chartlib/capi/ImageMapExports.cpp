// The C exports of ImageMapHandler.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/utility/ImageMapHandler.h"

using namespace pv;

extern "C" {

ImageMapHandler* CImageMapHandler_create(const char* imageMap)
{
    return capi::orNull([&] { return createImageMapHandler(imageMap); });
}

void CImageMapHandler_destroy(ImageMapHandler* self) { delete self; }

int CImageMapHandler_getHotSpot(ImageMapHandler* self, int x, int y) { return self ? self->getHotSpot(x, y) : 0; }

const char* CImageMapHandler_getValue2(ImageMapHandler* self, int i)
{
    return self ? capi::orNull([&] { return self->getValue2(i); }) : nullptr;
}

const char* CImageMapHandler_getValue(ImageMapHandler* self, const char* key)
{
    return self ? capi::orNull([&] { return self->getValue(key); }) : nullptr;
}

const char* CImageMapHandler_getKey(ImageMapHandler* self, int i)
{
    return self ? capi::orNull([&] { return self->getKey(i); }) : nullptr;
}

}  // extern "C"
