// The static functions of the C interface (the CChart_ family).
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"

#include "chartlib/engine/ChartTime.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/engine/Engine.h"
#include "chartlib/text/FontDriverAccess.h"

namespace {
using pv::capi::asInt;
}  // namespace

extern "C" {

// The functions of this family take no object handle, so there is no null check before the engine
// call. The try block is the whole function body, which keeps a C++ exception from crossing into C
// callers.
int CChart_getVersion(void) try { return pv::getVersion(); }
PV_FAILS_WITH(0)
const char* CChart_getDescription(void) try { return "Plotvane"; }
// The text is a string literal with static storage: it stays valid for the life of the library and
// the caller must not free it.
PV_FAILS_WITH(nullptr)
const char* CChart_getCopyright(void) try { return "Plotvane charting engine. All rights reserved by its authors."; }
PV_FAILS_WITH(nullptr)
void CChart_putBootLog(const char* text) try { pv::putBootLog(text); }
PV_FAILS_WITH()
void CChart_getBootLog(char* buffer) try { pv::getBootLog(buffer); }
// Parameters are still in scope in the handler of a function try block, while locals of the body
// are not. That is why the caller's buffer can be handed on here.
PV_FAILS_WITH(pv::capi::failed(buffer))

void CChart_getCache(const char* name, const char** data, int* length)
try {
    // The block is a local that ends with this call, yet its pointer goes to the caller, so the
    // bytes must belong to something that outlives it.
    pv::MemBlock block = pv::outputCache().getCache(name);
    // Either out pointer may be null, so a caller can ask for the length alone.
    if (data) *data = reinterpret_cast<const char*>(block.data);
    if (length) *length = block.length;
}
PV_FAILS_WITH(pv::capi::failed(data, length))

void CChart_deRefCache(const char* name, int seconds) try { pv::outputCache().deRefCache(name, seconds); }
PV_FAILS_WITH()
const char* CChart_listCache(void) try { return pv::outputCache().listCache(); }
PV_FAILS_WITH(nullptr)
void CChart_setFontSearchPath(const char* path) try { pv::setFontSearchPath(path); }
PV_FAILS_WITH()

double CChart_chartTime(int year, int month, int day, int hour, int minute, int second)
try {
    return pv::chartTime(year, month, day, hour, minute, second);
}
// A failure gives 0, which a caller cannot tell from a computed time of 0.
PV_FAILS_WITH(0)

double CChart_chartTime2(int t) try { return pv::chartTime2(t); }
PV_FAILS_WITH(0)
int CChart_getChartYMD(double t) try { return pv::getChartYMD(t); }
PV_FAILS_WITH(0)
int CChart_metalColor(int c, int angle) try { return asInt(pv::metalColor(static_cast<uint32_t>(c), angle)); }
PV_FAILS_WITH(0)

int CChart_encodeFilter(int tag, int step, double margin)
try {
    return asInt(pv::encodeFilter(tag, step, margin));
}
PV_FAILS_WITH(0)

int CChart_glassEffect(int glareSize, int glareDirection, int raisedEffect)
try {
    return asInt(pv::glassEffect(glareSize, glareDirection, raisedEffect));
}
PV_FAILS_WITH(0)

int CChart_softLighting(int direction, int raisedEffect)
try {
    return asInt(pv::softLighting(direction, raisedEffect));
}
PV_FAILS_WITH(0)

int CChart_barLighting(double startBrightness, double endBrightness)
try {
    return asInt(pv::barLighting(startBrightness, endBrightness));
}
PV_FAILS_WITH(0)

int CChart_cylinderEffect(int orientation, double ambientIntensity, double diffuseIntensity, double specularIntensity,
                          int shininess)
try {
    return asInt(pv::cylinderEffect(orientation, ambientIntensity, diffuseIntensity, specularIntensity, shininess));
}
PV_FAILS_WITH(0)

bool CChart_testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                     char* buffer)
try {
    // The caller's buffer holds 2048 bytes, the longest diagnostic.
    return pv::testFont(font, fontIndex, fontHeight, fontWidth, angle, buffer, 2048);
}
// The handler gets both the diagnostic buffer and the false that the function is to return.
PV_FAILS_WITH(pv::capi::failed(buffer, false))
}  // extern "C"
