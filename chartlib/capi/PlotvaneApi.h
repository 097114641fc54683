/*
 * Declares the flat C functions through which C and C++ programs drive the charting engine, on
 * objects they know by pointer alone. The usual path starts at a factory, goes through calls that
 * configure the object and hand out parts of it such as axes, layers and text boxes, reaches a
 * layout or an output call, and ends in the destroy function of the owner. Functions written for a
 * base interface need the matching cast first, because C has no conversion between class pointers.
 * Colours travel as int and truth values as PV_BOOL, so that one set of prototypes serves both
 * languages.
 */
#pragma once
/* The engine's C interface. Every name here is listed in exports.txt, which
 * the build turns into the shared library's export list and a test checks.
 * Ownership: objects made by a factory are released by their destroy
 * function; objects, texts and arrays returned by an object belong to that
 * object.
 * Arrays go in as (pointer, count) and come back through two trailing
 * out-parameters, the data pointer first, then the count. A null object, or
 * a null array with a non-zero count, makes a function do nothing and return
 * 0, false or null (an operation that returns its object returns it). A
 * function that fails inside, for want of memory say, returns the same 0,
 * false or null, with no data and a count of 0 in its out-parameters. */

#ifdef __cplusplus
namespace pv {
/* The classes are declared but not defined, so a caller can hold and pass pointers but can't copy
   an object, take its size or reach a member. Inheritance is invisible as well: with these
   declarations alone a LineLayer pointer doesn't convert to a Layer pointer even in C++, which is
   why the casts are functions. */
class ArrayMath;
class RanTable;
class FinanceSimulator;
class ImageMapHandler;
class ViewPortManager;
class DrawArea;
class TTFText;
class DrawObj;
class Box;
class TextBox;
class Line;
class VxMLTable;
class LegendBox;
class Axis;
class Mark;
class LineObj;
class BaseChart;
class MultiChart;
class Layer;
class DataSet;
class LineLayer;
class SplineLayer;
class StepLineLayer;
class InterLineLayer;
class XYChart;
class PlotArea;
class BarLayer;
class BaseBoxLayer;
class BoxWhiskerLayer;
class AreaLayer;
class ColorAxis;
class ContourLayer;
class HLOCLayer;
class CandleStickLayer;
class TrendLayer;
class VectorLayer;
class SurfaceChart;
class AngularAxis;
class PolarChart;
class PolarLayer;
class PolarLineLayer;
class PolarSplineLineLayer;
class PolarAreaLayer;
class PolarSplineAreaLayer;
class PolarVectorLayer;
class PieChart;
class Sector;
class PyramidChart;
class PyramidLayer;
class BaseMeter;
class AngularMeter;
class LinearMeter;
class MeterPointer;
}  /* namespace pv */
/* The aliases lift each class into the global scope, so the prototypes below can say Axis in both
   languages. Alias and class are one type: a pv::Axis pointer passes to a CAxis function without a
   cast. A source that has its own global type called Box or Line clashes with the alias. */
typedef pv::ArrayMath ArrayMath;
typedef pv::RanTable RanTable;
typedef pv::FinanceSimulator FinanceSimulator;
typedef pv::ImageMapHandler ImageMapHandler;
typedef pv::ViewPortManager ViewPortManager;
typedef pv::DrawArea DrawArea;
typedef pv::TTFText TTFText;
typedef pv::DrawObj DrawObj;
typedef pv::Box Box;
typedef pv::TextBox TextBox;
typedef pv::Line Line;
typedef pv::VxMLTable VxMLTable;
typedef pv::LegendBox LegendBox;
typedef pv::Axis Axis;
typedef pv::Mark Mark;
typedef pv::LineObj LineObj;
typedef pv::BaseChart BaseChart;
typedef pv::MultiChart MultiChart;
typedef pv::Layer Layer;
typedef pv::DataSet DataSet;
typedef pv::LineLayer LineLayer;
typedef pv::SplineLayer SplineLayer;
typedef pv::StepLineLayer StepLineLayer;
typedef pv::InterLineLayer InterLineLayer;
typedef pv::XYChart XYChart;
typedef pv::PlotArea PlotArea;
typedef pv::BarLayer BarLayer;
typedef pv::BaseBoxLayer BaseBoxLayer;
typedef pv::BoxWhiskerLayer BoxWhiskerLayer;
typedef pv::AreaLayer AreaLayer;
typedef pv::ColorAxis ColorAxis;
typedef pv::ContourLayer ContourLayer;
typedef pv::HLOCLayer HLOCLayer;
typedef pv::CandleStickLayer CandleStickLayer;
typedef pv::TrendLayer TrendLayer;
typedef pv::VectorLayer VectorLayer;
typedef pv::SurfaceChart SurfaceChart;
typedef pv::AngularAxis AngularAxis;
typedef pv::PolarChart PolarChart;
typedef pv::PolarLayer PolarLayer;
typedef pv::PolarLineLayer PolarLineLayer;
typedef pv::PolarSplineLineLayer PolarSplineLineLayer;
typedef pv::PolarAreaLayer PolarAreaLayer;
typedef pv::PolarSplineAreaLayer PolarSplineAreaLayer;
typedef pv::PolarVectorLayer PolarVectorLayer;
typedef pv::PieChart PieChart;
typedef pv::Sector Sector;
typedef pv::PyramidChart PyramidChart;
typedef pv::PyramidLayer PyramidLayer;
typedef pv::BaseMeter BaseMeter;
typedef pv::AngularMeter AngularMeter;
typedef pv::LinearMeter LinearMeter;
typedef pv::MeterPointer MeterPointer;
extern "C" {
#else
#include <stddef.h>
#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L
#include <stdbool.h>
#endif
/* In C each type is a struct that is left incomplete, which still gives distinct pointer types: an
   Axis pointer passed for a Layer pointer draws a diagnostic, as void pointers would not. A new
   type needs three entries, the class, the alias and this typedef, or the shared prototypes fail
   to compile in one of the languages. */
typedef struct ArrayMath ArrayMath;
typedef struct RanTable RanTable;
typedef struct FinanceSimulator FinanceSimulator;
typedef struct ImageMapHandler ImageMapHandler;
typedef struct ViewPortManager ViewPortManager;
typedef struct DrawArea DrawArea;
typedef struct TTFText TTFText;
typedef struct DrawObj DrawObj;
typedef struct Box Box;
typedef struct TextBox TextBox;
typedef struct Line Line;
typedef struct VxMLTable VxMLTable;
typedef struct LegendBox LegendBox;
typedef struct Axis Axis;
typedef struct Mark Mark;
typedef struct LineObj LineObj;
typedef struct BaseChart BaseChart;
typedef struct MultiChart MultiChart;
typedef struct Layer Layer;
typedef struct DataSet DataSet;
typedef struct LineLayer LineLayer;
typedef struct SplineLayer SplineLayer;
typedef struct StepLineLayer StepLineLayer;
typedef struct InterLineLayer InterLineLayer;
typedef struct XYChart XYChart;
typedef struct PlotArea PlotArea;
typedef struct SurfaceChart SurfaceChart;
typedef struct BarLayer BarLayer;
typedef struct BaseBoxLayer BaseBoxLayer;
typedef struct BoxWhiskerLayer BoxWhiskerLayer;
typedef struct AreaLayer AreaLayer;
typedef struct ColorAxis ColorAxis;
typedef struct ContourLayer ContourLayer;
typedef struct HLOCLayer HLOCLayer;
typedef struct CandleStickLayer CandleStickLayer;
typedef struct TrendLayer TrendLayer;
typedef struct VectorLayer VectorLayer;
typedef struct AngularAxis AngularAxis;
typedef struct PolarChart PolarChart;
typedef struct PolarLayer PolarLayer;
typedef struct PolarLineLayer PolarLineLayer;
typedef struct PolarSplineLineLayer PolarSplineLineLayer;
typedef struct PolarAreaLayer PolarAreaLayer;
typedef struct PolarSplineAreaLayer PolarSplineAreaLayer;
typedef struct PolarVectorLayer PolarVectorLayer;
typedef struct PieChart PieChart;
typedef struct Sector Sector;
typedef struct PyramidChart PyramidChart;
typedef struct PyramidLayer PyramidLayer;
typedef struct BaseMeter BaseMeter;
typedef struct AngularMeter AngularMeter;
typedef struct LinearMeter LinearMeter;
typedef struct MeterPointer MeterPointer;
#endif

/* Keeps a symbol visible outside the shared library even when the build hides symbols by default.
   The syntax is that of GCC and Clang. Since the export list decides too, a new function needs
   both this mark and its name in exports.txt. */
#define PV_EXPORT __attribute__((visibility("default")))

/* Truth values: bool from C99 on and in C++; C90 has no such type, and a
 * byte holding 0 or 1 is passed and returned as a bool is. */
#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
#define PV_BOOL bool
#else
/* A C90 caller must pass exactly 0 or 1, because the library reads the byte as a C++ bool, for
   which other values are undefined. An expression such as flags & 4 yields 4 and has to be written
   (flags & 4) != 0 here; the bool of C99 would turn the 4 into 1 by itself. */
#define PV_BOOL unsigned char
#endif

/* Static functions: version, boot log, output cache, font search path,
 * chart time and effect codes. */
PV_EXPORT int CChart_getVersion(void);
PV_EXPORT const char* CChart_getDescription(void);
PV_EXPORT const char* CChart_getCopyright(void);
PV_EXPORT void CChart_putBootLog(const char* text);
/* buffer must hold 2048 bytes. */
PV_EXPORT void CChart_getBootLog(char* buffer);
/* One more reference on the entry; null and 0 for a name not in the cache. */
PV_EXPORT void CChart_getCache(const char* name, const char** data, int* length);
/* Gives back a reference taken by CChart_getCache. An entry fetched three times holds three
   references and needs three of these calls; a lookup that gave null and 0 took none and needs
   none. Finish with the data before giving its reference back. */
PV_EXPORT void CChart_deRefCache(const char* name, int seconds);
/* Valid until the next call. */
PV_EXPORT const char* CChart_listCache(void);
PV_EXPORT void CChart_setFontSearchPath(const char* path);
PV_EXPORT double CChart_chartTime(int year, int month, int day, int hour, int minute, int second);
/* C linkage allows one function per name, so variants carry a digit where C++ would overload. The
   digit has no fixed meaning: here it marks the form with a single int, in the arithmetic below
   the form with a single number, and in the output functions the form that writes to memory.
   Compare the parameter lists before choosing. */
PV_EXPORT double CChart_chartTime2(int t);
PV_EXPORT int CChart_getChartYMD(double t);
PV_EXPORT int CChart_metalColor(int c, int angle);
PV_EXPORT int CChart_encodeFilter(int tag, int step, double margin);
/* The effect functions pack an effect and its settings into one int, which then serves as an
   argument of later calls. They create no object, so there is nothing to release. */
PV_EXPORT int CChart_glassEffect(int glareSize, int glareDirection, int raisedEffect);
PV_EXPORT int CChart_softLighting(int direction, int raisedEffect);
PV_EXPORT int CChart_barLighting(double startBrightness, double endBrightness);
PV_EXPORT int CChart_cylinderEffect(int orientation, double ambientIntensity, double diffuseIntensity,
                                    double specularIntensity, int shininess);
/* buffer must hold 2048 bytes; receives how the font was searched for. */
PV_EXPORT PV_BOOL CChart_testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                               char* buffer);

/* ArrayMath: a private copy of an array of doubles, transformed in place
 * (1.7e308 marks a missing item). Modifying functions return the object. */
PV_EXPORT ArrayMath* CArrayMath_create(const double* data, int len);
/* Releases what CArrayMath_create made. A transforming function returns the same object and not a
   new one, so a chain of calls still needs a single destroy; releasing both the first pointer and
   the chained one would free the object twice. Arrays read with CArrayMath_result go with it, so
   copy what has to live longer. */
PV_EXPORT void CArrayMath_destroy(ArrayMath* self);
/* Returning the object lets calls be nested, and each step works on what the one before it left,
   so the order of the steps matters. A null object passes through the whole chain as null, which
   means one check at the end is enough to notice that the creation failed. */
PV_EXPORT ArrayMath* CArrayMath_add2(ArrayMath* self, double value);
/* The count describes the operand and not the object's own data. A null operand with a count of 3
   leaves the data unchanged and still returns the object, so the result can't be used to detect a
   rejected operand. */
PV_EXPORT ArrayMath* CArrayMath_add(ArrayMath* self, const double* values, int len);
PV_EXPORT ArrayMath* CArrayMath_sub2(ArrayMath* self, double value);
PV_EXPORT ArrayMath* CArrayMath_sub(ArrayMath* self, const double* values, int len);
PV_EXPORT ArrayMath* CArrayMath_mul2(ArrayMath* self, double value);
PV_EXPORT ArrayMath* CArrayMath_mul(ArrayMath* self, const double* values, int len);
PV_EXPORT ArrayMath* CArrayMath_div2(ArrayMath* self, double value);
PV_EXPORT ArrayMath* CArrayMath_div(ArrayMath* self, const double* values, int len);
PV_EXPORT ArrayMath* CArrayMath_financeDiv(ArrayMath* self, const double* values, int len, double zeroByZeroValue);
/* C has no default arguments, so the fill value is spelled out on every call. Passing 1.7e308
   makes the filled positions count as missing items, whereas 0 would enter them into later sums
   and averages as real values. */
PV_EXPORT ArrayMath* CArrayMath_shift(ArrayMath* self, int offset, double fillValue);
PV_EXPORT ArrayMath* CArrayMath_delta(ArrayMath* self, int offset);
PV_EXPORT ArrayMath* CArrayMath_rate(ArrayMath* self, int offset);
PV_EXPORT ArrayMath* CArrayMath_abs(ArrayMath* self);
PV_EXPORT ArrayMath* CArrayMath_acc(ArrayMath* self);
/* The six selectors that compare a decision array with zero share one signature. The compiler
   therefore can't tell a mistaken choice among them, and the comparison has to be checked against
   the name's last letters. */
PV_EXPORT ArrayMath* CArrayMath_selectGTZ(ArrayMath* self, const double* decision, int len, double fillValue);
PV_EXPORT ArrayMath* CArrayMath_selectGEZ(ArrayMath* self, const double* decision, int len, double fillValue);
PV_EXPORT ArrayMath* CArrayMath_selectLTZ(ArrayMath* self, const double* decision, int len, double fillValue);
PV_EXPORT ArrayMath* CArrayMath_selectLEZ(ArrayMath* self, const double* decision, int len, double fillValue);
PV_EXPORT ArrayMath* CArrayMath_selectEQZ(ArrayMath* self, const double* decision, int len, double fillValue);
PV_EXPORT ArrayMath* CArrayMath_selectNEZ(ArrayMath* self, const double* decision, int len, double fillValue);
PV_EXPORT ArrayMath* CArrayMath_selectStartOfHour(ArrayMath* self, int majorTickStep, double initialMargin);
PV_EXPORT ArrayMath* CArrayMath_selectStartOfDay(ArrayMath* self, int majorTickStep, double initialMargin);
PV_EXPORT ArrayMath* CArrayMath_selectStartOfWeek(ArrayMath* self, int majorTickStep, double initialMargin);
PV_EXPORT ArrayMath* CArrayMath_selectStartOfMonth(ArrayMath* self, int majorTickStep, double initialMargin);
PV_EXPORT ArrayMath* CArrayMath_selectStartOfYear(ArrayMath* self, int majorTickStep, double initialMargin);
/* The margin is a whole number here but a double in the date selectors above. A fractional
   argument is cut off by the conversion, so 1.5 arrives as 1. */
PV_EXPORT ArrayMath* CArrayMath_selectRegularSpacing(ArrayMath* self, int majorTickStep, int minorTickStep,
                                                     int initialMargin);
