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

void CDataSet_setData(DataSet* self, const double* data, int dataLen)
{
    if (self && !badArray(data, dataLen)) self->setData(data, dataLen < 0 ? 0 : dataLen);
}

void CDataSet_setDataName(DataSet* self, const char* name)
{
    if (self) self->setDataName(name);
}

void CDataSet_setDataColor(DataSet* self, int dataColor, int edgeColor, int shadowColor, int shadowEdgeColor)
{
    if (self) self->setDataColor(colour(dataColor), colour(edgeColor), colour(shadowColor), colour(shadowEdgeColor));
}

void CDataSet_setDataSymbol4(DataSet* self, const int* polygon, int polygonLen, int size, int fillcolor,
                             int edgeColor)
{
    if (self && !badArray(polygon, polygonLen))
        self->setDataSymbol4(polygon, polygonLen < 0 ? 0 : polygonLen, size, colour(fillcolor), colour(edgeColor));
}

void CDataSet_setDataSymbol(DataSet* self, int symbol, int size, int fillColor, int edgeColor, int lineWidth)
{
    if (self) self->setDataSymbol(symbol, size, colour(fillColor), colour(edgeColor), lineWidth);
}

void CDataSet_setDataSymbol3(DataSet* self, DrawArea* drawobj)
{
    if (self) self->setDataSymbol3(drawobj);
}

void CDataSet_setDataSymbol2(DataSet* self, const char* file)
{
    if (self) self->setDataSymbol2(file);
}

void CDataSet_setLineWidth(DataSet* self, int w)
{
    if (self) self->setLineWidth(w);
}

void CDataSet_setDataLabelFormat(DataSet* self, const char* formatString)
{
    if (self) self->setDataLabelFormat(formatString);
}

TextBox* CDataSet_setDataLabelStyle(DataSet* self, const char* font, double fontsize, int fontcolor,
                                    double fontangle)
{
    return self ? self->setDataLabelStyle(font, fontsize, colour(fontcolor), fontangle) : nullptr;
}

void CDataSet_setUseYAxis2(DataSet* self, bool b)
{
    if (self) self->setUseYAxis2(b);
}

void CDataSet_setUseYAxis(DataSet* self, Axis* axis)
{
    if (self) self->setUseYAxis(axis);
}

}  // extern "C"
