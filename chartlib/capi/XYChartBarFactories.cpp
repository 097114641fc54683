// The C exports of the XY chart's factories of bar, area and box-whisker
// layers. Arrays whose pointer is null while their count is not make the
// factory return null.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/layers/AreaLayer.h"
#include "chartlib/layers/BarLayer.h"
#include "chartlib/layers/BoxWhiskerLayer.h"

#include <cstdint>

using pv::XYChart;
using pv::capi::badArray;

namespace {
using pv::capi::colour;
using pv::capi::colours;
using pv::capi::items;
}  // namespace

extern "C" {

// Adds bar, area and box-whisker layers to an XY chart from C arrays, each given as a pointer and
// an int count. A factory first refuses a null chart or a bad array, then turns counts and colours
// into the C++ side's types with items, colour and colours, and returns the layer that the chart
// hands back. The two factories that take only a combine method and a depth have no arrays to
// check. Null therefore stands for a refused call as well as a failed one.
BarLayer* CXYChart_addBarLayer2(XYChart* self, int dataCombineMethod, int depth)
try {
    return self ? self->addBarLayer2(dataCombineMethod, depth) : nullptr;
}
PV_FAILS_WITH(nullptr)

BarLayer* CXYChart_addBarLayer3(XYChart* self, const double* data, int dataLen, const int* colors, int colorsLen,
                                const char* const* names, int namesLen, int depth)
try {
    // The tests run from left to right and stop at the first hit, before the chart is touched, so
    // a refused call adds no layer. With data null and dataLen 5 the result is null; with names
    // null and namesLen 0 the names do not stop the call.
    if (!self || badArray(data, dataLen) || badArray(colors, colorsLen) || badArray(names, namesLen)) return nullptr;
    // The three counts travel separately and are not compared here: 5 values with 3 colours and no
    // names go on as 5, 3 and 0.
    return self->addBarLayer3(data, items(dataLen), colours(colors), items(colorsLen), names, items(namesLen), depth);
}
PV_FAILS_WITH(nullptr)

BarLayer* CXYChart_addBarLayer(XYChart* self, const double* data, int dataLen, int colorvalue, const char* name,
                               int depth)
try {
    // Only the data array is tested; a null name is passed on as it is.
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addBarLayer(data, items(dataLen), colour(colorvalue), name, depth);
}
PV_FAILS_WITH(nullptr)

AreaLayer* CXYChart_addAreaLayer2(XYChart* self, int dataCombineMethod, int depth)
try {
    return self ? self->addAreaLayer2(dataCombineMethod, depth) : nullptr;
}
PV_FAILS_WITH(nullptr)

AreaLayer* CXYChart_addAreaLayer(XYChart* self, const double* data, int dataLen, int colorvalue, const char* name,
                                 int depth)
try {
    if (!self || badArray(data, dataLen)) return nullptr;
    return self->addAreaLayer(data, items(dataLen), colour(colorvalue), name, depth);
}
PV_FAILS_WITH(nullptr)

BoxWhiskerLayer* CXYChart_addBoxWhiskerLayer(XYChart* self, const double* boxTop, int boxTopLen,
                                             const double* boxBottom, int boxBottomLen, const double* maxData,
                                             int maxDataLen, const double* minData, int minDataLen,
                                             const double* midData, int midDataLen, int fillColor, int whiskerColor,
                                             int edgeColor)
try {
    // Each of the five arrays is tested against its own count, so one that is left out must come
    // with a zero count; a null pointer with a leftover count refuses the whole layer.
    if (!self || badArray(boxTop, boxTopLen) || badArray(boxBottom, boxBottomLen) || badArray(maxData, maxDataLen) ||
        badArray(minData, minDataLen) || badArray(midData, midDataLen))
        return nullptr;
    // The order is top, bottom, maximum, minimum, middle. All five are pointers to double, so the
    // compiler would not notice two of them swapped.
    return self->addBoxWhiskerLayer(boxTop, items(boxTopLen), boxBottom, items(boxBottomLen), maxData,
                                    items(maxDataLen), minData, items(minDataLen), midData, items(midDataLen),
                                    colour(fillColor), colour(whiskerColor), colour(edgeColor));
}
PV_FAILS_WITH(nullptr)

BoxWhiskerLayer* CXYChart_addBoxWhiskerLayer2(XYChart* self, const double* boxTop, int boxTopLen,
                                              const double* boxBottom, int boxBottomLen, const double* maxData,
                                              int maxDataLen, const double* minData, int minDataLen,
                                              const double* midData, int midDataLen, const int* fillColors,
                                              int fillColorsLen, double whiskerBrightness, const char* const* names,
                                              int namesLen)
try {
    if (!self || badArray(boxTop, boxTopLen) || badArray(boxBottom, boxBottomLen) || badArray(maxData, maxDataLen) ||
        badArray(minData, minDataLen) || badArray(midData, midDataLen) || badArray(fillColors, fillColorsLen) ||
        badArray(names, namesLen))
        return nullptr;
    // Here the fill colours are an array with its own count, and a brightness for the whiskers
    // takes the place of the separate whisker and edge colours of addBoxWhiskerLayer.
    return self->addBoxWhiskerLayer2(boxTop, items(boxTopLen), boxBottom, items(boxBottomLen), maxData,
                                     items(maxDataLen), minData, items(minDataLen), midData, items(midDataLen),
                                     colours(fillColors), items(fillColorsLen), whiskerBrightness, names,
                                     items(namesLen));
}
PV_FAILS_WITH(nullptr)

BoxWhiskerLayer* CXYChart_addBoxLayer(XYChart* self, const double* boxTop, int boxTopLen, const double* boxBottom,
                                      int boxBottomLen, int colorvalue, const char* name)
try {
    // A box layer has just the top and bottom arrays, so there are no whisker or middle values to
    // test.
    if (!self || badArray(boxTop, boxTopLen) || badArray(boxBottom, boxBottomLen)) return nullptr;
    return self->addBoxLayer(boxTop, items(boxTopLen), boxBottom, items(boxBottomLen), colour(colorvalue), name);
}
PV_FAILS_WITH(nullptr)

}  // extern "C"