PV_EXPORT ArrayMath* CArrayMath_trim(ArrayMath* self, int startIndex, int len);
PV_EXPORT ArrayMath* CArrayMath_insert2(ArrayMath* self, double value, int len, int insertPoint);
PV_EXPORT ArrayMath* CArrayMath_insert(ArrayMath* self, const double* values, int len, int insertPoint);
PV_EXPORT ArrayMath* CArrayMath_replace(ArrayMath* self, double a, double b);
PV_EXPORT ArrayMath* CArrayMath_movAvg(ArrayMath* self, int interval);
PV_EXPORT ArrayMath* CArrayMath_expAvg(ArrayMath* self, double smoothingFactor);
PV_EXPORT ArrayMath* CArrayMath_movMed(ArrayMath* self, int interval);
PV_EXPORT ArrayMath* CArrayMath_movPercentile(ArrayMath* self, int interval, double percentile);
PV_EXPORT ArrayMath* CArrayMath_movMax(ArrayMath* self, int interval);
PV_EXPORT ArrayMath* CArrayMath_movMin(ArrayMath* self, int interval);
PV_EXPORT ArrayMath* CArrayMath_movStdDev(ArrayMath* self, int interval);
PV_EXPORT ArrayMath* CArrayMath_movCorr(ArrayMath* self, int interval, const double* values, int len);
PV_EXPORT ArrayMath* CArrayMath_lowess2(ArrayMath* self, const double* xValues, int len, double smoothness,
                                        int iteration);
PV_EXPORT ArrayMath* CArrayMath_lowess(ArrayMath* self, double smoothness, int iteration);
/* The object's own data, valid until it next changes. */
PV_EXPORT void CArrayMath_result(ArrayMath* self, const double** data, int* len);
/* The functions from here to minIndex read the data without returning the object, so they end a
   chain. A null object makes them answer 0, which looks like a real result; check the pointer when
   0 has to mean zero. */
PV_EXPORT double CArrayMath_max(ArrayMath* self);
PV_EXPORT double CArrayMath_min(ArrayMath* self);
PV_EXPORT double CArrayMath_avg(ArrayMath* self);
PV_EXPORT double CArrayMath_sum(ArrayMath* self);
PV_EXPORT double CArrayMath_med(ArrayMath* self);
PV_EXPORT double CArrayMath_stdDev(ArrayMath* self);
PV_EXPORT double CArrayMath_percentile(ArrayMath* self, double p);
/* An index of 0 has two readings as well: the first item, or a null object. */
PV_EXPORT int CArrayMath_maxIndex(ArrayMath* self);
PV_EXPORT int CArrayMath_minIndex(ArrayMath* self);
/* Groups srcArray by the object's items; the results overwrite srcArray,
 * which the out-parameters then describe. */
PV_EXPORT void CArrayMath_aggregate(ArrayMath* self, double* srcArray, int len, int aggregateMethod, double param,
                                    double** data, int* count);

/* RanTable: columns of pseudo-random numbers; the same seed gives the same table. */
PV_EXPORT RanTable* CRanTable_create(int seed, int noOfCols, int noOfRows);
/* The columns handed out by CRanTable_getCol are the table's own memory, so they end with it.
   Release the table after the last use of such a pointer, not after the last call on the table. */
PV_EXPORT void CRanTable_destroy(RanTable* self);
PV_EXPORT int CRanTable_selectDate(RanTable* self, int colNo, double minDate, double maxDate);
PV_EXPORT void CRanTable_setCol2(RanTable* self, int colNo, double startValue, double minDelta, double maxDelta,
                                 double lowerLimit, double upperLimit);
PV_EXPORT void CRanTable_setCol(RanTable* self, int colNo, double minValue, double maxValue);
PV_EXPORT void CRanTable_setDateCol(RanTable* self, int i, double startTime, double tickInc, PV_BOOL weekDayOnly);
PV_EXPORT void CRanTable_setHLOCCols(RanTable* self, int i, double startValue, double minDelta, double maxDelta,
                                     double lowerLimit, double upperLimit);
/* The caller declares a const double pointer and an int and passes their addresses. When the
   function fails inside, the count comes back as 0, so a loop up to len runs no rounds and never
   touches the missing data. */
PV_EXPORT void CRanTable_getCol(RanTable* self, int colNo, const double** data, int* len);

/* FinanceSimulator: trading time stamps and a table of prices and volumes. */
PV_EXPORT FinanceSimulator* CFinanceSimulator_create(int seed, double startTime, double endTime, int resolution);
/* The two factories differ in the type of the seed, a text here and an int above. Both give the
   same kind of object, and both are paired with the one destroy function below. */
PV_EXPORT FinanceSimulator* CFinanceSimulator_create2(const char* seed, double startTime, double endTime,
                                                      int resolution);
PV_EXPORT void CFinanceSimulator_destroy(FinanceSimulator* self);
PV_EXPORT void CFinanceSimulator_getTimeStamps(FinanceSimulator* self, const double** data, int* len);
/* High, low, open, close is also the order in which the CXYChart_addHLOCLayer3 and
   CXYChart_addCandleStickLayer functions take their arrays. All four have the same type, so a
   swapped pair compiles. The arrays belong to the simulator, which has to outlive every use of
   them. */
PV_EXPORT void CFinanceSimulator_getHighData(FinanceSimulator* self, const double** data, int* len);
PV_EXPORT void CFinanceSimulator_getLowData(FinanceSimulator* self, const double** data, int* len);
PV_EXPORT void CFinanceSimulator_getOpenData(FinanceSimulator* self, const double** data, int* len);
PV_EXPORT void CFinanceSimulator_getCloseData(FinanceSimulator* self, const double** data, int* len);
PV_EXPORT void CFinanceSimulator_getVolData(FinanceSimulator* self, const double** data, int* len);

/* ImageMapHandler: hit tests on an image-map text. The getters read the
 * area hit last; their texts stay valid until another area is read. */
PV_EXPORT ImageMapHandler* CImageMapHandler_create(const char* imageMap);
PV_EXPORT void CImageMapHandler_destroy(ImageMapHandler* self);
/* Comes before the getters: it tests the point and makes the area it hits the one they read. The
   path is getHotSpot for the pixel, then getKey and getValue2 by index or getValue by name. Copy
   the texts that are needed before testing another point, since a new hit replaces them. */
PV_EXPORT int CImageMapHandler_getHotSpot(ImageMapHandler* self, int x, int y);
/* The index addresses an attribute of the current area, and the same number given to getKey yields
   the name that belongs to this value. */
PV_EXPORT const char* CImageMapHandler_getValue2(ImageMapHandler* self, int i);
PV_EXPORT const char* CImageMapHandler_getValue(ImageMapHandler* self, const char* key);
PV_EXPORT const char* CImageMapHandler_getKey(ImageMapHandler* self, int i);

/* ViewPortManager: zoom and scroll state of an interactive chart. Directions:
 * 0 horizontal, 1 vertical, any other value both. */
PV_EXPORT ViewPortManager* CViewPortManager_create(void);
PV_EXPORT void CViewPortManager_destroy(ViewPortManager* self);
/* Takes a metrics text such as CBaseChart_getChartMetrics returns for a chart. That lets the part
   of a program that merely shows the finished image answer questions about the plot area without
   holding the chart. Set it anew after each output whose layout differs. */
PV_EXPORT void CViewPortManager_setChartMetrics(ViewPortManager* self, const char* metrics);
PV_EXPORT int CViewPortManager_getPlotAreaLeft(ViewPortManager* self);
PV_EXPORT int CViewPortManager_getPlotAreaTop(ViewPortManager* self);
PV_EXPORT int CViewPortManager_getPlotAreaWidth(ViewPortManager* self);
PV_EXPORT int CViewPortManager_getPlotAreaHeight(ViewPortManager* self);
PV_EXPORT double CViewPortManager_getViewPortLeft(ViewPortManager* self);
PV_EXPORT double CViewPortManager_getViewPortTop(ViewPortManager* self);
PV_EXPORT double CViewPortManager_getViewPortWidth(ViewPortManager* self);
PV_EXPORT double CViewPortManager_getViewPortHeight(ViewPortManager* self);
PV_EXPORT void CViewPortManager_setViewPortLeft(ViewPortManager* self, double value);
PV_EXPORT void CViewPortManager_setViewPortTop(ViewPortManager* self, double value);
PV_EXPORT void CViewPortManager_setViewPortWidth(ViewPortManager* self, double value);
PV_EXPORT void CViewPortManager_setViewPortHeight(ViewPortManager* self, double value);
/* The setters change one side at a time, so between a new left edge and a new width the view port
   can pass through a state that doesn't fit. The check is therefore a call of its own: set all the
   values that belong together, then validate once. */
PV_EXPORT void CViewPortManager_validateViewPort(ViewPortManager* self);
PV_EXPORT double CViewPortManager_getZoomInWidthLimit(ViewPortManager* self);
PV_EXPORT double CViewPortManager_getZoomOutWidthLimit(ViewPortManager* self);
PV_EXPORT double CViewPortManager_getZoomInHeightLimit(ViewPortManager* self);
PV_EXPORT double CViewPortManager_getZoomOutHeightLimit(ViewPortManager* self);
PV_EXPORT void CViewPortManager_setZoomInWidthLimit(ViewPortManager* self, double value);
PV_EXPORT void CViewPortManager_setZoomOutWidthLimit(ViewPortManager* self, double value);
PV_EXPORT void CViewPortManager_setZoomInHeightLimit(ViewPortManager* self, double value);
PV_EXPORT void CViewPortManager_setZoomOutHeightLimit(ViewPortManager* self, double value);
PV_EXPORT PV_BOOL CViewPortManager_inPlotArea(ViewPortManager* self, int x, int y);
/* No direction value is rejected: 0 asks about the horizontal, 1 about the vertical, and 2, 7 and
   -1 all mean both. A variable left at 0 thus silently restricts the question to the horizontal. */
PV_EXPORT PV_BOOL CViewPortManager_canZoomIn(ViewPortManager* self, int zoomDirection);
PV_EXPORT PV_BOOL CViewPortManager_canZoomOut(ViewPortManager* self, int zoomDirection);
/* Fixes the state from which the dragTo calls that follow work, so it is called once when a drag
   begins and not again for each movement of the mouse. */
PV_EXPORT void CViewPortManager_startDrag(ViewPortManager* self);
PV_EXPORT PV_BOOL CViewPortManager_dragTo(ViewPortManager* self, int scrollDirection, int x, int y);
/* zoomAt works from one point and a ratio, zoomTo below from the corners of a rectangle. False
   also covers a null object and a failure, so a program redraws on true and otherwise leaves the
   image as it is. */
PV_EXPORT PV_BOOL CViewPortManager_zoomAt(ViewPortManager* self, int zoomDirection, int x, int y, double zoomRatio);
PV_EXPORT PV_BOOL CViewPortManager_zoomTo(ViewPortManager* self, int zoomDirection, int x1, int y1, int x2, int y2);

/* TTFText: a laid-out text returned by a drawing surface; released once,
 * through CTTFText_destroy or CDrawArea_close. */
PV_EXPORT void CTTFText_destroy(TTFText* self);
/* The text is already laid out when it is returned, so its size can be used to place it before it
   is drawn. A text 80 wide, centred in an image 200 wide, has its left edge at (200 - 80) / 2 =
   60. */
PV_EXPORT int CTTFText_getWidth(TTFText* self);
PV_EXPORT int CTTFText_getHeight(TTFText* self);
PV_EXPORT int CTTFText_getLineHeight(TTFText* self);
PV_EXPORT int CTTFText_getLineDistance(TTFText* self);
/* Drawing doesn't release the text. The object can be measured or drawn again, and it still needs
   its one release afterwards. */
PV_EXPORT void CTTFText_draw(TTFText* self, int x, int y, int colorvalue, int alignment);

/* DrawArea: the drawing surface. Colours are ARGB codes or dynamic colour
 * codes; the bytes written to memory belong to the surface until its next
 * output to memory. */
PV_EXPORT DrawArea* CDrawArea_create(void);
/* Meant for surfaces from CDrawArea_create. One obtained from CBaseChart_getDrawArea or
   CBaseChart_makeChart3 belongs to its chart and goes with it, so passing it here would free it
   twice. */
PV_EXPORT void CDrawArea_destroy(DrawArea* self);
PV_EXPORT void CDrawArea_enableVectorOutput(DrawArea* self);
/* The factory takes no dimensions, so this call gives a fresh surface its size and background and
   comes before the drawing calls. CDrawArea_resize below takes a filter and a blur instead of a
   background, because it rescales the picture that is already there. */
PV_EXPORT void CDrawArea_setSize(DrawArea* self, int width, int height, int bgColor);
PV_EXPORT void CDrawArea_resize(DrawArea* self, int newWidth, int newHeight, int filter, double blur);
PV_EXPORT int CDrawArea_getWidth(DrawArea* self);
PV_EXPORT int CDrawArea_getHeight(DrawArea* self);
PV_EXPORT void CDrawArea_setClipRect(DrawArea* self, int left, int top, int right, int bottom);
PV_EXPORT void CDrawArea_setBgColor(DrawArea* self, int c);
PV_EXPORT void CDrawArea_move(DrawArea* self, double xOffset, double yOffset, int bgColor, int filter, double blur);
PV_EXPORT void CDrawArea_rotate(DrawArea* self, double angle, int bgColor, double cx, double cy, int filter,
                                double blur);
PV_EXPORT void CDrawArea_hFlip(DrawArea* self);
PV_EXPORT void CDrawArea_vFlip(DrawArea* self);
PV_EXPORT void CDrawArea_clone(DrawArea* self, DrawArea* d, int x, int y, int align, int newWidth, int newHeight,
                               int filter, double blur);
/* A colour is 32 bits carried in a signed int. The code 0xFF00FF00 is too large for a positive int
   and travels as -16711936, which has the same bits. Negative values are therefore ordinary
   colours, and code that handles them must not test for less than zero. */
PV_EXPORT void CDrawArea_pixel(DrawArea* self, int x, int y, int c);
/* A result of 0 may be the pixel's code or the answer for a null surface, so check the pointer
   where the difference matters. */
PV_EXPORT int CDrawArea_getPixel(DrawArea* self, int x, int y);
PV_EXPORT void CDrawArea_hline(DrawArea* self, int x1, int x2, int y, int c);
PV_EXPORT void CDrawArea_vline(DrawArea* self, int y1, int y2, int x, int c);
PV_EXPORT void CDrawArea_line(DrawArea* self, double x1, double y1, double x2, double y2, int c, int lineWidth);
PV_EXPORT void CDrawArea_arc(DrawArea* self, int cx, int cy, int rx, int ry, double a1, double a2, int c);
PV_EXPORT void CDrawArea_rect(DrawArea* self, int x1, int y1, int x2, int y2, int edgeColor, int fillColor,
                              int raisedEffect);
/* The coordinates come as two parallel arrays, each with its own count: a triangle passes three x
   values with xLen 3 and three y values with yLen 3. Bar shapes, further down, use the other form,
   with x and y alternating in one array. */
PV_EXPORT void CDrawArea_polygon(DrawArea* self, const double* x, int xLen, const double* y, int yLen,
                                 int edgeColor, int fillColor);
PV_EXPORT void CDrawArea_polygon2(DrawArea* self, const int* x, int xLen, const int* y, int yLen, int edgeColor,
                                  int fillColor);
PV_EXPORT void CDrawArea_surface(DrawArea* self, double cx1, double y1, double x2, double y2, int depthX,
                                 int depthY, int edgeColor, int fillColor);
PV_EXPORT void CDrawArea_sector(DrawArea* self, int cx, int cy, int rx, int ry, double a1, double a2,
                                int edgeColor, int fillColor);
