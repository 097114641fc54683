/* Every function the C header declares, assigned to a function pointer of
 * the type a C caller expects; built as C11 with incompatible pointer types
 * as errors, so a declaration that changes its signature breaks the build.
 * Run, it checks that the shared library resolves every one of them. */
#include "chartlib/capi/PlotvaneApi.h"

#include <stdio.h>

/* Pairs the name of an interface function with its address, so that one loop can look at functions
   of many different types. In main, control runs through three stages that must agree with each
   other. First each function goes into a local pointer of its exact type, which the compiler
   checks; then the pointers, cast to one common type, fill a table; then the loop counts the rows
   whose address is null. No function is ever called, so no chart, surface or array object exists
   here and the order of the rows has no effect on the result. A new function needs both a typed
   pointer and a row: the pointer alone checks the type, the row alone brings the name into the
   count. */
struct Export {
    /* Used in the message for a null address and for nothing else. It is a string literal typed
       beside the pointer, so it has static storage and nothing has to free it. */
    const char* name;
    /* C lets a function pointer be converted to another function pointer type and back without
       loss, but a call through the wrong type is undefined. This field may therefore be compared
       with null, as main does, but must be cast back to the real type before any call. */
    void (*function)(void);
};

/* The 726 locals below become the 726 rows of the table, one each and in the same order. A local
   that gets no row is an unused variable, which a compiler reports when that warning is on. The
   exit status is 0 when no row is null and 1 otherwise. */
