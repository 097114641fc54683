// The C exports of ImageMapHandler.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/utility/ImageMapHandler.h"

using namespace pv;

extern "C" {

// Wraps a handler built from an image map text and queried by point, index or key. The caller owns
// what the create export returns and passes it to the destroy export once, after the last query. A
// null handler or an exception inside gives 0 or null.
ImageMapHandler* CImageMapHandler_create(const char* imageMap)
try {
    return createImageMapHandler(imageMap);
}
PV_FAILS_WITH(nullptr)

void CImageMapHandler_destroy(ImageMapHandler* self) try { delete self; }
PV_FAILS_WITH()

int CImageMapHandler_getHotSpot(ImageMapHandler* self, int x, int y) try { return self ? self->getHotSpot(x, y) : 0; }
PV_FAILS_WITH(0)

const char* CImageMapHandler_getValue2(ImageMapHandler* self, int i)
try {
    return self ? self->getValue2(i) : nullptr;
}
PV_FAILS_WITH(nullptr)

const char* CImageMapHandler_getValue(ImageMapHandler* self, const char* key)
try {
    return self ? self->getValue(key) : nullptr;
}
PV_FAILS_WITH(nullptr)

const char* CImageMapHandler_getKey(ImageMapHandler* self, int i)
try {
    return self ? self->getKey(i) : nullptr;
}
PV_FAILS_WITH(nullptr)

}  // extern "C"