PV_EXPORT void CDrawArea_cylinder(DrawArea* self, int cx, int cy, int rx, int ry, double a1, double a2,
                                  int depthX, int depthY, int edgeColor, int fillColor);
PV_EXPORT void CDrawArea_circle(DrawArea* self, int cx, int cy, int rx, int ry, int edgeColor, int fillColor);
PV_EXPORT void CDrawArea_ringSector(DrawArea* self, int cx, int cy, int rx, int ry, int rx2, int ry2, double a1,
                                    double a2, int edgeColor, int fillColor);
PV_EXPORT void CDrawArea_ring(DrawArea* self, int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor,
                              int fillColor);
PV_EXPORT void CDrawArea_fill(DrawArea* self, int x, int y, int colorvalue);
PV_EXPORT void CDrawArea_fill2(DrawArea* self, int x, int y, int colorvalue, int borderColor);
/* The names ending in w take wide characters, whose size is set by the compiler: four bytes with
   GCC on Linux, two when it is told to use short ones. Caller and library have to agree on it. The
   returned text is the caller's to release, unlike most objects handed out by another object. */
PV_EXPORT TTFText* CDrawArea_text3w(DrawArea* self, const wchar_t* str, const char* font, double fontsize);
PV_EXPORT TTFText* CDrawArea_text3(DrawArea* self, const char* str, const char* font, double fontsize);
PV_EXPORT TTFText* CDrawArea_text4(DrawArea* self, const char* str, const char* font, int fontIndex,
                                   double fontHeight, double fontWidth, double angle, PV_BOOL vertical);
PV_EXPORT TTFText* CDrawArea_text4w(DrawArea* self, const wchar_t* str, const char* font, int fontIndex,
                                    double fontHeight, double fontWidth, double angle, PV_BOOL vertical);
/* Draws at once and returns nothing, so there is no text object to release. Use the text3 and
   text4 forms when the size has to be known before the position is chosen. */
PV_EXPORT void CDrawArea_textw(DrawArea* self, const wchar_t* str, const char* font, double fontsize, int x,
                               int y, int colorvalue);
PV_EXPORT void CDrawArea_text(DrawArea* self, const char* str, const char* font, double fontsize, int x, int y,
                              int colorvalue);
PV_EXPORT void CDrawArea_text2w(DrawArea* self, const wchar_t* str, const char* font, int fontIndex,
                                double fontHeight, double fontWidth, double angle, PV_BOOL vertical, int x, int y,
                                int colorvalue, int alignment);
PV_EXPORT void CDrawArea_text2(DrawArea* self, const char* str, const char* font, int fontIndex,
                               double fontHeight, double fontWidth, double angle, PV_BOOL vertical, int x, int y,
                               int colorvalue, int alignment);
PV_EXPORT void CDrawArea_close(DrawArea* self, TTFText* text);
PV_EXPORT void CDrawArea_merge(DrawArea* self, DrawArea* d, int x, int y, int align, int transparency);
PV_EXPORT void CDrawArea_tile(DrawArea* self, DrawArea* d, int transparency);
/* Call this before the loads that rely on it, because a path set later can't change a load that
   has already failed. */
PV_EXPORT void CDrawArea_setSearchPath(DrawArea* self, const char* path);
PV_EXPORT PV_BOOL CDrawArea_loadGIF(DrawArea* self, const char* path);
PV_EXPORT PV_BOOL CDrawArea_loadPNG(DrawArea* self, const char* path);
PV_EXPORT PV_BOOL CDrawArea_loadJPG(DrawArea* self, const char* path);
PV_EXPORT PV_BOOL CDrawArea_loadWMP(DrawArea* self, const char* path);
/* The four loaders above name their format, while this one gets nothing but the path. The result
   has to be checked: after false there is no loaded picture to draw on. CDrawArea_out is the
   matching output function without a format argument. */
PV_EXPORT PV_BOOL CDrawArea_load(DrawArea* self, const char* path);
PV_EXPORT void CDrawArea_rAffineTransform(DrawArea* self, double a, double b, double c, double d, double e,
                                          double f, int bgColor, int filter, double blur);
PV_EXPORT void CDrawArea_affineTransform(DrawArea* self, double a, double b, double c, double d, double e,
                                         double f, int bgColor, int filter, double blur);
PV_EXPORT void CDrawArea_sphereTransform(DrawArea* self, int xDiameter, int yDiameter, int bgColor, int filter,
                                         double blur);
PV_EXPORT void CDrawArea_hCylinderTransform(DrawArea* self, int diameter, int bgColor, int filter, double blur);
PV_EXPORT void CDrawArea_vCylinderTransform(DrawArea* self, int diameter, int bgColor, int filter, double blur);
PV_EXPORT void CDrawArea_vTriangleTransform(DrawArea* self, int tHeight, int bgColor, int filter, double blur);
PV_EXPORT void CDrawArea_hTriangleTransform(DrawArea* self, int tWidth, int bgColor, int filter, double blur);
PV_EXPORT void CDrawArea_shearTransform(DrawArea* self, double xShear, double yShear, int bgColor, int filter,
                                        double blur);
PV_EXPORT void CDrawArea_waveTransform(DrawArea* self, int period, double amplitude, double direction,
                                       double startAngle, PV_BOOL longitudinal, int bgColor, int filter,
                                       double blur);
PV_EXPORT PV_BOOL CDrawArea_out(DrawArea* self, const char* file);
/* The forms with a 2 deliver the image in memory. Its bytes may include zeros, so the length is
   what bounds them and string functions would stop early. Making a GIF and then a PNG from one
   surface means copying the GIF first, because the second output takes over the memory. */
PV_EXPORT PV_BOOL CDrawArea_outGIF2(DrawArea* self, const char** data, int* length);
PV_EXPORT PV_BOOL CDrawArea_outGIF(DrawArea* self, const char* file);
PV_EXPORT PV_BOOL CDrawArea_outPNG2(DrawArea* self, const char** data, int* length);
PV_EXPORT PV_BOOL CDrawArea_outPNG(DrawArea* self, const char* file);
/* The quality stands before the out-parameters here but after the file name in CDrawArea_outJPG
   below. */
PV_EXPORT PV_BOOL CDrawArea_outJPG2(DrawArea* self, int quality, const char** data, int* length);
PV_EXPORT PV_BOOL CDrawArea_outJPG(DrawArea* self, const char* file, int quality);
PV_EXPORT PV_BOOL CDrawArea_outWMP2(DrawArea* self, const char** data, int* length);
PV_EXPORT PV_BOOL CDrawArea_outWMP(DrawArea* self, const char* file);
PV_EXPORT PV_BOOL CDrawArea_outBMP2(DrawArea* self, const char** data, int* length);
PV_EXPORT PV_BOOL CDrawArea_outBMP(DrawArea* self, const char* file);
PV_EXPORT PV_BOOL CDrawArea_outSVG(DrawArea* self, const char* file, const char* options);
/* The options come after the two out-parameters; true when bytes came out. */
PV_EXPORT PV_BOOL CDrawArea_outSVG2(DrawArea* self, const char** data, int* length, const char* options);
/* Puts the output into the cache under a name, where CChart_getCache finds it by the same name.
   The caller gets no bytes from this call, just whether it worked. */
PV_EXPORT PV_BOOL CDrawArea_cacheOutput(DrawArea* self, const char* name);
/* Palette mode, dithering and transparent colour are kept by the surface and are not arguments of
   the output functions, so set them before the output they should affect. They matter for formats
   with a colour table such as GIF, where a palette holds at most 256 colours. */
PV_EXPORT void CDrawArea_setPaletteMode(DrawArea* self, int value);
PV_EXPORT void CDrawArea_setDitherMethod(DrawArea* self, int value);
PV_EXPORT void CDrawArea_setTransparentColor(DrawArea* self, int value);
PV_EXPORT void CDrawArea_setAntiAliasText(DrawArea* self, int value);
PV_EXPORT void CDrawArea_setAntiAlias(DrawArea* self, PV_BOOL shapeAntiAlias, int textAntiAlias);
PV_EXPORT void CDrawArea_setInterlace(DrawArea* self, PV_BOOL value);
/* Pointer, count and the palette offset go to the surface as they are. */
PV_EXPORT void CDrawArea_setColorTable(DrawArea* self, const int* colors, int len, int offset);
PV_EXPORT int CDrawArea_getARGBColor(DrawArea* self, int c);
PV_EXPORT int CDrawArea_halfColor(DrawArea* self, int c);
PV_EXPORT int CDrawArea_adjustBrightness(DrawArea* self, int c, double brightness);
/* This and the functions below return a colour code that goes into the colour arguments of later
   drawing calls. Ask for the code first and draw second, and use it on the surface that gave it. A
   failure gives 0, which is a code like others, so it shows up as a wrong colour and not as an
   error. */
PV_EXPORT int CDrawArea_dashLineColor(DrawArea* self, int colorvalue, int patternCode);
PV_EXPORT int CDrawArea_patternColor2(DrawArea* self, const char* file, int startX, int startY);
/* The pattern is a small picture given row by row. It has no width argument, since the count and
   the height settle it: 12 colours with a height of 3 make rows of 4. The count should be a
   multiple of the height. */
PV_EXPORT int CDrawArea_patternColor(DrawArea* self, const int* colors, int len, int height, int startX,
                                     int startY);
PV_EXPORT int CDrawArea_gradientColor(DrawArea* self, int startX, int startY, int endX, int endY,
                                      int startColor, int endColor);
PV_EXPORT int CDrawArea_gradientColor2(DrawArea* self, const int* colors, int len, double angle, double scale,
                                       int startX, int startY);
/* colors: (position, colour) pairs ended by a position of 256 or more. */
PV_EXPORT int CDrawArea_gradientColor2a(DrawArea* self, const int* colors, double angle, double scale, int startX,
                                        int startY);
PV_EXPORT int CDrawArea_linearGradientColor2(DrawArea* self, int startX, int startY, int endX, int endY,
                                             const int* colors, int len, PV_BOOL periodic);
PV_EXPORT int CDrawArea_linearGradientColor(DrawArea* self, int startX, int startY, int endX, int endY,
                                            int startColor, int endColor, PV_BOOL periodic);
PV_EXPORT int CDrawArea_radialGradientColor2(DrawArea* self, int cx, int cy, int rx, int ry, const int* data,
                                             int len, PV_BOOL periodic);
PV_EXPORT int CDrawArea_radialGradientColor(DrawArea* self, int cx, int cy, int rx, int ry, int startColor,
                                            int endColor, PV_BOOL periodic);
PV_EXPORT int CDrawArea_reduceColors(DrawArea* self, int colorCount, PV_BOOL blackAndWhite);
PV_EXPORT void CDrawArea_setDefaultFonts(DrawArea* self, const char* normal, const char* bold,
                                         const char* italic, const char* boldItalic);
PV_EXPORT void CDrawArea_setFontTable(DrawArea* self, int index, const char* font);

/* Casts to a base interface; null gives null. A text box serves as a box,
 * and a box, line or table as a drawable object, at the same address. */
PV_EXPORT DrawObj* Box2DrawObj(Box* p);
/* Because null passes through, casts can be wrapped round a call directly, as in
   TextBox2Box(CBaseChart_addTitle(...)). Reaching the z-order of a text box takes two steps, first
   to Box and then to DrawObj. */
PV_EXPORT Box* TextBox2Box(TextBox* p);
PV_EXPORT DrawObj* Line2DrawObj(Line* p);
PV_EXPORT DrawObj* VxMLTable2DrawObj(VxMLTable* p);
PV_EXPORT TextBox* LegendBox2TextBox(LegendBox* p);
PV_EXPORT TextBox* Mark2TextBox(Mark* p);
/* BaseChart is a virtual base of the multi chart, so the result is a different address from the
   one passed in. A plain C cast compiles but keeps the old address and makes the chart functions
   work on the wrong bytes. Keep both pointers when both sets of functions are needed. */
PV_EXPORT BaseChart* MultiChart2BaseChart(MultiChart* p);
PV_EXPORT BaseChart* XYChart2BaseChart(XYChart* p);
PV_EXPORT Layer* LineLayer2Layer(LineLayer* p);
/* There is no direct way from a spline layer to Layer; the casts are chained, as in
   LineLayer2Layer(SplineLayer2LineLayer(p)). The pointer in the middle is the one for the
   line-layer functions. Step-line layers go the same way. */
PV_EXPORT LineLayer* SplineLayer2LineLayer(SplineLayer* p);
PV_EXPORT LineLayer* StepLineLayer2LineLayer(StepLineLayer* p);
PV_EXPORT Layer* InterLineLayer2Layer(InterLineLayer* p);
PV_EXPORT Layer* BarLayer2Layer(BarLayer* p);
PV_EXPORT Layer* BaseBoxLayer2Layer(BaseBoxLayer* p);
PV_EXPORT BaseBoxLayer* BoxWhiskerLayer2BaseBoxLayer(BoxWhiskerLayer* p);
PV_EXPORT Layer* AreaLayer2Layer(AreaLayer* p);
PV_EXPORT Layer* ContourLayer2Layer(ContourLayer* p);
PV_EXPORT Axis* ColorAxis2Axis(ColorAxis* p);
/* High-low and candlestick layers reach the common layer functions in two steps as well, here
   first and then through BaseBoxLayer2Layer. The box and whisker layer shares that second step. */
PV_EXPORT BaseBoxLayer* HLOCLayer2BaseBoxLayer(HLOCLayer* p);
PV_EXPORT BaseBoxLayer* CandleStickLayer2BaseBoxLayer(CandleStickLayer* p);
PV_EXPORT Layer* TrendLayer2Layer(TrendLayer* p);
PV_EXPORT Layer* VectorLayer2Layer(VectorLayer* p);

/* DrawObj: anything a chart paints in ascending z-order. */
PV_EXPORT void CDrawObj_setZOrder(DrawObj* self, int z);
/* Paints this one object on the given surface straight away, apart from the pass in which a chart
   paints its objects by z-order. */
PV_EXPORT void CDrawObj_paint(DrawObj* self, DrawArea* d);

/* Box: a drawable rectangle with a background. */
PV_EXPORT void CBox_setPos(Box* self, int x, int y);
PV_EXPORT void CBox_setSize(Box* self, int w, int h);
PV_EXPORT void CBox_setBackground(Box* self, int colorvalue, int edgeColor, int raisedEffect);
PV_EXPORT void CBox_setRoundedCorners(Box* self, int r1, int r2, int r3, int r4);
PV_EXPORT int CBox_getLeftX(Box* self);
PV_EXPORT int CBox_getTopY(Box* self);
PV_EXPORT int CBox_getWidth(Box* self);
PV_EXPORT int CBox_getHeight(Box* self);
/* The box's image-map area text; valid until the next call. */
PV_EXPORT const char* CBox_getImageCoor(Box* self, int offsetX, int offsetY);

/* TextBox: a box showing one laid-out text. */
PV_EXPORT void CTextBox_setText(TextBox* self, const char* text);
PV_EXPORT void CTextBox_setAlignment(TextBox* self, int a);
PV_EXPORT void CTextBox_setFontStyle(TextBox* self, const char* font, int fontIndex);
PV_EXPORT void CTextBox_setFontSize(TextBox* self, double fontHeight, double fontWidth);
PV_EXPORT void CTextBox_setFontAngle(TextBox* self, double angle, PV_BOOL vertical);
PV_EXPORT void CTextBox_setFontColor(TextBox* self, int colorvalue);
PV_EXPORT void CTextBox_setMargin(TextBox* self, int m);
/* The order is left, right, top, bottom and not clockwise as in style sheets. With 8, 8, 2, 2 the
   text gets 8 at each side and 2 above and below. CColorAxis_setBoxMargin2 uses the same order. */