int main(void)
{
    /* The (void) matters on the pointer's side: empty parentheses would declare a pointer with
       unspecified parameters, and C11 would then accept many functions that do take arguments.
       With (void) a function that gains a parameter no longer fits. */
    int (*p_CChart_getVersion)(void) = CChart_getVersion;
    /* The const in the return type is part of what is checked. A header that returned plain char*
       would not be compatible, because qualifiers behind a pointer count in C, while a const on a
       parameter itself, such as int against const int, does not. */
    const char* (*p_CChart_getDescription)(void) = CChart_getDescription;
    const char* (*p_CChart_getCopyright)(void) = CChart_getCopyright;
    /* Takes const char*, so a string literal can be passed and the declaration promises not to
       write through the pointer. The function on the next line takes the same type without const,
       and exchanging the two would stop the build. */
    void (*p_CChart_putBootLog)(const char*) = CChart_putBootLog;
    /* The parameter is char* without const, so the function may write into the caller's memory.
       The result comes back that way, since the return type is void. */
    void (*p_CChart_getBootLog)(char*) = CChart_getBootLog;
    /* The data comes back through the const char** and its length through the int*, and the return
       type is void, so a caller can judge the outcome only from those two variables. Setting them
       before the call, as buildAndRender does with nullptr and 0 for its own outputs, keeps their
       values defined. */
    void (*p_CChart_getCache)(const char*, const char**, int*) = CChart_getCache;
    /* The key is a plain string as in CChart_getCache, but the second argument is an int by value,
       not an address. Passing &length from the call above would need a diagnostic from the
       compiler. */
    void (*p_CChart_deRefCache)(const char*, int) = CChart_deRefCache;
    const char* (*p_CChart_listCache)(void) = CChart_listCache;
    /* Has no object argument, unlike CDrawArea_setSearchPath and CBaseChart_setSearchPath, which
       take the same string after the object they act on. */
    void (*p_CChart_setFontSearchPath)(const char*) = CChart_setFontSearchPath;
    /* Six ints in and a double out. The return type is worth pinning: on common calling
       conventions a double comes back in a floating-point register and an int in a general one, so
       a caller built for the wrong type would read an unrelated value. */
    double (*p_CChart_chartTime)(int, int, int, int, int, int) = CChart_chartTime;
    /* C has no overloading, so a second parameter list needs a second name; the digit in these
       names marks such a variant. Here one int replaces the six above and the result is still a
       double. */
    double (*p_CChart_chartTime2)(int) = CChart_chartTime2;
    /* Runs the other way from the two functions above: double in, int out. The double is needed
       for values such as 63424166400, the first x value in ExportFailure_test.cpp, which is far
       above the 2147483647 that a 32-bit int can hold. */
    int (*p_CChart_getChartYMD)(double) = CChart_getChartYMD;
    int (*p_CChart_metalColor)(int, int) = CChart_metalColor;
    /* The last argument is a double between functions that take ints only. A caller may still
       write 1 there, since the prototype converts it to 1.0; without a prototype the int would be
       passed as it is. */
    int (*p_CChart_encodeFilter)(int, int, double) = CChart_encodeFilter;
    int (*p_CChart_glassEffect)(int, int, int) = CChart_glassEffect;
    int (*p_CChart_softLighting)(int, int) = CChart_softLighting;
    /* Both arguments are doubles and the result is an int, so the result can stand wherever
       another function takes an int, such as a colour argument, without a cast. */
    int (*p_CChart_barLighting)(double, double) = CChart_barLighting;
    /* The three doubles sit between two ints. If one double became an int in the header, calls
       would still compile because C converts numbers silently; the exact pointer type is what
       notices it. */
    int (*p_CChart_cylinderEffect)(int, double, double, double, int) = CChart_cylinderEffect;
    /* An array is passed as a pointer and a count, since C loses the length when an array is
       passed. buildAndRender gives ys and 6; the count is in elements, not bytes, as its
       six-element array shows. */
    ArrayMath* (*p_CArrayMath_create)(const double*, int) = CArrayMath_create;
    /* Takes the pointer by value, so the caller's variable still holds the old address afterwards.
       In buildAndRender this is the last use of the object, after the result has been read. */
    void (*p_CArrayMath_destroy)(ArrayMath*) = CArrayMath_destroy;
    /* The form with a digit takes a single double and the form without takes an array with its
       count. The same split holds for sub, mul and div below, so the suffix does not mean a longer
       parameter list. */
    ArrayMath* (*p_CArrayMath_add2)(ArrayMath*, double) = CArrayMath_add2;
    /* Returns an ArrayMath* like the other operations. buildAndRender ignores such a return value
       after movAvg and goes on with the pointer it created, which it then destroys once, so
       callers need not keep the returned pointer in order to release the object. */
    ArrayMath* (*p_CArrayMath_add)(ArrayMath*, const double*, int) = CArrayMath_add;
    ArrayMath* (*p_CArrayMath_sub2)(ArrayMath*, double) = CArrayMath_sub2;
    ArrayMath* (*p_CArrayMath_sub)(ArrayMath*, const double*, int) = CArrayMath_sub;
    ArrayMath* (*p_CArrayMath_mul2)(ArrayMath*, double) = CArrayMath_mul2;
    ArrayMath* (*p_CArrayMath_mul)(ArrayMath*, const double*, int) = CArrayMath_mul;
    ArrayMath* (*p_CArrayMath_div2)(ArrayMath*, double) = CArrayMath_div2;
    ArrayMath* (*p_CArrayMath_div)(ArrayMath*, const double*, int) = CArrayMath_div;
    /* The same list as CArrayMath_div with one more double at the end. A caller who picks the
       wrong one of the two gets an error for the argument count, not a silent conversion. */
    ArrayMath* (*p_CArrayMath_financeDiv)(ArrayMath*, const double*, int, double) = CArrayMath_financeDiv;
    /* An int followed by a double. Both are numbers, so C would accept them in exchanged order at
       a call: shift(a, 1.5, 2) compiles and passes 1 and 2.0. */
    ArrayMath* (*p_CArrayMath_shift)(ArrayMath*, int, double) = CArrayMath_shift;
    /* One int and no array: the operand is whatever the ArrayMath object holds. CArrayMath_rate
       below has the identical type, so the compiler cannot tell these two apart if their names are
       exchanged. */
    ArrayMath* (*p_CArrayMath_delta)(ArrayMath*, int) = CArrayMath_delta;
    ArrayMath* (*p_CArrayMath_rate)(ArrayMath*, int) = CArrayMath_rate;
    ArrayMath* (*p_CArrayMath_abs)(ArrayMath*) = CArrayMath_abs;
    ArrayMath* (*p_CArrayMath_acc)(ArrayMath*) = CArrayMath_acc;
    /* The six functions from here to CArrayMath_selectNEZ share one type, an array with its count
       and a double. The type check guards that shape for each of them, but the different endings
       exist in the names alone. */
    ArrayMath* (*p_CArrayMath_selectGTZ)(ArrayMath*, const double*, int, double) = CArrayMath_selectGTZ;
    ArrayMath* (*p_CArrayMath_selectGEZ)(ArrayMath*, const double*, int, double) = CArrayMath_selectGEZ;
    ArrayMath* (*p_CArrayMath_selectLTZ)(ArrayMath*, const double*, int, double) = CArrayMath_selectLTZ;
    ArrayMath* (*p_CArrayMath_selectLEZ)(ArrayMath*, const double*, int, double) = CArrayMath_selectLEZ;
    ArrayMath* (*p_CArrayMath_selectEQZ)(ArrayMath*, const double*, int, double) = CArrayMath_selectEQZ;
    ArrayMath* (*p_CArrayMath_selectNEZ)(ArrayMath*, const double*, int, double) = CArrayMath_selectNEZ;
    /* The five selectStartOf functions share one type as well, an int and a double. They take no
       second array, unlike the six above, so passing one by mistake is diagnosed. */
    ArrayMath* (*p_CArrayMath_selectStartOfHour)(ArrayMath*, int, double) = CArrayMath_selectStartOfHour;
    ArrayMath* (*p_CArrayMath_selectStartOfDay)(ArrayMath*, int, double) = CArrayMath_selectStartOfDay;
    ArrayMath* (*p_CArrayMath_selectStartOfWeek)(ArrayMath*, int, double) = CArrayMath_selectStartOfWeek;
    ArrayMath* (*p_CArrayMath_selectStartOfMonth)(ArrayMath*, int, double) = CArrayMath_selectStartOfMonth;
    ArrayMath* (*p_CArrayMath_selectStartOfYear)(ArrayMath*, int, double) = CArrayMath_selectStartOfYear;
    /* Three ints and no double, which sets it apart from the other select functions: they all end
       in a double, and this one does not. */
    ArrayMath* (*p_CArrayMath_selectRegularSpacing)(ArrayMath*, int, int, int) = CArrayMath_selectRegularSpacing;
    /* Two ints with no array or value. CArrayMath_trim returns the object pointer like its
       neighbours, so calls can be nested: the result of one call can be the first argument of the
       next. */
    ArrayMath* (*p_CArrayMath_trim)(ArrayMath*, int, int) = CArrayMath_trim;
    /* Here the value is a double and two ints follow. The array form on the next line has the same
       number of arguments, so only the type of the second one tells them apart, and C does not
       convert between a double and a pointer. */
    ArrayMath* (*p_CArrayMath_insert2)(ArrayMath*, double, int, int) = CArrayMath_insert2;
    /* Two ints follow the array, where add and sub have one. Leaving one out is a compile error
       only because a full prototype is in scope. */
    ArrayMath* (*p_CArrayMath_insert)(ArrayMath*, const double*, int, int) = CArrayMath_insert;
    /* Two doubles of the same type in a row: an exchanged pair at a call cannot be noticed by the
       compiler. */
    ArrayMath* (*p_CArrayMath_replace)(ArrayMath*, double, double) = CArrayMath_replace;
    /* An int, where CArrayMath_expAvg on the next line takes a double. buildAndRender calls this
       one with 3 on six values; a fraction such as 0.5 passed here would be cut to 0 by C's
       conversion. */
    ArrayMath* (*p_CArrayMath_movAvg)(ArrayMath*, int) = CArrayMath_movAvg;
    ArrayMath* (*p_CArrayMath_expAvg)(ArrayMath*, double) = CArrayMath_expAvg;
    ArrayMath* (*p_CArrayMath_movMed)(ArrayMath*, int) = CArrayMath_movMed;
    /* Joins the int of the moving functions with the double that CArrayMath_percentile takes
       alone. The int comes first, so movPercentile(a, 50, 3) would be accepted and mean something
       else than movPercentile(a, 3, 50). */
    ArrayMath* (*p_CArrayMath_movPercentile)(ArrayMath*, int, double) = CArrayMath_movPercentile;
    ArrayMath* (*p_CArrayMath_movMax)(ArrayMath*, int) = CArrayMath_movMax;
    ArrayMath* (*p_CArrayMath_movMin)(ArrayMath*, int) = CArrayMath_movMin;
    ArrayMath* (*p_CArrayMath_movStdDev)(ArrayMath*, int) = CArrayMath_movStdDev;
    /* The int stands before the array here, so the two ints surround the pointer: the second one
       is in the place where the other functions put the element count. */
    ArrayMath* (*p_CArrayMath_movCorr)(ArrayMath*, int, const double*, int) = CArrayMath_movCorr;
    /* The form with the digit adds an array and its count before the double and int of
       CArrayMath_lowess. This is the opposite of add2, where the digit marks the form without an
       array. */
    ArrayMath* (*p_CArrayMath_lowess2)(ArrayMath*, const double*, int, double, int) = CArrayMath_lowess2;
    ArrayMath* (*p_CArrayMath_lowess)(ArrayMath*, double, int) = CArrayMath_lowess;
    /* The caller must declare its variable as const double*, as buildAndRender does: the address
       of a plain double* is not compatible with const double** in C. The pointer and the count are
       written through the arguments, and the caller there frees nothing. */
    void (*p_CArrayMath_result)(ArrayMath*, const double**, int*) = CArrayMath_result;
    /* The functions from here to CArrayMath_stdDev return a double and take the object alone. Each
       has a pointer of its own type, so one that started to return an int would be caught even
       though every call would still compile. */
    double (*p_CArrayMath_max)(ArrayMath*) = CArrayMath_max;
    double (*p_CArrayMath_min)(ArrayMath*) = CArrayMath_min;
    double (*p_CArrayMath_avg)(ArrayMath*) = CArrayMath_avg;
    double (*p_CArrayMath_sum)(ArrayMath*) = CArrayMath_sum;
    double (*p_CArrayMath_med)(ArrayMath*) = CArrayMath_med;
    double (*p_CArrayMath_stdDev)(ArrayMath*) = CArrayMath_stdDev;
    /* The one extra double separates it from the scalar functions above; called with an int such
       as 50 the prototype turns it into 50.0. */
    double (*p_CArrayMath_percentile)(ArrayMath*, double) = CArrayMath_percentile;
    /* The index functions return int, unlike the values above. An int can be used as an array
       subscript, while a double there is a compile error. */
    int (*p_CArrayMath_maxIndex)(ArrayMath*) = CArrayMath_maxIndex;
    int (*p_CArrayMath_minIndex)(ArrayMath*) = CArrayMath_minIndex;
    /* Differs from the rest of the group in two ways. The array is double* without const, so a
       const array such as ys in buildAndRender could not be passed, and the output is double** and
       not const double**, so the variable that serves CArrayMath_result does not fit here. */
    void (*p_CArrayMath_aggregate)(ArrayMath*, double*, int, int, double, double**, int*) = CArrayMath_aggregate;
    /* Three ints of the same type: their order is a rule that only the caller can keep, since
       exchanging two of them compiles. */
    RanTable* (*p_CRanTable_create)(int, int, int) = CRanTable_create;
    void (*p_CRanTable_destroy)(RanTable*) = CRanTable_destroy;
    /* Returns an int, while the setters around it return void, so a caller has a value to look at
       after the call. */
    int (*p_CRanTable_selectDate)(RanTable*, int, double, double) = CRanTable_selectDate;
    /* One int and five doubles, exactly the type of CRanTable_setHLOCCols below. A pointer to one
       could be assigned to the other without a word, so these two need care when lines are copied. */
    void (*p_CRanTable_setCol2)(RanTable*, int, double, double, double, double, double) = CRanTable_setCol2;
    /* The short form has two doubles where setCol2 has five. Here it is the form without the digit
       that takes fewer arguments. */
    void (*p_CRanTable_setCol)(RanTable*, int, double, double) = CRanTable_setCol;
    /* The bool at the end sets this apart from CRanTable_setCol. In C a bool argument turns every
       nonzero value into 1, while an int parameter would keep it; the calls look the same and only
       the exact type shows a change. */
    void (*p_CRanTable_setDateCol)(RanTable*, int, double, double, bool) = CRanTable_setDateCol;
    void (*p_CRanTable_setHLOCCols)(RanTable*, int, double, double, double, double, double) = CRanTable_setHLOCCols;
    /* Output through const double** and int*, the same pair as in CArrayMath_result, with an int
       before it. One pair of caller's variables can therefore serve both. */
    void (*p_CRanTable_getCol)(RanTable*, int, const double**, int*) = CRanTable_getCol;
    /* The second way to create this object, on the next line, changes the first argument from an
       int to a string. Passing a nonzero int where a string is expected is diagnosed, but a
       literal 0 is a valid null pointer and would go through. */
    FinanceSimulator* (*p_CFinanceSimulator_create)(int, double, double, int) = CFinanceSimulator_create;
    FinanceSimulator* (*p_CFinanceSimulator_create2)(const char*, double, double, int) = CFinanceSimulator_create2;
    /* One destroy function serves both create functions above, since both return the same
       FinanceSimulator* type. */
    void (*p_CFinanceSimulator_destroy)(FinanceSimulator*) = CFinanceSimulator_destroy;
    /* The six getters from here to CFinanceSimulator_getVolData share one type, so a loop over an
       array of such pointers could read all six. It also means that the compiler cannot notice two
       of them exchanged. */
    void (*p_CFinanceSimulator_getTimeStamps)(FinanceSimulator*, const double**, int*) = CFinanceSimulator_getTimeStamps;
    void (*p_CFinanceSimulator_getHighData)(FinanceSimulator*, const double**, int*) = CFinanceSimulator_getHighData;
    void (*p_CFinanceSimulator_getLowData)(FinanceSimulator*, const double**, int*) = CFinanceSimulator_getLowData;
    void (*p_CFinanceSimulator_getOpenData)(FinanceSimulator*, const double**, int*) = CFinanceSimulator_getOpenData;
    void (*p_CFinanceSimulator_getCloseData)(FinanceSimulator*, const double**, int*) = CFinanceSimulator_getCloseData;
    void (*p_CFinanceSimulator_getVolData)(FinanceSimulator*, const double**, int*) = CFinanceSimulator_getVolData;
    /* Created from a string alone and returned as its own type. The string is const char*, the
       type that CBaseChart_getHTMLImageMap returns, so such a result can be passed on without a
       cast. */
    ImageMapHandler* (*p_CImageMapHandler_create)(const char*) = CImageMapHandler_create;
    void (*p_CImageMapHandler_destroy)(ImageMapHandler*) = CImageMapHandler_destroy;
    /* Takes two ints and returns an int, which is the type that getValue2 and getKey take as their
       argument below. */
    int (*p_CImageMapHandler_getHotSpot)(ImageMapHandler*, int, int) = CImageMapHandler_getHotSpot;
    /* Looks up by an int, the form on the next line by a string. With a literal 0 both calls
       compile, the first with the number 0 and the second with a null pointer, so the digit in the
       name has to be right. */
    const char* (*p_CImageMapHandler_getValue2)(ImageMapHandler*, int) = CImageMapHandler_getValue2;
    const char* (*p_CImageMapHandler_getValue)(ImageMapHandler*, const char*) = CImageMapHandler_getValue;
    /* Same type as CImageMapHandler_getValue2, an int in and a string out. There is no form that
       takes a string. */
    const char* (*p_CImageMapHandler_getKey)(ImageMapHandler*, int) = CImageMapHandler_getKey;
    /* Takes nothing, so the object's settings have to come from the setters below. The (void) in
       the header keeps a call with arguments from compiling. */
    ViewPortManager* (*p_CViewPortManager_create)(void) = CViewPortManager_create;
    void (*p_CViewPortManager_destroy)(ViewPortManager*) = CViewPortManager_destroy;
    /* The string parameter has the type that CBaseChart_getChartMetrics returns, const char*, so
       the metrics of a chart can go straight from one call into the other. */
    void (*p_CViewPortManager_setChartMetrics)(ViewPortManager*, const char*) = CViewPortManager_setChartMetrics;
    /* The four plot area functions return int, while the view port functions after them return
       double. Storing a view port value in an int would cut it: 0.25 becomes 0. */
    int (*p_CViewPortManager_getPlotAreaLeft)(ViewPortManager*) = CViewPortManager_getPlotAreaLeft;
    int (*p_CViewPortManager_getPlotAreaTop)(ViewPortManager*) = CViewPortManager_getPlotAreaTop;
    int (*p_CViewPortManager_getPlotAreaWidth)(ViewPortManager*) = CViewPortManager_getPlotAreaWidth;
    int (*p_CViewPortManager_getPlotAreaHeight)(ViewPortManager*) = CViewPortManager_getPlotAreaHeight;
    /* A double, unlike the plot area values above. The getters and setters come in pairs with the
       same type, so a value that was read can be written back without being rounded. */
    double (*p_CViewPortManager_getViewPortLeft)(ViewPortManager*) = CViewPortManager_getViewPortLeft;
    double (*p_CViewPortManager_getViewPortTop)(ViewPortManager*) = CViewPortManager_getViewPortTop;
    double (*p_CViewPortManager_getViewPortWidth)(ViewPortManager*) = CViewPortManager_getViewPortWidth;
    double (*p_CViewPortManager_getViewPortHeight)(ViewPortManager*) = CViewPortManager_getViewPortHeight;
    /* Returns void, so a caller learns about the stored value only by reading it back through the
       getter. */
    void (*p_CViewPortManager_setViewPortLeft)(ViewPortManager*, double) = CViewPortManager_setViewPortLeft;
    void (*p_CViewPortManager_setViewPortTop)(ViewPortManager*, double) = CViewPortManager_setViewPortTop;
    void (*p_CViewPortManager_setViewPortWidth)(ViewPortManager*, double) = CViewPortManager_setViewPortWidth;
    void (*p_CViewPortManager_setViewPortHeight)(ViewPortManager*, double) = CViewPortManager_setViewPortHeight;
    /* Takes the object alone and returns void: whatever it changes can be seen only through the
       getters. */
    void (*p_CViewPortManager_validateViewPort)(ViewPortManager*) = CViewPortManager_validateViewPort;
    /* The four limits have the same pattern as the view port itself, a double out here and a
       double in below, so a limit can be compared with a width without a conversion. */
    double (*p_CViewPortManager_getZoomInWidthLimit)(ViewPortManager*) = CViewPortManager_getZoomInWidthLimit;
    double (*p_CViewPortManager_getZoomOutWidthLimit)(ViewPortManager*) = CViewPortManager_getZoomOutWidthLimit;
    double (*p_CViewPortManager_getZoomInHeightLimit)(ViewPortManager*) = CViewPortManager_getZoomInHeightLimit;
    double (*p_CViewPortManager_getZoomOutHeightLimit)(ViewPortManager*) = CViewPortManager_getZoomOutHeightLimit;
    /* The four limit setters share a type with the four view port setters. The names differ in a
       few letters, and the compiler cannot notice a limit sent to the wrong one. */
    void (*p_CViewPortManager_setZoomInWidthLimit)(ViewPortManager*, double) = CViewPortManager_setZoomInWidthLimit;
    void (*p_CViewPortManager_setZoomOutWidthLimit)(ViewPortManager*, double) = CViewPortManager_setZoomOutWidthLimit;
    void (*p_CViewPortManager_setZoomInHeightLimit)(ViewPortManager*, double) = CViewPortManager_setZoomInHeightLimit;
    void (*p_CViewPortManager_setZoomOutHeightLimit)(ViewPortManager*, double) = CViewPortManager_setZoomOutHeightLimit;
    /* The first bool result in this list. Only stdio.h is included besides the interface header,
       and stdio.h does not define bool for C11, so the name has to come from that header. */
    bool (*p_CViewPortManager_inPlotArea)(ViewPortManager*, int, int) = CViewPortManager_inPlotArea;
    /* HeaderModes_test.cpp assigns this same function to a pointer that returns PV_BOOL and also
       compiles it as C11. Both assignments hold together only while PV_BOOL and bool are
       compatible in that mode. */
    bool (*p_CViewPortManager_canZoomIn)(ViewPortManager*, int) = CViewPortManager_canZoomIn;
    bool (*p_CViewPortManager_canZoomOut)(ViewPortManager*, int) = CViewPortManager_canZoomOut;
    /* Returns void, while the drag and zoom functions after it return bool. Those can stand in a
       condition; this one cannot. */
    void (*p_CViewPortManager_startDrag)(ViewPortManager*) = CViewPortManager_startDrag;
    /* Three ints, where zoomAt adds a double and zoomTo has five ints. The three argument counts
       differ, so a call under the wrong one of these names fails to compile. */
    bool (*p_CViewPortManager_dragTo)(ViewPortManager*, int, int, int) = CViewPortManager_dragTo;
    /* The double comes last, after three ints. A factor such as 0.5 must stay in that place: moved
       into one of the int places it would turn into 0. */
    bool (*p_CViewPortManager_zoomAt)(ViewPortManager*, int, int, int, double) = CViewPortManager_zoomAt;
    bool (*p_CViewPortManager_zoomTo)(ViewPortManager*, int, int, int, int, int) = CViewPortManager_zoomTo;
    /* The last parameter is char* and not const, so the function may write there; a string literal
       must not be passed, because writing to one is undefined in C. The bool result is separate
       from that text. */
    bool (*p_CChart_testFont)(const char*, int, double, double, double, char*) = CChart_testFont;
    /* No function in this list creates a TTFText by name. The pointers come from the text3 and
       text4 functions of DrawArea below, wide forms included, which return this type. */
    void (*p_CTTFText_destroy)(TTFText*) = CTTFText_destroy;
    /* The four size functions share one type, the object in and an int out, so a value can be used
       directly in the int coordinates of CTTFText_draw. */
    int (*p_CTTFText_getWidth)(TTFText*) = CTTFText_getWidth;
    int (*p_CTTFText_getHeight)(TTFText*) = CTTFText_getHeight;
    int (*p_CTTFText_getLineHeight)(TTFText*) = CTTFText_getLineHeight;
    int (*p_CTTFText_getLineDistance)(TTFText*) = CTTFText_getLineDistance;
    /* Takes no DrawArea, although the text objects come from one: the four ints are all that a
       caller adds. */
    void (*p_CTTFText_draw)(TTFText*, int, int, int, int) = CTTFText_draw;
    /* Takes no size, so buildAndRender calls CDrawArea_setSize straight afterwards, before it
       draws or asks for output. */
    DrawArea* (*p_CDrawArea_create)(void) = CDrawArea_create;
    /* Each surface that ExportFailure_test.cpp creates itself is passed here exactly once, as the
       last call on it. One obtained from a chart has a different source, see
       CBaseChart_getDrawArea. */
    void (*p_CDrawArea_destroy)(DrawArea*) = CDrawArea_destroy;
    void (*p_CDrawArea_enableVectorOutput)(DrawArea*) = CDrawArea_enableVectorOutput;
    /* Has a third int that CBaseChart_setSize lacks. The use in ExportFailure_test.cpp shows it to
       be a colour: a surface set to 10, 10, 0x123456 is expected to give 0x123456 for the pixel at
       5, 5. */
    void (*p_CDrawArea_setSize)(DrawArea*, int, int, int) = CDrawArea_setSize;
    /* The functions that transform a surface, from here through move, rotate and clone to the wave
       transform, end in an int and a double. When one is changed, this common ending is a quick
       way to see that no argument was lost. */
    void (*p_CDrawArea_resize)(DrawArea*, int, int, int, double) = CDrawArea_resize;
    int (*p_CDrawArea_getWidth)(DrawArea*) = CDrawArea_getWidth;
    int (*p_CDrawArea_getHeight)(DrawArea*) = CDrawArea_getHeight;
    /* Four ints in a row. Whether the last two are a corner or a size cannot be read from the
       type, so the order has to be taken from the interface's description. */
    void (*p_CDrawArea_setClipRect)(DrawArea*, int, int, int, int) = CDrawArea_setClipRect;
    void (*p_CDrawArea_setBgColor)(DrawArea*, int) = CDrawArea_setBgColor;
    /* Two doubles come first and two ints follow, so fractions are possible in the first pair
       alone. CDrawArea_shearTransform has exactly this type. */
    void (*p_CDrawArea_move)(DrawArea*, double, double, int, int, double) = CDrawArea_move;
    /* The ints and doubles alternate in groups: double, int, two doubles, int, double. C converts
       between them silently at a call, so an argument in the wrong place loses its fraction
       without an error. */
    void (*p_CDrawArea_rotate)(DrawArea*, double, int, double, double, int, double) = CDrawArea_rotate;
    void (*p_CDrawArea_hFlip)(DrawArea*) = CDrawArea_hFlip;
    void (*p_CDrawArea_vFlip)(DrawArea*) = CDrawArea_vFlip;
    /* Two DrawArea pointers of one type stand next to each other. The compiler cannot tell the
       surface acted on from the other one, so their order is the caller's duty; in this interface
       the object itself is the first argument. */
    void (*p_CDrawArea_clone)(DrawArea*, DrawArea*, int, int, int, int, int, int, double) = CDrawArea_clone;
    /* Setting takes three ints and returns nothing, reading on the next line takes two ints and
       returns one. The third int here is therefore the counterpart of that result. */
    void (*p_CDrawArea_pixel)(DrawArea*, int, int, int) = CDrawArea_pixel;
    /* The result must be an int that can hold a full colour: the test at the end of
       failEachAllocationInTurn compares it with 0x123456, which is 1193046 and would not fit 16
       bits. */
    int (*p_CDrawArea_getPixel)(DrawArea*, int, int) = CDrawArea_getPixel;
    /* Same type as CDrawArea_vline: four ints for a line that runs along one axis, where the
       general CDrawArea_line needs two full end points. */
    void (*p_CDrawArea_hline)(DrawArea*, int, int, int, int) = CDrawArea_hline;
    void (*p_CDrawArea_vline)(DrawArea*, int, int, int, int) = CDrawArea_vline;
    /* Coordinates are doubles here, while hline and vline take ints. Passing ints is still fine,
       since the prototype converts 5 to 5.0. */
    void (*p_CDrawArea_line)(DrawArea*, double, double, double, double, int, int) = CDrawArea_line;
    /* The two doubles follow four ints, a pattern that sector and cylinder keep. They differ in
       what comes after: one int here, two for a sector, four for a cylinder. */
    void (*p_CDrawArea_arc)(DrawArea*, int, int, int, int, double, double, int) = CDrawArea_arc;
    /* Seven ints after the surface, so a count that is off by one is the only mistake in a call
       that the compiler can notice. */
    void (*p_CDrawArea_rect)(DrawArea*, int, int, int, int, int, int, int) = CDrawArea_rect;
    /* Each coordinate array has its own count, so the interface takes two counts for one outline.
       The arrays are separate for the two directions, not a list of points. */
    void (*p_CDrawArea_polygon)(DrawArea*, const double*, int, const double*, int, int, int) = CDrawArea_polygon;
    /* The int form of the function above. An int array cannot be passed to the double form: C
       converts single numbers but never the elements behind a pointer, so the two need separate
       names. */
    void (*p_CDrawArea_polygon2)(DrawArea*, const int*, int, const int*, int, int, int) = CDrawArea_polygon2;
    /* Four doubles and then four ints, where CDrawArea_line has four doubles and two ints: a line
       call with two further ints would fit this function. */
    void (*p_CDrawArea_surface)(DrawArea*, double, double, double, double, int, int, int, int) = CDrawArea_surface;
    /* One int more than CDrawArea_arc at the end. Calling one with the arguments of the other
       fails on the count. */
    void (*p_CDrawArea_sector)(DrawArea*, int, int, int, int, double, double, int, int) = CDrawArea_sector;
    /* Ten arguments after the surface: four ints, two doubles and four more ints. The doubles in
       the middle are the landmark when the list has to be compared with a call. */
    void (*p_CDrawArea_cylinder)(DrawArea*, int, int, int, int, double, double, int, int, int, int) = CDrawArea_cylinder;
    void (*p_CDrawArea_circle)(DrawArea*, int, int, int, int, int, int) = CDrawArea_circle;
    /* Six ints come before the two doubles, where a sector has four. CDrawArea_ring has the same
       six followed by two ints and leaves the doubles out, the same step that leads from sector to
       circle. */
    void (*p_CDrawArea_ringSector)(DrawArea*, int, int, int, int, int, int, double, double, int, int) = CDrawArea_ringSector;
    void (*p_CDrawArea_ring)(DrawArea*, int, int, int, int, int, int, int, int) = CDrawArea_ring;
    /* Three ints; CDrawArea_fill2 on the next line adds a fourth. Both return void, so what was
       filled can be seen only through the pixels. */
    void (*p_CDrawArea_fill)(DrawArea*, int, int, int) = CDrawArea_fill;
    void (*p_CDrawArea_fill2)(DrawArea*, int, int, int, int) = CDrawArea_fill2;
    /* Only the text is wide; the second string stays const char*. In C wchar_t is a typedef for an
       integer type and stdio.h need not define it, so the interface header has to make the name
       known. */
    TTFText* (*p_CDrawArea_text3w)(DrawArea*, const wchar_t*, const char*, double) = CDrawArea_text3w;
    /* Returns a TTFText* for later use with the CTTFText functions. The narrow and the wide form
       differ in the type of the text alone, and a string literal without the L prefix fits only
       this one. */
    TTFText* (*p_CDrawArea_text3)(DrawArea*, const char*, const char*, double) = CDrawArea_text3;
    /* Replaces the single double of text3 by an int, three doubles and a bool. The four together,
       narrow and wide, are the functions in this list that return a TTFText. */
    TTFText* (*p_CDrawArea_text4)(DrawArea*, const char*, const char*, int, double, double, double, bool) = CDrawArea_text4;
    TTFText* (*p_CDrawArea_text4w)(DrawArea*, const wchar_t*, const char*, int, double, double, double, bool) = CDrawArea_text4w;
    /* The w at the end marks the wide form. Its argument list after the text is the same as that
       of CDrawArea_text, so switching between the two changes one argument and the name. */
    void (*p_CDrawArea_textw)(DrawArea*, const wchar_t*, const char*, double, int, int, int) = CDrawArea_textw;
    /* These are the text3 arguments with three ints added and no object returned. buildAndRender
       passes 10, 5, 5, 0 after the font, and the 10 becomes the double 10.0. */
    void (*p_CDrawArea_text)(DrawArea*, const char*, const char*, double, int, int, int) = CDrawArea_text;
    void (*p_CDrawArea_text2w)(DrawArea*, const wchar_t*, const char*, int, double, double, double, bool, int, int, int, int) = CDrawArea_text2w;
    /* These are the text4 arguments with four ints added and void as the result. With twelve
       parameters it is the longest list among the DrawArea functions, shared with its wide form. */
    void (*p_CDrawArea_text2)(DrawArea*, const char*, const char*, int, double, double, double, bool, int, int, int, int) = CDrawArea_text2;
    /* Takes both the surface and a text object, while CTTFText_destroy takes the text object
       alone. The two types differ, so one cannot be put in the place of the other in a table of
       callbacks. */
    void (*p_CDrawArea_close)(DrawArea*, TTFText*) = CDrawArea_close;
    /* Two surfaces and four ints. As with clone, both pointers have the same type, so an exchanged
       pair compiles. */
    void (*p_CDrawArea_merge)(DrawArea*, DrawArea*, int, int, int, int) = CDrawArea_merge;
    /* The second surface is a DrawArea* without const, although one might expect it to be only
       read. A caller that holds a pointer to const would need a cast. */
    void (*p_CDrawArea_tile)(DrawArea*, DrawArea*, int) = CDrawArea_tile;
    void (*p_CDrawArea_setSearchPath)(DrawArea*, const char*) = CDrawArea_setSearchPath;
    /* The five load functions share one type and report through a bool, which a caller has to test
       itself; ignoring the value compiles without an error. */
    bool (*p_CDrawArea_loadGIF)(DrawArea*, const char*) = CDrawArea_loadGIF;
    bool (*p_CDrawArea_loadPNG)(DrawArea*, const char*) = CDrawArea_loadPNG;
    bool (*p_CDrawArea_loadJPG)(DrawArea*, const char*) = CDrawArea_loadJPG;
    bool (*p_CDrawArea_loadWMP)(DrawArea*, const char*) = CDrawArea_loadWMP;
    bool (*p_CDrawArea_load)(DrawArea*, const char*) = CDrawArea_load;
    /* Six doubles, two ints and a double, identical to CDrawArea_affineTransform on the next line.
       The single letter in the name is the whole difference that a caller sees. */
    void (*p_CDrawArea_rAffineTransform)(DrawArea*, double, double, double, double, double, double, int, int, double) = CDrawArea_rAffineTransform;
    void (*p_CDrawArea_affineTransform)(DrawArea*, double, double, double, double, double, double, int, int, double) = CDrawArea_affineTransform;
    /* Four ints and a double, one int more than the four cylinder and triangle transforms below,
       which share a type among themselves. */
    void (*p_CDrawArea_sphereTransform)(DrawArea*, int, int, int, int, double) = CDrawArea_sphereTransform;
    /* This type repeats for the next three functions. A wrong h or v in a copied line would still
       compile, so those lines are worth reading letter by letter. */
    void (*p_CDrawArea_hCylinderTransform)(DrawArea*, int, int, int, double) = CDrawArea_hCylinderTransform;
    void (*p_CDrawArea_vCylinderTransform)(DrawArea*, int, int, int, double) = CDrawArea_vCylinderTransform;
    void (*p_CDrawArea_vTriangleTransform)(DrawArea*, int, int, int, double) = CDrawArea_vTriangleTransform;
    void (*p_CDrawArea_hTriangleTransform)(DrawArea*, int, int, int, double) = CDrawArea_hTriangleTransform;
    /* Starts with two doubles, unlike the cylinder and triangle forms, and so matches
       CDrawArea_move instead. */
    void (*p_CDrawArea_shearTransform)(DrawArea*, double, double, int, int, double) = CDrawArea_shearTransform;
    /* Holds a bool in the middle, between the doubles and the ints. Any nonzero number in that
       place turns into 1, so an argument list shifted by one place can still compile. */
    void (*p_CDrawArea_waveTransform)(DrawArea*, int, double, double, double, bool, int, int, double) = CDrawArea_waveTransform;
    /* Writes to a named target and takes no format argument, while the functions below have the
       format in their names. */
    bool (*p_CDrawArea_out)(DrawArea*, const char*) = CDrawArea_out;
    /* The digit marks the form that hands the bytes to the caller through a pointer and a length,
       the form without it takes a name. GIF, PNG, WMP and BMP follow this pair exactly. */
    bool (*p_CDrawArea_outGIF2)(DrawArea*, const char**, int*) = CDrawArea_outGIF2;
    bool (*p_CDrawArea_outGIF)(DrawArea*, const char*) = CDrawArea_outGIF;
    /* buildAndRender calls this with &data and &length after using the same variables for a
       chart's output, and frees nothing in between. The const char** fits the address of a const
       char* variable only. */
    bool (*p_CDrawArea_outPNG2)(DrawArea*, const char**, int*) = CDrawArea_outPNG2;
    bool (*p_CDrawArea_outPNG)(DrawArea*, const char*) = CDrawArea_outPNG;
    /* The extra int stands before the output pair here but after the name in CDrawArea_outJPG.
       Moving a call from one form to the other means moving that argument as well. */
    bool (*p_CDrawArea_outJPG2)(DrawArea*, int, const char**, int*) = CDrawArea_outJPG2;
    /* The int is last. With the name first, both file forms that take an extra argument, this one
       and outSVG, keep the name in the same place. */
    bool (*p_CDrawArea_outJPG)(DrawArea*, const char*, int) = CDrawArea_outJPG;
    bool (*p_CDrawArea_outWMP2)(DrawArea*, const char**, int*) = CDrawArea_outWMP2;
    bool (*p_CDrawArea_outWMP)(DrawArea*, const char*) = CDrawArea_outWMP;
    bool (*p_CDrawArea_outBMP2)(DrawArea*, const char**, int*) = CDrawArea_outBMP2;
    bool (*p_CDrawArea_outBMP)(DrawArea*, const char*) = CDrawArea_outBMP;
    /* Two strings in a row, so an exchanged pair is accepted by the compiler. In the memory form
       below the second string comes after the length. */
    bool (*p_CDrawArea_outSVG)(DrawArea*, const char*, const char*) = CDrawArea_outSVG;
    /* The string follows the output pair, while the int of outJPG2 comes before it. Only an exact
       type shows such a difference in order; the number of arguments is the same, three after the
       surface. */
    bool (*p_CDrawArea_outSVG2)(DrawArea*, const char**, int*, const char*) = CDrawArea_outSVG2;
    /* Same type as the output functions that take a name: a string in and a bool out. The type
       cannot say that the string means something other than a file. */
    bool (*p_CDrawArea_cacheOutput)(DrawArea*, const char*) = CDrawArea_cacheOutput;
    /* One int chosen by the caller. The type is plain int and not an enumeration, which C would
       treat as a type of its own choice, so any int passes the compiler. */
    void (*p_CDrawArea_setPaletteMode)(DrawArea*, int) = CDrawArea_setPaletteMode;
    void (*p_CDrawArea_setDitherMethod)(DrawArea*, int) = CDrawArea_setDitherMethod;
    void (*p_CDrawArea_setTransparentColor)(DrawArea*, int) = CDrawArea_setTransparentColor;
    /* Takes an int, while the general CDrawArea_setAntiAlias on the next line takes a bool and an
       int. true is simply 1 in C, so it would be accepted here too. */
    void (*p_CDrawArea_setAntiAliasText)(DrawArea*, int) = CDrawArea_setAntiAliasText;
    /* The same two arguments as CBaseChart_setAntiAlias. A bool parameter cannot be declared with
       empty parentheses in the header, since an unprototyped call would pass an int, and C11 does
       not treat the two types as compatible. */
    void (*p_CDrawArea_setAntiAlias)(DrawArea*, bool, int) = CDrawArea_setAntiAlias;
    void (*p_CDrawArea_setInterlace)(DrawArea*, bool) = CDrawArea_setInterlace;
    /* Array, count, then one more int. CBaseChart_setColors puts its extra int in front of the
       array, so the two calls are not alike in order. */
    void (*p_CDrawArea_setColorTable)(DrawArea*, const int*, int, int) = CDrawArea_setColorTable;
    /* Takes the surface besides the colour, so the result may depend on it; the CChart functions
       that return an int colour value take no object at all. */
    int (*p_CDrawArea_getARGBColor)(DrawArea*, int) = CDrawArea_getARGBColor;
    /* From here to the gradients the functions return an int that stands for a colour, and
       CBaseChart has the same set with the same lists. Only the type of the first argument
       differs, so a change made to one side should be compared with the other. */
    int (*p_CDrawArea_halfColor)(DrawArea*, int) = CDrawArea_halfColor;
    int (*p_CDrawArea_adjustBrightness)(DrawArea*, int, double) = CDrawArea_adjustBrightness;
    int (*p_CDrawArea_dashLineColor)(DrawArea*, int, int) = CDrawArea_dashLineColor;
    /* Takes a string where CDrawArea_patternColor takes an array. The form with the digit has two
       ints after it, the other four, the first of which is in the usual place of a count. */
    int (*p_CDrawArea_patternColor2)(DrawArea*, const char*, int, int) = CDrawArea_patternColor2;
    int (*p_CDrawArea_patternColor)(DrawArea*, const int*, int, int, int, int) = CDrawArea_patternColor;
    /* Six ints. The forms below replace single colours by an array, which is why they need names
       of their own. */
    int (*p_CDrawArea_gradientColor)(DrawArea*, int, int, int, int, int, int) = CDrawArea_gradientColor;
    /* The int after the array is its count; two doubles and two ints follow. */
    int (*p_CDrawArea_gradientColor2)(DrawArea*, const int*, int, double, double, int, int) = CDrawArea_gradientColor2;
    /* The same list as above without the count after the array, so the length is not passed at
       all. That is the one difference between the two names. */
    int (*p_CDrawArea_gradientColor2a)(DrawArea*, const int*, double, double, int, int) = CDrawArea_gradientColor2a;
    /* Seven arguments after the surface, as many as in the form on the next line: an array and its
       count here stand where that one has two ints. The array makes a mixed-up name a compile
       error. */
    int (*p_CDrawArea_linearGradientColor2)(DrawArea*, int, int, int, int, const int*, int, bool) = CDrawArea_linearGradientColor2;
    int (*p_CDrawArea_linearGradientColor)(DrawArea*, int, int, int, int, int, int, bool) = CDrawArea_linearGradientColor;
    /* The radial pair has exactly the types of the linear pair above, so the four differ to the
       compiler only as two shapes. */
    int (*p_CDrawArea_radialGradientColor2)(DrawArea*, int, int, int, int, const int*, int, bool) = CDrawArea_radialGradientColor2;
    int (*p_CDrawArea_radialGradientColor)(DrawArea*, int, int, int, int, int, int, bool) = CDrawArea_radialGradientColor;
    /* An int and a bool in and an int out, in a group where most results are colours. The type
       does not tell a count from a colour. */
    int (*p_CDrawArea_reduceColors)(DrawArea*, int, bool) = CDrawArea_reduceColors;
    /* Four strings in a row, which the compiler cannot tell apart. The chart has the same function
       with the same list. */
    void (*p_CDrawArea_setDefaultFonts)(DrawArea*, const char*, const char*, const char*, const char*) = CDrawArea_setDefaultFonts;
    /* The int comes before the string. This is one entry at a time, whereas the function above
       takes its strings together. */
    void (*p_CDrawArea_setFontTable)(DrawArea*, int, const char*) = CDrawArea_setFontTable;

    /* From here on the objects belong to a chart. A DrawObj is reached through the cast functions
       such as Box2DrawObj, since no function in this list creates one directly. */
    void (*p_CDrawObj_setZOrder)(DrawObj*, int) = CDrawObj_setZOrder;
    /* The surface is the second argument: the drawn object comes first, following the rule that
       the object named in the function leads the list. */
    void (*p_CDrawObj_paint)(DrawObj*, DrawArea*) = CDrawObj_paint;
    /* Two ints, while CVxMLTable_setPos and CLine_setPos take three and four. A table is not a Box
       in this interface, so it has a function of its own. */
    void (*p_CBox_setPos)(Box*, int, int) = CBox_setPos;
    void (*p_CBox_setSize)(Box*, int, int) = CBox_setSize;
    /* Three ints, the same as for a plot area and for the chart itself. CPolarChart_setPlotAreaBg
       is the exception, with a bool in the third place. */
    void (*p_CBox_setBackground)(Box*, int, int, int) = CBox_setBackground;
    /* Four ints and no form for a single one, so a caller who wants equal values has to repeat the
       number. */
    void (*p_CBox_setRoundedCorners)(Box*, int, int, int, int) = CBox_setRoundedCorners;
    /* The four box getters have the same names after the prefix as the four of PlotArea further
       down, but take a different object. No cast between the two types is listed here. */
    int (*p_CBox_getLeftX)(Box*) = CBox_getLeftX;
    int (*p_CBox_getTopY)(Box*) = CBox_getTopY;
    int (*p_CBox_getWidth)(Box*) = CBox_getWidth;
    int (*p_CBox_getHeight)(Box*) = CBox_getHeight;
    /* Returns a string, not numbers, although the name speaks of coordinates. The LegendBox form
       takes one int more. */
    const char* (*p_CBox_getImageCoor)(Box*, int, int) = CBox_getImageCoor;
    /* Returns void, whereas CVxMLTable_setText returns the TextBox it worked on. A call to this
       one cannot be used as an argument. */
    void (*p_CTextBox_setText)(TextBox*, const char*) = CTextBox_setText;
    void (*p_CTextBox_setAlignment)(TextBox*, int) = CTextBox_setAlignment;
    /* A string and an int. The font functions of a TextBox are separate, while a style function
       such as CAxis_setLabelStyle takes font, size and colour-like arguments in one call and
       returns a TextBox. */
    void (*p_CTextBox_setFontStyle)(TextBox*, const char*, int) = CTextBox_setFontStyle;
    /* Two doubles, while the functions that take a font and a size together, such as
       CBaseChart_addTitle, have one. Writing 12 is enough for either: it is converted to 12.0. */
    void (*p_CTextBox_setFontSize)(TextBox*, double, double) = CTextBox_setFontSize;
    /* The double is followed by a bool. Two numbers would fit as well, and the second would then
       be reduced to 0 or 1. */
    void (*p_CTextBox_setFontAngle)(TextBox*, double, bool) = CTextBox_setFontAngle;
    void (*p_CTextBox_setFontColor)(TextBox*, int) = CTextBox_setFontColor;
    /* One int here and four on the next line. The digit marks the longer form in this pair. */
    void (*p_CTextBox_setMargin)(TextBox*, int) = CTextBox_setMargin;
    void (*p_CTextBox_setMargin2)(TextBox*, int, int, int, int) = CTextBox_setMargin2;
    void (*p_CTextBox_setWidth)(TextBox*, int) = CTextBox_setWidth;
    void (*p_CTextBox_setHeight)(TextBox*, int) = CTextBox_setHeight;
    void (*p_CTextBox_setMaxWidth)(TextBox*, int) = CTextBox_setMaxWidth;
    /* Two ints of the same type next to each other, so the compiler cannot notice them exchanged. */
    void (*p_CTextBox_setTruncate)(TextBox*, int, int) = CTextBox_setTruncate;
    /* Four ints, as many as the first group in CBaseChart_addLine, which returns the Line that
       this function takes. */
    void (*p_CLine_setPos)(Line*, int, int, int, int) = CLine_setPos;
    void (*p_CLine_setColor)(Line*, int) = CLine_setColor;
    void (*p_CLine_setWidth)(Line*, int) = CLine_setWidth;
    /* The third int has no counterpart in CBox_setPos. Since the types of the objects differ, a
       table passed to the Box function would be diagnosed. */
    void (*p_CVxMLTable_setPos)(VxMLTable*, int, int, int) = CVxMLTable_setPos;
    /* Returns a TextBox*, as do the other functions that add a row or a column, so the style of
       the new part can be set through the CTextBox functions right away. */
    TextBox* (*p_CVxMLTable_insertCol)(VxMLTable*, int) = CVxMLTable_insertCol;
    TextBox* (*p_CVxMLTable_appendCol)(VxMLTable*) = CVxMLTable_appendCol;
    /* An int result without any output pointer, so it can bound a loop directly. The row count
       below has the same type. */
    int (*p_CVxMLTable_getColCount)(VxMLTable*) = CVxMLTable_getColCount;
    TextBox* (*p_CVxMLTable_insertRow)(VxMLTable*, int) = CVxMLTable_insertRow;
    TextBox* (*p_CVxMLTable_appendRow)(VxMLTable*) = CVxMLTable_appendRow;
    int (*p_CVxMLTable_getRowCount)(VxMLTable*) = CVxMLTable_getRowCount;
    /* Two ints and a string; setCell has four ints before the string. Both return the TextBox of
       the cell, so further settings can follow without a separate CVxMLTable_getCell. */
    TextBox* (*p_CVxMLTable_setText)(VxMLTable*, int, int, const char*) = CVxMLTable_setText;
    TextBox* (*p_CVxMLTable_setCell)(VxMLTable*, int, int, int, int, const char*) = CVxMLTable_setCell;
    TextBox* (*p_CVxMLTable_getCell)(VxMLTable*, int, int) = CVxMLTable_getCell;
    /* Column, row and whole table each have a style function that returns a TextBox*. The first
       two take an int and the one for the whole table takes none. */
    TextBox* (*p_CVxMLTable_getColStyle)(VxMLTable*, int) = CVxMLTable_getColStyle;
    TextBox* (*p_CVxMLTable_getRowStyle)(VxMLTable*, int) = CVxMLTable_getRowStyle;
    TextBox* (*p_CVxMLTable_getStyle)(VxMLTable*) = CVxMLTable_getStyle;
    /* Takes the table alone and returns void; the widths and heights after it are read through
       separate functions. */
    void (*p_CVxMLTable_layout)(VxMLTable*) = CVxMLTable_layout;
    /* Takes an int, while CVxMLTable_getWidth takes the table alone. Leaving out the int here is a
       compile error, so the two cannot be confused by accident. */
    int (*p_CVxMLTable_getColWidth)(VxMLTable*, int) = CVxMLTable_getColWidth;
    int (*p_CVxMLTable_getRowHeight)(VxMLTable*, int) = CVxMLTable_getRowHeight;
    int (*p_CVxMLTable_getWidth)(VxMLTable*) = CVxMLTable_getWidth;
    int (*p_CVxMLTable_getHeight)(VxMLTable*) = CVxMLTable_getHeight;
    /* The first of 34 casts in this list. They have no underscore and a 2 in their names, which is
       how ExportList_test.cpp tells them from the functions that must be function-try-blocks. */
    DrawObj* (*p_Box2DrawObj)(Box*) = Box2DrawObj;
    /* The casts chain: a TextBox becomes a Box here and a DrawObj through the cast above. There is
       no single step from TextBox to DrawObj in this list, so a caller writes
       Box2DrawObj(TextBox2Box(t)). */
    Box* (*p_TextBox2Box)(TextBox*) = TextBox2Box;
    DrawObj* (*p_Line2DrawObj)(Line*) = Line2DrawObj;
    /* A table goes to DrawObj directly and not by way of Box, so the CBox functions are not
       reachable for it. That is why it has its own position and size functions. */
    DrawObj* (*p_VxMLTable2DrawObj)(VxMLTable*) = VxMLTable2DrawObj;
    void (*p_CLegendBox_setCols)(LegendBox*, int) = CLegendBox_setCols;
    void (*p_CLegendBox_setReverse)(LegendBox*, bool) = CLegendBox_setReverse;
    /* An int comes first here and is missing from CLegendBox_addKey below; the rest is the same in
       both, including the DrawArea* at the end. */
    void (*p_CLegendBox_addKey2)(LegendBox*, int, const char*, int, int, DrawArea*) = CLegendBox_addKey2;
    /* The last argument is a pointer, so a literal 0 is a null pointer there, whereas a 0 in the
       two places before it is the number. */
    void (*p_CLegendBox_addKey)(LegendBox*, const char*, int, int, DrawArea*) = CLegendBox_addKey;
    void (*p_CLegendBox_setKeySize)(LegendBox*, int, int, int) = CLegendBox_setKeySize;
    void (*p_CLegendBox_setKeySpacing)(LegendBox*, int, int) = CLegendBox_setKeySpacing;
    void (*p_CLegendBox_setKeyBorder)(LegendBox*, int, int) = CLegendBox_setKeyBorder;
    /* Three ints, while CBox_getImageCoor has two. A LegendBox can be cast down to a Box, so both
       functions are reachable for it, with different argument counts. */
    const char* (*p_CLegendBox_getImageCoor)(LegendBox*, int, int, int) = CLegendBox_getImageCoor;
    /* Three strings and two ints after the object is the common list of the getHTMLImageMap
       functions; chart, layer, axis, angular axis and polar layer repeat it. buildAndRender calls
       the chart's one with "x.html", "", "", 0, 0. */
    const char* (*p_CLegendBox_getHTMLImageMap)(LegendBox*, const char*, const char*, const char*, int, int) = CLegendBox_getHTMLImageMap;
    void (*p_CLegendBox_setLineStyleKey)(LegendBox*, bool) = CLegendBox_setLineStyleKey;
    /* The start of the longest chain here: LegendBox to TextBox, TextBox to Box, Box to DrawObj.
       After the first step the CTextBox functions accept the legend. */
    TextBox* (*p_LegendBox2TextBox)(LegendBox*) = LegendBox2TextBox;
    /* The value is a double, the same type as the one CAxis_addMark takes when it creates the
       Mark. */
    void (*p_CMark_setValue)(Mark*, double) = CMark_setValue;
    void (*p_CMark_setMarkColor)(Mark*, int, int, int) = CMark_setMarkColor;
    void (*p_CMark_setLineWidth)(Mark*, int) = CMark_setLineWidth;
    void (*p_CMark_setDrawOnTop)(Mark*, bool) = CMark_setDrawOnTop;
    /* Returns a LineObj*, a type that no function here creates alone. Line layers and trend layers
       return one too, and CXYChart_addInterLineLayer takes two of them, so the sources can be
       mixed. */
    LineObj* (*p_CMark_getLine)(Mark*) = CMark_getLine;
    /* Font, size, int and a second double, with a TextBox as the result. The data label functions
       of layers and data sets, the angular axis, the polar layer and the meter use the same list;
       the pie chart leaves the last double out. */
    TextBox* (*p_CAxis_setLabelStyle)(Axis*, const char*, double, int, double) = CAxis_setLabelStyle;
    void (*p_CAxis_setLabelFormat)(Axis*, const char*) = CAxis_setLabelFormat;
    void (*p_CAxis_setLabelGap)(Axis*, int) = CAxis_setLabelGap;
    /* The form with the digit is the shorter one: an int and a string, then an int and a bool. The
       other repeats the int and string before that ending. */
    void (*p_CAxis_setMultiFormat2)(Axis*, int, const char*, int, bool) = CAxis_setMultiFormat2;
    void (*p_CAxis_setMultiFormat)(Axis*, int, const char*, int, const char*, int, bool) = CAxis_setMultiFormat;
    /* A string and a double in this order, and void as the result, so it sets something that later
       calls on the same axis can use. */
    void (*p_CAxis_setFormatCondition)(Axis*, const char*, double) = CAxis_setFormatCondition;
    /* String, string, double, int: text, then font and size, as the call of CBaseChart_addTitle in
       buildAndRender shows for the same three types. The chart's function has two ints more at the
       end. */
    TextBox* (*p_CAxis_setTitle)(Axis*, const char*, const char*, double, int) = CAxis_setTitle;
    void (*p_CAxis_setTitlePos)(Axis*, int, int) = CAxis_setTitlePos;
    void (*p_CAxis_setColors)(Axis*, int, int, int, int) = CAxis_setColors;
    /* Two ints in the form with the digit and one in the form without. The meter has a function of
       the same name with three, so the number of ints depends on the object. */
    void (*p_CAxis_setTickLength2)(Axis*, int, int) = CAxis_setTickLength2;
    void (*p_CAxis_setTickLength)(Axis*, int) = CAxis_setTickLength;
    void (*p_CAxis_setTickWidth)(Axis*, int, int) = CAxis_setTickWidth;
    void (*p_CAxis_setTickColor)(Axis*, int, int) = CAxis_setTickColor;
    void (*p_CAxis_setWidth)(Axis*, int) = CAxis_setWidth;
    void (*p_CAxis_setLength)(Axis*, int) = CAxis_setLength;
    void (*p_CAxis_setAngle)(Axis*, double) = CAxis_setAngle;
    void (*p_CAxis_setMargin)(Axis*, int, int) = CAxis_setMargin;
    /* A bool, while margin and offset around it take two ints or a double. Passing 5 is accepted
       and arrives as 1. */
    void (*p_CAxis_setIndent)(Axis*, bool) = CAxis_setIndent;
    /* A double, so that fractions survive. CAxis_setOffset further down takes two ints and would
       cut 0.5 to 0. */
    void (*p_CAxis_setTickOffset)(Axis*, double) = CAxis_setTickOffset;
    void (*p_CAxis_setLabelOffset)(Axis*, double) = CAxis_setLabelOffset;
    /* Three doubles; a caller may write ints for them, and the prototype converts each one. */
    void (*p_CAxis_setAutoScale)(Axis*, double, double, double) = CAxis_setAutoScale;
    /* Two bools next to each other, which the compiler cannot tell apart when they are exchanged. */
    void (*p_CAxis_setRounding)(Axis*, bool, bool) = CAxis_setRounding;
    void (*p_CAxis_setTickDensity)(Axis*, int, int) = CAxis_setTickDensity;
    void (*p_CAxis_setReverse)(Axis*, bool) = CAxis_setReverse;
    void (*p_CAxis_setMinTickInc)(Axis*, double) = CAxis_setMinTickInc;
    /* Numbers with their count and a string, where the next function takes the labels themselves
       as strings. The arrays have different element types, so a mixed-up name is diagnosed. */
    TextBox* (*p_CAxis_setLabels2)(Axis*, const double*, int, const char*) = CAxis_setLabels2;
    /* The const char* const* accepts an array of const char*, such as the six labels in
       buildAndRender. A char** needs a cast in C, because C does not add const at the inner level
       by itself as C++ does. */
    TextBox* (*p_CAxis_setLabels)(Axis*, const char* const*, int) = CAxis_setLabels;
    /* The make and the get form have the same type and both return a VxMLTable*, so the type does
       not show whether a table must exist before the second is called. */
    VxMLTable* (*p_CAxis_makeLabelTable)(Axis*) = CAxis_makeLabelTable;
    VxMLTable* (*p_CAxis_getLabelTable)(Axis*) = CAxis_getLabelTable;
    void (*p_CAxis_setLabelStep)(Axis*, int, int, int, int) = CAxis_setLabelStep;
    /* The three kinds of scale, linear, log and date, each have the same three forms: four
       doubles, two doubles with strings, and one string. A change to one kind leaves the other two
       as a model to compare with. */
    void (*p_CAxis_setLinearScale)(Axis*, double, double, double, double) = CAxis_setLinearScale;
    /* The count belongs to the string array before it, and the two doubles come first. Without an
       exact type an int count turned into a double would go unnoticed at every call. */
    void (*p_CAxis_setLinearScale2)(Axis*, double, double, const char* const*, int) = CAxis_setLinearScale2;
    /* One string and nothing else. For all three kinds this form has the digit 3. */
    void (*p_CAxis_setLinearScale3)(Axis*, const char*) = CAxis_setLinearScale3;
    void (*p_CAxis_setLogScale)(Axis*, double, double, double, double) = CAxis_setLogScale;
    void (*p_CAxis_setLogScale2)(Axis*, double, double, const char* const*, int) = CAxis_setLogScale2;
    void (*p_CAxis_setLogScale3)(Axis*, const char*) = CAxis_setLogScale3;
    /* The dates are doubles, the same type that CChart_chartTime returns, so a time can be passed
       on without a cast. An int could not carry a value such as 63424166400. */
    void (*p_CAxis_setDateScale)(Axis*, double, double, double, double) = CAxis_setDateScale;
    void (*p_CAxis_setDateScale2)(Axis*, double, double, const char* const*, int) = CAxis_setDateScale2;
    void (*p_CAxis_setDateScale3)(Axis*, const char*) = CAxis_setDateScale3;
    /* Two Axis pointers of one type and two doubles. The first is the axis acted on, by the naming
       rule of the interface, and the compiler cannot check the order. */
    void (*p_CAxis_syncAxis)(Axis*, Axis*, double, double) = CAxis_syncAxis;
    void (*p_CAxis_copyAxis)(Axis*, Axis*) = CAxis_copyAxis;
    /* A double and a string: the position comes before the text, as in the functions of the same
       name for the angular axis and the meter. */
    void (*p_CAxis_addLabel)(Axis*, double, const char*) = CAxis_addLabel;
    /* Returns a Mark*, which Mark2TextBox turns into a TextBox, so the text settings of the mark
       can be changed after the call. */
    Mark* (*p_CAxis_addMark)(Axis*, double, int, const char*, const char*, double) = CAxis_addMark;
    void (*p_CAxis_addZone)(Axis*, double, double, int) = CAxis_addZone;
    /* Turns a double into an int, so the result is already rounded to a whole coordinate; the
       layer and chart functions that return coordinates are ints as well. */
    int (*p_CAxis_getCoor)(Axis*, double) = CAxis_getCoor;
    double (*p_CAxis_getMinValue)(Axis*) = CAxis_getMinValue;
    double (*p_CAxis_getMaxValue)(Axis*) = CAxis_getMaxValue;
    /* The count comes back through an int* and the values through const double**, as in
       CArrayMath_result. CBaseMeter_getTicks has the same list for a meter. */
    void (*p_CAxis_getTicks)(Axis*, const double**, int*) = CAxis_getTicks;
    const char* (*p_CAxis_getLabel)(Axis*, double) = CAxis_getLabel;
    /* Two ints in front of the usual three strings and two ints. The angular axis has the same
       pair of functions, one with and one without those two leading ints. */
    const char* (*p_CAxis_getAxisImageMap)(Axis*, int, int, const char*, const char*, const char*, int, int) = CAxis_getAxisImageMap;
    const char* (*p_CAxis_getHTMLImageMap)(Axis*, const char*, const char*, const char*, int, int) = CAxis_getHTMLImageMap;
    void (*p_CAxis_setOffset)(Axis*, int, int) = CAxis_setOffset;
    int (*p_CAxis_getThickness)(Axis*) = CAxis_getThickness;
    /* A Mark becomes a TextBox in one step. Without the cast the CTextBox functions do not accept
       it when the two are separate struct types. */
    TextBox* (*p_Mark2TextBox)(Mark*) = Mark2TextBox;
    /* No chart type in this list has a destroy function of its own: this one takes the base type.
       buildAndRender casts its XYChart once, keeps the BaseChart pointer and passes that here as
       the last call. */
    void (*p_CBaseChart_destroy)(BaseChart*) = CBaseChart_destroy;
    void (*p_CBaseChart_enableVectorOutput)(BaseChart*) = CBaseChart_enableVectorOutput;
    /* Two ints, and no colour as for a DrawArea. The colour has functions of its own on the chart. */
    void (*p_CBaseChart_setSize)(BaseChart*, int, int) = CBaseChart_setSize;
    int (*p_CBaseChart_getWidth)(BaseChart*) = CBaseChart_getWidth;
    int (*p_CBaseChart_getHeight)(BaseChart*) = CBaseChart_getHeight;
    void (*p_CBaseChart_setBackground)(BaseChart*, int, int, int) = CBaseChart_setBackground;
    void (*p_CBaseChart_setBorder)(BaseChart*, int) = CBaseChart_setBorder;
    /* Five ints, one more than the rounded corners of a box, so the four that look alike are not
       in the same number. */
    void (*p_CBaseChart_setRoundedFrame)(BaseChart*, int, int, int, int, int) = CBaseChart_setRoundedFrame;
    void (*p_CBaseChart_setWallpaper)(BaseChart*, const char*) = CBaseChart_setWallpaper;
    /* A string and an int, the same list as CPlotArea_setBackground2; the wallpaper function above
       takes the string alone. */
    void (*p_CBaseChart_setBgImage)(BaseChart*, const char*, int) = CBaseChart_setBgImage;
    void (*p_CBaseChart_setDropShadow)(BaseChart*, int, int, int, int) = CBaseChart_setDropShadow;
    void (*p_CBaseChart_setTransparentColor)(BaseChart*, int) = CBaseChart_setTransparentColor;
    /* The bool comes before the int. Exchanged arguments compile, since each converts to the
       other, and a larger int would then arrive as 1. */
    void (*p_CBaseChart_setAntiAlias)(BaseChart*, bool, int) = CBaseChart_setAntiAlias;
    void (*p_CBaseChart_setSearchPath)(BaseChart*, const char*) = CBaseChart_setSearchPath;
    /* buildAndRender passes 12, 0, -1, -1 after the font. The 12 fills the double and the three
       others the ints, so -1 is an accepted value to pass in the two last places. */
    TextBox* (*p_CBaseChart_addTitle)(BaseChart*, const char*, const char*, double, int, int, int) = CBaseChart_addTitle;
    /* The same list with an int in front. A call with the digit but without that int fails,
       because a string does not convert to an int without a diagnostic. */
    TextBox* (*p_CBaseChart_addTitle2)(BaseChart*, int, const char*, const char*, double, int, int, int) = CBaseChart_addTitle2;
    /* Differs from CBaseChart_addLegend2 below in one type only, bool against int. buildAndRender
       passes false here; the value 2 would arrive as 1 in this form and as 2 in the other, so the
       name decides the meaning. */
    LegendBox* (*p_CBaseChart_addLegend)(BaseChart*, int, int, bool, const char*, double) = CBaseChart_addLegend;
    LegendBox* (*p_CBaseChart_addLegend2)(BaseChart*, int, int, int, const char*, double) = CBaseChart_addLegend2;
    LegendBox* (*p_CBaseChart_getLegend)(BaseChart*) = CBaseChart_getLegend;
    /* Returns a DrawArea* that the caller did not create with CDrawArea_create.
       CBaseChart_makeChart3 has the same result type, so neither the type nor the pointer tells
       where a surface came from. */
    DrawArea* (*p_CBaseChart_getDrawArea)(BaseChart*) = CBaseChart_getDrawArea;
    /* Nine arguments after the chart, with the text and font in the middle and a double and a bool
       at the end. Two ints come first, the reverse of addTitle, where the strings lead. */
    TextBox* (*p_CBaseChart_addText)(BaseChart*, int, int, const char*, const char*, double, int, int, double, bool) = CBaseChart_addText;
    /* Returns the Line so that its position, colour and width can be changed later through the
       CLine functions. */
    Line* (*p_CBaseChart_addLine)(BaseChart*, int, int, int, int, int, int) = CBaseChart_addLine;
    VxMLTable* (*p_CBaseChart_addTable)(BaseChart*, int, int, int, int, int) = CBaseChart_addTable;
    /* Numbers in this form, strings in the next, each with a count. The layer has the same two
       functions with the same lists. */
    void (*p_CBaseChart_addExtraField2)(BaseChart*, const double*, int) = CBaseChart_addExtraField2;
    void (*p_CBaseChart_addExtraField)(BaseChart*, const char* const*, int) = CBaseChart_addExtraField;
    /* The leading int comes before the array, and the int after the array is in the usual place of
       a count. CBaseChart_getColor below takes an int too and gives one back. */
    void (*p_CBaseChart_setColors)(BaseChart*, int, const int*, int) = CBaseChart_setColors;
    int (*p_CBaseChart_getColor)(BaseChart*, int) = CBaseChart_getColor;
    /* The colour functions from here to the radial gradients repeat those of DrawArea with a
       BaseChart in the first place, in the same order as above. */
    int (*p_CBaseChart_halfColor)(BaseChart*, int) = CBaseChart_halfColor;
    int (*p_CBaseChart_adjustBrightness)(BaseChart*, int, double) = CBaseChart_adjustBrightness;
    int (*p_CBaseChart_dashLineColor)(BaseChart*, int, int) = CBaseChart_dashLineColor;
    /* As on the surface, the form with the digit takes a string and the form without it an array.
       The ints after it are two and four. */
    int (*p_CBaseChart_patternColor2)(BaseChart*, const char*, int, int) = CBaseChart_patternColor2;
    int (*p_CBaseChart_patternColor)(BaseChart*, const int*, int, int, int, int) = CBaseChart_patternColor;
    int (*p_CBaseChart_gradientColor)(BaseChart*, int, int, int, int, int, int) = CBaseChart_gradientColor;
    int (*p_CBaseChart_gradientColor2)(BaseChart*, const int*, int, double, double, int, int) = CBaseChart_gradientColor2;
    /* The form without a count for the array, just as on the surface. The letter after the digit
       is what separates it from the line above. */
    int (*p_CBaseChart_gradientColor2a)(BaseChart*, const int*, double, double, int, int) = CBaseChart_gradientColor2a;
    int (*p_CBaseChart_linearGradientColor2)(BaseChart*, int, int, int, int, const int*, int, bool) = CBaseChart_linearGradientColor2;
    int (*p_CBaseChart_linearGradientColor)(BaseChart*, int, int, int, int, int, int, bool) = CBaseChart_linearGradientColor;
    int (*p_CBaseChart_radialGradientColor2)(BaseChart*, int, int, int, int, const int*, int, bool) = CBaseChart_radialGradientColor2;
    int (*p_CBaseChart_radialGradientColor)(BaseChart*, int, int, int, int, int, int, bool) = CBaseChart_radialGradientColor;
    void (*p_CBaseChart_setDefaultFonts)(BaseChart*, const char*, const char*, const char*, const char*) = CBaseChart_setDefaultFonts;
    void (*p_CBaseChart_setFontTable)(BaseChart*, int, const char*) = CBaseChart_setFontTable;
    /* Three chars. In C a constant such as ',' has type int, so the conversion to char depends on
       the prototype; a header that declared this with empty parentheses would not be compatible
       with the type here. */
    void (*p_CBaseChart_setNumberFormat)(BaseChart*, char, char, char) = CBaseChart_setNumberFormat;
    /* Takes a count along with the strings, so the expected number of names is not part of the
       type: a list of any length compiles. */
    void (*p_CBaseChart_setMonthNames)(BaseChart*, const char* const*, int) = CBaseChart_setMonthNames;
    void (*p_CBaseChart_setWeekDayNames)(BaseChart*, const char* const*, int) = CBaseChart_setWeekDayNames;
    /* Two strings of the same type in a row; exchanging them cannot be noticed by the compiler. */
    void (*p_CBaseChart_setAMPM)(BaseChart*, const char*, const char*) = CBaseChart_setAMPM;
    /* Returns const char*, so the caller may read the text but has to copy it before changing it. */
    const char* (*p_CBaseChart_formatValue)(BaseChart*, double, const char*) = CBaseChart_formatValue;
    /* Returns the LegendBox, while CBaseChart_layout on the next line returns void. The result
       lets a caller go on to the legend's own functions, including its sizes after two casts to
       Box. */
    LegendBox* (*p_CBaseChart_layoutLegend)(BaseChart*) = CBaseChart_layoutLegend;
    void (*p_CBaseChart_layout)(BaseChart*) = CBaseChart_layout;
    /* The three make functions differ in how the picture comes back: a surface here, bytes and a
       length in the second, a named target in the third. Only the last two report through a bool. */
    DrawArea* (*p_CBaseChart_makeChart3)(BaseChart*) = CBaseChart_makeChart3;
    /* buildAndRender calls this twice on one chart, with 0 and with 5, and reuses data and length
       without freeing. The int comes before the output pair, as in CDrawArea_outJPG2. */
    bool (*p_CBaseChart_makeChart2)(BaseChart*, int, const char**, int*) = CBaseChart_makeChart2;
    bool (*p_CBaseChart_makeChart)(BaseChart*, const char*) = CBaseChart_makeChart;
    /* buildAndRender asks for the map after both pictures have been made and before the chart is
       destroyed. The string is returned directly, so no length comes with it. */
    const char* (*p_CBaseChart_getHTMLImageMap)(BaseChart*, const char*, const char*, const char*, int, int) = CBaseChart_getHTMLImageMap;
    /* The result has the type that CViewPortManager_setChartMetrics takes. The chart must still
       exist at this call; in buildAndRender it is the last one before the destroy. */
    const char* (*p_CBaseChart_getChartMetrics)(BaseChart*) = CBaseChart_getChartMetrics;
    /* The added chart is a BaseChart*, so every kind of chart has to go through its cast first.
       The MultiChart itself is a separate type and comes first. */
    void (*p_CMultiChart_addChart)(MultiChart*, int, int, BaseChart*) = CMultiChart_addChart;
    void (*p_CMultiChart_setMainChart)(MultiChart*, BaseChart*) = CMultiChart_setMainChart;
    /* This cast makes the CBaseChart functions usable for a MultiChart, the output functions and
       the destroy function among them. */
    BaseChart* (*p_MultiChart2BaseChart)(MultiChart*) = MultiChart2BaseChart;
    /* Five ints, the same list for every chart type created here, XY, polar, pie, pyramid and both
       meters. A pointer to one of them still does not fit another, because the returned types
       differ. */
    MultiChart* (*p_CMultiChart_create)(int, int, int, int, int) = CMultiChart_create;
    /* Layers of every kind are handled through Layer*, so the caller needs the cast of the
       specific type first. buildAndRender writes LineLayer2Layer(line) in each such call. */
    void (*p_CLayer_set3D)(Layer*, int, int) = CLayer_set3D;
    void (*p_CLayer_setLineWidth)(Layer*, int) = CLayer_setLineWidth;
    void (*p_CLayer_setBorderColor)(Layer*, int, int) = CLayer_setBorderColor;
    void (*p_CLayer_setLegend)(Layer*, int) = CLayer_setLegend;
    void (*p_CLayer_setLegendOrder)(Layer*, int, int) = CLayer_setLegendOrder;
    const char* (*p_CLayer_getLegendIcon)(Layer*, int) = CLayer_getLegendIcon;
    /* Two Layer pointers of the same type; the second can belong to any kind of layer once it has
       been cast. */
    void (*p_CLayer_moveFront)(Layer*, Layer*) = CLayer_moveFront;
    void (*p_CLayer_moveBack)(Layer*, Layer*) = CLayer_moveBack;
    void (*p_CLayer_setDataCombineMethod)(Layer*, int) = CLayer_setDataCombineMethod;
    /* Data with count, an int and a name, and a DataSet as the result. A layer can be created
       without data through the forms with two ints, such as CXYChart_addLineLayer2, and be filled
       by calls to this. */
    DataSet* (*p_CLayer_addDataSet)(Layer*, const double*, int, int, const char*) = CLayer_addDataSet;
    void (*p_CLayer_addDataGroup)(Layer*, const char*) = CLayer_addDataGroup;
    void (*p_CLayer_addExtraField2)(Layer*, const double*, int) = CLayer_addExtraField2;
    void (*p_CLayer_addExtraField)(Layer*, const char* const*, int) = CLayer_addExtraField;
    DataSet* (*p_CLayer_getDataSet)(Layer*, int) = CLayer_getDataSet;
    /* Takes a bool, while the next function takes an Axis*. C converts a pointer to bool silently,
       so an axis passed to this form compiles and arrives as true; the digit in the name has to be
       right. */
    void (*p_CLayer_setUseYAxis2)(Layer*, bool) = CLayer_setUseYAxis2;
    /* The form without the digit takes the axis itself. A literal 0 is valid in both forms, as
       false above and as a null pointer here. */
    void (*p_CLayer_setUseYAxis)(Layer*, Axis*) = CLayer_setUseYAxis;
    /* Two doubles here and an array with a count in CLayer_setXData. Two plain numbers passed to
       the wrong one are diagnosed, because a nonzero number is not a pointer. */
    void (*p_CLayer_setXData2)(Layer*, double, double) = CLayer_setXData2;
    void (*p_CLayer_setXData)(Layer*, const double*, int) = CLayer_setXData;
    /* The second layer comes before the int. With both layers of one type, their order cannot be
       checked by the compiler. */
    void (*p_CLayer_alignLayer)(Layer*, Layer*, int) = CLayer_alignLayer;
    void (*p_CLayer_setBaseLine)(Layer*, double) = CLayer_setBaseLine;
    int (*p_CLayer_getXCoor)(Layer*, double) = CLayer_getXCoor;
    /* The digit marks the form with an Axis*, the plain name the one with a bool. For
       CXYChart_getYCoor it is the plain name that takes the Axis*, so the rule for layers must not
       be carried over to the chart. */
    int (*p_CLayer_getYCoor2)(Layer*, double, Axis*) = CLayer_getYCoor2;
    int (*p_CLayer_getYCoor)(Layer*, double, bool) = CLayer_getYCoor;
    /* Takes a double and two ints and returns an int, like the chart's function of the same name.
       The result is an int and can be used as a colour argument elsewhere. */
    int (*p_CLayer_xZoneColor)(Layer*, double, int, int) = CLayer_xZoneColor;
    /* The same split as for the coordinates: an Axis* in this form, a bool in the next. The
       chart's own yZoneColor takes an Axis* without any digit. */
    int (*p_CLayer_yZoneColor2)(Layer*, double, int, int, Axis*) = CLayer_yZoneColor2;
    int (*p_CLayer_yZoneColor)(Layer*, double, int, int, bool) = CLayer_yZoneColor;
    /* Four ints in the plain form and three in the form with the digit, so here the digit marks
       the shorter list. */
    const char* (*p_CLayer_getImageCoor)(Layer*, int, int, int, int) = CLayer_getImageCoor;
    const char* (*p_CLayer_getImageCoor2)(Layer*, int, int, int) = CLayer_getImageCoor2;
    const char* (*p_CLayer_getHTMLImageMap)(Layer*, const char*, const char*, const char*, int, int) = CLayer_getHTMLImageMap;
    /* The three strings of the getter without the two ints, and void as the result. buildAndRender
       sets "u?v={value}&n={x}", an empty string and a title text, before any picture is made. */
    void (*p_CLayer_setHTMLImageMap)(Layer*, const char*, const char*, const char*) = CLayer_setHTMLImageMap;
    /* buildAndRender passes "{value|1}" here: the text is a template and not a finished label, and
       the type, a plain const char*, does not show that. */
    void (*p_CLayer_setDataLabelFormat)(Layer*, const char*) = CLayer_setDataLabelFormat;
    /* Returns a TextBox* for the style, while the format function above returns void. A caller who
       needs both has to make two calls. */
    TextBox* (*p_CLayer_setDataLabelStyle)(Layer*, const char*, double, int, double) = CLayer_setDataLabelStyle;
    void (*p_CLayer_setAggregateLabelFormat)(Layer*, const char*) = CLayer_setAggregateLabelFormat;
    TextBox* (*p_CLayer_setAggregateLabelStyle)(Layer*, const char*, double, int, double) = CLayer_setAggregateLabelStyle;
    /* Two ints lead here, one in the aggregate form below and two again in the group form. The
       rest, two strings, double, int, double, is the same in all three. */
    TextBox* (*p_CLayer_addCustomDataLabel)(Layer*, int, int, const char*, const char*, double, int, double) = CLayer_addCustomDataLabel;
    TextBox* (*p_CLayer_addCustomAggregateLabel)(Layer*, int, const char*, const char*, double, int, double) = CLayer_addCustomAggregateLabel;
    TextBox* (*p_CLayer_addCustomGroupLabel)(Layer*, int, int, const char*, const char*, double, int, double) = CLayer_addCustomGroupLabel;
    /* Replaces the data with an array and count only; the colour and the name that
       CLayer_addDataSet takes have functions of their own. */
    void (*p_CDataSet_setData)(DataSet*, const double*, int) = CDataSet_setData;
    void (*p_CDataSet_setDataName)(DataSet*, const char*) = CDataSet_setDataName;
    /* Four ints for one data set. The layer sets its border colour with two ints through a
       different function. */
    void (*p_CDataSet_setDataColor)(DataSet*, int, int, int, int) = CDataSet_setDataColor;
    /* The four symbol functions take an array with a count, single ints, a surface and a string.
       The digits 4, 3 and 2 are in the names alone, and the polar layer has the same four with the
       same digits. */
    void (*p_CDataSet_setDataSymbol4)(DataSet*, const int*, int, int, int, int) = CDataSet_setDataSymbol4;
    /* Five ints, as many arguments as the form above, which has an array in the first place. An
       array passed here needs a diagnostic, so the pair cannot be mixed up unnoticed. */
    void (*p_CDataSet_setDataSymbol)(DataSet*, int, int, int, int, int) = CDataSet_setDataSymbol;
    /* Takes a DrawArea* without const, so the symbol can be a surface the caller has drawn. The
       type does not say how long that surface has to live. */
    void (*p_CDataSet_setDataSymbol3)(DataSet*, DrawArea*) = CDataSet_setDataSymbol3;
    void (*p_CDataSet_setDataSymbol2)(DataSet*, const char*) = CDataSet_setDataSymbol2;
    void (*p_CDataSet_setLineWidth)(DataSet*, int) = CDataSet_setLineWidth;
    void (*p_CDataSet_setDataLabelFormat)(DataSet*, const char*) = CDataSet_setDataLabelFormat;
    TextBox* (*p_CDataSet_setDataLabelStyle)(DataSet*, const char*, double, int, double) = CDataSet_setDataLabelStyle;
    /* The same pair of bool and Axis* as for the layer, with the same digit on the bool form, and
       the same silent conversion of a pointer to true. */
    void (*p_CDataSet_setUseYAxis2)(DataSet*, bool) = CDataSet_setUseYAxis2;
    void (*p_CDataSet_setUseYAxis)(DataSet*, Axis*) = CDataSet_setUseYAxis;
    /* Two groups of array, count and int. The polar layer's function of the same name has one such
       group, so its calls are three arguments shorter. */
    void (*p_CLineLayer_setSymbolScale)(LineLayer*, const double*, int, int, const double*, int, int) = CLineLayer_setSymbolScale;
    /* Two ints, as for the inter-line layer and the polar line layer. The area layer has one,
       although its function has the same name. */
    void (*p_CLineLayer_setGapColor)(LineLayer*, int, int) = CLineLayer_setGapColor;
    void (*p_CLineLayer_setImageMapWidth)(LineLayer*, int) = CLineLayer_setImageMapWidth;
    /* The int picks one of several lines; CTrendLayer_getLine does without it. Both give a
       LineObj*, the type that the area between two lines is built from. */
    LineObj* (*p_CLineLayer_getLine)(LineLayer*, int) = CLineLayer_getLine;
    /* One double. The two polar spline types have functions of the same name, each for its own
       object type, because they do not share a spline base in this list. */
    void (*p_CSplineLayer_setTension)(SplineLayer*, double) = CSplineLayer_setTension;
    void (*p_CSplineLayer_setMonotonicity)(SplineLayer*, int) = CSplineLayer_setMonotonicity;
    void (*p_CStepLineLayer_setAlignment)(StepLineLayer*, int) = CStepLineLayer_setAlignment;
    void (*p_CInterLineLayer_setGapColor)(InterLineLayer*, int, int) = CInterLineLayer_setGapColor;
    /* The way from a line layer to the functions common to all layers. Spline and step line layers
       get there in two steps, by way of LineLayer. */
    Layer* (*p_LineLayer2Layer)(LineLayer*) = LineLayer2Layer;
    /* Gives a spline layer the CLineLayer functions such as setSymbolScale. A second cast,
       LineLayer2Layer, then leads on to the CLayer functions. */
    LineLayer* (*p_SplineLayer2LineLayer)(SplineLayer*) = SplineLayer2LineLayer;
    LineLayer* (*p_StepLineLayer2LineLayer)(StepLineLayer*) = StepLineLayer2LineLayer;
    /* Goes straight to Layer and not to LineLayer, so the CLineLayer functions are not available
       for it. That is why it has a setGapColor of its own. */
    Layer* (*p_InterLineLayer2Layer)(InterLineLayer*) = InterLineLayer2Layer;
    /* Returns a new Axis* from two ints, while the four functions for the fixed axes take the
       chart alone. */
    Axis* (*p_CXYChart_addAxis)(XYChart*, int, int) = CXYChart_addAxis;
    /* The digit here does not mark another parameter list: yAxis and yAxis2 have the same type,
       and so have xAxis and xAxis2. buildAndRender uses the xAxis form directly as an argument to
       CAxis_setLabels. */
    Axis* (*p_CXYChart_yAxis)(XYChart*) = CXYChart_yAxis;
    Axis* (*p_CXYChart_yAxis2)(XYChart*) = CXYChart_yAxis2;
    /* Two doubles and no axis, unlike CAxis_syncAxis, which takes the other axis before its two
       doubles. */
    void (*p_CXYChart_syncYAxis)(XYChart*, double, double) = CXYChart_syncYAxis;
    void (*p_CXYChart_setYAxisOnRight)(XYChart*, bool) = CXYChart_setYAxisOnRight;
    Axis* (*p_CXYChart_xAxis)(XYChart*) = CXYChart_xAxis;
    Axis* (*p_CXYChart_xAxis2)(XYChart*) = CXYChart_xAxis2;
    void (*p_CXYChart_setXAxisOnTop)(XYChart*, bool) = CXYChart_setXAxisOnTop;
    void (*p_CXYChart_swapXY)(XYChart*, bool) = CXYChart_swapXY;
    /* Two ints, where the functions around it that place an axis take a bool. Any int passes, so
       it can carry more than two settings. */
    void (*p_CXYChart_setAxisAtOrigin)(XYChart*, int, int) = CXYChart_setAxisAtOrigin;
    int (*p_CXYChart_getXCoor)(XYChart*, double) = CXYChart_getXCoor;
    /* Takes an Axis* without a digit in the name, unlike the layer's form. A false passed here
       would also compile, since it is the constant 0 and so a null pointer. */
    int (*p_CXYChart_getYCoor)(XYChart*, double, Axis*) = CXYChart_getYCoor;
    int (*p_CXYChart_xZoneColor)(XYChart*, double, int, int) = CXYChart_xZoneColor;
    int (*p_CXYChart_yZoneColor)(XYChart*, double, int, int, Axis*) = CXYChart_yZoneColor;
    /* Nine ints after the chart; buildAndRender passes 50, 30, 240, 170 on a chart of 320 by 240,
       so 50 + 240 = 290 and 30 + 170 = 200 stay inside it. The polar chart's function has six ints
       and returns void. */
    PlotArea* (*p_CXYChart_setPlotArea)(XYChart*, int, int, int, int, int, int, int, int, int) = CXYChart_setPlotArea;
    /* Gives the same type that CXYChart_setPlotArea returns, so a caller who did not keep that
       pointer can still reach the CPlotArea functions. */
    PlotArea* (*p_CXYChart_getPlotArea)(XYChart*) = CXYChart_getPlotArea;
    void (*p_CXYChart_setClipping)(XYChart*, int) = CXYChart_setClipping;
    void (*p_CXYChart_setTrimData)(XYChart*, int, int) = CXYChart_setTrimData;
    /* The form that takes no data: two ints for line, bar and area layers alike. Data then comes
       through CLayer_addDataSet after the cast to Layer. */
    LineLayer* (*p_CXYChart_addLineLayer2)(XYChart*, int, int) = CXYChart_addLineLayer2;
    /* buildAndRender passes ys, 6, 0xFF0000, "line", 0. So the first int is the count, the second
       the colour, and the last one comes after the name. Bar, area and the short trend form use
       the same list. */
    LineLayer* (*p_CXYChart_addLineLayer)(XYChart*, const double*, int, int, const char*, int) = CXYChart_addLineLayer;
    /* Two arrays with their counts, a name and four ints. It returns a LineLayer*, so a scatter
       layer has no type or cast of its own in this list. */
    LineLayer* (*p_CXYChart_addScatterLayer)(XYChart*, const double*, int, const double*, int, const char*, int, int, int, int) = CXYChart_addScatterLayer;
    /* Ends with the name, one int shorter than addLineLayer. Step line layers have the same list
       but return another type, so the two pointers are not interchangeable. */
    SplineLayer* (*p_CXYChart_addSplineLayer)(XYChart*, const double*, int, int, const char*) = CXYChart_addSplineLayer;
    StepLineLayer* (*p_CXYChart_addStepLineLayer)(XYChart*, const double*, int, int, const char*) = CXYChart_addStepLineLayer;
    /* Takes two LineObj pointers and no data arrays, so both must be obtained first, for example
       from CLineLayer_getLine, CTrendLayer_getLine or CMark_getLine. */
    InterLineLayer* (*p_CXYChart_addInterLineLayer)(XYChart*, LineObj*, LineObj*, int, int) = CXYChart_addInterLineLayer;
    void (*p_CXYChart_layoutAxes)(XYChart*) = CXYChart_layoutAxes;
    /* Six ints and void, next to a layout function that takes the chart alone. The plot area
       itself can be read afterwards through CXYChart_getPlotArea. */
    void (*p_CXYChart_packPlotArea)(XYChart*, int, int, int, int, int, int) = CXYChart_packPlotArea;
    /* A string and an int in the form with the digit, three ints in the other. The two argument
       counts differ, so the wrong name does not compile. */
    void (*p_CPlotArea_setBackground2)(PlotArea*, const char*, int) = CPlotArea_setBackground2;
    void (*p_CPlotArea_setBackground)(PlotArea*, int, int, int) = CPlotArea_setBackground;
    /* Five ints, one more than the four in the name suggests; the function above for a single
       background has three. */
    void (*p_CPlotArea_set4QBgColor)(PlotArea*, int, int, int, int, int) = CPlotArea_set4QBgColor;
    /* Begins with a bool and goes on with three ints. A list of four ints would compile as well,
       and the first would be reduced to 0 or 1. */
    void (*p_CPlotArea_setAltBgColor)(PlotArea*, bool, int, int, int) = CPlotArea_setAltBgColor;
    void (*p_CPlotArea_setGridColor)(PlotArea*, int, int, int, int) = CPlotArea_setGridColor;
    void (*p_CPlotArea_setGridWidth)(PlotArea*, int, int, int, int) = CPlotArea_setGridWidth;
    /* Two Axis pointers of one type. The order between them cannot be checked by the compiler, and
       a literal 0 is accepted for either. */
    void (*p_CPlotArea_setGridAxis)(PlotArea*, Axis*, Axis*) = CPlotArea_setGridAxis;
    /* Takes a Layer*, so a specific layer has to be cast first, just as for the CLayer functions. */
    void (*p_CPlotArea_moveGridBefore)(PlotArea*, Layer*) = CPlotArea_moveGridBefore;
    int (*p_CPlotArea_getLeftX)(PlotArea*) = CPlotArea_getLeftX;
    int (*p_CPlotArea_getTopY)(PlotArea*) = CPlotArea_getTopY;
    int (*p_CPlotArea_getWidth)(PlotArea*) = CPlotArea_getWidth;
    int (*p_CPlotArea_getHeight)(PlotArea*) = CPlotArea_getHeight;
    /* Used once in buildAndRender right after the chart is created; both pointers are then used
       side by side, the XYChart for layers and axes and the BaseChart for title, legend and
       output. */
    BaseChart* (*p_XYChart2BaseChart)(XYChart*) = XYChart2BaseChart;
    /* buildAndRender passes 320, 240, 0xFFFFFF, 0, 0. The result is released through the base type
       and CBaseChart_destroy, not through a function with the XYChart prefix. */
    XYChart* (*p_CXYChart_create)(int, int, int, int, int) = CXYChart_create;
    /* Two doubles, while the bar width on the next line is two ints. A gap such as 0.2 would
       become 0 if it were passed to the wrong one. */
    void (*p_CBarLayer_setBarGap)(BarLayer*, double, double) = CBarLayer_setBarGap;
    void (*p_CBarLayer_setBarWidth)(BarLayer*, int, int) = CBarLayer_setBarWidth;
    void (*p_CBarLayer_setMinLabelSize)(BarLayer*, int) = CBarLayer_setMinLabelSize;
    void (*p_CBarLayer_setMinImageMapSize)(BarLayer*, int) = CBarLayer_setMinImageMapSize;
    /* The form with the digit replaces the first int of CBarLayer_setBarShape by an array and its
       count; the two ints after it are the same in both. */
    void (*p_CBarLayer_setBarShape2)(BarLayer*, const int*, int, int, int) = CBarLayer_setBarShape2;
    void (*p_CBarLayer_setBarShape)(BarLayer*, int, int, int) = CBarLayer_setBarShape;
    void (*p_CBarLayer_setIconSize)(BarLayer*, int, int) = CBarLayer_setIconSize;
    /* A double and a bool. The ratio can keep its fraction, and the flag after it takes any
       nonzero number as 1. */
    void (*p_CBarLayer_setOverlapRatio)(BarLayer*, double, bool) = CBarLayer_setOverlapRatio;
    /* Shared by the box, candlestick and HLOC layers, which all have a cast to BaseBoxLayer. The
       gap is one double here and two for a bar layer. */
    void (*p_CBaseBoxLayer_setDataGap)(BaseBoxLayer*, double) = CBaseBoxLayer_setDataGap;
    void (*p_CBaseBoxLayer_setDataWidth)(BaseBoxLayer*, int) = CBaseBoxLayer_setDataWidth;
    void (*p_CBaseBoxLayer_setMinImageMapSize)(BaseBoxLayer*, int) = CBaseBoxLayer_setMinImageMapSize;
    /* Two arrays of different kinds, colours as ints and names as strings, each with its own
       count, so the two lists need not have the same length as far as the type goes. */
    void (*p_CBoxWhiskerLayer_setBoxColors)(BoxWhiskerLayer*, const int*, int, const char* const*, int) = CBoxWhiskerLayer_setBoxColors;
    void (*p_CBoxWhiskerLayer_setBoxColor)(BoxWhiskerLayer*, int, int) = CBoxWhiskerLayer_setBoxColor;
    /* A double, the same type that the brightness functions of the surface and the chart take
       after their colour. */
    void (*p_CBoxWhiskerLayer_setWhiskerBrightness)(BoxWhiskerLayer*, double) = CBoxWhiskerLayer_setWhiskerBrightness;
    Layer* (*p_BarLayer2Layer)(BarLayer*) = BarLayer2Layer;
    Layer* (*p_BaseBoxLayer2Layer)(BaseBoxLayer*) = BaseBoxLayer2Layer;
    /* The first of two steps: a box-whisker layer becomes a BaseBoxLayer here and a Layer through
       BaseBoxLayer2Layer. HLOC and candlestick layers go the same way. */
    BaseBoxLayer* (*p_BoxWhiskerLayer2BaseBoxLayer)(BoxWhiskerLayer*) = BoxWhiskerLayer2BaseBoxLayer;
    /* The bool comes first, then the array with its count and two more ints. An array in the
       second place makes a forgotten flag a compile error. */
    void (*p_CColorAxis_setColorGradient)(ColorAxis*, bool, const int*, int, int, int) = CColorAxis_setColorGradient;
    void (*p_CColorAxis_setAxisPos)(ColorAxis*, int, int, int) = CColorAxis_setAxisPos;
    /* One int, while the compact switch after it takes a bool; the two compile with each other's
       arguments, and a level of 8 would arrive there as 1. */
    void (*p_CColorAxis_setLevels)(ColorAxis*, int) = CColorAxis_setLevels;
    void (*p_CColorAxis_setCompactAxis)(ColorAxis*, bool) = CColorAxis_setCompactAxis;
    void (*p_CColorAxis_setAxisBorder)(ColorAxis*, int, int) = CColorAxis_setAxisBorder;
    void (*p_CColorAxis_setBoundingBox)(ColorAxis*, int, int, int) = CColorAxis_setBoundingBox;
    /* As for a text box, the digit marks the form with four ints and the plain name the one with a
       single int. */
    void (*p_CColorAxis_setBoxMargin2)(ColorAxis*, int, int, int, int) = CColorAxis_setBoxMargin2;
    void (*p_CColorAxis_setBoxMargin)(ColorAxis*, int) = CColorAxis_setBoxMargin;
    void (*p_CColorAxis_setRoundedCorners)(ColorAxis*, int, int, int, int) = CColorAxis_setRoundedCorners;
    int (*p_CColorAxis_getBoxWidth)(ColorAxis*) = CColorAxis_getBoxWidth;
    int (*p_CColorAxis_getBoxHeight)(ColorAxis*) = CColorAxis_getBoxHeight;
    /* A double in and an int out: the value is mapped to a colour that can be passed on as an int.
       CBaseChart_getColor takes an int instead. */
    int (*p_CColorAxis_getColor)(ColorAxis*, double) = CColorAxis_getColor;
    void (*p_CAreaLayer_setMinLabelSize)(AreaLayer*, int) = CAreaLayer_setMinLabelSize;
    /* One int, against two for the line layer, so a call copied from a line layer fails on the
       count. */
    void (*p_CAreaLayer_setGapColor)(AreaLayer*, int) = CAreaLayer_setGapColor;
    /* An array with one count, so the size of a grid in two directions is not part of this call.
       CXYChart_addContourLayer takes three such arrays. */
    void (*p_CContourLayer_setZData)(ContourLayer*, const double*, int) = CContourLayer_setZData;
    void (*p_CContourLayer_setSmoothInterpolation)(ContourLayer*, bool) = CContourLayer_setSmoothInterpolation;
    void (*p_CContourLayer_setContourColor)(ContourLayer*, int, int) = CContourLayer_setContourColor;
    void (*p_CContourLayer_setContourWidth)(ContourLayer*, int, int) = CContourLayer_setContourWidth;
    /* Returns the ColorAxis, which the function on the next line gives back again later. The five
       ints here are not needed for that second one. */
    ColorAxis* (*p_CContourLayer_setColorAxis)(ContourLayer*, int, int, int, int, int) = CContourLayer_setColorAxis;
    ColorAxis* (*p_CContourLayer_colorAxis)(ContourLayer*) = CContourLayer_colorAxis;
    Layer* (*p_AreaLayer2Layer)(AreaLayer*) = AreaLayer2Layer;
    Layer* (*p_ContourLayer2Layer)(ContourLayer*) = ContourLayer2Layer;
    /* Makes the CAxis functions usable for a colour axis, the scale and label functions among
       them. AngularAxis has no such cast here and therefore repeats those it needs. */
    Axis* (*p_ColorAxis2Axis)(ColorAxis*) = ColorAxis2Axis;
    BarLayer* (*p_CXYChart_addBarLayer2)(XYChart*, int, int) = CXYChart_addBarLayer2;
    /* Three arrays, each with a count: numbers, colours as ints and names as strings. One int
       follows, so the two ints at the end are a count and a separate setting. */
    BarLayer* (*p_CXYChart_addBarLayer3)(XYChart*, const double*, int, const int*, int, const char* const*, int, int) = CXYChart_addBarLayer3;
    /* buildAndRender adds this to the same chart as its line layer, with the same six values. The
       list is that of addLineLayer, but a BarLayer* comes back, which needs BarLayer2Layer for the
       common functions. */
    BarLayer* (*p_CXYChart_addBarLayer)(XYChart*, const double*, int, int, const char*, int) = CXYChart_addBarLayer;
    AreaLayer* (*p_CXYChart_addAreaLayer2)(XYChart*, int, int) = CXYChart_addAreaLayer2;
    AreaLayer* (*p_CXYChart_addAreaLayer)(XYChart*, const double*, int, int, const char*, int) = CXYChart_addAreaLayer;
    /* Five arrays of doubles with a count each, then three ints: fourteen parameters with the
       chart. All five arrays have one type, so the compiler cannot notice two of them exchanged,
       and the order is the caller's duty. */
    BoxWhiskerLayer* (*p_CXYChart_addBoxWhiskerLayer)(XYChart*, const double*, int, const double*, int, const double*, int, const double*, int, const double*, int, int, int, int) = CXYChart_addBoxWhiskerLayer;
    /* The same five arrays, then colours with a count, a double, and names with a count: sixteen
       parameters with the chart. The arrays of colours and names replace single ints of the form
       above. */
    BoxWhiskerLayer* (*p_CXYChart_addBoxWhiskerLayer2)(XYChart*, const double*, int, const double*, int, const double*, int, const double*, int, const double*, int, const int*, int, double, const char* const*, int) = CXYChart_addBoxWhiskerLayer2;
    /* Two arrays instead of five, but the result is also a BoxWhiskerLayer*, so the same casts and
       functions apply to it. */
    BoxWhiskerLayer* (*p_CXYChart_addBoxLayer)(XYChart*, const double*, int, const double*, int, int, const char*) = CXYChart_addBoxLayer;
    /* An HLOC layer shares the BaseBoxLayer functions for gap and width with candlesticks and
       boxes, and reaches Layer through one more cast. */
    BaseBoxLayer* (*p_HLOCLayer2BaseBoxLayer)(HLOCLayer*) = HLOCLayer2BaseBoxLayer;
    BaseBoxLayer* (*p_CandleStickLayer2BaseBoxLayer)(CandleStickLayer*) = CandleStickLayer2BaseBoxLayer;
    /* Trend and vector layers go to Layer in one step; they have no cast to LineLayer, though a
       trend layer can give a LineObj through its own function. */
    Layer* (*p_TrendLayer2Layer)(TrendLayer*) = TrendLayer2Layer;
    Layer* (*p_VectorLayer2Layer)(VectorLayer*) = VectorLayer2Layer;
    /* Four arrays with counts, then three ints and a double. That ending has the same four types,
       in the same order, as the arguments of CHLOCLayer_setColorMethod after its layer. */
    HLOCLayer* (*p_CXYChart_addHLOCLayer3)(XYChart*, const double*, int, const double*, int, const double*, int, const double*, int, int, int, int, double) = CXYChart_addHLOCLayer3;
    HLOCLayer* (*p_CXYChart_addHLOCLayer)(XYChart*, const double*, int, const double*, int, const double*, int, const double*, int, int) = CXYChart_addHLOCLayer;
    /* Takes the chart alone, without data or colours. The other two forms each take four arrays,
       so a call that mixes the names fails on the count. */
    HLOCLayer* (*p_CXYChart_addHLOCLayer2)(XYChart*) = CXYChart_addHLOCLayer2;
    /* The four arrays of the HLOC form and then three ints. The type returned is different, so the
       result does not fit the CHLOCLayer functions. */
    CandleStickLayer* (*p_CXYChart_addCandleStickLayer)(XYChart*, const double*, int, const double*, int, const double*, int, const double*, int, int, int, int) = CXYChart_addCandleStickLayer;
    /* buildAndRender passes xs with 6 before ys with 6, so the x values come first. Both have the
       same type, and exchanged arrays would compile. */
    TrendLayer* (*p_CXYChart_addTrendLayer2)(XYChart*, const double*, int, const double*, int, int, const char*, int) = CXYChart_addTrendLayer2;
    TrendLayer* (*p_CXYChart_addTrendLayer)(XYChart*, const double*, int, int, const char*, int) = CXYChart_addTrendLayer;
    /* Four arrays with counts, two ints and a name. CVectorLayer_setVector later takes two arrays
       with counts and one int, so part of this can be given again. */
    VectorLayer* (*p_CXYChart_addVectorLayer)(XYChart*, const double*, int, const double*, int, const double*, int, const double*, int, int, int, const char*) = CXYChart_addVectorLayer;
    /* Three arrays with counts and nothing after them: neither a colour nor a name, unlike the
       other layers that take their data at creation. */
    ContourLayer* (*p_CXYChart_addContourLayer)(XYChart*, const double*, int, const double*, int, const double*, int) = CXYChart_addContourLayer;
    void (*p_CHLOCLayer_setColorMethod)(HLOCLayer*, int, int, int, double) = CHLOCLayer_setColorMethod;
    /* buildAndRender passes 3 right after it has created the layer and before it makes the first
       picture. The type is a plain int, so any number compiles. */
    void (*p_CTrendLayer_setRegressionType)(TrendLayer*, int) = CTrendLayer_setRegressionType;
    /* A double and six ints, identical to the prediction band on the next line. Only the names
       keep the two apart. */
    void (*p_CTrendLayer_addConfidenceBand)(TrendLayer*, double, int, int, int, int, int, int) = CTrendLayer_addConfidenceBand;
    void (*p_CTrendLayer_addPredictionBand)(TrendLayer*, double, int, int, int, int, int, int) = CTrendLayer_addPredictionBand;
    /* The int picks one of several values; the slope, the intercept and the two functions after
       them take the layer alone. All of them return a double. */
    double (*p_CTrendLayer_getCoefficient)(TrendLayer*, int) = CTrendLayer_getCoefficient;
    double (*p_CTrendLayer_getSlope)(TrendLayer*) = CTrendLayer_getSlope;
    double (*p_CTrendLayer_getIntercept)(TrendLayer*) = CTrendLayer_getIntercept;
    double (*p_CTrendLayer_getCorrelation)(TrendLayer*) = CTrendLayer_getCorrelation;
    double (*p_CTrendLayer_getStdError)(TrendLayer*) = CTrendLayer_getStdError;
    void (*p_CTrendLayer_setImageMapWidth)(TrendLayer*, int) = CTrendLayer_setImageMapWidth;
    /* Takes no index, unlike CLineLayer_getLine. The result has the same type, so a trend can be
       one border of an inter-line layer. */
    LineObj* (*p_CTrendLayer_getLine)(TrendLayer*) = CTrendLayer_getLine;
    void (*p_CVectorLayer_setVector)(VectorLayer*, const double*, int, const double*, int, int) = CVectorLayer_setVector;
    /* Two ints here and an array with a count on the next line. As two arguments each, they are
       told apart by the array type and not by the number. */
    void (*p_CVectorLayer_setArrowHead)(VectorLayer*, int, int) = CVectorLayer_setArrowHead;
    void (*p_CVectorLayer_setArrowHead2)(VectorLayer*, const int*, int) = CVectorLayer_setArrowHead2;
    /* An array with a count, the same type as CVectorLayer_setArrowHead2; there is no form with
       single ints for it. */
    void (*p_CVectorLayer_setArrowStem)(VectorLayer*, const int*, int) = CVectorLayer_setArrowStem;
    void (*p_CVectorLayer_setArrowAlignment)(VectorLayer*, int) = CVectorLayer_setArrowAlignment;
    void (*p_CVectorLayer_setIconSize)(VectorLayer*, int, int) = CVectorLayer_setIconSize;
    /* Two doubles, while the other margin functions in this list take ints. Fractions are
       therefore kept here. */
    void (*p_CVectorLayer_setVectorMargin)(VectorLayer*, double, double) = CVectorLayer_setVectorMargin;
    /* The list of five ints is the same as for the XY chart. What follows for this chart differs:
       plot area, axes and layers have types of their own. */
    PolarChart* (*p_CPolarChart_create)(int, int, int, int, int) = CPolarChart_create;
    BaseChart* (*p_PolarChart2BaseChart)(PolarChart*) = PolarChart2BaseChart;
    /* Returns void, so there is no PlotArea for a polar chart; its background and grid are set
       through functions of the chart itself, below. */
    void (*p_CPolarChart_setPlotArea)(PolarChart*, int, int, int, int, int, int) = CPolarChart_setPlotArea;
    void (*p_CPolarChart_setPlotAreaBg)(PolarChart*, int, int, bool) = CPolarChart_setPlotAreaBg;
    void (*p_CPolarChart_setGridColor)(PolarChart*, int, int, int, int) = CPolarChart_setGridColor;
    /* Two bools side by side, which the compiler cannot tell apart. */
    void (*p_CPolarChart_setGridStyle)(PolarChart*, bool, bool) = CPolarChart_setGridStyle;
    /* A double and a bool, the same as for the pie chart's function of this name. */
    void (*p_CPolarChart_setStartAngle)(PolarChart*, double, bool) = CPolarChart_setStartAngle;
    /* An AngularAxis, which is a type of its own, while the radial axis on the next line is an
       ordinary Axis and takes the CAxis functions. */
    AngularAxis* (*p_CPolarChart_angularAxis)(PolarChart*) = CPolarChart_angularAxis;
    Axis* (*p_CPolarChart_radialAxis)(PolarChart*) = CPolarChart_radialAxis;
    /* Both coordinate functions take both values, since a position in polar form needs the pair
       for either direction. The XY chart's x function takes one double. */
    int (*p_CPolarChart_getXCoor)(PolarChart*, double, double) = CPolarChart_getXCoor;
    int (*p_CPolarChart_getYCoor)(PolarChart*, double, double) = CPolarChart_getYCoor;
    /* The line, area and both spline forms share the list of data, count, int and name, but each
       returns its own type and needs its own cast. */
    PolarAreaLayer* (*p_CPolarChart_addAreaLayer)(PolarChart*, const double*, int, int, const char*) = CPolarChart_addAreaLayer;
    PolarLineLayer* (*p_CPolarChart_addLineLayer)(PolarChart*, const double*, int, int, const char*) = CPolarChart_addLineLayer;
    PolarSplineLineLayer* (*p_CPolarChart_addSplineLineLayer)(PolarChart*, const double*, int, int, const char*) = CPolarChart_addSplineLineLayer;
    PolarSplineAreaLayer* (*p_CPolarChart_addSplineAreaLayer)(PolarChart*, const double*, int, int, const char*) = CPolarChart_addSplineAreaLayer;
    /* The same list as the XY chart's vector layer with a different chart and result type, so the
       calls can be copied but the pointers cannot. */
    PolarVectorLayer* (*p_CPolarChart_addVectorLayer)(PolarChart*, const double*, int, const double*, int, const double*, int, const double*, int, int, int, const char*) = CPolarChart_addVectorLayer;
    /* From here the AngularAxis functions repeat some of the Axis ones with the same lists. A
       change to the Axis form does not reach these by itself. */
    TextBox* (*p_CAngularAxis_setLabelStyle)(AngularAxis*, const char*, double, int, double) = CAngularAxis_setLabelStyle;
    void (*p_CAngularAxis_setLabelGap)(AngularAxis*, int) = CAngularAxis_setLabelGap;
    TextBox* (*p_CAngularAxis_setLabels2)(AngularAxis*, const double*, int, const char*) = CAngularAxis_setLabels2;
    TextBox* (*p_CAngularAxis_setLabels)(AngularAxis*, const char* const*, int) = CAngularAxis_setLabels;
    /* Four doubles as for an Axis. The angular axis has this form and the one with strings, but no
       log or date scales. */
    void (*p_CAngularAxis_setLinearScale)(AngularAxis*, double, double, double, double) = CAngularAxis_setLinearScale;
    void (*p_CAngularAxis_setLinearScale2)(AngularAxis*, double, double, const char* const*, int) = CAngularAxis_setLinearScale2;
    void (*p_CAngularAxis_addLabel)(AngularAxis*, double, const char*) = CAngularAxis_addLabel;
    /* Two doubles and two ints; the next form has four doubles and two ints. In this pair the
       digit marks the shorter list. */
    void (*p_CAngularAxis_addZone2)(AngularAxis*, double, double, int, int) = CAngularAxis_addZone2;
    void (*p_CAngularAxis_addZone)(AngularAxis*, double, double, double, double, int, int) = CAngularAxis_addZone;
    const char* (*p_CAngularAxis_getAxisImageMap)(AngularAxis*, int, int, const char*, const char*, const char*, int, int) = CAngularAxis_getAxisImageMap;
    const char* (*p_CAngularAxis_getHTMLImageMap)(AngularAxis*, const char*, const char*, const char*, int, int) = CAngularAxis_getHTMLImageMap;
    /* A polar layer is a family apart from Layer: these casts end in PolarLayer, and no function
       here turns one into a Layer, so the CLayer functions do not accept it. */
    PolarLayer* (*p_PolarLineLayer2PolarLayer)(PolarLineLayer*) = PolarLineLayer2PolarLayer;
    PolarLayer* (*p_PolarAreaLayer2PolarLayer)(PolarAreaLayer*) = PolarAreaLayer2PolarLayer;
    /* A spline line goes to the polar line layer first and a spline area to the polar area layer.
       Each needs a second cast to reach PolarLayer. */
    PolarLineLayer* (*p_PolarSplineLineLayer2PolarLineLayer)(PolarSplineLineLayer*) = PolarSplineLineLayer2PolarLineLayer;
    PolarAreaLayer* (*p_PolarSplineAreaLayer2PolarAreaLayer)(PolarSplineAreaLayer*) = PolarSplineAreaLayer2PolarAreaLayer;
    PolarLayer* (*p_PolarVectorLayer2PolarLayer)(PolarVectorLayer*) = PolarVectorLayer2PolarLayer;
    /* Sets data, count, int and name again with the same list as the functions that add a layer.
       CDataSet_setData takes the data and the count only. */
    void (*p_CPolarLayer_setData)(PolarLayer*, const double*, int, int, const char*) = CPolarLayer_setData;
    /* The angles are an array separate from the data, with a count of its own, so the two counts
       can differ as far as the types go. */
    void (*p_CPolarLayer_setAngles)(PolarLayer*, const double*, int) = CPolarLayer_setAngles;
    void (*p_CPolarLayer_setBorderColor)(PolarLayer*, int) = CPolarLayer_setBorderColor;
    void (*p_CPolarLayer_setLineWidth)(PolarLayer*, int) = CPolarLayer_setLineWidth;
    /* The four symbol functions have the lists and digits of CDataSet, but act on the layer, since
       this interface has no separate data set for polar layers. */
    void (*p_CPolarLayer_setDataSymbol4)(PolarLayer*, const int*, int, int, int, int) = CPolarLayer_setDataSymbol4;
    void (*p_CPolarLayer_setDataSymbol)(PolarLayer*, int, int, int, int, int) = CPolarLayer_setDataSymbol;
    void (*p_CPolarLayer_setDataSymbol3)(PolarLayer*, DrawArea*) = CPolarLayer_setDataSymbol3;
    void (*p_CPolarLayer_setDataSymbol2)(PolarLayer*, const char*) = CPolarLayer_setDataSymbol2;
    /* One group of array, count and int, where CLineLayer_setSymbolScale has two. */
    void (*p_CPolarLayer_setSymbolScale)(PolarLayer*, const double*, int, int) = CPolarLayer_setSymbolScale;
    void (*p_CPolarLayer_setImageMapWidth)(PolarLayer*, int) = CPolarLayer_setImageMapWidth;
    /* Three ints. The Layer function of this name has four and its form with the digit three, so
       the digit must not be carried over. */
    const char* (*p_CPolarLayer_getImageCoor)(PolarLayer*, int, int, int) = CPolarLayer_getImageCoor;
    const char* (*p_CPolarLayer_getHTMLImageMap)(PolarLayer*, const char*, const char*, const char*, int, int) = CPolarLayer_getHTMLImageMap;
    void (*p_CPolarLayer_setHTMLImageMap)(PolarLayer*, const char*, const char*, const char*) = CPolarLayer_setHTMLImageMap;
    void (*p_CPolarLayer_setDataLabelFormat)(PolarLayer*, const char*) = CPolarLayer_setDataLabelFormat;
    TextBox* (*p_CPolarLayer_setDataLabelStyle)(PolarLayer*, const char*, double, int, double) = CPolarLayer_setDataLabelStyle;
    /* Returns void and starts with one int, while CLayer_addCustomDataLabel returns a TextBox* and
       starts with two. Code that styles the returned label cannot be moved over unchanged. */
    void (*p_CPolarLayer_addCustomDataLabel)(PolarLayer*, int, const char*, const char*, double, int, double) = CPolarLayer_addCustomDataLabel;
    /* A bool on the line layer only; the area layer has no function of this kind in the list. */
    void (*p_CPolarLineLayer_setCloseLoop)(PolarLineLayer*, bool) = CPolarLineLayer_setCloseLoop;
    void (*p_CPolarLineLayer_setGapColor)(PolarLineLayer*, int, int) = CPolarLineLayer_setGapColor;
    /* Exists twice, for the spline line here and the spline area below, because the two go to
       different base types and share none below PolarLayer. */
    void (*p_CPolarSplineLineLayer_setTension)(PolarSplineLineLayer*, double) = CPolarSplineLineLayer_setTension;
    void (*p_CPolarSplineAreaLayer_setTension)(PolarSplineAreaLayer*, double) = CPolarSplineAreaLayer_setTension;
    /* The vector functions from here repeat those of CVectorLayer one for one with the same lists.
       Only the object type differs, so both sets should be kept in step. */
    void (*p_CPolarVectorLayer_setVector)(PolarVectorLayer*, const double*, int, const double*, int, int) = CPolarVectorLayer_setVector;
    void (*p_CPolarVectorLayer_setArrowHead)(PolarVectorLayer*, int, int) = CPolarVectorLayer_setArrowHead;
    void (*p_CPolarVectorLayer_setArrowHead2)(PolarVectorLayer*, const int*, int) = CPolarVectorLayer_setArrowHead2;
    void (*p_CPolarVectorLayer_setArrowStem)(PolarVectorLayer*, const int*, int) = CPolarVectorLayer_setArrowStem;
    void (*p_CPolarVectorLayer_setArrowAlignment)(PolarVectorLayer*, int) = CPolarVectorLayer_setArrowAlignment;
    void (*p_CPolarVectorLayer_setIconSize)(PolarVectorLayer*, int, int) = CPolarVectorLayer_setIconSize;
    void (*p_CPolarVectorLayer_setVectorMargin)(PolarVectorLayer*, double, double) = CPolarVectorLayer_setVectorMargin;
    /* Created like the other charts. Its data comes afterwards through CPieChart_setData and not
       through layers. */
    PieChart* (*p_CPieChart_create)(int, int, int, int, int) = CPieChart_create;
    BaseChart* (*p_PieChart2BaseChart)(PieChart*) = PieChart2BaseChart;
    void (*p_CPieChart_setPieSize)(PieChart*, int, int, int) = CPieChart_setPieSize;
    /* Four ints, one more than for the pie above it, so the two calls cannot be confused without
       an error. */
    void (*p_CPieChart_setDonutSize)(PieChart*, int, int, int, int) = CPieChart_setDonutSize;
    /* The array with its count takes the place of the first int in CPieChart_set3D; the double and
       the bool at the end are the same. */
    void (*p_CPieChart_set3D2)(PieChart*, const double*, int, double, bool) = CPieChart_set3D2;
    void (*p_CPieChart_set3D)(PieChart*, int, double, bool) = CPieChart_set3D;
    void (*p_CPieChart_setSectorStyle)(PieChart*, int, int, int) = CPieChart_setSectorStyle;
    void (*p_CPieChart_setStartAngle)(PieChart*, double, bool) = CPieChart_setStartAngle;
    /* Two ints, and CSector_setExplode has one. Of the two ways to the same kind of setting, the
       form on a Sector needs one number less, because the object already stands for one sector. */
    void (*p_CPieChart_setExplode)(PieChart*, int, int) = CPieChart_setExplode;
    void (*p_CPieChart_setExplodeGroup)(PieChart*, int, int, int) = CPieChart_setExplodeGroup;
    void (*p_CPieChart_setLabelFormat)(PieChart*, const char*) = CPieChart_setLabelFormat;
    /* Ends after the int, without the last double that the axis and layer label styles have. The
       Sector form has the same short list. */
    TextBox* (*p_CPieChart_setLabelStyle)(PieChart*, const char*, double, int) = CPieChart_setLabelStyle;
    /* Two ints, the same as for a sector. The meter's function of this name takes a bool first. */
    void (*p_CPieChart_setLabelPos)(PieChart*, int, int) = CPieChart_setLabelPos;
    /* Four ints here and two on a single sector, so a call copied from the chart to a sector fails
       on the count. */
    void (*p_CPieChart_setLabelLayout)(PieChart*, int, int, int, int) = CPieChart_setLabelLayout;
    void (*p_CPieChart_setJoinLine)(PieChart*, int, int) = CPieChart_setJoinLine;
    void (*p_CPieChart_setLineColor)(PieChart*, int, int) = CPieChart_setLineColor;
    /* Values and names are two arrays with a count each, the same list as for the pyramid chart. */
    void (*p_CPieChart_setData)(PieChart*, const double*, int, const char* const*, int) = CPieChart_setData;
    /* Returns a pointer to one sector by its int. The type does not say what comes back for a
       number outside the data, so a caller should not count on a valid pointer there. */
    Sector* (*p_CPieChart_sector)(PieChart*, int) = CPieChart_sector;
    void (*p_CSector_setExplode)(Sector*, int) = CSector_setExplode;
    void (*p_CSector_setLabelFormat)(Sector*, const char*) = CSector_setLabelFormat;
    TextBox* (*p_CSector_setLabelStyle)(Sector*, const char*, double, int) = CSector_setLabelStyle;
    void (*p_CSector_setLabelPos)(Sector*, int, int) = CSector_setLabelPos;
    void (*p_CSector_setLabelLayout)(Sector*, int, int) = CSector_setLabelLayout;
    void (*p_CSector_setJoinLine)(Sector*, int, int) = CSector_setJoinLine;
    /* Three ints, as in CSector_setStyle on the next line. The two are identical to the compiler. */
    void (*p_CSector_setColor)(Sector*, int, int, int) = CSector_setColor;
    void (*p_CSector_setStyle)(Sector*, int, int, int) = CSector_setStyle;
    /* Two coordinate functions for one sector, this one and the label's below, with the same type. */
    const char* (*p_CSector_getImageCoor)(Sector*, int, int) = CSector_getImageCoor;
    const char* (*p_CSector_getLabelCoor)(Sector*, int, int) = CSector_getLabelCoor;
    PyramidChart* (*p_CPyramidChart_create)(int, int, int, int, int) = CPyramidChart_create;
    BaseChart* (*p_PyramidChart2BaseChart)(PyramidChart*) = PyramidChart2BaseChart;
    /* Four ints, shared with the cone form. The funnel form adds two doubles, so it alone cannot
       be called with the arguments of the other two. */
    void (*p_CPyramidChart_setPyramidSize)(PyramidChart*, int, int, int, int) = CPyramidChart_setPyramidSize;
    void (*p_CPyramidChart_setConeSize)(PyramidChart*, int, int, int, int) = CPyramidChart_setConeSize;
    void (*p_CPyramidChart_setFunnelSize)(PyramidChart*, int, int, int, int, double, double) = CPyramidChart_setFunnelSize;
    void (*p_CPyramidChart_setData)(PyramidChart*, const double*, int, const char* const*, int) = CPyramidChart_setData;
    /* Text, font, double and int, with a TextBox as the result. Centre, right and left share this
       list on the chart and again on a single layer, six functions of one shape for two object
       types. */
    TextBox* (*p_CPyramidChart_setCenterLabel)(PyramidChart*, const char*, const char*, double, int) = CPyramidChart_setCenterLabel;
    TextBox* (*p_CPyramidChart_setRightLabel)(PyramidChart*, const char*, const char*, double, int) = CPyramidChart_setRightLabel;
    TextBox* (*p_CPyramidChart_setLeftLabel)(PyramidChart*, const char*, const char*, double, int) = CPyramidChart_setLeftLabel;
    /* Three ints; the layer has the same function with the same list. */
    void (*p_CPyramidChart_setJoinLineGap)(PyramidChart*, int, int, int) = CPyramidChart_setJoinLineGap;
    void (*p_CPyramidChart_setPyramidSides)(PyramidChart*, int) = CPyramidChart_setPyramidSides;
    /* Three doubles here, two for the shading and four for the lighting after it. The three
       argument counts differ, so a wrong name fails to compile. */
    void (*p_CPyramidChart_setViewAngle)(PyramidChart*, double, double, double) = CPyramidChart_setViewAngle;
    void (*p_CPyramidChart_setGradientShading)(PyramidChart*, double, double) = CPyramidChart_setGradientShading;
    void (*p_CPyramidChart_setLighting)(PyramidChart*, double, double, double, double) = CPyramidChart_setLighting;
    void (*p_CPyramidChart_setJoinLine)(PyramidChart*, int, int) = CPyramidChart_setJoinLine;
    void (*p_CPyramidChart_setLayerGap)(PyramidChart*, double) = CPyramidChart_setLayerGap;
    void (*p_CPyramidChart_setLayerBorder)(PyramidChart*, int, int) = CPyramidChart_setLayerBorder;
    /* Gives a PyramidLayer by its int. This type has no cast to Layer in this list, so the CLayer
       functions do not apply to it. */
    PyramidLayer* (*p_CPyramidChart_getLayer)(PyramidChart*, int) = CPyramidChart_getLayer;
    /* The functions of one layer repeat those of the chart with the same arguments. What differs
       is the object, so the chart's form covers all layers in one call only as far as its own code
       does so. */
    TextBox* (*p_CPyramidLayer_setCenterLabel)(PyramidLayer*, const char*, const char*, double, int) = CPyramidLayer_setCenterLabel;
    TextBox* (*p_CPyramidLayer_setRightLabel)(PyramidLayer*, const char*, const char*, double, int) = CPyramidLayer_setRightLabel;
    TextBox* (*p_CPyramidLayer_setLeftLabel)(PyramidLayer*, const char*, const char*, double, int) = CPyramidLayer_setLeftLabel;
    /* One int. The chart has no function of this name in the list, so colours are set on single
       layers. */
    void (*p_CPyramidLayer_setColor)(PyramidLayer*, int) = CPyramidLayer_setColor;
    void (*p_CPyramidLayer_setJoinLine)(PyramidLayer*, int, int) = CPyramidLayer_setJoinLine;
    void (*p_CPyramidLayer_setJoinLineGap)(PyramidLayer*, int, int, int) = CPyramidLayer_setJoinLineGap;
    void (*p_CPyramidLayer_setLayerGap)(PyramidLayer*, double) = CPyramidLayer_setLayerGap;
    void (*p_CPyramidLayer_setLayerBorder)(PyramidLayer*, int, int) = CPyramidLayer_setLayerBorder;
    /* Each of the two meters has its own type but the same list of five ints. To reach
       CBaseChart_destroy an AngularMeter takes two casts: AngularMeter2BaseMeter and then
       BaseMeter2BaseChart. */
    AngularMeter* (*p_CAngularMeter_create)(int, int, int, int, int) = CAngularMeter_create;
    LinearMeter* (*p_CLinearMeter_create)(int, int, int, int, int) = CLinearMeter_create;
    /* Starts from BaseMeter, not from a specific meter, so it is always the second of two steps
       for a meter that was created above. */
    BaseChart* (*p_BaseMeter2BaseChart)(BaseMeter*) = BaseMeter2BaseChart;
    BaseMeter* (*p_AngularMeter2BaseMeter)(AngularMeter*) = AngularMeter2BaseMeter;
    BaseMeter* (*p_LinearMeter2BaseMeter)(LinearMeter*) = LinearMeter2BaseMeter;
    /* A pointer of a meter is a DrawObj, so CDrawObj_setZOrder and CDrawObj_paint accept it after
       this cast. */
    DrawObj* (*p_MeterPointer2DrawObj)(MeterPointer*) = MeterPointer2DrawObj;
    /* Returns the MeterPointer, which is needed later to move it: CMeterPointer_setPos takes that
       object and a double, the same type as the first argument here. */
    MeterPointer* (*p_CBaseMeter_addPointer)(BaseMeter*, double, int, int) = CBaseMeter_addPointer;
    /* The digits run against the length here as well: numbers with a string in form 3, strings in
       form 2, and five doubles in the plain one. */
    void (*p_CBaseMeter_setScale3)(BaseMeter*, double, double, const double*, int, const char*) = CBaseMeter_setScale3;
    void (*p_CBaseMeter_setScale2)(BaseMeter*, double, double, const char* const*, int) = CBaseMeter_setScale2;
    /* Five doubles, one more than for an axis. A call copied from CAxis_setLinearScale fails on
       the count. */
    void (*p_CBaseMeter_setScale)(BaseMeter*, double, double, double, double, double) = CBaseMeter_setScale;
    void (*p_CBaseMeter_addLabel)(BaseMeter*, double, const char*) = CBaseMeter_addLabel;
    const char* (*p_CBaseMeter_getLabel)(BaseMeter*, double) = CBaseMeter_getLabel;
    /* The same output pair as CAxis_getTicks, so one piece of code can read both after the call. */
    void (*p_CBaseMeter_getTicks)(BaseMeter*, const double**, int*) = CBaseMeter_getTicks;
    TextBox* (*p_CBaseMeter_setLabelStyle)(BaseMeter*, const char*, double, int, double) = CBaseMeter_setLabelStyle;
    /* A bool and an int. The pie chart's function of this name takes two ints, and its arguments
       would compile here with the first reduced to 0 or 1. */
    void (*p_CBaseMeter_setLabelPos)(BaseMeter*, bool, int) = CBaseMeter_setLabelPos;
    void (*p_CBaseMeter_setLabelFormat)(BaseMeter*, const char*) = CBaseMeter_setLabelFormat;
    /* Three ints, while an axis takes one or two, depending on the form. */
    void (*p_CBaseMeter_setTickLength)(BaseMeter*, int, int, int) = CBaseMeter_setTickLength;
    void (*p_CBaseMeter_setLineWidth)(BaseMeter*, int, int, int, int) = CBaseMeter_setLineWidth;
    void (*p_CBaseMeter_setMeterColors)(BaseMeter*, int, int, int) = CBaseMeter_setMeterColors;
    /* One function gives one int for a double, although an angular meter is round; the type does
       not tell whether the number is an angle or a coordinate. */
    int (*p_CBaseMeter_getCoor)(BaseMeter*, double) = CBaseMeter_getCoor;
    /* Four ints; the sector form on the next line puts two doubles in the middle of the same four. */
    void (*p_CAngularMeter_addRing)(AngularMeter*, int, int, int, int) = CAngularMeter_addRing;
    void (*p_CAngularMeter_addRingSector)(AngularMeter*, int, int, double, double, int, int) = CAngularMeter_addRingSector;
    void (*p_CAngularMeter_setCap)(AngularMeter*, int, int, int) = CAngularMeter_setCap;
    /* Three ints and two doubles. The linear meter's function of this name has five ints and a
       bool, so the shared name does not mean a shared list. */
    void (*p_CAngularMeter_setMeter)(AngularMeter*, int, int, int, double, double) = CAngularMeter_setMeter;
    /* Two doubles and two ints, the same as CAngularAxis_addZone2. The plain forms differ: two
       more ints here, two more doubles there. */
    void (*p_CAngularMeter_addZone2)(AngularMeter*, double, double, int, int) = CAngularMeter_addZone2;
    void (*p_CAngularMeter_addZone)(AngularMeter*, double, double, int, int, int, int) = CAngularMeter_addZone;
    void (*p_CLinearMeter_setMeter)(LinearMeter*, int, int, int, int, int, bool) = CLinearMeter_setMeter;
    void (*p_CLinearMeter_setRail)(LinearMeter*, int, int, int) = CLinearMeter_setRail;
    /* Returns a TextBox*, while the zone functions of the angular meter return void. The text is
       the last argument, so its style can be changed through the result. */
    TextBox* (*p_CLinearMeter_addZone)(LinearMeter*, double, double, int, const char*) = CLinearMeter_addZone;
    void (*p_CMeterPointer_setColor)(MeterPointer*, int, int) = CMeterPointer_setColor;
    void (*p_CMeterPointer_setPos)(MeterPointer*, double) = CMeterPointer_setPos;
    /* An array with a count takes the place of the first int in CMeterPointer_setShape; the two
       doubles are the same in both. */
    void (*p_CMeterPointer_setShape2)(MeterPointer*, const int*, int, double, double) = CMeterPointer_setShape2;
    void (*p_CMeterPointer_setShape)(MeterPointer*, int, double, double) = CMeterPointer_setShape;
    /* No size is written, so the compiler takes it from the rows: 726 rows, in the order of the
       locals above. Each cast to the common type keeps the address but drops the type, which is
       why the typed assignment has to come first; a function cast directly into a row would pass
       with any signature. */
    const struct Export exports[] = {
        {"CChart_getVersion", (void (*)(void))p_CChart_getVersion},
        {"CChart_getDescription", (void (*)(void))p_CChart_getDescription},
        {"CChart_getCopyright", (void (*)(void))p_CChart_getCopyright},
        {"CChart_putBootLog", (void (*)(void))p_CChart_putBootLog},
        {"CChart_getBootLog", (void (*)(void))p_CChart_getBootLog},
        {"CChart_getCache", (void (*)(void))p_CChart_getCache},
        {"CChart_deRefCache", (void (*)(void))p_CChart_deRefCache},
        {"CChart_listCache", (void (*)(void))p_CChart_listCache},
        {"CChart_setFontSearchPath", (void (*)(void))p_CChart_setFontSearchPath},
        {"CChart_chartTime", (void (*)(void))p_CChart_chartTime},
        {"CChart_chartTime2", (void (*)(void))p_CChart_chartTime2},
        {"CChart_getChartYMD", (void (*)(void))p_CChart_getChartYMD},
        {"CChart_metalColor", (void (*)(void))p_CChart_metalColor},
        {"CChart_encodeFilter", (void (*)(void))p_CChart_encodeFilter},
        {"CChart_glassEffect", (void (*)(void))p_CChart_glassEffect},
        {"CChart_softLighting", (void (*)(void))p_CChart_softLighting},
        {"CChart_barLighting", (void (*)(void))p_CChart_barLighting},
        {"CChart_cylinderEffect", (void (*)(void))p_CChart_cylinderEffect},
        {"CArrayMath_create", (void (*)(void))p_CArrayMath_create},
        {"CArrayMath_destroy", (void (*)(void))p_CArrayMath_destroy},
        {"CArrayMath_add2", (void (*)(void))p_CArrayMath_add2},
        {"CArrayMath_add", (void (*)(void))p_CArrayMath_add},
        {"CArrayMath_sub2", (void (*)(void))p_CArrayMath_sub2},
        {"CArrayMath_sub", (void (*)(void))p_CArrayMath_sub},
        {"CArrayMath_mul2", (void (*)(void))p_CArrayMath_mul2},
        {"CArrayMath_mul", (void (*)(void))p_CArrayMath_mul},
        {"CArrayMath_div2", (void (*)(void))p_CArrayMath_div2},
        {"CArrayMath_div", (void (*)(void))p_CArrayMath_div},
        {"CArrayMath_financeDiv", (void (*)(void))p_CArrayMath_financeDiv},
        {"CArrayMath_shift", (void (*)(void))p_CArrayMath_shift},
        {"CArrayMath_delta", (void (*)(void))p_CArrayMath_delta},
        {"CArrayMath_rate", (void (*)(void))p_CArrayMath_rate},
        {"CArrayMath_abs", (void (*)(void))p_CArrayMath_abs},
        {"CArrayMath_acc", (void (*)(void))p_CArrayMath_acc},
        {"CArrayMath_selectGTZ", (void (*)(void))p_CArrayMath_selectGTZ},
        {"CArrayMath_selectGEZ", (void (*)(void))p_CArrayMath_selectGEZ},
        {"CArrayMath_selectLTZ", (void (*)(void))p_CArrayMath_selectLTZ},
        {"CArrayMath_selectLEZ", (void (*)(void))p_CArrayMath_selectLEZ},
        {"CArrayMath_selectEQZ", (void (*)(void))p_CArrayMath_selectEQZ},
        {"CArrayMath_selectNEZ", (void (*)(void))p_CArrayMath_selectNEZ},
        {"CArrayMath_selectStartOfHour", (void (*)(void))p_CArrayMath_selectStartOfHour},
        {"CArrayMath_selectStartOfDay", (void (*)(void))p_CArrayMath_selectStartOfDay},
        {"CArrayMath_selectStartOfWeek", (void (*)(void))p_CArrayMath_selectStartOfWeek},
        {"CArrayMath_selectStartOfMonth", (void (*)(void))p_CArrayMath_selectStartOfMonth},
        {"CArrayMath_selectStartOfYear", (void (*)(void))p_CArrayMath_selectStartOfYear},
        {"CArrayMath_selectRegularSpacing", (void (*)(void))p_CArrayMath_selectRegularSpacing},
        {"CArrayMath_trim", (void (*)(void))p_CArrayMath_trim},
        {"CArrayMath_insert2", (void (*)(void))p_CArrayMath_insert2},
        {"CArrayMath_insert", (void (*)(void))p_CArrayMath_insert},
        {"CArrayMath_replace", (void (*)(void))p_CArrayMath_replace},
        {"CArrayMath_movAvg", (void (*)(void))p_CArrayMath_movAvg},
        {"CArrayMath_expAvg", (void (*)(void))p_CArrayMath_expAvg},
        {"CArrayMath_movMed", (void (*)(void))p_CArrayMath_movMed},
        {"CArrayMath_movPercentile", (void (*)(void))p_CArrayMath_movPercentile},
        {"CArrayMath_movMax", (void (*)(void))p_CArrayMath_movMax},
        {"CArrayMath_movMin", (void (*)(void))p_CArrayMath_movMin},
        {"CArrayMath_movStdDev", (void (*)(void))p_CArrayMath_movStdDev},
        {"CArrayMath_movCorr", (void (*)(void))p_CArrayMath_movCorr},
        {"CArrayMath_lowess2", (void (*)(void))p_CArrayMath_lowess2},
        {"CArrayMath_lowess", (void (*)(void))p_CArrayMath_lowess},
        {"CArrayMath_result", (void (*)(void))p_CArrayMath_result},
        {"CArrayMath_max", (void (*)(void))p_CArrayMath_max},
        {"CArrayMath_min", (void (*)(void))p_CArrayMath_min},
        {"CArrayMath_avg", (void (*)(void))p_CArrayMath_avg},
        {"CArrayMath_sum", (void (*)(void))p_CArrayMath_sum},
        {"CArrayMath_med", (void (*)(void))p_CArrayMath_med},
        {"CArrayMath_stdDev", (void (*)(void))p_CArrayMath_stdDev},
        {"CArrayMath_percentile", (void (*)(void))p_CArrayMath_percentile},
        {"CArrayMath_maxIndex", (void (*)(void))p_CArrayMath_maxIndex},
        {"CArrayMath_minIndex", (void (*)(void))p_CArrayMath_minIndex},
        {"CArrayMath_aggregate", (void (*)(void))p_CArrayMath_aggregate},
        {"CRanTable_create", (void (*)(void))p_CRanTable_create},
        {"CRanTable_destroy", (void (*)(void))p_CRanTable_destroy},
        {"CRanTable_selectDate", (void (*)(void))p_CRanTable_selectDate},
        {"CRanTable_setCol2", (void (*)(void))p_CRanTable_setCol2},
        {"CRanTable_setCol", (void (*)(void))p_CRanTable_setCol},
        {"CRanTable_setDateCol", (void (*)(void))p_CRanTable_setDateCol},
        {"CRanTable_setHLOCCols", (void (*)(void))p_CRanTable_setHLOCCols},
        {"CRanTable_getCol", (void (*)(void))p_CRanTable_getCol},
        {"CFinanceSimulator_create", (void (*)(void))p_CFinanceSimulator_create},
        {"CFinanceSimulator_create2", (void (*)(void))p_CFinanceSimulator_create2},
        {"CFinanceSimulator_destroy", (void (*)(void))p_CFinanceSimulator_destroy},
        {"CFinanceSimulator_getTimeStamps", (void (*)(void))p_CFinanceSimulator_getTimeStamps},
        {"CFinanceSimulator_getHighData", (void (*)(void))p_CFinanceSimulator_getHighData},
        {"CFinanceSimulator_getLowData", (void (*)(void))p_CFinanceSimulator_getLowData},
        {"CFinanceSimulator_getOpenData", (void (*)(void))p_CFinanceSimulator_getOpenData},
        {"CFinanceSimulator_getCloseData", (void (*)(void))p_CFinanceSimulator_getCloseData},
        {"CFinanceSimulator_getVolData", (void (*)(void))p_CFinanceSimulator_getVolData},
        {"CImageMapHandler_create", (void (*)(void))p_CImageMapHandler_create},
        {"CImageMapHandler_destroy", (void (*)(void))p_CImageMapHandler_destroy},
        {"CImageMapHandler_getHotSpot", (void (*)(void))p_CImageMapHandler_getHotSpot},
        {"CImageMapHandler_getValue2", (void (*)(void))p_CImageMapHandler_getValue2},
        {"CImageMapHandler_getValue", (void (*)(void))p_CImageMapHandler_getValue},
        {"CImageMapHandler_getKey", (void (*)(void))p_CImageMapHandler_getKey},
        {"CViewPortManager_create", (void (*)(void))p_CViewPortManager_create},
        {"CViewPortManager_destroy", (void (*)(void))p_CViewPortManager_destroy},
        {"CViewPortManager_setChartMetrics", (void (*)(void))p_CViewPortManager_setChartMetrics},
        {"CViewPortManager_getPlotAreaLeft", (void (*)(void))p_CViewPortManager_getPlotAreaLeft},
        {"CViewPortManager_getPlotAreaTop", (void (*)(void))p_CViewPortManager_getPlotAreaTop},
        {"CViewPortManager_getPlotAreaWidth", (void (*)(void))p_CViewPortManager_getPlotAreaWidth},
        {"CViewPortManager_getPlotAreaHeight", (void (*)(void))p_CViewPortManager_getPlotAreaHeight},
        {"CViewPortManager_getViewPortLeft", (void (*)(void))p_CViewPortManager_getViewPortLeft},
        {"CViewPortManager_getViewPortTop", (void (*)(void))p_CViewPortManager_getViewPortTop},
        {"CViewPortManager_getViewPortWidth", (void (*)(void))p_CViewPortManager_getViewPortWidth},
        {"CViewPortManager_getViewPortHeight", (void (*)(void))p_CViewPortManager_getViewPortHeight},
        {"CViewPortManager_setViewPortLeft", (void (*)(void))p_CViewPortManager_setViewPortLeft},
        {"CViewPortManager_setViewPortTop", (void (*)(void))p_CViewPortManager_setViewPortTop},
        {"CViewPortManager_setViewPortWidth", (void (*)(void))p_CViewPortManager_setViewPortWidth},
        {"CViewPortManager_setViewPortHeight", (void (*)(void))p_CViewPortManager_setViewPortHeight},
        {"CViewPortManager_validateViewPort", (void (*)(void))p_CViewPortManager_validateViewPort},
        {"CViewPortManager_getZoomInWidthLimit", (void (*)(void))p_CViewPortManager_getZoomInWidthLimit},
        {"CViewPortManager_getZoomOutWidthLimit", (void (*)(void))p_CViewPortManager_getZoomOutWidthLimit},
        {"CViewPortManager_getZoomInHeightLimit", (void (*)(void))p_CViewPortManager_getZoomInHeightLimit},
        {"CViewPortManager_getZoomOutHeightLimit", (void (*)(void))p_CViewPortManager_getZoomOutHeightLimit},
        {"CViewPortManager_setZoomInWidthLimit", (void (*)(void))p_CViewPortManager_setZoomInWidthLimit},
        {"CViewPortManager_setZoomOutWidthLimit", (void (*)(void))p_CViewPortManager_setZoomOutWidthLimit},
        {"CViewPortManager_setZoomInHeightLimit", (void (*)(void))p_CViewPortManager_setZoomInHeightLimit},
        {"CViewPortManager_setZoomOutHeightLimit", (void (*)(void))p_CViewPortManager_setZoomOutHeightLimit},
        {"CViewPortManager_inPlotArea", (void (*)(void))p_CViewPortManager_inPlotArea},
        {"CViewPortManager_canZoomIn", (void (*)(void))p_CViewPortManager_canZoomIn},
        {"CViewPortManager_canZoomOut", (void (*)(void))p_CViewPortManager_canZoomOut},
        {"CViewPortManager_startDrag", (void (*)(void))p_CViewPortManager_startDrag},
        {"CViewPortManager_dragTo", (void (*)(void))p_CViewPortManager_dragTo},
        {"CViewPortManager_zoomAt", (void (*)(void))p_CViewPortManager_zoomAt},
        {"CViewPortManager_zoomTo", (void (*)(void))p_CViewPortManager_zoomTo},
        {"CChart_testFont", (void (*)(void))p_CChart_testFont},
        {"CTTFText_destroy", (void (*)(void))p_CTTFText_destroy},
        {"CTTFText_getWidth", (void (*)(void))p_CTTFText_getWidth},
        {"CTTFText_getHeight", (void (*)(void))p_CTTFText_getHeight},
        {"CTTFText_getLineHeight", (void (*)(void))p_CTTFText_getLineHeight},
        {"CTTFText_getLineDistance", (void (*)(void))p_CTTFText_getLineDistance},
        {"CTTFText_draw", (void (*)(void))p_CTTFText_draw},
        {"CDrawArea_create", (void (*)(void))p_CDrawArea_create},
        {"CDrawArea_destroy", (void (*)(void))p_CDrawArea_destroy},
        {"CDrawArea_enableVectorOutput", (void (*)(void))p_CDrawArea_enableVectorOutput},
        {"CDrawArea_setSize", (void (*)(void))p_CDrawArea_setSize},
        {"CDrawArea_resize", (void (*)(void))p_CDrawArea_resize},
        {"CDrawArea_getWidth", (void (*)(void))p_CDrawArea_getWidth},
        {"CDrawArea_getHeight", (void (*)(void))p_CDrawArea_getHeight},
        {"CDrawArea_setClipRect", (void (*)(void))p_CDrawArea_setClipRect},
        {"CDrawArea_setBgColor", (void (*)(void))p_CDrawArea_setBgColor},
        {"CDrawArea_move", (void (*)(void))p_CDrawArea_move},
        {"CDrawArea_rotate", (void (*)(void))p_CDrawArea_rotate},
        {"CDrawArea_hFlip", (void (*)(void))p_CDrawArea_hFlip},
        {"CDrawArea_vFlip", (void (*)(void))p_CDrawArea_vFlip},
        {"CDrawArea_clone", (void (*)(void))p_CDrawArea_clone},
        {"CDrawArea_pixel", (void (*)(void))p_CDrawArea_pixel},
        {"CDrawArea_getPixel", (void (*)(void))p_CDrawArea_getPixel},
        {"CDrawArea_hline", (void (*)(void))p_CDrawArea_hline},
        {"CDrawArea_vline", (void (*)(void))p_CDrawArea_vline},
        {"CDrawArea_line", (void (*)(void))p_CDrawArea_line},
        {"CDrawArea_arc", (void (*)(void))p_CDrawArea_arc},
        {"CDrawArea_rect", (void (*)(void))p_CDrawArea_rect},
        {"CDrawArea_polygon", (void (*)(void))p_CDrawArea_polygon},
        {"CDrawArea_polygon2", (void (*)(void))p_CDrawArea_polygon2},
        {"CDrawArea_surface", (void (*)(void))p_CDrawArea_surface},
        {"CDrawArea_sector", (void (*)(void))p_CDrawArea_sector},
        {"CDrawArea_cylinder", (void (*)(void))p_CDrawArea_cylinder},
        {"CDrawArea_circle", (void (*)(void))p_CDrawArea_circle},
        {"CDrawArea_ringSector", (void (*)(void))p_CDrawArea_ringSector},
        {"CDrawArea_ring", (void (*)(void))p_CDrawArea_ring},
        {"CDrawArea_fill", (void (*)(void))p_CDrawArea_fill},
        {"CDrawArea_fill2", (void (*)(void))p_CDrawArea_fill2},
        {"CDrawArea_text3w", (void (*)(void))p_CDrawArea_text3w},
        {"CDrawArea_text3", (void (*)(void))p_CDrawArea_text3},
        {"CDrawArea_text4", (void (*)(void))p_CDrawArea_text4},
        {"CDrawArea_text4w", (void (*)(void))p_CDrawArea_text4w},
        {"CDrawArea_textw", (void (*)(void))p_CDrawArea_textw},
        {"CDrawArea_text", (void (*)(void))p_CDrawArea_text},
        {"CDrawArea_text2w", (void (*)(void))p_CDrawArea_text2w},
        {"CDrawArea_text2", (void (*)(void))p_CDrawArea_text2},
        {"CDrawArea_close", (void (*)(void))p_CDrawArea_close},
        {"CDrawArea_merge", (void (*)(void))p_CDrawArea_merge},
        {"CDrawArea_tile", (void (*)(void))p_CDrawArea_tile},
        {"CDrawArea_setSearchPath", (void (*)(void))p_CDrawArea_setSearchPath},
        {"CDrawArea_loadGIF", (void (*)(void))p_CDrawArea_loadGIF},
        {"CDrawArea_loadPNG", (void (*)(void))p_CDrawArea_loadPNG},
        {"CDrawArea_loadJPG", (void (*)(void))p_CDrawArea_loadJPG},
        {"CDrawArea_loadWMP", (void (*)(void))p_CDrawArea_loadWMP},
        {"CDrawArea_load", (void (*)(void))p_CDrawArea_load},
        {"CDrawArea_rAffineTransform", (void (*)(void))p_CDrawArea_rAffineTransform},
        {"CDrawArea_affineTransform", (void (*)(void))p_CDrawArea_affineTransform},
        {"CDrawArea_sphereTransform", (void (*)(void))p_CDrawArea_sphereTransform},
        {"CDrawArea_hCylinderTransform", (void (*)(void))p_CDrawArea_hCylinderTransform},
        {"CDrawArea_vCylinderTransform", (void (*)(void))p_CDrawArea_vCylinderTransform},
        {"CDrawArea_vTriangleTransform", (void (*)(void))p_CDrawArea_vTriangleTransform},
        {"CDrawArea_hTriangleTransform", (void (*)(void))p_CDrawArea_hTriangleTransform},
        {"CDrawArea_shearTransform", (void (*)(void))p_CDrawArea_shearTransform},
        {"CDrawArea_waveTransform", (void (*)(void))p_CDrawArea_waveTransform},
        {"CDrawArea_out", (void (*)(void))p_CDrawArea_out},
        {"CDrawArea_outGIF2", (void (*)(void))p_CDrawArea_outGIF2},
        {"CDrawArea_outGIF", (void (*)(void))p_CDrawArea_outGIF},
        {"CDrawArea_outPNG2", (void (*)(void))p_CDrawArea_outPNG2},
        {"CDrawArea_outPNG", (void (*)(void))p_CDrawArea_outPNG},
        {"CDrawArea_outJPG2", (void (*)(void))p_CDrawArea_outJPG2},
        {"CDrawArea_outJPG", (void (*)(void))p_CDrawArea_outJPG},
        {"CDrawArea_outWMP2", (void (*)(void))p_CDrawArea_outWMP2},
        {"CDrawArea_outWMP", (void (*)(void))p_CDrawArea_outWMP},
        {"CDrawArea_outBMP2", (void (*)(void))p_CDrawArea_outBMP2},
        {"CDrawArea_outBMP", (void (*)(void))p_CDrawArea_outBMP},
        {"CDrawArea_outSVG", (void (*)(void))p_CDrawArea_outSVG},
        {"CDrawArea_outSVG2", (void (*)(void))p_CDrawArea_outSVG2},
        {"CDrawArea_cacheOutput", (void (*)(void))p_CDrawArea_cacheOutput},
        {"CDrawArea_setPaletteMode", (void (*)(void))p_CDrawArea_setPaletteMode},
        {"CDrawArea_setDitherMethod", (void (*)(void))p_CDrawArea_setDitherMethod},
        {"CDrawArea_setTransparentColor", (void (*)(void))p_CDrawArea_setTransparentColor},
        {"CDrawArea_setAntiAliasText", (void (*)(void))p_CDrawArea_setAntiAliasText},
        {"CDrawArea_setAntiAlias", (void (*)(void))p_CDrawArea_setAntiAlias},
        {"CDrawArea_setInterlace", (void (*)(void))p_CDrawArea_setInterlace},
        {"CDrawArea_setColorTable", (void (*)(void))p_CDrawArea_setColorTable},
        {"CDrawArea_getARGBColor", (void (*)(void))p_CDrawArea_getARGBColor},
        {"CDrawArea_halfColor", (void (*)(void))p_CDrawArea_halfColor},
        {"CDrawArea_adjustBrightness", (void (*)(void))p_CDrawArea_adjustBrightness},
        {"CDrawArea_dashLineColor", (void (*)(void))p_CDrawArea_dashLineColor},
        {"CDrawArea_patternColor2", (void (*)(void))p_CDrawArea_patternColor2},
        {"CDrawArea_patternColor", (void (*)(void))p_CDrawArea_patternColor},
        {"CDrawArea_gradientColor", (void (*)(void))p_CDrawArea_gradientColor},
        {"CDrawArea_gradientColor2", (void (*)(void))p_CDrawArea_gradientColor2},
        {"CDrawArea_gradientColor2a", (void (*)(void))p_CDrawArea_gradientColor2a},
        {"CDrawArea_linearGradientColor2", (void (*)(void))p_CDrawArea_linearGradientColor2},
        {"CDrawArea_linearGradientColor", (void (*)(void))p_CDrawArea_linearGradientColor},
        {"CDrawArea_radialGradientColor2", (void (*)(void))p_CDrawArea_radialGradientColor2},
        {"CDrawArea_radialGradientColor", (void (*)(void))p_CDrawArea_radialGradientColor},
        {"CDrawArea_reduceColors", (void (*)(void))p_CDrawArea_reduceColors},
        {"CDrawArea_setDefaultFonts", (void (*)(void))p_CDrawArea_setDefaultFonts},
        {"CDrawArea_setFontTable", (void (*)(void))p_CDrawArea_setFontTable},
        {"CDrawObj_setZOrder", (void (*)(void))p_CDrawObj_setZOrder},
        {"CDrawObj_paint", (void (*)(void))p_CDrawObj_paint},
        {"CBox_setPos", (void (*)(void))p_CBox_setPos},
        {"CBox_setSize", (void (*)(void))p_CBox_setSize},
        {"CBox_setBackground", (void (*)(void))p_CBox_setBackground},
        {"CBox_setRoundedCorners", (void (*)(void))p_CBox_setRoundedCorners},
        {"CBox_getLeftX", (void (*)(void))p_CBox_getLeftX},
        {"CBox_getTopY", (void (*)(void))p_CBox_getTopY},
        {"CBox_getWidth", (void (*)(void))p_CBox_getWidth},
        {"CBox_getHeight", (void (*)(void))p_CBox_getHeight},
        {"CBox_getImageCoor", (void (*)(void))p_CBox_getImageCoor},
        {"CTextBox_setText", (void (*)(void))p_CTextBox_setText},
        {"CTextBox_setAlignment", (void (*)(void))p_CTextBox_setAlignment},
        {"CTextBox_setFontStyle", (void (*)(void))p_CTextBox_setFontStyle},
        {"CTextBox_setFontSize", (void (*)(void))p_CTextBox_setFontSize},
        {"CTextBox_setFontAngle", (void (*)(void))p_CTextBox_setFontAngle},
        {"CTextBox_setFontColor", (void (*)(void))p_CTextBox_setFontColor},
        {"CTextBox_setMargin", (void (*)(void))p_CTextBox_setMargin},
        {"CTextBox_setMargin2", (void (*)(void))p_CTextBox_setMargin2},
        {"CTextBox_setWidth", (void (*)(void))p_CTextBox_setWidth},
        {"CTextBox_setHeight", (void (*)(void))p_CTextBox_setHeight},
        {"CTextBox_setMaxWidth", (void (*)(void))p_CTextBox_setMaxWidth},
        {"CTextBox_setTruncate", (void (*)(void))p_CTextBox_setTruncate},
        {"CLine_setPos", (void (*)(void))p_CLine_setPos},
        {"CLine_setColor", (void (*)(void))p_CLine_setColor},
        {"CLine_setWidth", (void (*)(void))p_CLine_setWidth},
        {"CVxMLTable_setPos", (void (*)(void))p_CVxMLTable_setPos},
        {"CVxMLTable_insertCol", (void (*)(void))p_CVxMLTable_insertCol},
        {"CVxMLTable_appendCol", (void (*)(void))p_CVxMLTable_appendCol},
        {"CVxMLTable_getColCount", (void (*)(void))p_CVxMLTable_getColCount},
        {"CVxMLTable_insertRow", (void (*)(void))p_CVxMLTable_insertRow},
        {"CVxMLTable_appendRow", (void (*)(void))p_CVxMLTable_appendRow},
        {"CVxMLTable_getRowCount", (void (*)(void))p_CVxMLTable_getRowCount},
        {"CVxMLTable_setText", (void (*)(void))p_CVxMLTable_setText},
        {"CVxMLTable_setCell", (void (*)(void))p_CVxMLTable_setCell},
        {"CVxMLTable_getCell", (void (*)(void))p_CVxMLTable_getCell},
        {"CVxMLTable_getColStyle", (void (*)(void))p_CVxMLTable_getColStyle},
        {"CVxMLTable_getRowStyle", (void (*)(void))p_CVxMLTable_getRowStyle},
        {"CVxMLTable_getStyle", (void (*)(void))p_CVxMLTable_getStyle},
        {"CVxMLTable_layout", (void (*)(void))p_CVxMLTable_layout},
        {"CVxMLTable_getColWidth", (void (*)(void))p_CVxMLTable_getColWidth},
        {"CVxMLTable_getRowHeight", (void (*)(void))p_CVxMLTable_getRowHeight},
        {"CVxMLTable_getWidth", (void (*)(void))p_CVxMLTable_getWidth},
        {"CVxMLTable_getHeight", (void (*)(void))p_CVxMLTable_getHeight},
        {"Box2DrawObj", (void (*)(void))p_Box2DrawObj},
        {"TextBox2Box", (void (*)(void))p_TextBox2Box},
        {"Line2DrawObj", (void (*)(void))p_Line2DrawObj},
        {"VxMLTable2DrawObj", (void (*)(void))p_VxMLTable2DrawObj},
        {"CLegendBox_setCols", (void (*)(void))p_CLegendBox_setCols},
        {"CLegendBox_setReverse", (void (*)(void))p_CLegendBox_setReverse},
        {"CLegendBox_addKey2", (void (*)(void))p_CLegendBox_addKey2},
        {"CLegendBox_addKey", (void (*)(void))p_CLegendBox_addKey},
        {"CLegendBox_setKeySize", (void (*)(void))p_CLegendBox_setKeySize},
        {"CLegendBox_setKeySpacing", (void (*)(void))p_CLegendBox_setKeySpacing},
        {"CLegendBox_setKeyBorder", (void (*)(void))p_CLegendBox_setKeyBorder},
        {"CLegendBox_getImageCoor", (void (*)(void))p_CLegendBox_getImageCoor},
        {"CLegendBox_getHTMLImageMap", (void (*)(void))p_CLegendBox_getHTMLImageMap},
        {"CLegendBox_setLineStyleKey", (void (*)(void))p_CLegendBox_setLineStyleKey},
        {"LegendBox2TextBox", (void (*)(void))p_LegendBox2TextBox},
        {"CMark_setValue", (void (*)(void))p_CMark_setValue},
        {"CMark_setMarkColor", (void (*)(void))p_CMark_setMarkColor},
        {"CMark_setLineWidth", (void (*)(void))p_CMark_setLineWidth},
        {"CMark_setDrawOnTop", (void (*)(void))p_CMark_setDrawOnTop},
        {"CMark_getLine", (void (*)(void))p_CMark_getLine},
        {"CAxis_setLabelStyle", (void (*)(void))p_CAxis_setLabelStyle},
        {"CAxis_setLabelFormat", (void (*)(void))p_CAxis_setLabelFormat},
        {"CAxis_setLabelGap", (void (*)(void))p_CAxis_setLabelGap},
        {"CAxis_setMultiFormat2", (void (*)(void))p_CAxis_setMultiFormat2},
        {"CAxis_setMultiFormat", (void (*)(void))p_CAxis_setMultiFormat},
        {"CAxis_setFormatCondition", (void (*)(void))p_CAxis_setFormatCondition},
        {"CAxis_setTitle", (void (*)(void))p_CAxis_setTitle},
        {"CAxis_setTitlePos", (void (*)(void))p_CAxis_setTitlePos},
        {"CAxis_setColors", (void (*)(void))p_CAxis_setColors},
        {"CAxis_setTickLength2", (void (*)(void))p_CAxis_setTickLength2},
        {"CAxis_setTickLength", (void (*)(void))p_CAxis_setTickLength},
        {"CAxis_setTickWidth", (void (*)(void))p_CAxis_setTickWidth},
        {"CAxis_setTickColor", (void (*)(void))p_CAxis_setTickColor},
        {"CAxis_setWidth", (void (*)(void))p_CAxis_setWidth},
        {"CAxis_setLength", (void (*)(void))p_CAxis_setLength},
        {"CAxis_setAngle", (void (*)(void))p_CAxis_setAngle},
        {"CAxis_setMargin", (void (*)(void))p_CAxis_setMargin},
        {"CAxis_setIndent", (void (*)(void))p_CAxis_setIndent},
        {"CAxis_setTickOffset", (void (*)(void))p_CAxis_setTickOffset},
        {"CAxis_setLabelOffset", (void (*)(void))p_CAxis_setLabelOffset},
        {"CAxis_setAutoScale", (void (*)(void))p_CAxis_setAutoScale},
        {"CAxis_setRounding", (void (*)(void))p_CAxis_setRounding},
        {"CAxis_setTickDensity", (void (*)(void))p_CAxis_setTickDensity},
        {"CAxis_setReverse", (void (*)(void))p_CAxis_setReverse},
        {"CAxis_setMinTickInc", (void (*)(void))p_CAxis_setMinTickInc},
        {"CAxis_setLabels2", (void (*)(void))p_CAxis_setLabels2},
        {"CAxis_setLabels", (void (*)(void))p_CAxis_setLabels},
        {"CAxis_makeLabelTable", (void (*)(void))p_CAxis_makeLabelTable},
        {"CAxis_getLabelTable", (void (*)(void))p_CAxis_getLabelTable},
        {"CAxis_setLabelStep", (void (*)(void))p_CAxis_setLabelStep},
        {"CAxis_setLinearScale", (void (*)(void))p_CAxis_setLinearScale},
        {"CAxis_setLinearScale2", (void (*)(void))p_CAxis_setLinearScale2},
        {"CAxis_setLinearScale3", (void (*)(void))p_CAxis_setLinearScale3},
        {"CAxis_setLogScale", (void (*)(void))p_CAxis_setLogScale},
        {"CAxis_setLogScale2", (void (*)(void))p_CAxis_setLogScale2},
        {"CAxis_setLogScale3", (void (*)(void))p_CAxis_setLogScale3},
        {"CAxis_setDateScale", (void (*)(void))p_CAxis_setDateScale},
        {"CAxis_setDateScale2", (void (*)(void))p_CAxis_setDateScale2},
        {"CAxis_setDateScale3", (void (*)(void))p_CAxis_setDateScale3},
        {"CAxis_syncAxis", (void (*)(void))p_CAxis_syncAxis},
        {"CAxis_copyAxis", (void (*)(void))p_CAxis_copyAxis},
        {"CAxis_addLabel", (void (*)(void))p_CAxis_addLabel},
        {"CAxis_addMark", (void (*)(void))p_CAxis_addMark},
        {"CAxis_addZone", (void (*)(void))p_CAxis_addZone},
        {"CAxis_getCoor", (void (*)(void))p_CAxis_getCoor},
        {"CAxis_getMinValue", (void (*)(void))p_CAxis_getMinValue},
        {"CAxis_getMaxValue", (void (*)(void))p_CAxis_getMaxValue},
        {"CAxis_getTicks", (void (*)(void))p_CAxis_getTicks},
        {"CAxis_getLabel", (void (*)(void))p_CAxis_getLabel},
        {"CAxis_getAxisImageMap", (void (*)(void))p_CAxis_getAxisImageMap},
        {"CAxis_getHTMLImageMap", (void (*)(void))p_CAxis_getHTMLImageMap},
        {"CAxis_setOffset", (void (*)(void))p_CAxis_setOffset},
        {"CAxis_getThickness", (void (*)(void))p_CAxis_getThickness},
        {"Mark2TextBox", (void (*)(void))p_Mark2TextBox},
        {"CBaseChart_destroy", (void (*)(void))p_CBaseChart_destroy},
        {"CBaseChart_enableVectorOutput", (void (*)(void))p_CBaseChart_enableVectorOutput},
        {"CBaseChart_setSize", (void (*)(void))p_CBaseChart_setSize},
        {"CBaseChart_getWidth", (void (*)(void))p_CBaseChart_getWidth},
        {"CBaseChart_getHeight", (void (*)(void))p_CBaseChart_getHeight},
        {"CBaseChart_setBackground", (void (*)(void))p_CBaseChart_setBackground},
        {"CBaseChart_setBorder", (void (*)(void))p_CBaseChart_setBorder},
        {"CBaseChart_setRoundedFrame", (void (*)(void))p_CBaseChart_setRoundedFrame},
        {"CBaseChart_setWallpaper", (void (*)(void))p_CBaseChart_setWallpaper},
        {"CBaseChart_setBgImage", (void (*)(void))p_CBaseChart_setBgImage},
        {"CBaseChart_setDropShadow", (void (*)(void))p_CBaseChart_setDropShadow},
        {"CBaseChart_setTransparentColor", (void (*)(void))p_CBaseChart_setTransparentColor},
        {"CBaseChart_setAntiAlias", (void (*)(void))p_CBaseChart_setAntiAlias},
        {"CBaseChart_setSearchPath", (void (*)(void))p_CBaseChart_setSearchPath},
        {"CBaseChart_addTitle", (void (*)(void))p_CBaseChart_addTitle},
        {"CBaseChart_addTitle2", (void (*)(void))p_CBaseChart_addTitle2},
        {"CBaseChart_addLegend", (void (*)(void))p_CBaseChart_addLegend},
        {"CBaseChart_addLegend2", (void (*)(void))p_CBaseChart_addLegend2},
        {"CBaseChart_getLegend", (void (*)(void))p_CBaseChart_getLegend},
        {"CBaseChart_getDrawArea", (void (*)(void))p_CBaseChart_getDrawArea},
        {"CBaseChart_addText", (void (*)(void))p_CBaseChart_addText},
        {"CBaseChart_addLine", (void (*)(void))p_CBaseChart_addLine},
        {"CBaseChart_addTable", (void (*)(void))p_CBaseChart_addTable},
        {"CBaseChart_addExtraField2", (void (*)(void))p_CBaseChart_addExtraField2},
        {"CBaseChart_addExtraField", (void (*)(void))p_CBaseChart_addExtraField},
        {"CBaseChart_setColors", (void (*)(void))p_CBaseChart_setColors},
        {"CBaseChart_getColor", (void (*)(void))p_CBaseChart_getColor},
        {"CBaseChart_halfColor", (void (*)(void))p_CBaseChart_halfColor},
        {"CBaseChart_adjustBrightness", (void (*)(void))p_CBaseChart_adjustBrightness},
        {"CBaseChart_dashLineColor", (void (*)(void))p_CBaseChart_dashLineColor},
        {"CBaseChart_patternColor2", (void (*)(void))p_CBaseChart_patternColor2},
        {"CBaseChart_patternColor", (void (*)(void))p_CBaseChart_patternColor},
        {"CBaseChart_gradientColor", (void (*)(void))p_CBaseChart_gradientColor},
        {"CBaseChart_gradientColor2", (void (*)(void))p_CBaseChart_gradientColor2},
        {"CBaseChart_gradientColor2a", (void (*)(void))p_CBaseChart_gradientColor2a},
        {"CBaseChart_linearGradientColor2", (void (*)(void))p_CBaseChart_linearGradientColor2},
        {"CBaseChart_linearGradientColor", (void (*)(void))p_CBaseChart_linearGradientColor},
        {"CBaseChart_radialGradientColor2", (void (*)(void))p_CBaseChart_radialGradientColor2},
        {"CBaseChart_radialGradientColor", (void (*)(void))p_CBaseChart_radialGradientColor},
        {"CBaseChart_setDefaultFonts", (void (*)(void))p_CBaseChart_setDefaultFonts},
        {"CBaseChart_setFontTable", (void (*)(void))p_CBaseChart_setFontTable},
        {"CBaseChart_setNumberFormat", (void (*)(void))p_CBaseChart_setNumberFormat},
        {"CBaseChart_setMonthNames", (void (*)(void))p_CBaseChart_setMonthNames},
        {"CBaseChart_setWeekDayNames", (void (*)(void))p_CBaseChart_setWeekDayNames},
        {"CBaseChart_setAMPM", (void (*)(void))p_CBaseChart_setAMPM},
        {"CBaseChart_formatValue", (void (*)(void))p_CBaseChart_formatValue},
        {"CBaseChart_layoutLegend", (void (*)(void))p_CBaseChart_layoutLegend},
        {"CBaseChart_layout", (void (*)(void))p_CBaseChart_layout},
        {"CBaseChart_makeChart3", (void (*)(void))p_CBaseChart_makeChart3},
        {"CBaseChart_makeChart2", (void (*)(void))p_CBaseChart_makeChart2},
        {"CBaseChart_makeChart", (void (*)(void))p_CBaseChart_makeChart},
        {"CBaseChart_getHTMLImageMap", (void (*)(void))p_CBaseChart_getHTMLImageMap},
        {"CBaseChart_getChartMetrics", (void (*)(void))p_CBaseChart_getChartMetrics},
        {"CMultiChart_addChart", (void (*)(void))p_CMultiChart_addChart},
        {"CMultiChart_setMainChart", (void (*)(void))p_CMultiChart_setMainChart},
        {"MultiChart2BaseChart", (void (*)(void))p_MultiChart2BaseChart},
        {"CMultiChart_create", (void (*)(void))p_CMultiChart_create},
        {"CLayer_set3D", (void (*)(void))p_CLayer_set3D},
        {"CLayer_setLineWidth", (void (*)(void))p_CLayer_setLineWidth},
        {"CLayer_setBorderColor", (void (*)(void))p_CLayer_setBorderColor},
        {"CLayer_setLegend", (void (*)(void))p_CLayer_setLegend},
        {"CLayer_setLegendOrder", (void (*)(void))p_CLayer_setLegendOrder},
        {"CLayer_getLegendIcon", (void (*)(void))p_CLayer_getLegendIcon},
        {"CLayer_moveFront", (void (*)(void))p_CLayer_moveFront},
        {"CLayer_moveBack", (void (*)(void))p_CLayer_moveBack},
        {"CLayer_setDataCombineMethod", (void (*)(void))p_CLayer_setDataCombineMethod},
        {"CLayer_addDataSet", (void (*)(void))p_CLayer_addDataSet},
        {"CLayer_addDataGroup", (void (*)(void))p_CLayer_addDataGroup},
        {"CLayer_addExtraField2", (void (*)(void))p_CLayer_addExtraField2},
        {"CLayer_addExtraField", (void (*)(void))p_CLayer_addExtraField},
        {"CLayer_getDataSet", (void (*)(void))p_CLayer_getDataSet},
        {"CLayer_setUseYAxis2", (void (*)(void))p_CLayer_setUseYAxis2},
        {"CLayer_setUseYAxis", (void (*)(void))p_CLayer_setUseYAxis},
        {"CLayer_setXData2", (void (*)(void))p_CLayer_setXData2},
        {"CLayer_setXData", (void (*)(void))p_CLayer_setXData},
        {"CLayer_alignLayer", (void (*)(void))p_CLayer_alignLayer},
        {"CLayer_setBaseLine", (void (*)(void))p_CLayer_setBaseLine},
        {"CLayer_getXCoor", (void (*)(void))p_CLayer_getXCoor},
        {"CLayer_getYCoor2", (void (*)(void))p_CLayer_getYCoor2},
        {"CLayer_getYCoor", (void (*)(void))p_CLayer_getYCoor},
        {"CLayer_xZoneColor", (void (*)(void))p_CLayer_xZoneColor},
        {"CLayer_yZoneColor2", (void (*)(void))p_CLayer_yZoneColor2},
        {"CLayer_yZoneColor", (void (*)(void))p_CLayer_yZoneColor},
        {"CLayer_getImageCoor", (void (*)(void))p_CLayer_getImageCoor},
        {"CLayer_getImageCoor2", (void (*)(void))p_CLayer_getImageCoor2},
        {"CLayer_getHTMLImageMap", (void (*)(void))p_CLayer_getHTMLImageMap},
        {"CLayer_setHTMLImageMap", (void (*)(void))p_CLayer_setHTMLImageMap},
        {"CLayer_setDataLabelFormat", (void (*)(void))p_CLayer_setDataLabelFormat},
        {"CLayer_setDataLabelStyle", (void (*)(void))p_CLayer_setDataLabelStyle},
        {"CLayer_setAggregateLabelFormat", (void (*)(void))p_CLayer_setAggregateLabelFormat},
        {"CLayer_setAggregateLabelStyle", (void (*)(void))p_CLayer_setAggregateLabelStyle},
        {"CLayer_addCustomDataLabel", (void (*)(void))p_CLayer_addCustomDataLabel},
        {"CLayer_addCustomAggregateLabel", (void (*)(void))p_CLayer_addCustomAggregateLabel},
        {"CLayer_addCustomGroupLabel", (void (*)(void))p_CLayer_addCustomGroupLabel},
        {"CDataSet_setData", (void (*)(void))p_CDataSet_setData},
        {"CDataSet_setDataName", (void (*)(void))p_CDataSet_setDataName},
        {"CDataSet_setDataColor", (void (*)(void))p_CDataSet_setDataColor},
        {"CDataSet_setDataSymbol4", (void (*)(void))p_CDataSet_setDataSymbol4},
        {"CDataSet_setDataSymbol", (void (*)(void))p_CDataSet_setDataSymbol},
        {"CDataSet_setDataSymbol3", (void (*)(void))p_CDataSet_setDataSymbol3},
        {"CDataSet_setDataSymbol2", (void (*)(void))p_CDataSet_setDataSymbol2},
        {"CDataSet_setLineWidth", (void (*)(void))p_CDataSet_setLineWidth},
        {"CDataSet_setDataLabelFormat", (void (*)(void))p_CDataSet_setDataLabelFormat},
        {"CDataSet_setDataLabelStyle", (void (*)(void))p_CDataSet_setDataLabelStyle},
        {"CDataSet_setUseYAxis2", (void (*)(void))p_CDataSet_setUseYAxis2},
        {"CDataSet_setUseYAxis", (void (*)(void))p_CDataSet_setUseYAxis},
        {"CLineLayer_setSymbolScale", (void (*)(void))p_CLineLayer_setSymbolScale},
        {"CLineLayer_setGapColor", (void (*)(void))p_CLineLayer_setGapColor},
        {"CLineLayer_setImageMapWidth", (void (*)(void))p_CLineLayer_setImageMapWidth},
        {"CLineLayer_getLine", (void (*)(void))p_CLineLayer_getLine},
        {"CSplineLayer_setTension", (void (*)(void))p_CSplineLayer_setTension},
        {"CSplineLayer_setMonotonicity", (void (*)(void))p_CSplineLayer_setMonotonicity},
        {"CStepLineLayer_setAlignment", (void (*)(void))p_CStepLineLayer_setAlignment},
        {"CInterLineLayer_setGapColor", (void (*)(void))p_CInterLineLayer_setGapColor},
        {"LineLayer2Layer", (void (*)(void))p_LineLayer2Layer},
        {"SplineLayer2LineLayer", (void (*)(void))p_SplineLayer2LineLayer},
        {"StepLineLayer2LineLayer", (void (*)(void))p_StepLineLayer2LineLayer},
        {"InterLineLayer2Layer", (void (*)(void))p_InterLineLayer2Layer},
        {"CXYChart_addAxis", (void (*)(void))p_CXYChart_addAxis},
        {"CXYChart_yAxis", (void (*)(void))p_CXYChart_yAxis},
        {"CXYChart_yAxis2", (void (*)(void))p_CXYChart_yAxis2},
        {"CXYChart_syncYAxis", (void (*)(void))p_CXYChart_syncYAxis},
        {"CXYChart_setYAxisOnRight", (void (*)(void))p_CXYChart_setYAxisOnRight},
        {"CXYChart_xAxis", (void (*)(void))p_CXYChart_xAxis},
        {"CXYChart_xAxis2", (void (*)(void))p_CXYChart_xAxis2},
        {"CXYChart_setXAxisOnTop", (void (*)(void))p_CXYChart_setXAxisOnTop},
        {"CXYChart_swapXY", (void (*)(void))p_CXYChart_swapXY},
        {"CXYChart_setAxisAtOrigin", (void (*)(void))p_CXYChart_setAxisAtOrigin},
        {"CXYChart_getXCoor", (void (*)(void))p_CXYChart_getXCoor},
        {"CXYChart_getYCoor", (void (*)(void))p_CXYChart_getYCoor},
        {"CXYChart_xZoneColor", (void (*)(void))p_CXYChart_xZoneColor},
        {"CXYChart_yZoneColor", (void (*)(void))p_CXYChart_yZoneColor},
        {"CXYChart_setPlotArea", (void (*)(void))p_CXYChart_setPlotArea},
        {"CXYChart_getPlotArea", (void (*)(void))p_CXYChart_getPlotArea},
        {"CXYChart_setClipping", (void (*)(void))p_CXYChart_setClipping},
        {"CXYChart_setTrimData", (void (*)(void))p_CXYChart_setTrimData},
        {"CXYChart_addLineLayer2", (void (*)(void))p_CXYChart_addLineLayer2},
        {"CXYChart_addLineLayer", (void (*)(void))p_CXYChart_addLineLayer},
        {"CXYChart_addScatterLayer", (void (*)(void))p_CXYChart_addScatterLayer},
        {"CXYChart_addSplineLayer", (void (*)(void))p_CXYChart_addSplineLayer},
        {"CXYChart_addStepLineLayer", (void (*)(void))p_CXYChart_addStepLineLayer},
        {"CXYChart_addInterLineLayer", (void (*)(void))p_CXYChart_addInterLineLayer},
        {"CXYChart_layoutAxes", (void (*)(void))p_CXYChart_layoutAxes},
        {"CXYChart_packPlotArea", (void (*)(void))p_CXYChart_packPlotArea},
        {"CPlotArea_setBackground2", (void (*)(void))p_CPlotArea_setBackground2},
        {"CPlotArea_setBackground", (void (*)(void))p_CPlotArea_setBackground},
        {"CPlotArea_set4QBgColor", (void (*)(void))p_CPlotArea_set4QBgColor},
        {"CPlotArea_setAltBgColor", (void (*)(void))p_CPlotArea_setAltBgColor},
        {"CPlotArea_setGridColor", (void (*)(void))p_CPlotArea_setGridColor},
        {"CPlotArea_setGridWidth", (void (*)(void))p_CPlotArea_setGridWidth},
        {"CPlotArea_setGridAxis", (void (*)(void))p_CPlotArea_setGridAxis},
        {"CPlotArea_moveGridBefore", (void (*)(void))p_CPlotArea_moveGridBefore},
        {"CPlotArea_getLeftX", (void (*)(void))p_CPlotArea_getLeftX},
        {"CPlotArea_getTopY", (void (*)(void))p_CPlotArea_getTopY},
        {"CPlotArea_getWidth", (void (*)(void))p_CPlotArea_getWidth},
        {"CPlotArea_getHeight", (void (*)(void))p_CPlotArea_getHeight},
        {"XYChart2BaseChart", (void (*)(void))p_XYChart2BaseChart},
        {"CXYChart_create", (void (*)(void))p_CXYChart_create},
        {"CBarLayer_setBarGap", (void (*)(void))p_CBarLayer_setBarGap},
        {"CBarLayer_setBarWidth", (void (*)(void))p_CBarLayer_setBarWidth},
        {"CBarLayer_setMinLabelSize", (void (*)(void))p_CBarLayer_setMinLabelSize},
        {"CBarLayer_setMinImageMapSize", (void (*)(void))p_CBarLayer_setMinImageMapSize},
        {"CBarLayer_setBarShape2", (void (*)(void))p_CBarLayer_setBarShape2},
        {"CBarLayer_setBarShape", (void (*)(void))p_CBarLayer_setBarShape},
        {"CBarLayer_setIconSize", (void (*)(void))p_CBarLayer_setIconSize},
        {"CBarLayer_setOverlapRatio", (void (*)(void))p_CBarLayer_setOverlapRatio},
        {"CBaseBoxLayer_setDataGap", (void (*)(void))p_CBaseBoxLayer_setDataGap},
        {"CBaseBoxLayer_setDataWidth", (void (*)(void))p_CBaseBoxLayer_setDataWidth},
        {"CBaseBoxLayer_setMinImageMapSize", (void (*)(void))p_CBaseBoxLayer_setMinImageMapSize},
        {"CBoxWhiskerLayer_setBoxColors", (void (*)(void))p_CBoxWhiskerLayer_setBoxColors},
        {"CBoxWhiskerLayer_setBoxColor", (void (*)(void))p_CBoxWhiskerLayer_setBoxColor},
        {"CBoxWhiskerLayer_setWhiskerBrightness", (void (*)(void))p_CBoxWhiskerLayer_setWhiskerBrightness},
        {"BarLayer2Layer", (void (*)(void))p_BarLayer2Layer},
        {"BaseBoxLayer2Layer", (void (*)(void))p_BaseBoxLayer2Layer},
        {"BoxWhiskerLayer2BaseBoxLayer", (void (*)(void))p_BoxWhiskerLayer2BaseBoxLayer},
        {"CColorAxis_setColorGradient", (void (*)(void))p_CColorAxis_setColorGradient},
        {"CColorAxis_setAxisPos", (void (*)(void))p_CColorAxis_setAxisPos},
        {"CColorAxis_setLevels", (void (*)(void))p_CColorAxis_setLevels},
        {"CColorAxis_setCompactAxis", (void (*)(void))p_CColorAxis_setCompactAxis},
        {"CColorAxis_setAxisBorder", (void (*)(void))p_CColorAxis_setAxisBorder},
        {"CColorAxis_setBoundingBox", (void (*)(void))p_CColorAxis_setBoundingBox},
        {"CColorAxis_setBoxMargin2", (void (*)(void))p_CColorAxis_setBoxMargin2},
        {"CColorAxis_setBoxMargin", (void (*)(void))p_CColorAxis_setBoxMargin},
        {"CColorAxis_setRoundedCorners", (void (*)(void))p_CColorAxis_setRoundedCorners},
        {"CColorAxis_getBoxWidth", (void (*)(void))p_CColorAxis_getBoxWidth},
        {"CColorAxis_getBoxHeight", (void (*)(void))p_CColorAxis_getBoxHeight},
        {"CColorAxis_getColor", (void (*)(void))p_CColorAxis_getColor},
        {"CAreaLayer_setMinLabelSize", (void (*)(void))p_CAreaLayer_setMinLabelSize},
        {"CAreaLayer_setGapColor", (void (*)(void))p_CAreaLayer_setGapColor},
        {"CContourLayer_setZData", (void (*)(void))p_CContourLayer_setZData},
        {"CContourLayer_setSmoothInterpolation", (void (*)(void))p_CContourLayer_setSmoothInterpolation},
        {"CContourLayer_setContourColor", (void (*)(void))p_CContourLayer_setContourColor},
        {"CContourLayer_setContourWidth", (void (*)(void))p_CContourLayer_setContourWidth},
        {"CContourLayer_setColorAxis", (void (*)(void))p_CContourLayer_setColorAxis},
        {"CContourLayer_colorAxis", (void (*)(void))p_CContourLayer_colorAxis},
        {"AreaLayer2Layer", (void (*)(void))p_AreaLayer2Layer},
        {"ContourLayer2Layer", (void (*)(void))p_ContourLayer2Layer},
        {"ColorAxis2Axis", (void (*)(void))p_ColorAxis2Axis},
        {"CXYChart_addBarLayer2", (void (*)(void))p_CXYChart_addBarLayer2},
        {"CXYChart_addBarLayer3", (void (*)(void))p_CXYChart_addBarLayer3},
        {"CXYChart_addBarLayer", (void (*)(void))p_CXYChart_addBarLayer},
        {"CXYChart_addAreaLayer2", (void (*)(void))p_CXYChart_addAreaLayer2},
        {"CXYChart_addAreaLayer", (void (*)(void))p_CXYChart_addAreaLayer},
        {"CXYChart_addBoxWhiskerLayer", (void (*)(void))p_CXYChart_addBoxWhiskerLayer},
        {"CXYChart_addBoxWhiskerLayer2", (void (*)(void))p_CXYChart_addBoxWhiskerLayer2},
        {"CXYChart_addBoxLayer", (void (*)(void))p_CXYChart_addBoxLayer},
        {"HLOCLayer2BaseBoxLayer", (void (*)(void))p_HLOCLayer2BaseBoxLayer},
        {"CandleStickLayer2BaseBoxLayer", (void (*)(void))p_CandleStickLayer2BaseBoxLayer},
        {"TrendLayer2Layer", (void (*)(void))p_TrendLayer2Layer},
        {"VectorLayer2Layer", (void (*)(void))p_VectorLayer2Layer},
        {"CXYChart_addHLOCLayer3", (void (*)(void))p_CXYChart_addHLOCLayer3},
        {"CXYChart_addHLOCLayer", (void (*)(void))p_CXYChart_addHLOCLayer},
        {"CXYChart_addHLOCLayer2", (void (*)(void))p_CXYChart_addHLOCLayer2},
        {"CXYChart_addCandleStickLayer", (void (*)(void))p_CXYChart_addCandleStickLayer},
        {"CXYChart_addTrendLayer2", (void (*)(void))p_CXYChart_addTrendLayer2},
        {"CXYChart_addTrendLayer", (void (*)(void))p_CXYChart_addTrendLayer},
        {"CXYChart_addVectorLayer", (void (*)(void))p_CXYChart_addVectorLayer},
        {"CXYChart_addContourLayer", (void (*)(void))p_CXYChart_addContourLayer},
        {"CHLOCLayer_setColorMethod", (void (*)(void))p_CHLOCLayer_setColorMethod},
        {"CTrendLayer_setRegressionType", (void (*)(void))p_CTrendLayer_setRegressionType},
        {"CTrendLayer_addConfidenceBand", (void (*)(void))p_CTrendLayer_addConfidenceBand},
        {"CTrendLayer_addPredictionBand", (void (*)(void))p_CTrendLayer_addPredictionBand},
        {"CTrendLayer_getCoefficient", (void (*)(void))p_CTrendLayer_getCoefficient},
        {"CTrendLayer_getSlope", (void (*)(void))p_CTrendLayer_getSlope},
        {"CTrendLayer_getIntercept", (void (*)(void))p_CTrendLayer_getIntercept},
        {"CTrendLayer_getCorrelation", (void (*)(void))p_CTrendLayer_getCorrelation},
        {"CTrendLayer_getStdError", (void (*)(void))p_CTrendLayer_getStdError},
        {"CTrendLayer_setImageMapWidth", (void (*)(void))p_CTrendLayer_setImageMapWidth},
        {"CTrendLayer_getLine", (void (*)(void))p_CTrendLayer_getLine},
        {"CVectorLayer_setVector", (void (*)(void))p_CVectorLayer_setVector},
        {"CVectorLayer_setArrowHead", (void (*)(void))p_CVectorLayer_setArrowHead},
        {"CVectorLayer_setArrowHead2", (void (*)(void))p_CVectorLayer_setArrowHead2},
        {"CVectorLayer_setArrowStem", (void (*)(void))p_CVectorLayer_setArrowStem},
        {"CVectorLayer_setArrowAlignment", (void (*)(void))p_CVectorLayer_setArrowAlignment},
        {"CVectorLayer_setIconSize", (void (*)(void))p_CVectorLayer_setIconSize},
        {"CVectorLayer_setVectorMargin", (void (*)(void))p_CVectorLayer_setVectorMargin},
        {"CPolarChart_create", (void (*)(void))p_CPolarChart_create},
        {"PolarChart2BaseChart", (void (*)(void))p_PolarChart2BaseChart},
        {"CPolarChart_setPlotArea", (void (*)(void))p_CPolarChart_setPlotArea},
        {"CPolarChart_setPlotAreaBg", (void (*)(void))p_CPolarChart_setPlotAreaBg},
        {"CPolarChart_setGridColor", (void (*)(void))p_CPolarChart_setGridColor},
        {"CPolarChart_setGridStyle", (void (*)(void))p_CPolarChart_setGridStyle},
        {"CPolarChart_setStartAngle", (void (*)(void))p_CPolarChart_setStartAngle},
        {"CPolarChart_angularAxis", (void (*)(void))p_CPolarChart_angularAxis},
        {"CPolarChart_radialAxis", (void (*)(void))p_CPolarChart_radialAxis},
        {"CPolarChart_getXCoor", (void (*)(void))p_CPolarChart_getXCoor},
        {"CPolarChart_getYCoor", (void (*)(void))p_CPolarChart_getYCoor},
        {"CPolarChart_addAreaLayer", (void (*)(void))p_CPolarChart_addAreaLayer},
        {"CPolarChart_addLineLayer", (void (*)(void))p_CPolarChart_addLineLayer},
        {"CPolarChart_addSplineLineLayer", (void (*)(void))p_CPolarChart_addSplineLineLayer},
        {"CPolarChart_addSplineAreaLayer", (void (*)(void))p_CPolarChart_addSplineAreaLayer},
        {"CPolarChart_addVectorLayer", (void (*)(void))p_CPolarChart_addVectorLayer},
        {"CAngularAxis_setLabelStyle", (void (*)(void))p_CAngularAxis_setLabelStyle},
        {"CAngularAxis_setLabelGap", (void (*)(void))p_CAngularAxis_setLabelGap},
        {"CAngularAxis_setLabels2", (void (*)(void))p_CAngularAxis_setLabels2},
        {"CAngularAxis_setLabels", (void (*)(void))p_CAngularAxis_setLabels},
        {"CAngularAxis_setLinearScale", (void (*)(void))p_CAngularAxis_setLinearScale},
        {"CAngularAxis_setLinearScale2", (void (*)(void))p_CAngularAxis_setLinearScale2},
        {"CAngularAxis_addLabel", (void (*)(void))p_CAngularAxis_addLabel},
        {"CAngularAxis_addZone2", (void (*)(void))p_CAngularAxis_addZone2},
        {"CAngularAxis_addZone", (void (*)(void))p_CAngularAxis_addZone},
        {"CAngularAxis_getAxisImageMap", (void (*)(void))p_CAngularAxis_getAxisImageMap},
        {"CAngularAxis_getHTMLImageMap", (void (*)(void))p_CAngularAxis_getHTMLImageMap},
        {"PolarLineLayer2PolarLayer", (void (*)(void))p_PolarLineLayer2PolarLayer},
        {"PolarAreaLayer2PolarLayer", (void (*)(void))p_PolarAreaLayer2PolarLayer},
        {"PolarSplineLineLayer2PolarLineLayer", (void (*)(void))p_PolarSplineLineLayer2PolarLineLayer},
        {"PolarSplineAreaLayer2PolarAreaLayer", (void (*)(void))p_PolarSplineAreaLayer2PolarAreaLayer},
        {"PolarVectorLayer2PolarLayer", (void (*)(void))p_PolarVectorLayer2PolarLayer},
        {"CPolarLayer_setData", (void (*)(void))p_CPolarLayer_setData},
        {"CPolarLayer_setAngles", (void (*)(void))p_CPolarLayer_setAngles},
        {"CPolarLayer_setBorderColor", (void (*)(void))p_CPolarLayer_setBorderColor},
        {"CPolarLayer_setLineWidth", (void (*)(void))p_CPolarLayer_setLineWidth},
        {"CPolarLayer_setDataSymbol4", (void (*)(void))p_CPolarLayer_setDataSymbol4},
        {"CPolarLayer_setDataSymbol", (void (*)(void))p_CPolarLayer_setDataSymbol},
        {"CPolarLayer_setDataSymbol3", (void (*)(void))p_CPolarLayer_setDataSymbol3},
        {"CPolarLayer_setDataSymbol2", (void (*)(void))p_CPolarLayer_setDataSymbol2},
        {"CPolarLayer_setSymbolScale", (void (*)(void))p_CPolarLayer_setSymbolScale},
        {"CPolarLayer_setImageMapWidth", (void (*)(void))p_CPolarLayer_setImageMapWidth},
        {"CPolarLayer_getImageCoor", (void (*)(void))p_CPolarLayer_getImageCoor},
        {"CPolarLayer_getHTMLImageMap", (void (*)(void))p_CPolarLayer_getHTMLImageMap},
        {"CPolarLayer_setHTMLImageMap", (void (*)(void))p_CPolarLayer_setHTMLImageMap},
        {"CPolarLayer_setDataLabelFormat", (void (*)(void))p_CPolarLayer_setDataLabelFormat},
        {"CPolarLayer_setDataLabelStyle", (void (*)(void))p_CPolarLayer_setDataLabelStyle},
        {"CPolarLayer_addCustomDataLabel", (void (*)(void))p_CPolarLayer_addCustomDataLabel},
        {"CPolarLineLayer_setCloseLoop", (void (*)(void))p_CPolarLineLayer_setCloseLoop},
        {"CPolarLineLayer_setGapColor", (void (*)(void))p_CPolarLineLayer_setGapColor},
        {"CPolarSplineLineLayer_setTension", (void (*)(void))p_CPolarSplineLineLayer_setTension},
        {"CPolarSplineAreaLayer_setTension", (void (*)(void))p_CPolarSplineAreaLayer_setTension},
        {"CPolarVectorLayer_setVector", (void (*)(void))p_CPolarVectorLayer_setVector},
        {"CPolarVectorLayer_setArrowHead", (void (*)(void))p_CPolarVectorLayer_setArrowHead},
        {"CPolarVectorLayer_setArrowHead2", (void (*)(void))p_CPolarVectorLayer_setArrowHead2},
        {"CPolarVectorLayer_setArrowStem", (void (*)(void))p_CPolarVectorLayer_setArrowStem},
        {"CPolarVectorLayer_setArrowAlignment", (void (*)(void))p_CPolarVectorLayer_setArrowAlignment},
        {"CPolarVectorLayer_setIconSize", (void (*)(void))p_CPolarVectorLayer_setIconSize},
        {"CPolarVectorLayer_setVectorMargin", (void (*)(void))p_CPolarVectorLayer_setVectorMargin},
        {"CPieChart_create", (void (*)(void))p_CPieChart_create},
        {"PieChart2BaseChart", (void (*)(void))p_PieChart2BaseChart},
        {"CPieChart_setPieSize", (void (*)(void))p_CPieChart_setPieSize},
        {"CPieChart_setDonutSize", (void (*)(void))p_CPieChart_setDonutSize},
        {"CPieChart_set3D2", (void (*)(void))p_CPieChart_set3D2},
        {"CPieChart_set3D", (void (*)(void))p_CPieChart_set3D},
        {"CPieChart_setSectorStyle", (void (*)(void))p_CPieChart_setSectorStyle},
        {"CPieChart_setStartAngle", (void (*)(void))p_CPieChart_setStartAngle},
        {"CPieChart_setExplode", (void (*)(void))p_CPieChart_setExplode},
        {"CPieChart_setExplodeGroup", (void (*)(void))p_CPieChart_setExplodeGroup},
        {"CPieChart_setLabelFormat", (void (*)(void))p_CPieChart_setLabelFormat},
        {"CPieChart_setLabelStyle", (void (*)(void))p_CPieChart_setLabelStyle},
        {"CPieChart_setLabelPos", (void (*)(void))p_CPieChart_setLabelPos},
        {"CPieChart_setLabelLayout", (void (*)(void))p_CPieChart_setLabelLayout},
        {"CPieChart_setJoinLine", (void (*)(void))p_CPieChart_setJoinLine},
        {"CPieChart_setLineColor", (void (*)(void))p_CPieChart_setLineColor},
        {"CPieChart_setData", (void (*)(void))p_CPieChart_setData},
        {"CPieChart_sector", (void (*)(void))p_CPieChart_sector},
        {"CSector_setExplode", (void (*)(void))p_CSector_setExplode},
        {"CSector_setLabelFormat", (void (*)(void))p_CSector_setLabelFormat},
        {"CSector_setLabelStyle", (void (*)(void))p_CSector_setLabelStyle},
        {"CSector_setLabelPos", (void (*)(void))p_CSector_setLabelPos},
        {"CSector_setLabelLayout", (void (*)(void))p_CSector_setLabelLayout},
        {"CSector_setJoinLine", (void (*)(void))p_CSector_setJoinLine},
        {"CSector_setColor", (void (*)(void))p_CSector_setColor},
        {"CSector_setStyle", (void (*)(void))p_CSector_setStyle},
        {"CSector_getImageCoor", (void (*)(void))p_CSector_getImageCoor},
        {"CSector_getLabelCoor", (void (*)(void))p_CSector_getLabelCoor},
        {"CPyramidChart_create", (void (*)(void))p_CPyramidChart_create},
        {"PyramidChart2BaseChart", (void (*)(void))p_PyramidChart2BaseChart},
        {"CPyramidChart_setPyramidSize", (void (*)(void))p_CPyramidChart_setPyramidSize},
        {"CPyramidChart_setConeSize", (void (*)(void))p_CPyramidChart_setConeSize},
        {"CPyramidChart_setFunnelSize", (void (*)(void))p_CPyramidChart_setFunnelSize},
        {"CPyramidChart_setData", (void (*)(void))p_CPyramidChart_setData},
        {"CPyramidChart_setCenterLabel", (void (*)(void))p_CPyramidChart_setCenterLabel},
        {"CPyramidChart_setRightLabel", (void (*)(void))p_CPyramidChart_setRightLabel},
        {"CPyramidChart_setLeftLabel", (void (*)(void))p_CPyramidChart_setLeftLabel},
        {"CPyramidChart_setJoinLineGap", (void (*)(void))p_CPyramidChart_setJoinLineGap},
        {"CPyramidChart_setPyramidSides", (void (*)(void))p_CPyramidChart_setPyramidSides},
        {"CPyramidChart_setViewAngle", (void (*)(void))p_CPyramidChart_setViewAngle},
        {"CPyramidChart_setGradientShading", (void (*)(void))p_CPyramidChart_setGradientShading},
        {"CPyramidChart_setLighting", (void (*)(void))p_CPyramidChart_setLighting},
        {"CPyramidChart_setJoinLine", (void (*)(void))p_CPyramidChart_setJoinLine},
        {"CPyramidChart_setLayerGap", (void (*)(void))p_CPyramidChart_setLayerGap},
        {"CPyramidChart_setLayerBorder", (void (*)(void))p_CPyramidChart_setLayerBorder},
        {"CPyramidChart_getLayer", (void (*)(void))p_CPyramidChart_getLayer},
        {"CPyramidLayer_setCenterLabel", (void (*)(void))p_CPyramidLayer_setCenterLabel},
        {"CPyramidLayer_setRightLabel", (void (*)(void))p_CPyramidLayer_setRightLabel},
        {"CPyramidLayer_setLeftLabel", (void (*)(void))p_CPyramidLayer_setLeftLabel},
        {"CPyramidLayer_setColor", (void (*)(void))p_CPyramidLayer_setColor},
        {"CPyramidLayer_setJoinLine", (void (*)(void))p_CPyramidLayer_setJoinLine},
        {"CPyramidLayer_setJoinLineGap", (void (*)(void))p_CPyramidLayer_setJoinLineGap},
        {"CPyramidLayer_setLayerGap", (void (*)(void))p_CPyramidLayer_setLayerGap},
        {"CPyramidLayer_setLayerBorder", (void (*)(void))p_CPyramidLayer_setLayerBorder},
        {"CAngularMeter_create", (void (*)(void))p_CAngularMeter_create},
        {"CLinearMeter_create", (void (*)(void))p_CLinearMeter_create},
        {"BaseMeter2BaseChart", (void (*)(void))p_BaseMeter2BaseChart},
        {"AngularMeter2BaseMeter", (void (*)(void))p_AngularMeter2BaseMeter},
        {"LinearMeter2BaseMeter", (void (*)(void))p_LinearMeter2BaseMeter},
        {"MeterPointer2DrawObj", (void (*)(void))p_MeterPointer2DrawObj},
        {"CBaseMeter_addPointer", (void (*)(void))p_CBaseMeter_addPointer},
        {"CBaseMeter_setScale3", (void (*)(void))p_CBaseMeter_setScale3},
        {"CBaseMeter_setScale2", (void (*)(void))p_CBaseMeter_setScale2},
        {"CBaseMeter_setScale", (void (*)(void))p_CBaseMeter_setScale},
        {"CBaseMeter_addLabel", (void (*)(void))p_CBaseMeter_addLabel},
        {"CBaseMeter_getLabel", (void (*)(void))p_CBaseMeter_getLabel},
        {"CBaseMeter_getTicks", (void (*)(void))p_CBaseMeter_getTicks},
        {"CBaseMeter_setLabelStyle", (void (*)(void))p_CBaseMeter_setLabelStyle},
        {"CBaseMeter_setLabelPos", (void (*)(void))p_CBaseMeter_setLabelPos},
        {"CBaseMeter_setLabelFormat", (void (*)(void))p_CBaseMeter_setLabelFormat},
        {"CBaseMeter_setTickLength", (void (*)(void))p_CBaseMeter_setTickLength},
        {"CBaseMeter_setLineWidth", (void (*)(void))p_CBaseMeter_setLineWidth},
        {"CBaseMeter_setMeterColors", (void (*)(void))p_CBaseMeter_setMeterColors},
        {"CBaseMeter_getCoor", (void (*)(void))p_CBaseMeter_getCoor},
        {"CAngularMeter_addRing", (void (*)(void))p_CAngularMeter_addRing},
        {"CAngularMeter_addRingSector", (void (*)(void))p_CAngularMeter_addRingSector},
        {"CAngularMeter_setCap", (void (*)(void))p_CAngularMeter_setCap},
        {"CAngularMeter_setMeter", (void (*)(void))p_CAngularMeter_setMeter},
        {"CAngularMeter_addZone2", (void (*)(void))p_CAngularMeter_addZone2},
        {"CAngularMeter_addZone", (void (*)(void))p_CAngularMeter_addZone},
        {"CLinearMeter_setMeter", (void (*)(void))p_CLinearMeter_setMeter},
        {"CLinearMeter_setRail", (void (*)(void))p_CLinearMeter_setRail},
        {"CLinearMeter_addZone", (void (*)(void))p_CLinearMeter_addZone},
        {"CMeterPointer_setColor", (void (*)(void))p_CMeterPointer_setColor},
        {"CMeterPointer_setPos", (void (*)(void))p_CMeterPointer_setPos},
        {"CMeterPointer_setShape2", (void (*)(void))p_CMeterPointer_setShape2},
        {"CMeterPointer_setShape", (void (*)(void))p_CMeterPointer_setShape},
    };
    /* Counts instead of stopping at the first null address, so that one run names every function
       that is absent. */
    int missing = 0;
    /* The whole array divided by one element gives the number of rows, so adding a row needs no
       change here. With 8-byte pointers a row takes 16 bytes and 726 rows take 11616, and 11616 /
       16 = 726. This works because exports is an array in this scope; through a pointer it would
       give a wrong number. */
    for (size_t i = 0; i < sizeof exports / sizeof exports[0]; ++i) {
        /* The address is only compared and never called, as the common type would not allow a
           call. A weak symbol that nobody defines has a null address; an ordinary one that is
           absent is normally reported by the linker or the loader, before this loop can run. */
        if (!exports[i].function) {
            /* Goes to stderr, so the names stay apart from the total on stdout and can still be
               seen when that output is redirected. */
            fprintf(stderr, "unresolved: %s\n", exports[i].name);
            ++missing;
        }
    }
    /* Prints the number of rows, not the number found, so it is 726 even when some were reported
       above. The z in the format is needed because sizeof gives a size_t, which can be wider than
       an int. */
    printf("%zu exports\n", sizeof exports / sizeof exports[0]);
    /* Gives 0 or 1 and not the count itself: an exit status usually keeps only the low 8 bits, so
       256 absent functions returned as a number would look like success. */
    return missing != 0;
}
