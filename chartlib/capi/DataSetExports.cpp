// The C exports of a data set of an XY layer.
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/layers/DataSet.h"

#include <cstdint>

using pv::DataSet;
using pv::capi::badArray;

namespace {
using pv::capi::colour;
}  // namespace

extern "C" {

// A null data set turns the call into a silent no-op, as it does in the other setters here; with
// no return value, the caller is not told.
void CDataSet_setData(DataSet* self, const double* data, int dataLen)
try {
    // A refused array skips the call, so the earlier data stays. A count of -1 that passes
    // badArray becomes 0.
    if (self && !badArray(data, dataLen)) self->setData(data, dataLen < 0 ? 0 : dataLen);
}
PV_FAILS_WITH()

void CDataSet_setDataName(DataSet* self, const char* name)
try {
    // The name goes on unchecked, a null pointer included.
    if (self) self->setDataName(name);
}
PV_FAILS_WITH()

void CDataSet_setDataColor(DataSet* self, int dataColor, int edgeColor, int shadowColor, int shadowEdgeColor)
try {
    // The four colours are all plain ints, so the compiler will not notice a swap: fill, edge,
    // shadow, then shadow edge.
    if (self) self->setDataColor(colour(dataColor), colour(edgeColor), colour(shadowColor), colour(shadowEdgeColor));
}
PV_FAILS_WITH()

void CDataSet_setDataSymbol4(DataSet* self, const int* polygon, int polygonLen, int size, int fillcolor,
                             int edgeColor)
try {
    // Both the polygon and its count are tested before any of the symbol's settings are passed on,
    // so a refused polygon changes neither size nor colours.
    if (self && !badArray(polygon, polygonLen))
        self->setDataSymbol4(polygon, polygonLen < 0 ? 0 : polygonLen, size, colour(fillcolor), colour(edgeColor));
}
PV_FAILS_WITH()

void CDataSet_setDataSymbol(DataSet* self, int symbol, int size, int fillColor, int edgeColor, int lineWidth)
try {
    if (self) self->setDataSymbol(symbol, size, colour(fillColor), colour(edgeColor), lineWidth);
}
PV_FAILS_WITH()

void CDataSet_setDataSymbol3(DataSet* self, DrawArea* drawobj)
try {
    // The surface is passed as given, without a null check.
    if (self) self->setDataSymbol3(drawobj);
}
PV_FAILS_WITH()

void CDataSet_setDataSymbol2(DataSet* self, const char* file)
try {
    if (self) self->setDataSymbol2(file);
}
PV_FAILS_WITH()

void CDataSet_setLineWidth(DataSet* self, int w)
try {
    if (self) self->setLineWidth(w);
}
PV_FAILS_WITH()

void CDataSet_setDataLabelFormat(DataSet* self, const char* formatString)
try {
    if (self) self->setDataLabelFormat(formatString);
}
PV_FAILS_WITH()

TextBox* CDataSet_setDataLabelStyle(DataSet* self, const char* font, double fontsize, int fontcolor,
                                    double fontangle)
try {
    // Null means there was no data set or the call failed, so callers must test the result before
    // styling the box.
    return self ? self->setDataLabelStyle(font, fontsize, colour(fontcolor), fontangle) : nullptr;
}
PV_FAILS_WITH(nullptr)

void CDataSet_setUseYAxis2(DataSet* self, bool b)
try {
    if (self) self->setUseYAxis2(b);
}
PV_FAILS_WITH()

void CDataSet_setUseYAxis(DataSet* self, Axis* axis)
try {
    // The axis must be a true Axis pointer; one held as a ColorAxis has to go through
    // ColorAxis2Axis first.
    if (self) self->setUseYAxis(axis);
}
PV_FAILS_WITH()

}  // extern "C"