PV_EXPORT void CTextBox_setMargin2(TextBox* self, int leftMargin, int rightMargin, int topMargin, int bottomMargin);
PV_EXPORT void CTextBox_setWidth(TextBox* self, int width);
PV_EXPORT void CTextBox_setHeight(TextBox* self, int height);
PV_EXPORT void CTextBox_setMaxWidth(TextBox* self, int width);
PV_EXPORT void CTextBox_setTruncate(TextBox* self, int maxWidth, int maxLines);

/* Line: a free straight line. */
PV_EXPORT void CLine_setPos(Line* self, int x1, int y1, int x2, int y2);
PV_EXPORT void CLine_setColor(Line* self, int c);
PV_EXPORT void CLine_setWidth(Line* self, int w);

/* VxMLTable: a grid of mark-up text cells. Positions are (column, row); the
 * cells and styles returned are text boxes owned by the table, null for a
 * position out of range. */
PV_EXPORT void CVxMLTable_setPos(VxMLTable* self, int x, int y, int alignment);
PV_EXPORT TextBox* CVxMLTable_insertCol(VxMLTable* self, int col);
PV_EXPORT TextBox* CVxMLTable_appendCol(VxMLTable* self);
PV_EXPORT int CVxMLTable_getColCount(VxMLTable* self);
PV_EXPORT TextBox* CVxMLTable_insertRow(VxMLTable* self, int row);
PV_EXPORT TextBox* CVxMLTable_appendRow(VxMLTable* self);
PV_EXPORT int CVxMLTable_getRowCount(VxMLTable* self);
/* The column comes first, against the habit of matrix notation. Positions (2, 0) and (0, 2) are
   different cells, and in a table with as many rows as columns both exist, so swapped arguments
   give no null to warn of the mistake. */
PV_EXPORT TextBox* CVxMLTable_setText(VxMLTable* self, int col, int row, const char* text);
PV_EXPORT TextBox* CVxMLTable_setCell(VxMLTable* self, int col, int row, int width, int height, const char* text);
PV_EXPORT TextBox* CVxMLTable_getCell(VxMLTable* self, int col, int row);
PV_EXPORT TextBox* CVxMLTable_getColStyle(VxMLTable* self, int col);
PV_EXPORT TextBox* CVxMLTable_getRowStyle(VxMLTable* self, int row);
PV_EXPORT TextBox* CVxMLTable_getStyle(VxMLTable* self);
/* Sizes are cached: call after changing cells once sizes were asked for. */
PV_EXPORT void CVxMLTable_layout(VxMLTable* self);
PV_EXPORT int CVxMLTable_getColWidth(VxMLTable* self, int col);
PV_EXPORT int CVxMLTable_getRowHeight(VxMLTable* self, int row);
PV_EXPORT int CVxMLTable_getWidth(VxMLTable* self);
PV_EXPORT int CVxMLTable_getHeight(VxMLTable* self);

/* LegendBox: a chart's legend; its text-box part (LegendBox2TextBox) holds
 * the frame, the font and the entry template. User keys come first in the
 * order of their positions (1, 2, 3 ...). The texts returned stay valid
 * until the next call. */
PV_EXPORT void CLegendBox_setCols(LegendBox* self, int noOfCols);
PV_EXPORT void CLegendBox_setReverse(LegendBox* self, PV_BOOL b);
PV_EXPORT void CLegendBox_addKey2(LegendBox* self, int pos, const char* text, int colorvalue, int lineWidth,
                                  DrawArea* drawarea);
/* Has no position argument, unlike CLegendBox_addKey2, so use that form where the place of a key
   among the user keys matters. */
PV_EXPORT void CLegendBox_addKey(LegendBox* self, const char* text, int colorvalue, int lineWidth,
                                 DrawArea* drawarea);
PV_EXPORT void CLegendBox_setKeySize(LegendBox* self, int width, int height, int gap);
PV_EXPORT void CLegendBox_setKeySpacing(LegendBox* self, int keySpacing, int lineSpacing);
PV_EXPORT void CLegendBox_setKeyBorder(LegendBox* self, int edgeColor, int raisedEffect);
PV_EXPORT const char* CLegendBox_getImageCoor(LegendBox* self, int dataItem, int offsetX, int offsetY);
PV_EXPORT const char* CLegendBox_getHTMLImageMap(LegendBox* self, const char* url, const char* queryFormat,
                                                 const char* extraAttr, int offsetX, int offsetY);
PV_EXPORT void CLegendBox_setLineStyleKey(LegendBox* self, PV_BOOL b);

/* Axis: owned by its chart. Texts may be null (empty). Scales are set with
 * setLinearScale, setLogScale or setDateScale (chart time in seconds);
 * after the chart's axis layout getMinValue and getMaxValue give the range.
 * getTicks and getLabel results stay valid until the same function is
 * called again. */
PV_EXPORT TextBox* CAxis_setLabelStyle(Axis* self, const char* font, double fontsize, int fontcolor,
                                       double fontAngle);
PV_EXPORT void CAxis_setLabelFormat(Axis* self, const char* formatString);
PV_EXPORT void CAxis_setLabelGap(Axis* self, int d);
PV_EXPORT void CAxis_setMultiFormat2(Axis* self, int filter, const char* format, int labelSpan, PV_BOOL promoteFirst);
/* A filter is a single int into which CChart_encodeFilter packs a tag, a step and a margin. This
   form pairs two filters with two formats, so that, say, some labels carry a longer text than the
   others; CAxis_setMultiFormat2 takes one pair. */
PV_EXPORT void CAxis_setMultiFormat(Axis* self, int filter1, const char* format1, int filter2, const char* format2,
                                    int labelSpan, PV_BOOL promoteFirst);
PV_EXPORT void CAxis_setFormatCondition(Axis* self, const char* condition, double operand);
PV_EXPORT TextBox* CAxis_setTitle(Axis* self, const char* text, const char* font, double fontsize, int fontcolor);
PV_EXPORT void CAxis_setTitlePos(Axis* self, int alignment, int titleGap);
PV_EXPORT void CAxis_setColors(Axis* self, int axisColor, int labelColor, int titleColor, int tickColor);
PV_EXPORT void CAxis_setTickLength2(Axis* self, int majorTickLen, int minorTickLen);
PV_EXPORT void CAxis_setTickLength(Axis* self, int majorTickLen);
PV_EXPORT void CAxis_setTickWidth(Axis* self, int majorTickWidth, int minorTickWidth);
PV_EXPORT void CAxis_setTickColor(Axis* self, int majorTickColor, int minorTickColor);
PV_EXPORT void CAxis_setWidth(Axis* self, int width);
PV_EXPORT void CAxis_setLength(Axis* self, int length);
PV_EXPORT void CAxis_setAngle(Axis* self, double angle);
PV_EXPORT void CAxis_setMargin(Axis* self, int topMargin, int bottomMargin);
PV_EXPORT void CAxis_setIndent(Axis* self, PV_BOOL indent);
PV_EXPORT void CAxis_setTickOffset(Axis* self, double offset);
PV_EXPORT void CAxis_setLabelOffset(Axis* self, double offset);
PV_EXPORT void CAxis_setAutoScale(Axis* self, double topExtension, double bottomExtension, double zeroAffinity);
PV_EXPORT void CAxis_setRounding(Axis* self, PV_BOOL roundMin, PV_BOOL roundMax);
PV_EXPORT void CAxis_setTickDensity(Axis* self, int majorTickSpacing, int minorTickSpacing);
PV_EXPORT void CAxis_setReverse(Axis* self, PV_BOOL value);
PV_EXPORT void CAxis_setMinTickInc(Axis* self, double value);
PV_EXPORT TextBox* CAxis_setLabels2(Axis* self, const double* labels, int labelsLen, const char* formatString);
/* The labels are an array of pointers with a count. In C an array of plain char pointers needs a
   cast to match the parameter, while an array of const char pointers passes as it is; C++ accepts
   both. */
PV_EXPORT TextBox* CAxis_setLabels(Axis* self, const char* const* labels, int labelsLen);
PV_EXPORT VxMLTable* CAxis_makeLabelTable(Axis* self);
PV_EXPORT VxMLTable* CAxis_getLabelTable(Axis* self);
PV_EXPORT void CAxis_setLabelStep(Axis* self, int majorTickStep, int minorTickStep, int majorTickOffset,
                                  int minorTickOffset);
/* The arguments run from the lower to the upper limit, then the major and the minor step. With 0,
   100, 25 and 5 there are major ticks at 0, 25, 50, 75 and 100, and four minor ticks fall in each
   gap. The form with labels takes no steps, and the one with a format takes no limits either. */
PV_EXPORT void CAxis_setLinearScale(Axis* self, double lowerLimit, double upperLimit, double majorTickInc,
                                    double minorTickInc);
PV_EXPORT void CAxis_setLinearScale2(Axis* self, double lowerLimit, double upperLimit, const char* const* labels,
                                     int labelsLen);
PV_EXPORT void CAxis_setLinearScale3(Axis* self, const char* formatString);
/* A logarithm exists for positive numbers alone, so both limits have to lie above zero. Equal
   ratios take equal lengths: from 1 to 1000 the values 10 and 100 stand at one and two thirds of
   the axis. */
PV_EXPORT void CAxis_setLogScale(Axis* self, double lowerLimit, double upperLimit, double majorTickInc,
                                 double minorTickInc);
PV_EXPORT void CAxis_setLogScale2(Axis* self, double lowerLimit, double upperLimit, const char* const* labels,
                                  int labelsLen);
PV_EXPORT void CAxis_setLogScale3(Axis* self, const char* formatString);
/* Limits and steps are in seconds, so a day is 86400 and an hour 3600. A major step of 86400 with
   a minor step of 21600 marks each day and puts three minor ticks between, six hours apart. */
PV_EXPORT void CAxis_setDateScale(Axis* self, double lowerLimit, double upperLimit, double majorTickInc,
                                  double minorTickInc);
PV_EXPORT void CAxis_setDateScale2(Axis* self, double lowerLimit, double upperLimit, const char* const* labels,
                                   int labelsLen);
PV_EXPORT void CAxis_setDateScale3(Axis* self, const char* formatString);
/* The two numbers tie this axis to the other by a straight line, multiply by the slope and then
   add the intercept. A Fahrenheit axis that follows a Celsius axis takes 1.8 and 32, so 100 on the
   one stands level with 212 on the other. */
PV_EXPORT void CAxis_syncAxis(Axis* self, Axis* axis, double slope, double intercept);
PV_EXPORT void CAxis_copyAxis(Axis* self, Axis* axis);
PV_EXPORT void CAxis_addLabel(Axis* self, double pos, const char* label);
PV_EXPORT Mark* CAxis_addMark(Axis* self, double value, int lineColor, const char* text, const char* font,
                              double fontsize);
PV_EXPORT void CAxis_addZone(Axis* self, double startValue, double endValue, int colorvalue);
PV_EXPORT int CAxis_getCoor(Axis* self, double value);
PV_EXPORT double CAxis_getMinValue(Axis* self);
PV_EXPORT double CAxis_getMaxValue(Axis* self);
PV_EXPORT void CAxis_getTicks(Axis* self, const double** data, int* count);
/* The argument is an axis value and not a position in a list, so the items from CAxis_getTicks can
   be passed one after another. The tick array survives these calls, but each label text is
   replaced by the next one; copy a label before asking for another. */
PV_EXPORT const char* CAxis_getLabel(Axis* self, double i);
PV_EXPORT const char* CAxis_getAxisImageMap(Axis* self, int noOfSegments, int mapWidth, const char* url,
                                            const char* queryFormat, const char* extraAttr, int offsetX,
                                            int offsetY);
PV_EXPORT const char* CAxis_getHTMLImageMap(Axis* self, const char* url, const char* queryFormat,
                                            const char* extraAttr, int offsetX, int offsetY);
PV_EXPORT void CAxis_setOffset(Axis* self, int x, int y);
PV_EXPORT int CAxis_getThickness(Axis* self);

/* Mark: a reference line at one value of an axis; its label is its own text
 * box (Mark2TextBox). getLine gives the line as a curve for an inter-line
 * layer. */
PV_EXPORT void CMark_setValue(Mark* self, double value);
PV_EXPORT void CMark_setMarkColor(Mark* self, int lineColor, int textColor, int tickColor);
PV_EXPORT void CMark_setLineWidth(Mark* self, int width);
PV_EXPORT void CMark_setDrawOnTop(Mark* self, PV_BOOL b);
PV_EXPORT LineObj* CMark_getLine(Mark* self);

/* BaseChart: what every chart answers after its cast (XYChart2BaseChart ...).
 * A chart is released with CBaseChart_destroy, which frees every object it
 * handed out. Texts may be null. Output formats of makeChart2: 0 PNG, 1 GIF,
 * 2 JPEG, 3 WBMP, 4 BMP, 5 SVG, 6 compressed SVG; the bytes belong to the
 * chart until its next output. */
PV_EXPORT void CBaseChart_destroy(BaseChart* self);
PV_EXPORT void CBaseChart_enableVectorOutput(BaseChart* self);
PV_EXPORT void CBaseChart_setSize(BaseChart* self, int width, int height);
PV_EXPORT int CBaseChart_getWidth(BaseChart* self);
PV_EXPORT int CBaseChart_getHeight(BaseChart* self);
PV_EXPORT void CBaseChart_setBackground(BaseChart* self, int colorvalue, int edgeColor, int raisedEffect);
PV_EXPORT void CBaseChart_setBorder(BaseChart* self, int colorvalue);
PV_EXPORT void CBaseChart_setRoundedFrame(BaseChart* self, int extColor, int r1, int r2, int r3, int r4);
PV_EXPORT void CBaseChart_setWallpaper(BaseChart* self, const char* img);
PV_EXPORT void CBaseChart_setBgImage(BaseChart* self, const char* img, int align);
PV_EXPORT void CBaseChart_setDropShadow(BaseChart* self, int colorValue, int offsetX, int offsetY, int blurRadius);
PV_EXPORT void CBaseChart_setTransparentColor(BaseChart* self, int c);
PV_EXPORT void CBaseChart_setAntiAlias(BaseChart* self, PV_BOOL shapeAntiAlias, int textAntiAlias);
/* Set the path before the calls that name images or fonts by file, so that it is in force when
   they are looked up. */
PV_EXPORT void CBaseChart_setSearchPath(BaseChart* self, const char* path);
PV_EXPORT TextBox* CBaseChart_addTitle(BaseChart* self, const char* text, const char* font, double fontsize,
                                       int fontColor, int bgColor, int edgeColor);
PV_EXPORT TextBox* CBaseChart_addTitle2(BaseChart* self, int alignment, const char* text, const char* font,
                                        double fontsize, int fontColor, int bgColor, int edgeColor);
/* The fourth argument says whether the entries run vertically, while CBaseChart_addLegend2 takes a
   number of columns in the same place. C converts an int to bool without a word: a 3 meant as
   three columns arrives here as true and gives a vertical legend. */
PV_EXPORT LegendBox* CBaseChart_addLegend(BaseChart* self, int x, int y, PV_BOOL vertical, const char* font,
                                          double fontsize);
PV_EXPORT LegendBox* CBaseChart_addLegend2(BaseChart* self, int x, int y, int noOfCols, const char* font,
                                           double fontsize);
PV_EXPORT LegendBox* CBaseChart_getLegend(BaseChart* self);
PV_EXPORT DrawArea* CBaseChart_getDrawArea(BaseChart* self);
PV_EXPORT TextBox* CBaseChart_addText(BaseChart* self, int x, int y, const char* text, const char* font,
                                      double fontsize, int fontcolor, int alignment, double angle, PV_BOOL vertical);
