#pragma once
/* The engine's C interface. Every name here is listed in exports.txt, which
 * the build turns into the shared library's export list and a test checks.
 * Ownership: objects made by a factory are released by their destroy
 * function; objects and texts returned by an object belong to that object. */

#ifdef __cplusplus
extern "C" {
#endif

#define PV_EXPORT __attribute__((visibility("default")))

/* Static functions: version, boot log, output cache, font search path,
 * chart time and effect codes. */
PV_EXPORT int CChart_getVersion(void);
PV_EXPORT void CChart_putBootLog(const char* text);
/* buffer must hold 2048 bytes. */
PV_EXPORT void CChart_getBootLog(char* buffer);
/* One more reference on the entry; null and 0 for a name not in the cache. */
PV_EXPORT void CChart_getCache(const char* name, const char** data, int* length);
PV_EXPORT void CChart_deRefCache(const char* name, int seconds);
/* Valid until the next call. */
PV_EXPORT const char* CChart_listCache(void);
PV_EXPORT void CChart_setFontSearchPath(const char* path);
PV_EXPORT double CChart_chartTime(int year, int month, int day, int hour, int minute, int second);
PV_EXPORT double CChart_chartTime2(int t);
PV_EXPORT int CChart_getChartYMD(double t);
PV_EXPORT int CChart_metalColor(int c, int angle);
PV_EXPORT int CChart_encodeFilter(int tag, int step, double margin);
PV_EXPORT int CChart_glassEffect(int glareSize, int glareDirection, int raisedEffect);
PV_EXPORT int CChart_softLighting(int direction, int raisedEffect);
PV_EXPORT int CChart_barLighting(double startBrightness, double endBrightness);
PV_EXPORT int CChart_cylinderEffect(int orientation, double ambientIntensity, double diffuseIntensity,
                                    double specularIntensity, int shininess);

#ifdef __cplusplus
}
#endif
