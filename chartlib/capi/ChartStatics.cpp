// The static functions of the C interface (the CChart_ family).
#include "chartlib/capi/ExportConversions.h"
#include "chartlib/capi/PlotvaneApi.h"

#include "chartlib/engine/ChartTime.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/engine/Engine.h"
#include "chartlib/text/FontDriverAccess.h"

namespace {
using pv::capi::asInt;
}  // namespace

extern "C" {

int CChart_getVersion(void) { return pv::getVersion(); }
const char* CChart_getDescription(void) { return "Plotvane"; }
const char* CChart_getCopyright(void) { return "Plotvane charting engine. All rights reserved by its authors."; }
void CChart_putBootLog(const char* text) { pv::putBootLog(text); }
void CChart_getBootLog(char* buffer) { pv::getBootLog(buffer); }

void CChart_getCache(const char* name, const char** data, int* length)
{
    pv::MemBlock block = pv::outputCache().getCache(name);
    if (data) *data = reinterpret_cast<const char*>(block.data);
    if (length) *length = block.length;
}

void CChart_deRefCache(const char* name, int seconds) { pv::outputCache().deRefCache(name, seconds); }
const char* CChart_listCache(void) { return pv::outputCache().listCache(); }
void CChart_setFontSearchPath(const char* path) { pv::setFontSearchPath(path); }

double CChart_chartTime(int year, int month, int day, int hour, int minute, int second)
{
    return pv::chartTime(year, month, day, hour, minute, second);
}

double CChart_chartTime2(int t) { return pv::chartTime2(t); }
int CChart_getChartYMD(double t) { return pv::getChartYMD(t); }
int CChart_metalColor(int c, int angle) { return asInt(pv::metalColor(static_cast<uint32_t>(c), angle)); }

int CChart_encodeFilter(int tag, int step, double margin)
{
    return asInt(pv::encodeFilter(tag, step, margin));
}

int CChart_glassEffect(int glareSize, int glareDirection, int raisedEffect)
{
    return asInt(pv::glassEffect(glareSize, glareDirection, raisedEffect));
}

int CChart_softLighting(int direction, int raisedEffect) { return asInt(pv::softLighting(direction, raisedEffect)); }

int CChart_barLighting(double startBrightness, double endBrightness)
{
    return asInt(pv::barLighting(startBrightness, endBrightness));
}

int CChart_cylinderEffect(int orientation, double ambientIntensity, double diffuseIntensity, double specularIntensity,
                          int shininess)
{
    return asInt(pv::cylinderEffect(orientation, ambientIntensity, diffuseIntensity, specularIntensity, shininess));
}

bool CChart_testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                     char* buffer)
{
    // The caller's buffer holds 2048 bytes, the longest diagnostic.
    return pv::testFont(font, fontIndex, fontHeight, fontWidth, angle, buffer, 2048);
}
}  // extern "C"