PV_EXPORT Line* CBaseChart_addLine(BaseChart* self, int x1, int y1, int x2, int y2, int colorvalue, int lineWidth);
PV_EXPORT VxMLTable* CBaseChart_addTable(BaseChart* self, int x, int y, int alignment, int col, int row);
/* Adds a field of numbers; the form without the digit adds one of texts. Both carry a count, which
   covers the array and is not tied here to the length of any data set. */
PV_EXPORT void CBaseChart_addExtraField2(BaseChart* self, const double* numbers, int numbersLen);
PV_EXPORT void CBaseChart_addExtraField(BaseChart* self, const char* const* texts, int textsLen);
/* The colours go into the palette from paletteEntry on: three colours given with entry 8 take the
   places 8, 9 and 10. CBaseChart_getColor reads an entry back by its index. */
PV_EXPORT void CBaseChart_setColors(BaseChart* self, int paletteEntry, const int* numbers, int numbersLen);
PV_EXPORT int CBaseChart_getColor(BaseChart* self, int index);
PV_EXPORT int CBaseChart_halfColor(BaseChart* self, int c);
PV_EXPORT int CBaseChart_adjustBrightness(BaseChart* self, int colorValue, double brightness);
PV_EXPORT int CBaseChart_dashLineColor(BaseChart* self, int colorvalue, int patternCode);
PV_EXPORT int CBaseChart_patternColor2(BaseChart* self, const char* file, int startX, int startY);
PV_EXPORT int CBaseChart_patternColor(BaseChart* self, const int* colorvalues, int colorvaluesLen, int height,
                                      int startX, int startY);
PV_EXPORT int CBaseChart_gradientColor(BaseChart* self, int startX, int startY, int endX, int endY, int startColor,
                                       int endColor);
PV_EXPORT int CBaseChart_gradientColor2(BaseChart* self, const int* colors, int colorsLen, double angle,
                                        double scale, int startX, int startY);
/* The array has no count, so its end has to be in the data. The four ints 0, first colour, 256,
   second colour form two pairs, and reading stops after the pair at 256 because that position ends
   the list. Without such a pair nothing bounds the reading; CBaseChart_gradientColor2 takes a
   count instead. */
PV_EXPORT int CBaseChart_gradientColor2a(BaseChart* self, const int* colors, double angle, double scale, int startX,
                                         int startY);
PV_EXPORT int CBaseChart_linearGradientColor2(BaseChart* self, int startX, int startY, int endX, int endY,
                                              const int* colors, int colorsLen, PV_BOOL periodic);
PV_EXPORT int CBaseChart_linearGradientColor(BaseChart* self, int startX, int startY, int endX, int endY,
                                             int startColor, int endColor, PV_BOOL periodic);
PV_EXPORT int CBaseChart_radialGradientColor2(BaseChart* self, int cx, int cy, int rx, int ry, const int* data,
                                              int dataLen, PV_BOOL periodic);
PV_EXPORT int CBaseChart_radialGradientColor(BaseChart* self, int cx, int cy, int rx, int ry, int startColor,
                                             int endColor, PV_BOOL periodic);
PV_EXPORT void CBaseChart_setDefaultFonts(BaseChart* self, const char* normal, const char* bold, const char* italic,
                                          const char* boldItalic);
PV_EXPORT void CBaseChart_setFontTable(BaseChart* self, int index, const char* font);
/* Each separator is a single char, so a character that takes several bytes in UTF-8, such as the
   no-break space, can't be given. The order is thousands, decimal point, sign: a comma, a full
   stop and a hyphen give the usual English form. */
PV_EXPORT void CBaseChart_setNumberFormat(BaseChart* self, char thousandSeparator, char decimalPointChar,
                                          char signChar);
PV_EXPORT void CBaseChart_setMonthNames(BaseChart* self, const char* const* names, int namesLen);
PV_EXPORT void CBaseChart_setWeekDayNames(BaseChart* self, const char* const* names, int namesLen);
PV_EXPORT void CBaseChart_setAMPM(BaseChart* self, const char* am, const char* pm);
PV_EXPORT const char* CBaseChart_formatValue(BaseChart* self, double value, const char* formatstring);
/* Returns the legend once it has been laid out, so that its size can be read before the chart is
   drawn. The way there is LegendBox2TextBox, then TextBox2Box, then CBox_getWidth or
   CBox_getHeight, for example to leave just enough room beside the plot area. */
PV_EXPORT LegendBox* CBaseChart_layoutLegend(BaseChart* self);
PV_EXPORT void CBaseChart_layout(BaseChart* self);
/* Gives the finished picture as a surface, on which a program can draw more before it writes the
   image with the CDrawArea output functions. The chart keeps the ownership, so the surface is not
   passed to CDrawArea_destroy and is not used after the chart is gone. */
PV_EXPORT DrawArea* CBaseChart_makeChart3(BaseChart* self);
/* Check the result before using the pointer, and write exactly length bytes, since the image
   formats may contain zeros. An application that needs two formats of one chart copies the first
   before it asks for the second. */
PV_EXPORT PV_BOOL CBaseChart_makeChart2(BaseChart* self, int format, const char** data, int* length);
PV_EXPORT PV_BOOL CBaseChart_makeChart(BaseChart* self, const char* path);
/* The returned text is in the form that CImageMapHandler_create reads for hit tests. The offsets
   shift the coordinates for a chart that is shown inside a larger picture: one placed at x 200 and
   y 0 passes 200 and 0, and its areas then fit the whole picture. */
PV_EXPORT const char* CBaseChart_getHTMLImageMap(BaseChart* self, const char* url, const char* queryFormat,
                                                 const char* extraAttr, int offsetX, int offsetY);
PV_EXPORT const char* CBaseChart_getChartMetrics(BaseChart* self);

/* MultiChart: charts composed into one image; the charts added stay the
 * caller's and must outlive the multi chart's output. */
PV_EXPORT MultiChart* CMultiChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
/* The chart to add is a BaseChart, so an XY chart goes through XYChart2BaseChart first. Adding it
   transfers nothing: after the output the multi chart and each added chart are destroyed
   separately, and none of the added ones may go before the output is made. */
PV_EXPORT void CMultiChart_addChart(MultiChart* self, int x, int y, BaseChart* c);
PV_EXPORT void CMultiChart_setMainChart(MultiChart* self, BaseChart* c);

/* Layer: what every XY layer answers after its cast (LineLayer2Layer ...).
 * Layers and their data sets belong to their chart. getYCoor measures
 * against the primary (true) or secondary (false) y axis, getYCoor2 against
 * an axis object. The custom labels return their text box. */
PV_EXPORT void CLayer_set3D(Layer* self, int d, int zGap);
PV_EXPORT void CLayer_setLineWidth(Layer* self, int w);
PV_EXPORT void CLayer_setBorderColor(Layer* self, int colorvalue, int raisedEffect);
PV_EXPORT void CLayer_setLegend(Layer* self, int m);
PV_EXPORT void CLayer_setLegendOrder(Layer* self, int dataSetOrder, int layerOrder);
PV_EXPORT const char* CLayer_getLegendIcon(Layer* self, int dataSetNo);
PV_EXPORT void CLayer_moveFront(Layer* self, Layer* layer);
PV_EXPORT void CLayer_moveBack(Layer* self, Layer* layer);
PV_EXPORT void CLayer_setDataCombineMethod(Layer* self, int m);
/* A layer can hold several series; each call adds one and returns it for its own settings. The
   returned pointer needs no release, and CLayer_getDataSet finds the series again by number, so it
   need not be kept. */
PV_EXPORT DataSet* CLayer_addDataSet(Layer* self, const double* data, int dataLen, int colorvalue,
                                     const char* name);
PV_EXPORT void CLayer_addDataGroup(Layer* self, const char* name);
PV_EXPORT void CLayer_addExtraField2(Layer* self, const double* numbers, int numbersLen);
PV_EXPORT void CLayer_addExtraField(Layer* self, const char* const* texts, int textsLen);
PV_EXPORT DataSet* CLayer_getDataSet(Layer* self, int dataSet);
PV_EXPORT void CLayer_setUseYAxis2(Layer* self, PV_BOOL b);
/* Takes the axis itself, which makes it the way to use an axis from CXYChart_addAxis. The form
   with a truth value can do no more than choose between the primary and the secondary axis. */
PV_EXPORT void CLayer_setUseYAxis(Layer* self, Axis* axis);
/* Gives just the two ends, so the places between them follow from the number of items: five items
   spread evenly from 0 to 100 stand at 0, 25, 50, 75 and 100. Use CLayer_setXData when the
   distances are unequal. */
PV_EXPORT void CLayer_setXData2(Layer* self, double minValue, double maxValue);
PV_EXPORT void CLayer_setXData(Layer* self, const double* data, int dataLen);
PV_EXPORT void CLayer_alignLayer(Layer* self, Layer* layer, int dataSet);
PV_EXPORT void CLayer_setBaseLine(Layer* self, double baseLine);
PV_EXPORT int CLayer_getXCoor(Layer* self, double value);
PV_EXPORT int CLayer_getYCoor2(Layer* self, double value, Axis* axis);
PV_EXPORT int CLayer_getYCoor(Layer* self, double value, PV_BOOL yAxis);
/* Returns a colour code that changes at the threshold, to be used wherever a colour is asked for.
   It needs an existing layer, so the code reaches the series afterwards, through
   CDataSet_setDataColor for example. CXYChart_xZoneColor needs the chart alone and can serve in
   the call that creates the layer. */
PV_EXPORT int CLayer_xZoneColor(Layer* self, double threshold, int belowColor, int aboveColor);
PV_EXPORT int CLayer_yZoneColor2(Layer* self, double threshold, int belowColor, int aboveColor, Axis* yAxis);
PV_EXPORT int CLayer_yZoneColor(Layer* self, double threshold, int belowColor, int aboveColor, PV_BOOL yAxis);
PV_EXPORT const char* CLayer_getImageCoor(Layer* self, int dataSet, int dataItem, int offsetX, int offsetY);
PV_EXPORT const char* CLayer_getImageCoor2(Layer* self, int dataItem, int offsetX, int offsetY);
PV_EXPORT const char* CLayer_getHTMLImageMap(Layer* self, const char* url, const char* queryFormat,
                                             const char* extraAttr, int offsetX, int offsetY);
PV_EXPORT void CLayer_setHTMLImageMap(Layer* self, const char* url, const char* queryFormat, const char* extraAttr);
PV_EXPORT void CLayer_setDataLabelFormat(Layer* self, const char* formatString);
PV_EXPORT TextBox* CLayer_setDataLabelStyle(Layer* self, const char* font, double fontSize, int fontcolor,
                                            double fontAngle);
PV_EXPORT void CLayer_setAggregateLabelFormat(Layer* self, const char* formatString);
PV_EXPORT TextBox* CLayer_setAggregateLabelStyle(Layer* self, const char* font, double fontSize, int fontcolor,
                                                 double fontAngle);
/* The three custom labels differ in what they are attached to: this one to an item of one data
   set, the aggregate label to an item alone, the group label to an item within a data group. The
   numbers are plain ints, so their order has to be watched. */
PV_EXPORT TextBox* CLayer_addCustomDataLabel(Layer* self, int dataSet, int dataItem, const char* label,
                                             const char* font, double fontSize, int fontColor, double fontAngle);
PV_EXPORT TextBox* CLayer_addCustomAggregateLabel(Layer* self, int dataItem, const char* label, const char* font,
                                                  double fontSize, int fontColor, double fontAngle);
PV_EXPORT TextBox* CLayer_addCustomGroupLabel(Layer* self, int dataGroup, int dataItem, const char* label,
                                              const char* font, double fontSize, int fontColor, double fontAngle);

/* DataSet: one series of a layer. */
PV_EXPORT void CDataSet_setData(DataSet* self, const double* data, int dataLen);
PV_EXPORT void CDataSet_setDataName(DataSet* self, const char* name);
PV_EXPORT void CDataSet_setDataColor(DataSet* self, int dataColor, int edgeColor, int shadowColor,
                                     int shadowEdgeColor);
/* The digits tell the sources of a symbol apart: 4 takes a polygon, 3 a drawing surface, 2 an
   image file, and the plain name a symbol number. The polar layers use the same digits in the same
   way. */
PV_EXPORT void CDataSet_setDataSymbol4(DataSet* self, const int* polygon, int polygonLen, int size, int fillcolor,
                                       int edgeColor);
PV_EXPORT void CDataSet_setDataSymbol(DataSet* self, int symbol, int size, int fillColor, int edgeColor,
                                      int lineWidth);
PV_EXPORT void CDataSet_setDataSymbol3(DataSet* self, DrawArea* drawobj);
PV_EXPORT void CDataSet_setDataSymbol2(DataSet* self, const char* file);
PV_EXPORT void CDataSet_setLineWidth(DataSet* self, int w);
PV_EXPORT void CDataSet_setDataLabelFormat(DataSet* self, const char* formatString);
PV_EXPORT TextBox* CDataSet_setDataLabelStyle(DataSet* self, const char* font, double fontsize, int fontcolor,
                                              double fontangle);
/* Chooses the axis for one series, so a single layer can show series against different y axes. The
   layer function of the same name speaks for the layer as a whole. */
PV_EXPORT void CDataSet_setUseYAxis2(DataSet* self, PV_BOOL b);
PV_EXPORT void CDataSet_setUseYAxis(DataSet* self, Axis* axis);

/* LineLayer, SplineLayer, StepLineLayer (spline and step-line layers reach
 * the line-layer exports after their casts) and InterLineLayer. getLine
 * gives a data set's line as a curve for an inter-line layer. */
PV_EXPORT void CLineLayer_setSymbolScale(LineLayer* self, const double* zDataX, int zDataXLen, int scaleTypeX,
                                         const double* zDataY, int zDataYLen, int scaleTypeY);
/* Styles the stretch of line that bridges missing items, separately from the line itself, so a
   reader can see where the data has a hole. */
PV_EXPORT void CLineLayer_setGapColor(LineLayer* self, int lineColor, int lineWidth);
PV_EXPORT void CLineLayer_setImageMapWidth(LineLayer* self, int width);
PV_EXPORT LineObj* CLineLayer_getLine(LineLayer* self, int dataSet);
PV_EXPORT void CSplineLayer_setTension(SplineLayer* self, double tension);
PV_EXPORT void CSplineLayer_setMonotonicity(SplineLayer* self, int m);
PV_EXPORT void CStepLineLayer_setAlignment(StepLineLayer* self, int a);
PV_EXPORT void CInterLineLayer_setGapColor(InterLineLayer* self, int gapColor12, int gapColor21);

/* XYChart: a chart with one plot area and x and y axes. Made by
 * CXYChart_create (release it through XYChart2BaseChart and
 * CBaseChart_destroy); the axes, the plot area and the layers it returns
 * belong to it. A null y axis means the primary one. Coordinates are
 * meaningful after CXYChart_layoutAxes or a rendering. */
PV_EXPORT XYChart* CXYChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
/* Creates a further y axis and returns it; yAxis and yAxis2 return the two the chart already has.
   A layer is measured against the new one after CLayer_setUseYAxis, and the coordinate functions
   need its pointer too, since a null axis means the primary one. */
PV_EXPORT Axis* CXYChart_addAxis(XYChart* self, int align, int offset);
PV_EXPORT Axis* CXYChart_yAxis(XYChart* self);
PV_EXPORT Axis* CXYChart_yAxis2(XYChart* self);
PV_EXPORT void CXYChart_syncYAxis(XYChart* self, double slope, double intercept);
PV_EXPORT void CXYChart_setYAxisOnRight(XYChart* self, PV_BOOL value);
PV_EXPORT Axis* CXYChart_xAxis(XYChart* self);
PV_EXPORT Axis* CXYChart_xAxis2(XYChart* self);
PV_EXPORT void CXYChart_setXAxisOnTop(XYChart* self, PV_BOOL value);
PV_EXPORT void CXYChart_swapXY(XYChart* self, PV_BOOL value);
PV_EXPORT void CXYChart_setAxisAtOrigin(XYChart* self, int originMode, int symmetryMode);
PV_EXPORT int CXYChart_getXCoor(XYChart* self, double value);
PV_EXPORT int CXYChart_getYCoor(XYChart* self, double value, Axis* yAxis);
/* Can be called before any layer exists, so its result can be the colour argument of the call that
   adds the layer. The y form also takes an axis, because a threshold means a different height on
   each y axis. */
PV_EXPORT int CXYChart_xZoneColor(XYChart* self, double threshold, int belowColor, int aboveColor);
PV_EXPORT int CXYChart_yZoneColor(XYChart* self, double threshold, int belowColor, int aboveColor, Axis* yAxis);
/* The rectangle is the plot itself, without the axis labels, so the space round it has to hold
   them. In a chart 400 wide, x 50 and a width of 300 put the right edge at 350 and leave 50 at
   each side. */
PV_EXPORT PlotArea* CXYChart_setPlotArea(XYChart* self, int x, int y, int width, int height, int bgColor,
                                         int altBgColor, int edgeColor, int hGridColor, int vGridColor);
PV_EXPORT PlotArea* CXYChart_getPlotArea(XYChart* self);
PV_EXPORT void CXYChart_setClipping(XYChart* self, int margin);
/* Works by position and not by value: a start of 10 and a length of 50 keep the items from 10 up
   to and including 59, which is 10 + 50 - 1. */
PV_EXPORT void CXYChart_setTrimData(XYChart* self, int startPos, int len);
/* Creates a layer without data and fixes how its series combine. The series follow through
   LineLayer2Layer and CLayer_addDataSet. CXYChart_addLineLayer takes the first series at once and
   is shorter when there is one. Bars and areas offer the same two ways. */
PV_EXPORT LineLayer* CXYChart_addLineLayer2(XYChart* self, int dataCombineMethod, int depth);
PV_EXPORT LineLayer* CXYChart_addLineLayer(XYChart* self, const double* data, int dataLen, int colorvalue,
                                           const char* name, int depth);
/* The points come back as a line layer, so the functions for line layers, symbol scaling among
   them, apply to a scatter plot too, and so does the cast LineLayer2Layer. */
PV_EXPORT LineLayer* CXYChart_addScatterLayer(XYChart* self, const double* xData, int xDataLen, const double* yData,
                                              int yDataLen, const char* name, int symbol, int symbolSize,
                                              int fillColor, int edgeColor);
PV_EXPORT SplineLayer* CXYChart_addSplineLayer(XYChart* self, const double* data, int dataLen, int colorvalue,
                                               const char* name);
PV_EXPORT StepLineLayer* CXYChart_addStepLineLayer(XYChart* self, const double* data, int dataLen, int colorvalue,
                                                   const char* name);
/* The two curves come from CMark_getLine, CLineLayer_getLine or CTrendLayer_getLine; nothing else
   in this interface makes a LineObj. The lines therefore have to exist before the area between
   them. There are two colours because the curves may cross, which swaps the one on top. */
PV_EXPORT InterLineLayer* CXYChart_addInterLineLayer(XYChart* self, LineObj* line1, LineObj* line2, int color12,
                                                     int color21);
PV_EXPORT BarLayer* CXYChart_addBarLayer2(XYChart* self, int dataCombineMethod, int depth);
/* Colours and names have counts of their own beside the data's, so that bars of one series can
   differ from each other. The form without a digit takes one colour and one name for the whole
   series. */
PV_EXPORT BarLayer* CXYChart_addBarLayer3(XYChart* self, const double* data, int dataLen, const int* colors,
                                          int colorsLen, const char* const* names, int namesLen, int depth);
PV_EXPORT BarLayer* CXYChart_addBarLayer(XYChart* self, const double* data, int dataLen, int colorvalue,
                                         const char* name, int depth);
PV_EXPORT AreaLayer* CXYChart_addAreaLayer2(XYChart* self, int dataCombineMethod, int depth);
PV_EXPORT AreaLayer* CXYChart_addAreaLayer(XYChart* self, const double* data, int dataLen, int colorvalue,
                                           const char* name, int depth);
/* The arrays don't run from high to low: the box comes first with top and bottom, then the whisker
   ends with maximum and minimum, then the middle mark. All five are double arrays with counts, so
   a wrong order compiles and draws misplaced boxes. */
PV_EXPORT BoxWhiskerLayer* CXYChart_addBoxWhiskerLayer(XYChart* self, const double* boxTop, int boxTopLen,
                                                       const double* boxBottom, int boxBottomLen,
                                                       const double* maxData, int maxDataLen, const double* minData,
                                                       int minDataLen, const double* midData, int midDataLen,
                                                       int fillColor, int whiskerColor, int edgeColor);
PV_EXPORT BoxWhiskerLayer* CXYChart_addBoxWhiskerLayer2(XYChart* self, const double* boxTop, int boxTopLen,
                                                        const double* boxBottom, int boxBottomLen,
                                                        const double* maxData, int maxDataLen,
                                                        const double* minData, int minDataLen,
                                                        const double* midData, int midDataLen,
                                                        const int* fillColors, int fillColorsLen,
                                                        double whiskerBrightness, const char* const* names,
                                                        int namesLen);
PV_EXPORT BoxWhiskerLayer* CXYChart_addBoxLayer(XYChart* self, const double* boxTop, int boxTopLen,
                                                const double* boxBottom, int boxBottomLen, int colorvalue,
                                                const char* name);
/* Settles scales and axis positions without drawing, so that coordinates can be used while the
   chart is still being built. The order is data and scales, this call, CXYChart_getYCoor for a
   value, and then a line or text added at that height. */
PV_EXPORT void CXYChart_layoutAxes(XYChart* self);
/* Takes the four edges of a box, unlike CXYChart_setPlotArea, which takes a width and a height.
   The edges 10, 10, 390 and 290 enclose 380 by 280 pixels. The plot is fitted into that space with
   its axes, and the last two arguments keep it from shrinking too far. */
PV_EXPORT void CXYChart_packPlotArea(XYChart* self, int leftX, int topY, int rightX, int bottomY, int minWidth,
                                     int minHeight);

/* PlotArea: the XY chart's plot area. */
PV_EXPORT void CPlotArea_setBackground2(PlotArea* self, const char* file, int align);
PV_EXPORT void CPlotArea_setBackground(PlotArea* self, int colorvalue, int altBgColor, int edgeColor);
PV_EXPORT void CPlotArea_set4QBgColor(PlotArea* self, int q1Color, int q2Color, int q3Color, int q4Color,
                                      int edgeColor);
PV_EXPORT void CPlotArea_setAltBgColor(PlotArea* self, PV_BOOL horizontal, int color1, int color2, int edgeColor);
/* Horizontal comes before vertical and the major lines before the minor ones.
   CPlotArea_setGridWidth keeps the same order, so the two calls can be written side by side. */
PV_EXPORT void CPlotArea_setGridColor(PlotArea* self, int hGridColor, int vGridColor, int minorHGridColor,
                                      int minorVGridColor);
PV_EXPORT void CPlotArea_setGridWidth(PlotArea* self, int hGridWidth, int vGridWidth, int minorHGridWidth,
                                      int minorVGridWidth);
PV_EXPORT void CPlotArea_setGridAxis(PlotArea* self, Axis* xGridAxis, Axis* yGridAxis);
PV_EXPORT void CPlotArea_moveGridBefore(PlotArea* self, Layer* layer);
/* Read the position and the size after CXYChart_packPlotArea where that is used, since packing
   changes the rectangle and earlier values no longer fit. */
PV_EXPORT int CPlotArea_getLeftX(PlotArea* self);
PV_EXPORT int CPlotArea_getTopY(PlotArea* self);
PV_EXPORT int CPlotArea_getWidth(PlotArea* self);
PV_EXPORT int CPlotArea_getHeight(PlotArea* self);

/* BarLayer: bars from the base line to each value. Bar shapes are polygons
 * of (x, y) pairs, x -500 to 500 across, y 0 to 1000 in depth. */
PV_EXPORT void CBarLayer_setBarGap(BarLayer* self, double barGap, double subBarGap);
PV_EXPORT void CBarLayer_setBarWidth(BarLayer* self, int barWidth, int subBarWidth);
PV_EXPORT void CBarLayer_setMinLabelSize(BarLayer* self, int s);
PV_EXPORT void CBarLayer_setMinImageMapSize(BarLayer* self, int s);
/* The count is that of the ints and not of the corners. A triangle that is widest at depth 0 and
   ends in a point at depth 1000 is -500, 0, 500, 0, 0, 1000 with a shapeLen of 6. The group and
   the item say which bars get the shape. */
PV_EXPORT void CBarLayer_setBarShape2(BarLayer* self, const int* shape, int shapeLen, int dataGroup, int dataItem);
PV_EXPORT void CBarLayer_setBarShape(BarLayer* self, int shape, int dataGroup, int dataItem);
/* The height comes before the width, the reverse of the size functions of boxes and charts. */
PV_EXPORT void CBarLayer_setIconSize(BarLayer* self, int height, int width);
PV_EXPORT void CBarLayer_setOverlapRatio(BarLayer* self, double overlapRatio, PV_BOOL firstOnTop);

/* Differs from CXYChart_addHLOCLayer in taking two colours and a rule for choosing between them
   instead of one colour. The colours can also be set later with CHLOCLayer_setColorMethod, which
   is the way for a layer made with the other forms. */
PV_EXPORT HLOCLayer* CXYChart_addHLOCLayer3(XYChart* self, const double* highData, int highDataLen,
                                            const double* lowData, int lowDataLen, const double* openData,
                                            int openDataLen, const double* closeData, int closeDataLen, int upColor,
                                            int downColor, int colorMode, double leadValue);
PV_EXPORT HLOCLayer* CXYChart_addHLOCLayer(XYChart* self, const double* highData, int highDataLen,
                                           const double* lowData, int lowDataLen, const double* openData,
                                           int openDataLen, const double* closeData, int closeDataLen,
                                           int colorValue);
/* Starts without data. Series are added through the chained casts, HLOCLayer2BaseBoxLayer and then
   BaseBoxLayer2Layer, with CLayer_addDataSet. */
PV_EXPORT HLOCLayer* CXYChart_addHLOCLayer2(XYChart* self);
PV_EXPORT CandleStickLayer* CXYChart_addCandleStickLayer(XYChart* self, const double* highData, int highDataLen,
                                                         const double* lowData, int lowDataLen,
                                                         const double* openData, int openDataLen,
                                                         const double* closeData, int closeDataLen, int riseColor,
                                                         int fallColor, int edgeColor);
/* The digit marks the form with x values of its own, which fits scattered points. Without them the
   slope counts from one position of the axis to the next, so it is wrong for items at unequal
   distances. */
PV_EXPORT TrendLayer* CXYChart_addTrendLayer2(XYChart* self, const double* xData, int xDataLen, const double* yData,
                                              int yDataLen, int colorvalue, const char* name, int depth);
PV_EXPORT TrendLayer* CXYChart_addTrendLayer(XYChart* self, const double* data, int dataLen, int colorvalue,
                                             const char* name, int depth);
/* The third array holds the vectors' lengths, the fourth their directions. */
PV_EXPORT VectorLayer* CXYChart_addVectorLayer(XYChart* self, const double* xData, int xDataLen,
                                               const double* yData, int yDataLen, const double* lengths,
                                               int lengthsLen, const double* directions, int directionsLen,
                                               int lengthScale, int colorvalue, const char* name);
/* Each array has its own count. When x and y describe a regular grid there is one z for each
   crossing: 4 x positions and 3 y positions need 12 z values. */
PV_EXPORT ContourLayer* CXYChart_addContourLayer(XYChart* self, const double* xData, int xDataLen,
                                                 const double* yData, int yDataLen, const double* zData,
                                                 int zDataLen);

/* HLOCLayer: how the items are coloured (the other box-layer operations
 * after HLOCLayer2BaseBoxLayer). */
PV_EXPORT void CHLOCLayer_setColorMethod(HLOCLayer* self, int colorMethod, int riseColor, int fallColor,
                                         double leadValue);

/* TrendLayer: a fitted curve with its bands and statistics. */
PV_EXPORT void CTrendLayer_setRegressionType(TrendLayer* self, int regressionType);
/* The upper edge takes three arguments and the lower edge three more, in the same order. At equal
   confidence the prediction band is the wider one, because it covers the scatter of single
   observations as well as the doubt about the curve. */
PV_EXPORT void CTrendLayer_addConfidenceBand(TrendLayer* self, double confidence, int upperFillColor,
                                             int upperEdgeColor, int upperLineWidth, int lowerFillColor,
                                             int lowerEdgeColor, int lowerLineWidth);
PV_EXPORT void CTrendLayer_addPredictionBand(TrendLayer* self, double confidence, int upperFillColor,
                                             int upperEdgeColor, int upperLineWidth, int lowerFillColor,
                                             int lowerEdgeColor, int lowerLineWidth);
/* For a straight-line fit the slope and the intercept are enough: with a slope of 2 and an
   intercept of 5, x = 3 gives 2 * 3 + 5 = 11. The numbered coefficients serve curves with more
   terms. Set the regression type before reading, since the values belong to the curve chosen. */
PV_EXPORT double CTrendLayer_getCoefficient(TrendLayer* self, int index);
PV_EXPORT double CTrendLayer_getSlope(TrendLayer* self);
PV_EXPORT double CTrendLayer_getIntercept(TrendLayer* self);
PV_EXPORT double CTrendLayer_getCorrelation(TrendLayer* self);
PV_EXPORT double CTrendLayer_getStdError(TrendLayer* self);
PV_EXPORT void CTrendLayer_setImageMapWidth(TrendLayer* self, int w);
PV_EXPORT LineObj* CTrendLayer_getLine(TrendLayer* self);

/* VectorLayer: one arrow per item. setIconSize hands its two integers to
 * the layer in the reverse order. */
PV_EXPORT void CVectorLayer_setVector(VectorLayer* self, const double* lengths, int lengthsLen,
                                      const double* directions, int directionsLen, int lengthScale);
PV_EXPORT void CVectorLayer_setArrowHead(VectorLayer* self, int width, int height);
PV_EXPORT void CVectorLayer_setArrowHead2(VectorLayer* self, const int* polygon, int polygonLen);
PV_EXPORT void CVectorLayer_setArrowStem(VectorLayer* self, const int* polygon, int polygonLen);
PV_EXPORT void CVectorLayer_setArrowAlignment(VectorLayer* self, int alignment);
PV_EXPORT void CVectorLayer_setIconSize(VectorLayer* self, int height, int width);
PV_EXPORT void CVectorLayer_setVectorMargin(VectorLayer* self, double startMargin, double endMargin);

/* BaseBoxLayer and BoxWhiskerLayer (the latter reaches the box-layer
 * exports after BoxWhiskerLayer2BaseBoxLayer). */
PV_EXPORT void CBaseBoxLayer_setDataGap(BaseBoxLayer* self, double gap);
/* The width is a whole number of pixels, while the gap above is a fractional number, so a gap of
   0.5 passes unchanged there and a width of 7.5 becomes 7 here. */
PV_EXPORT void CBaseBoxLayer_setDataWidth(BaseBoxLayer* self, int width);
PV_EXPORT void CBaseBoxLayer_setMinImageMapSize(BaseBoxLayer* self, int size);
PV_EXPORT void CBoxWhiskerLayer_setBoxColors(BoxWhiskerLayer* self, const int* colors, int colorsLen,
                                             const char* const* names, int namesLen);
PV_EXPORT void CBoxWhiskerLayer_setBoxColor(BoxWhiskerLayer* self, int item, int boxColor);
PV_EXPORT void CBoxWhiskerLayer_setWhiskerBrightness(BoxWhiskerLayer* self, double whiskerBrightness);

/* AreaLayer: areas between the base line and the data. */
PV_EXPORT void CAreaLayer_setMinLabelSize(AreaLayer* self, int s);
PV_EXPORT void CAreaLayer_setGapColor(AreaLayer* self, int fillColor);

/* ContourLayer: contours and filled zones of z values over x and y; its
 * colour scale is a ColorAxis (an Axis after ColorAxis2Axis). */
PV_EXPORT void CContourLayer_setZData(ContourLayer* self, const double* zData, int zDataLen);
PV_EXPORT void CContourLayer_setSmoothInterpolation(ContourLayer* self, PV_BOOL b);
PV_EXPORT void CContourLayer_setContourColor(ContourLayer* self, int contourColor, int minorContourColor);
PV_EXPORT void CContourLayer_setContourWidth(ContourLayer* self, int contourWidth, int minorContourWidth);
PV_EXPORT ColorAxis* CContourLayer_setColorAxis(ContourLayer* self, int x, int y, int alignment, int length,
                                                int orientation);
/* Fetches the colour scale without placing it; CContourLayer_setColorAxis gives it a position and
   returns it too. To fix the range of the colours, go through ColorAxis2Axis and use the CAxis
   scale functions. */
PV_EXPORT ColorAxis* CContourLayer_colorAxis(ContourLayer* self);
/* The colour for values above the scale comes before the one for values below it. The flag
   separates a smooth run of colours from distinct steps. */
PV_EXPORT void CColorAxis_setColorGradient(ColorAxis* self, PV_BOOL isContinuous, const int* colors, int colorsLen,
                                           int overflowColor, int underflowColor);
PV_EXPORT void CColorAxis_setAxisPos(ColorAxis* self, int x, int y, int alignment);
PV_EXPORT void CColorAxis_setLevels(ColorAxis* self, int maxLevels);
PV_EXPORT void CColorAxis_setCompactAxis(ColorAxis* self, PV_BOOL b);
PV_EXPORT void CColorAxis_setAxisBorder(ColorAxis* self, int edgeColor, int raisedEffect);
PV_EXPORT void CColorAxis_setBoundingBox(ColorAxis* self, int fillColor, int edgeColor, int raisedEffect);
PV_EXPORT void CColorAxis_setBoxMargin2(ColorAxis* self, int leftMargin, int rightMargin, int topMargin,
                                        int bottomMargin);
PV_EXPORT void CColorAxis_setBoxMargin(ColorAxis* self, int m);
PV_EXPORT void CColorAxis_setRoundedCorners(ColorAxis* self, int r1, int r2, int r3, int r4);
PV_EXPORT int CColorAxis_getBoxWidth(ColorAxis* self);
PV_EXPORT int CColorAxis_getBoxHeight(ColorAxis* self);
/* Gives the colour the scale assigns to a z value, so that text or symbols drawn elsewhere can
   match the contour or the surface. */
PV_EXPORT int CColorAxis_getColor(ColorAxis* self, double z);

/* SurfaceChart: a 3-D surface over x and y (a BaseChart after
 * SurfaceChart2BaseChart). Its axes and colour axis belong to the chart. */
PV_EXPORT SurfaceChart* CSurfaceChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PV_EXPORT BaseChart* SurfaceChart2BaseChart(SurfaceChart* p);
/* The position is given by a centre, whereas CXYChart_setPlotArea takes the top left corner. A
   pair of numbers copied from the one to the other moves the plot by about half its size. */
PV_EXPORT void CSurfaceChart_setPlotRegion(SurfaceChart* self, int cx, int cy, int xWidth, int yDepth, int zHeight);
PV_EXPORT void CSurfaceChart_setData(SurfaceChart* self, const double* xData, int xDataLen, const double* yData,
                                     int yDataLen, const double* zData, int zDataLen);
/* The work grows with the product of the two numbers: 40 by 40 samples are 1600 points, 80 by 80
   are 6400, so doubling both makes four times as many. */
PV_EXPORT void CSurfaceChart_setInterpolation(SurfaceChart* self, int xSamples, int ySamples, PV_BOOL isSmooth);
PV_EXPORT void CSurfaceChart_setViewAngle(SurfaceChart* self, double elevation, double rotation, double twist);
PV_EXPORT void CSurfaceChart_setPerspective(SurfaceChart* self, double perspective);
PV_EXPORT void CSurfaceChart_setLighting(SurfaceChart* self, double ambientIntensity, double diffuseIntensity,
                                         double specularIntensity, double shininess);
PV_EXPORT void CSurfaceChart_setShadingMode(SurfaceChart* self, int shadingMode, int wireWidth);
PV_EXPORT void CSurfaceChart_setSurfaceAxisGrid(SurfaceChart* self, int majorXGridColor, int majorYGridColor,
                                                int minorXGridColor, int minorYGridColor);
PV_EXPORT void CSurfaceChart_setSurfaceDataGrid(SurfaceChart* self, int xGridColor, int yGridColor);
PV_EXPORT void CSurfaceChart_setContourColor(SurfaceChart* self, int contourColor, int minorContourColor);
PV_EXPORT void CSurfaceChart_setBackSideBrightness(SurfaceChart* self, double brightness);
PV_EXPORT void CSurfaceChart_setBackSideColor(SurfaceChart* self, int ColorValue);
PV_EXPORT void CSurfaceChart_setBackSideLighting(SurfaceChart* self, double ambientLight, double diffuseLight,
                                                 double specularLight, double shininess);
PV_EXPORT Axis* CSurfaceChart_xAxis(SurfaceChart* self);
PV_EXPORT Axis* CSurfaceChart_yAxis(SurfaceChart* self);
PV_EXPORT Axis* CSurfaceChart_zAxis(SurfaceChart* self);
PV_EXPORT void CSurfaceChart_setZAxisPos(SurfaceChart* self, int pos);
PV_EXPORT ColorAxis* CSurfaceChart_setColorAxis(SurfaceChart* self, int x, int y, int alignment, int length,
                                                int orientation);
PV_EXPORT ColorAxis* CSurfaceChart_colorAxis(SurfaceChart* self);
/* The walls are named by the axes that span them, and the order xy, yz, zx is the same for
   visibility, colour and thickness. */
PV_EXPORT void CSurfaceChart_setWallVisibility(SurfaceChart* self, PV_BOOL xyVisible, PV_BOOL yzVisible, PV_BOOL zxVisible);
PV_EXPORT void CSurfaceChart_setWallColor(SurfaceChart* self, int xyColor, int yzColor, int zxColor, int borderColor);
PV_EXPORT void CSurfaceChart_setWallThickness(SurfaceChart* self, int xyThickness, int yzThickness, int zxThickness);
PV_EXPORT void CSurfaceChart_setWallGrid(SurfaceChart* self, int majorXGridColor, int majorYGridColor,
                                         int majorZGridColor, int minorXGridColor, int minorYGridColor,
                                         int minorZGridColor);

/* PolarChart: a radar chart of data at an angle and a radius. Made by
 * CPolarChart_create and released through PolarChart2BaseChart and
 * CBaseChart_destroy; its axes and layers belong to it. */
PV_EXPORT PolarChart* CPolarChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PV_EXPORT BaseChart* PolarChart2BaseChart(PolarChart* p);
/* A centre and a radius describe the area: with x and y at 200 and r at 150 the circle reaches
   from 50 to 350 both ways, and the labels of the angles need room outside it. */
PV_EXPORT void CPolarChart_setPlotArea(PolarChart* self, int x, int y, int r, int bgColor, int edgeColor,
                                       int edgeWidth);
PV_EXPORT void CPolarChart_setPlotAreaBg(PolarChart* self, int bgColor1, int bgColor2, PV_BOOL altRings);
PV_EXPORT void CPolarChart_setGridColor(PolarChart* self, int rGridColor, int rGridWidth, int aGridColor,
                                        int aGridWidth);
PV_EXPORT void CPolarChart_setGridStyle(PolarChart* self, PV_BOOL polygonGrid, PV_BOOL gridOnTop);
PV_EXPORT void CPolarChart_setStartAngle(PolarChart* self, double startAngle, PV_BOOL clockwise);
/* The angular axis is a type of its own, and there is no cast from it to Axis here, so the
   CAngularAxis functions are the way to set it up. The radial axis is an ordinary Axis and takes
   the CAxis functions. */
PV_EXPORT AngularAxis* CPolarChart_angularAxis(PolarChart* self);
PV_EXPORT Axis* CPolarChart_radialAxis(PolarChart* self);
/* Takes the radius first and then the angle. Both are needed for each of the two coordinates,
   because moving along either of them shifts x as well as y; in an XY chart one value is enough. */
PV_EXPORT int CPolarChart_getXCoor(PolarChart* self, double r, double a);
PV_EXPORT int CPolarChart_getYCoor(PolarChart* self, double r, double a);
/* The data are the distances from the centre. The angles are supplied separately, through
   PolarAreaLayer2PolarLayer and CPolarLayer_setAngles. */
PV_EXPORT PolarAreaLayer* CPolarChart_addAreaLayer(PolarChart* self, const double* data, int dataLen, int colorvalue,
                                                   const char* name);
PV_EXPORT PolarLineLayer* CPolarChart_addLineLayer(PolarChart* self, const double* data, int dataLen, int colorvalue,
                                                   const char* name);
PV_EXPORT PolarSplineLineLayer* CPolarChart_addSplineLineLayer(PolarChart* self, const double* data, int dataLen,
                                                               int colorvalue, const char* name);
PV_EXPORT PolarSplineAreaLayer* CPolarChart_addSplineAreaLayer(PolarChart* self, const double* data, int dataLen,
                                                               int colorvalue, const char* name);
PV_EXPORT PolarVectorLayer* CPolarChart_addVectorLayer(PolarChart* self, const double* rdata, int rdataLen,
                                                       const double* adata, int adataLen, const double* lengths,
                                                       int lengthsLen, const double* directions, int directionsLen,
                                                       int lengthScale, int colorvalue, const char* name);

/* AngularAxis: the angle scale round a polar chart's rim. Image maps are
 * the axis's until its next image map; null for the url "{disable}". */
PV_EXPORT TextBox* CAngularAxis_setLabelStyle(AngularAxis* self, const char* font, double fontsize, int fontcolor,
                                              double fontAngle);
PV_EXPORT void CAngularAxis_setLabelGap(AngularAxis* self, int d);
PV_EXPORT TextBox* CAngularAxis_setLabels2(AngularAxis* self, const double* labels, int labelsLen,
                                           const char* formatString);
PV_EXPORT TextBox* CAngularAxis_setLabels(AngularAxis* self, const char* const* labels, int labelsLen);
/* The scale runs round the whole circle, so the lower and the upper limit meet at one spoke. From
   0 to 360 in steps of 30 there are 12 spokes and not 13. */
PV_EXPORT void CAngularAxis_setLinearScale(AngularAxis* self, double lowerLimit, double upperLimit,
                                           double majorTickInc, double minorTickInc);
PV_EXPORT void CAngularAxis_setLinearScale2(AngularAxis* self, double lowerLimit, double upperLimit,
                                            const char* const* labels, int labelsLen);
PV_EXPORT void CAngularAxis_addLabel(AngularAxis* self, double pos, const char* label);
/* Has no radius limits, in contrast to CAngularAxis_addZone, which colours the part of the sector
   between two radii. */
PV_EXPORT void CAngularAxis_addZone2(AngularAxis* self, double startValue, double endValue, int fillColor,
                                     int edgeColor);
PV_EXPORT void CAngularAxis_addZone(AngularAxis* self, double startValue, double endValue, double startRadius,
                                    double endRadius, int fillColor, int edgeColor);
PV_EXPORT const char* CAngularAxis_getAxisImageMap(AngularAxis* self, int noOfSegments, int mapWidth,
                                                   const char* url, const char* queryFormat, const char* extraAttr,
                                                   int offsetX, int offsetY);
PV_EXPORT const char* CAngularAxis_getHTMLImageMap(AngularAxis* self, const char* url, const char* queryFormat,
                                                   const char* extraAttr, int offsetX, int offsetY);

/* PolarLayer: what every polar layer answers after its cast
 * (PolarLineLayer2PolarLayer ...); the spline kinds reach the line and area
 * layers after PolarSplineLineLayer2PolarLineLayer and
 * PolarSplineAreaLayer2PolarAreaLayer. Texts returned belong to the layer
 * until its next image map or coordinates. */
PV_EXPORT PolarLayer* PolarLineLayer2PolarLayer(PolarLineLayer* p);
PV_EXPORT PolarLayer* PolarAreaLayer2PolarLayer(PolarAreaLayer* p);
PV_EXPORT PolarLineLayer* PolarSplineLineLayer2PolarLineLayer(PolarSplineLineLayer* p);
PV_EXPORT PolarAreaLayer* PolarSplineAreaLayer2PolarAreaLayer(PolarSplineAreaLayer* p);
PV_EXPORT PolarLayer* PolarVectorLayer2PolarLayer(PolarVectorLayer* p);
PV_EXPORT void CPolarLayer_setData(PolarLayer* self, const double* data, int dataLen, int colorvalue,
                                   const char* name);
PV_EXPORT void CPolarLayer_setAngles(PolarLayer* self, const double* data, int dataLen);
PV_EXPORT void CPolarLayer_setBorderColor(PolarLayer* self, int edgeColor);
PV_EXPORT void CPolarLayer_setLineWidth(PolarLayer* self, int w);
PV_EXPORT void CPolarLayer_setDataSymbol4(PolarLayer* self, const int* polygon, int polygonLen, int size,
                                          int fillcolor, int edgecolor);
PV_EXPORT void CPolarLayer_setDataSymbol(PolarLayer* self, int symbol, int size, int fillColor, int edgeColor,
                                         int lineWidth);
PV_EXPORT void CPolarLayer_setDataSymbol3(PolarLayer* self, DrawArea* area);
PV_EXPORT void CPolarLayer_setDataSymbol2(PolarLayer* self, const char* image);
PV_EXPORT void CPolarLayer_setSymbolScale(PolarLayer* self, const double* data, int dataLen, int scaleType);
PV_EXPORT void CPolarLayer_setImageMapWidth(PolarLayer* self, int width);
PV_EXPORT const char* CPolarLayer_getImageCoor(PolarLayer* self, int dataItem, int offsetX, int offsetY);
PV_EXPORT const char* CPolarLayer_getHTMLImageMap(PolarLayer* self, const char* url, const char* queryFormat,
                                                  const char* extraAttr, int offsetX, int offsetY);
PV_EXPORT void CPolarLayer_setHTMLImageMap(PolarLayer* self, const char* url, const char* queryFormat,
                                           const char* extraAttr);
PV_EXPORT void CPolarLayer_setDataLabelFormat(PolarLayer* self, const char* formatString);
PV_EXPORT TextBox* CPolarLayer_setDataLabelStyle(PolarLayer* self, const char* font, double fontsize, int fontcolor,
                                                 double fontangle);
/* Returns nothing, while the custom labels of XY layers return their text box. Font, size, colour
   and angle therefore have to be right in this call. */
PV_EXPORT void CPolarLayer_addCustomDataLabel(PolarLayer* self, int i, const char* label, const char* font,
                                              double fontSize, int fontColor, double fontAngle);
/* Joins the last item to the first: six items then give six line pieces, against five in an open
   line. */
PV_EXPORT void CPolarLineLayer_setCloseLoop(PolarLineLayer* self, PV_BOOL b);
PV_EXPORT void CPolarLineLayer_setGapColor(PolarLineLayer* self, int lineColor, int lineWidth);
PV_EXPORT void CPolarSplineLineLayer_setTension(PolarSplineLineLayer* self, double tension);
PV_EXPORT void CPolarSplineAreaLayer_setTension(PolarSplineAreaLayer* self, double tension);

/* PolarVectorLayer: an arrow per item. setIconSize hands its two integers
 * to the layer in the reverse order. */
PV_EXPORT void CPolarVectorLayer_setVector(PolarVectorLayer* self, const double* lengths, int lengthsLen,
                                           const double* directions, int directionsLen, int lengthScale);
PV_EXPORT void CPolarVectorLayer_setArrowHead(PolarVectorLayer* self, int width, int height);
PV_EXPORT void CPolarVectorLayer_setArrowHead2(PolarVectorLayer* self, const int* polygon, int polygonLen);
PV_EXPORT void CPolarVectorLayer_setArrowStem(PolarVectorLayer* self, const int* polygon, int polygonLen);
PV_EXPORT void CPolarVectorLayer_setArrowAlignment(PolarVectorLayer* self, int alignment);
PV_EXPORT void CPolarVectorLayer_setIconSize(PolarVectorLayer* self, int height, int width);
PV_EXPORT void CPolarVectorLayer_setVectorMargin(PolarVectorLayer* self, double startMargin, double endMargin);
/* PieChart: one series as the sectors of a (tilted) circle. Made by
 * CPieChart_create, released through PieChart2BaseChart and
 * CBaseChart_destroy. Colours and widths of -1 take the chart's. */
PV_EXPORT PieChart* CPieChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PV_EXPORT BaseChart* PieChart2BaseChart(PieChart* p);
PV_EXPORT void CPieChart_setPieSize(PieChart* self, int x, int y, int r);
/* The two radii bound the ring: with 100 and 60 it is 40 wide. CPieChart_setPieSize takes one
   radius and leaves no hole. */
PV_EXPORT void CPieChart_setDonutSize(PieChart* self, int x, int y, int r, int r2);
/* Takes a depth for each sector with a count. CPieChart_set3D has one depth for all of them; the
   angle and the shadow flag are the same in both. */
PV_EXPORT void CPieChart_set3D2(PieChart* self, const double* depths, int depthsLen, double angle, PV_BOOL shadowMode);
PV_EXPORT void CPieChart_set3D(PieChart* self, int depth, double angle, PV_BOOL shadowMode);
PV_EXPORT void CPieChart_setSectorStyle(PieChart* self, int shadingMethod, int edgeColor, int edgeWidth);
PV_EXPORT void CPieChart_setStartAngle(PieChart* self, double startAngle, PV_BOOL clockWise);
PV_EXPORT void CPieChart_setExplode(PieChart* self, int sectorNo, int distance);
PV_EXPORT void CPieChart_setExplodeGroup(PieChart* self, int startSector, int endSector, int distance);
PV_EXPORT void CPieChart_setLabelFormat(PieChart* self, const char* formatString);
PV_EXPORT TextBox* CPieChart_setLabelStyle(PieChart* self, const char* font, double fontsize, int fontColor);
PV_EXPORT void CPieChart_setLabelPos(PieChart* self, int pos, int joinLineColor);
PV_EXPORT void CPieChart_setLabelLayout(PieChart* self, int layoutMethod, int pos, int topBound, int bottomBound);
PV_EXPORT void CPieChart_setJoinLine(PieChart* self, int joinLineColor, int joinLineWidth);
PV_EXPORT void CPieChart_setLineColor(PieChart* self, int edgeColor, int joinLineColor);
/* A sector's share is its value over the total, so a value of 20 in a series that adds up to 80
   takes a quarter of the circle, 90 degrees. Set the data first, then fetch and style sectors: a
   later call makes the sector pointers invalid, and they have to be fetched anew. */
PV_EXPORT void CPieChart_setData(PieChart* self, const double* data, int dataLen, const char* const* labels,
                                 int labelsLen);
/* Null for a sector number at or past the count of the last setData. */
PV_EXPORT Sector* CPieChart_sector(PieChart* self, int sectorNo);

/* Sector: one sector of a pie, valid until the chart's next setData. The
 * coordinate texts are valid until the next call. */
PV_EXPORT void CSector_setExplode(Sector* self, int distance);
/* The sector functions mirror those of the chart for one sector, which allows a common look with
   exceptions. The label layout has no top and bottom bounds here, since those limit the labels of
   the whole pie. */
PV_EXPORT void CSector_setLabelFormat(Sector* self, const char* formatString);
PV_EXPORT TextBox* CSector_setLabelStyle(Sector* self, const char* font, double fontsize, int fontcolor);
PV_EXPORT void CSector_setLabelPos(Sector* self, int pos, int joinLineColor);
PV_EXPORT void CSector_setLabelLayout(Sector* self, int layoutMethod, int pos);
PV_EXPORT void CSector_setJoinLine(Sector* self, int joinLineColor, int joinLineWidth);
/* A caller that wants to change the fill alone passes -1 for the edge and the join line, and these
   two then follow the chart. */
PV_EXPORT void CSector_setColor(Sector* self, int colorvalue, int edgeColor, int joinLineColor);
PV_EXPORT void CSector_setStyle(Sector* self, int shadingMethod, int edgeColor, int edgeWidth);
PV_EXPORT const char* CSector_getImageCoor(Sector* self, int offsetX, int offsetY);
PV_EXPORT const char* CSector_getLabelCoor(Sector* self, int offsetX, int offsetY);

/* PyramidChart: one series as the layers of a pyramid, cone or funnel.
 * Made by CPyramidChart_create, released through PyramidChart2BaseChart
 * and CBaseChart_destroy. Label templates "{skip}" keep the template,
 * "{none}" hides a layer's label; gaps of -9999 and below (chart) or
 * -2147483647 (layer) are left as they are. */
PV_EXPORT PyramidChart* CPyramidChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PV_EXPORT BaseChart* PyramidChart2BaseChart(PyramidChart* p);
PV_EXPORT void CPyramidChart_setPyramidSize(PyramidChart* self, int cx, int cy, int radius, int height);
PV_EXPORT void CPyramidChart_setConeSize(PyramidChart* self, int cx, int cy, int radius, int height);
PV_EXPORT void CPyramidChart_setFunnelSize(PyramidChart* self, int cx, int cy, int radius, int height,
                                           double tubeRadius, double tubeHeight);
PV_EXPORT void CPyramidChart_setData(PyramidChart* self, const double* data, int dataLen, const char* const* labels,
                                     int labelsLen);
/* Passing "{skip}" changes the font, size and colour while the wording stays. The returned text
   box is where further settings such as the background are made, after the usual casts. */
PV_EXPORT TextBox* CPyramidChart_setCenterLabel(PyramidChart* self, const char* labelTemplate, const char* font,
                                                double fontSize, int fontColor);
PV_EXPORT TextBox* CPyramidChart_setRightLabel(PyramidChart* self, const char* labelTemplate, const char* font,
                                               double fontSize, int fontColor);
PV_EXPORT TextBox* CPyramidChart_setLeftLabel(PyramidChart* self, const char* labelTemplate, const char* font,
                                              double fontSize, int fontColor);
/* The threshold lets one gap be changed by itself: the arguments -9999, -9999 and 10 set the text
   gap and leave the other two as they were. */
PV_EXPORT void CPyramidChart_setJoinLineGap(PyramidChart* self, int pyramidGap, int pyramidMargin, int textGap);
PV_EXPORT void CPyramidChart_setPyramidSides(PyramidChart* self, int noOfSides);
PV_EXPORT void CPyramidChart_setViewAngle(PyramidChart* self, double elevation, double rotation, double twist);
PV_EXPORT void CPyramidChart_setGradientShading(PyramidChart* self, double startBrightness, double endBrightness);
PV_EXPORT void CPyramidChart_setLighting(PyramidChart* self, double ambientIntensity, double diffuseIntensity,
                                         double specularIntensity, double shininess);
PV_EXPORT void CPyramidChart_setJoinLine(PyramidChart* self, int color, int width);
PV_EXPORT void CPyramidChart_setLayerGap(PyramidChart* self, double layerGap);
PV_EXPORT void CPyramidChart_setLayerBorder(PyramidChart* self, int color, int width);
/* Null for a negative layer number or one at or past the layer count. */
PV_EXPORT PyramidLayer* CPyramidChart_getLayer(PyramidChart* self, int layerNo);

/* PyramidLayer: one layer, owned by its chart. */
PV_EXPORT TextBox* CPyramidLayer_setCenterLabel(PyramidLayer* self, const char* labelTemplate, const char* font,
                                                double fontSize, int fontColor);
PV_EXPORT TextBox* CPyramidLayer_setRightLabel(PyramidLayer* self, const char* labelTemplate, const char* font,
                                               double fontSize, int fontColor);
PV_EXPORT TextBox* CPyramidLayer_setLeftLabel(PyramidLayer* self, const char* labelTemplate, const char* font,
                                              double fontSize, int fontColor);
PV_EXPORT void CPyramidLayer_setColor(PyramidLayer* self, int color);
PV_EXPORT void CPyramidLayer_setJoinLine(PyramidLayer* self, int color, int width);
/* The value that means unchanged differs from the chart's: -9999 is an ordinary number here, so
   constants written for the chart function must not be reused for a single layer. */
PV_EXPORT void CPyramidLayer_setJoinLineGap(PyramidLayer* self, int pyramidGap, int pyramidMargin, int textGap);
PV_EXPORT void CPyramidLayer_setLayerGap(PyramidLayer* self, double layerGap);
PV_EXPORT void CPyramidLayer_setLayerBorder(PyramidLayer* self, int color, int width);

/* Meters: a dial (AngularMeter) or a bar (LinearMeter), each reaching the
 * BaseMeter functions after its cast, and the chart functions after
 * BaseMeter2BaseChart; released with CBaseChart_destroy. A pointer reaches
 * the DrawObj functions after MeterPointer2DrawObj. */
PV_EXPORT AngularMeter* CAngularMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PV_EXPORT LinearMeter* CLinearMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PV_EXPORT BaseChart* BaseMeter2BaseChart(BaseMeter* p);
/* The chart functions are two casts away, so releasing a dial reads
   CBaseChart_destroy(BaseMeter2BaseChart(AngularMeter2BaseMeter(p))). The pointer in the middle is
   the one for scale, ticks and pointers, and is worth keeping. */
PV_EXPORT BaseMeter* AngularMeter2BaseMeter(AngularMeter* p);
PV_EXPORT BaseMeter* LinearMeter2BaseMeter(LinearMeter* p);
PV_EXPORT DrawObj* MeterPointer2DrawObj(MeterPointer* p);

/* BaseMeter: scale, labels, ticks and pointers. Tick lengths of -2147483647
 * take 0.6 of the major (minor) or 0.5 of the minor (micro) length. */
PV_EXPORT MeterPointer* CBaseMeter_addPointer(BaseMeter* self, double value, int fillColor, int edgeColor);
PV_EXPORT void CBaseMeter_setScale3(BaseMeter* self, double lowerLimit, double upperLimit, const double* labels,
                                    int labelsLen, const char* formatString);
PV_EXPORT void CBaseMeter_setScale2(BaseMeter* self, double lowerLimit, double upperLimit, const char* const* labels,
                                    int labelsLen);
/* Three steps from coarse to fine. With 0, 100, 20, 10 and 5 the first interval has major ticks at
   0 and 20, a minor one at 10 and micro ticks at 5 and 15. */
PV_EXPORT void CBaseMeter_setScale(BaseMeter* self, double lowerLimit, double upperLimit, double majorTickInc,
                                   double minorTickInc, double microTickInc);
PV_EXPORT void CBaseMeter_addLabel(BaseMeter* self, double v, const char* label);
PV_EXPORT const char* CBaseMeter_getLabel(BaseMeter* self, double v);
PV_EXPORT void CBaseMeter_getTicks(BaseMeter* self, const double** data, int* count);
PV_EXPORT TextBox* CBaseMeter_setLabelStyle(BaseMeter* self, const char* font, double fontsize, int fontcolor,
                                            double fontAngle);
PV_EXPORT void CBaseMeter_setLabelPos(BaseMeter* self, PV_BOOL labelInside, int labelOffset);
PV_EXPORT void CBaseMeter_setLabelFormat(BaseMeter* self, const char* mainLabelFormat);
/* The defaults build on each other. A major length of 10 with the other two left out gives 6 for
   the minor and 3 for the micro ticks; with a minor length of 8 the micro ticks get 4. */
PV_EXPORT void CBaseMeter_setTickLength(BaseMeter* self, int majorLen, int minorLen, int microLen);
PV_EXPORT void CBaseMeter_setLineWidth(BaseMeter* self, int axisWidth, int majorTickWidth, int minorTickWidth,
                                       int microTickWidth);
PV_EXPORT void CBaseMeter_setMeterColors(BaseMeter* self, int axisColor, int labelColor, int tickColor);
PV_EXPORT int CBaseMeter_getCoor(BaseMeter* self, double v);

/* AngularMeter: angles in degrees from 12 o'clock, clockwise. */
PV_EXPORT void CAngularMeter_addRing(AngularMeter* self, int startRadius, int endRadius, int fillColor, int edgeColor);
PV_EXPORT void CAngularMeter_addRingSector(AngularMeter* self, int startRadius, int endRadius, double a1, double a2,
                                           int fillColor, int edgeColor);
PV_EXPORT void CAngularMeter_setCap(AngularMeter* self, int radius, int fillColor, int edgeColor);
/* The two angles are where the scale begins and ends. From -135 to 135 the dial spans 270 degrees
   with its gap at the bottom, and on a scale from 0 to 100 the value 50 points straight up and 25
   to -67.5. */
PV_EXPORT void CAngularMeter_setMeter(AngularMeter* self, int cx, int cy, int radius, double startAngle,
                                      double endAngle);
PV_EXPORT void CAngularMeter_addZone2(AngularMeter* self, double startValue, double endValue, int fillColor,
                                      int edgeColor);
/* A zone is given in values of the scale, so it moves with the scale and the angles.
   CAngularMeter_addRingSector takes angles and stays where it is. */
PV_EXPORT void CAngularMeter_addZone(AngularMeter* self, double startValue, double endValue, int startRadius,
                                     int endRadius, int fillColor, int edgeColor);

/* LinearMeter: axis sides 2 bottom, 6 right, 8 top, others left. */
PV_EXPORT void CLinearMeter_setMeter(LinearMeter* self, int leftX, int topY, int width, int height, int axisPos,
                                     PV_BOOL isReversed);
PV_EXPORT void CLinearMeter_setRail(LinearMeter* self, int railColor, int railWidth, int railOffset);
PV_EXPORT TextBox* CLinearMeter_addZone(LinearMeter* self, double startValue, double endValue, int colorvalue,
                                        const char* label);

/* MeterPointer: ratios of 1.7E+308 are left as they are. */
PV_EXPORT void CMeterPointer_setColor(MeterPointer* self, int fillColor, int edgeColor);
/* Moves an existing pointer, so a meter can be updated and output again without being built anew. */
PV_EXPORT void CMeterPointer_setPos(MeterPointer* self, double value);
PV_EXPORT void CMeterPointer_setShape2(MeterPointer* self, const int* pointerCoor, int pointerCoorLen,
                                       double lengthRatio, double widthRatio);
/* With 1.7E+308 as the length ratio and 0.5 as the width ratio, the pointer changes its width and
   keeps its length. */
PV_EXPORT void CMeterPointer_setShape(MeterPointer* self, int pointerType, double lengthRatio, double widthRatio);

#ifdef __cplusplus
}
#endif
