// The shared methods and the constants of VxBaseChartQb: engine static
// functions, and values the plug-in computes itself (colour, shape and
// label-filter codes, metal gradients, the special doubles).

#include <cmath>

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Base colours of the gold and silver metal colours.
constexpr int32_t kGold = 0xFFEE44;
// Goes into CChart_metalColor as the colour argument, in goldColor and silverColor directly and in
// the brushed methods through brushed, so a change to a base colour here reaches both the plain
// and the brushed form.
constexpr int32_t kSilver = 0xDDDDDD;

// (position, colour) pairs of the metal gradients.
constexpr int32_t kGoldGradient[8] = {0, 0xFFE743, 96, 0xFFFFE0, 176, 0xFFF0B0, 256, 0xFFE743};
// Each gradient is laid out alike: the positions 0, 96, 176 and 256 stand at the even indexes, in
// rising order, and their colours at the odd ones. The colour at 256 repeats the colour at 0, so
// the gradient ends as it began, with its lightest colour at 96.
constexpr int32_t kSilverGradient[8] = {0, 0xC8C8C8, 96, 0xF8F8F8, 176, 0xE0E0E0, 256, 0xC8C8C8};
constexpr int32_t kRedMetalGradient[8] = {0, 0xE09898, 96, 0xFFF0F0, 176, 0xF0D8D8, 256, 0xE09898};
constexpr int32_t kBlueMetalGradient[8] = {0, 0x9898E0, 96, 0xF0F0FF, 176, 0xD8D8F0, 256, 0x9898E0};
constexpr int32_t kGreenMetalGradient[8] = {0, 0x98E098, 96, 0xF0FFF0, 176, 0xD8F0D8, 256, 0x98E098};

// A new host integer array of the eight values; nil when the host makes none.
PluginArray gradientArray(const int32_t (&values)[8])
{
    // The host's functions are looked up by name at run time, so the result is tested before it is
    // called. Without the create function the method ends with nil.
    auto create =
        hostCallback<RuntimeArrayCreateSingleDimBoundedArrayProc>(HostService::RuntimeArrayCreateSingleDimBoundedArray);
    // The second argument is the highest index, not the length: 7 gives the eight elements 0 to 7
    // that the loop below fills. If the tables grow, this bound, the loop limit and the parameter
    // type must change together.
    PluginArray array = create ? create(kPluginIntegerElements, 7) : nullptr;
    if (!array) return nullptr;
    auto getSetter = hostCallback<RuntimeArrayDirectGetSetProcProc>(HostService::RuntimeArrayDirectGetSetProc);
    // The host returns the setter as an untyped pointer, so the cast supplies its signature:
    // array, index, value. The value type must stay the 32-bit integer that matches
    // kPluginIntegerElements, or the call would pass the wrong kind of argument.
    auto set = reinterpret_cast<void (*)(PluginArray, int32_t, int32_t)>(getSetter ? getSetter(array) : nullptr);
    // Testing the setter in the loop condition skips the filling when the host has none. The array
    // is then still returned, just as the host created it.
    for (int32_t i = 0; set && i < 8; ++i) set(array, i, values[i]);
    return array;
}

// Builds a brushed metal code from the plain one: CChart_metalColor turns colour and angle into a
// code, and the texture is then merged into bits 18 and 19 of it. The gold, silver and free colour
// methods all come through here.
int32_t brushed(int32_t color, int32_t texture, int32_t angle)
{
    // Just the two low bits of the texture are used, so it wraps instead of clamping: texture 2
    // adds 0x80000, and texture 5 counts as 1 and adds 0x40000. The work is done unsigned, so a
    // code with its top bit set is handled as a plain bit pattern.
    return static_cast<int32_t>(
        static_cast<uint32_t>(CChart_metalColor(color, angle)) | (static_cast<uint32_t>(texture) & 3) << 18);
}

// Cross codes: the arm width, 0 to 1, in 12 bits above the shape number.
int32_t crossShape(double width, int32_t shape)
{
    // The negated test is deliberate: a comparison with NaN is false, so width < 0 would let NaN
    // pass, and converting NaN to an integer below is undefined.
    if (!(width >= 0)) width = 0; // NaN too
    if (width > 1) width = 1;
    // Scales to 0 to 4095, rounds to the nearest by adding a half and cutting, and shifts past the
    // low 12 bits, which hold the shape number. For the default width 0.5 this is 2047.5 + 0.5 =
    // 2048, or 0x800, so CrossShape gives 0x800008. Width 1 gives 4095, which still fits 12 bits,
    // thanks to the limits above. The numbers 8 and 9 passed in equal kCrossSymbol and
    // kCross2Symbol.
    return static_cast<int32_t>(std::trunc(width * 4095 + 0.5)) << 12 | shape;
}

// Polygon and star codes: the slide, 0 to 100, above the shape number.
int32_t slideShape(int32_t slide, int32_t shape)
{
    // Values out of range are pulled to the nearer end and not reported, so a slide of -5 gives
    // the same code as 0, and 150 the same as 100.
    if (slide < 0) slide = 0;
    if (slide > 100) slide = 100;
    // The shift binds before the OR, so the slide lands above the 12 bits of the shape number.
    // StarShape(50) is 50 << 12 = 0x32000, with 13 added in the low bits: 0x3200D. The shape
    // numbers 11, 12 and 13 equal the kPlotvn_ constants for the polygon and star symbols.
    return slide << 12 | shape;
}

} // namespace

// Each entry pairs the declaration the host reads with the function it calls, so the parameters of
// both must agree in order, number and type; the C++ compiler can't check the text. Shared methods
// take no self argument. The first argument of CChart_encodeFilter, 1 to 9, has the same value as
// the matching kPlotvn_ filter tag constant below, so change both together. RegularSpacingFilter
// takes its margin as an integer and divides it by 4095, so 4095 becomes 1.0.
PluginMethodDefinition kBaseChartSharedMethods[] = {
    PV_METHOD("SetFontSearchPath(path as string)",
        [](PluginString path) {
            // The stored bytes go unconverted.
            int32_t length = 0;
            // The length is required by the host call but isn't used afterwards: the engine gets
            // the pointer alone.
            const char* bytes = hostStringData(path, &length);
            // A null pointer from the host is replaced by an empty path, so the engine always
            // receives a text.
            CChart_setFontSearchPath(bytes ? bytes : "");
        }),
    PV_METHOD("cylinderEffect(orientation as integer=5, ambientIntensity as double=0.5, diffuseIntensity as "
              "double=0.5, specularIntensity as double=0.75, shininess as integer=8) as integer",
        [](int32_t orientation, double ambient, double diffuse, double specular, int32_t shininess) -> int32_t {
            // The arguments go on in the declared order with no range check here. The default
            // orientation 5 has the value of kCenter.
            return CChart_cylinderEffect(orientation, ambient, diffuse, specular, shininess);
        }),
    PV_METHOD("barLighting(startBrightness as double=0.75, endBrightness as double=1.5) as integer",
        [](double start, double end) -> int32_t { return CChart_barLighting(start, end); }),
    PV_METHOD("PolynomialRegression(n as integer) as integer", [](int32_t n) -> int32_t { return n; }),
    PV_METHOD("brushedGoldColor(texture as integer=2, angle as integer=90) as integer",
        [](int32_t texture, int32_t angle) -> int32_t { return brushed(kGold, texture, angle); }),
    PV_METHOD("brushedSilverColor(texture as integer=2, angle as integer=90) as integer",
        [](int32_t texture, int32_t angle) -> int32_t { return brushed(kSilver, texture, angle); }),
    PV_METHOD("brushedMetalColor(c as integer, texture as integer=2, angle as integer=90) as integer",
        [](int32_t color, int32_t texture, int32_t angle) -> int32_t { return brushed(color, texture, angle); }),
    PV_METHOD("goldGradient as integer()", []() -> PluginArray { return gradientArray(kGoldGradient); }),
    PV_METHOD("silverGradient as integer()", []() -> PluginArray { return gradientArray(kSilverGradient); }),
    PV_METHOD("redMetalGradient as integer()", []() -> PluginArray { return gradientArray(kRedMetalGradient); }),
    PV_METHOD("blueMetalGradient as integer()", []() -> PluginArray { return gradientArray(kBlueMetalGradient); }),
    PV_METHOD("greenMetalGradient as integer()", []() -> PluginArray { return gradientArray(kGreenMetalGradient); }),
    PV_METHOD("testFont(font as string, fontIndex as integer, fontHeight as double, fontWidth as double, angle as "
              "double, byref buffer as string) as boolean",
        [](PluginString font, int32_t fontIndex, double fontHeight, double fontWidth, double angle,
            PluginString* buffer) -> PluginBoolean {
            // Zero-filled, so that the byref result is an empty text if the engine writes nothing.
            char text[4096] = {};
            // The converted font name is a temporary that lives until this statement ends, which
            // is long enough for the call. Don't split the pointer off into a variable of its own,
            // or it would outlive its text.
            bool found = CChart_testFont(toUtf8Text(font).text(), fontIndex, fontHeight, fontWidth, angle, text);
            // The text is handed back whether or not the font was found, so the caller can read it
            // in both cases. The pointer is tested first because writing through null would crash.
            if (buffer) *buffer = textResult(text);
            return found;
        }),
    PV_METHOD("ColorToInteger(c as color, alpha as integer=0) as integer",
        [](int32_t color, int32_t alpha) -> int32_t {
            // Alpha takes the top byte, above the three colour bytes: alpha 128 with colour
            // 0x0000FF gives 0x800000FF. From alpha 128 on, the returned integer is negative, and
            // the unsigned shift avoids moving a bit into the sign of a signed value. With the
            // default alpha 0 the colour comes back unchanged.
            return static_cast<int32_t>(static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(color));
        }),
    PV_METHOD("RGB(r as integer, g as integer, b as integer, a as integer=0) as integer",
        [](int32_t r, int32_t g, int32_t b, int32_t a) -> int32_t {
            // The components are not masked: RGB(256, 0, 0) is 0x1000000.
            uint32_t value = static_cast<uint32_t>(a) << 8 | static_cast<uint32_t>(r);
            // The value grows by one byte a step, from alpha down to blue. RGB(255, 238, 68) goes
            // from 0xFF to 0xFFEE here and to 0xFFEE44 in the return, the same number as kGold.
            value = value << 8 | static_cast<uint32_t>(g);
            // With this last shift alpha has moved 24 bits in all, so its bits above the low eight
            // drop out. An oversized red, green or blue is instead ORed into the component above
            // it.
            return static_cast<int32_t>(value << 8 | static_cast<uint32_t>(b));
        }),
    PV_METHOD("StartOfHourFilter(labelStep as integer=1, initialMargin as double=0.05) as integer",
        [](int32_t step, double margin) -> int32_t { return CChart_encodeFilter(1, step, margin); }),
    PV_METHOD("StartOfDayFilter(labelStep as integer=1, initialMargin as double=0.05) as integer",
        [](int32_t step, double margin) -> int32_t { return CChart_encodeFilter(2, step, margin); }),
    PV_METHOD("StartOfWeekFilter(labelStep as integer=1, initialMargin as double=0.05) as integer",
        [](int32_t step, double margin) -> int32_t { return CChart_encodeFilter(3, step, margin); }),
    PV_METHOD("StartOfMonthFilter(labelStep as integer=1, initialMargin as double=0.05) as integer",
        [](int32_t step, double margin) -> int32_t { return CChart_encodeFilter(4, step, margin); }),
    PV_METHOD("StartOfYearFilter(labelStep as integer=1, initialMargin as double=0.05) as integer",
        [](int32_t step, double margin) -> int32_t { return CChart_encodeFilter(5, step, margin); }),
    PV_METHOD("RegularSpacingFilter(labelStep as integer=1, initialMargin as integer=0) as integer",
        [](int32_t step, int32_t margin) -> int32_t { return CChart_encodeFilter(6, step, margin / 4095.0); }),
    PV_METHOD("SelectItemFilter(item as integer) as integer",
        [](int32_t item) -> int32_t { return CChart_encodeFilter(9, item, 0); }),
    PV_METHOD("NonePassFilter as integer", []() -> int32_t { return CChart_encodeFilter(8, 0, 0); }),
    PV_METHOD("AllPassFilter as integer", []() -> int32_t { return CChart_encodeFilter(7, 0, 0); }),
    PV_METHOD("kNoValue as double", []() -> double { return 1.7E+308; }),
    PV_METHOD("kLogTick as double", []() -> double { return 1.6E+308; }),
    PV_METHOD("kTickInc as double", []() -> double { return 1E+200; }),
    PV_METHOD("kLinearTick as double", []() -> double { return 1.5E+308; }),
    PV_METHOD("kMinorTickOnly as double", []() -> double { return -1.7E+308; }),
    PV_METHOD("kMicroTickOnly as double", []() -> double { return -1.6E+308; }),
    PV_METHOD("kTouchBar as double", []() -> double { return -1.7E-100; }),
    PV_METHOD("chartTime(year as integer, month as integer, day as integer, hour as integer=0, minute as "
              "integer=0, second as integer=0) as double",
        [](int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) -> double {
            // The host fills in 0 for the time parts the caller leaves out, so a bare date means
            // midnight. The overload below has another engine function, because it starts from a
            // single integer time.
            return CChart_chartTime(year, month, day, hour, minute, second);
        }),
    PV_METHOD("chartTime(t as integer) as double", [](int32_t t) -> double { return CChart_chartTime2(t); }),
    PV_METHOD("getChartYMD(t as double) as integer", [](double t) -> int32_t { return CChart_getChartYMD(t); }),
    PV_METHOD("getChartWeekDay(t as double) as integer",
        [](double t) -> int32_t {
            // 0001-01-01 was a Monday: day 0 gives 1, and 0 is Sunday.
            const double day = std::fmod(std::trunc(t / 86400 + 1), 7.0);
            // The division by 86400 treats t as seconds and the truncation drops the time of day:
            // t = 90000 is day 1.04, plus 1 is 2.04, so 2, a Tuesday. t = 518400 is day 6, plus 1
            // is 7, and the remainder 0 is Sunday. An infinite or NaN time leaves NaN, which must
            // not be cast to an integer, so it gives 0, the same result as a Sunday.
            return std::isfinite(day) ? static_cast<int32_t>(day) : 0;
        }),
    PV_METHOD(
        "CrossShape(width as double=0.5) as integer", [](double width) -> int32_t { return crossShape(width, 8); }),
    PV_METHOD(
        "Cross2Shape(width as double=0.5) as integer", [](double width) -> int32_t { return crossShape(width, 9); }),
    PV_METHOD(
        "PolygonShape(slide as integer) as integer", [](int32_t slide) -> int32_t { return slideShape(slide, 11); }),
    PV_METHOD(
        "Polygon2Shape(slide as integer) as integer", [](int32_t slide) -> int32_t { return slideShape(slide, 12); }),
    PV_METHOD("StarShape(slide as integer) as integer", [](int32_t slide) -> int32_t { return slideShape(slide, 13); }),
    PV_METHOD("GetPath(path as folderitem) as string",
        [](PluginObject path) -> PluginString { return textResult(folderItemPath(path).path()); }),
    // The engine is part of this library: there is nothing else to load.
    PV_METHOD("LoadLibrary(path as string) as boolean", [](PluginString) -> PluginBoolean { return 1; }),
    PV_METHOD("LoadLibrary(path as folderitem) as boolean", [](PluginObject) -> PluginBoolean { return 1; }),
    PV_METHOD("getVersion as integer", []() -> int32_t { return CChart_getVersion(); }),
    PV_METHOD("getDescription as string", []() -> PluginString { return textResult(CChart_getDescription()); }),
    PV_METHOD("getCopyright as string", []() -> PluginString { return textResult(CChart_getCopyright()); }),
    PV_METHOD("metalColor(c as integer, angle as integer=90) as integer",
        [](int32_t color, int32_t angle) -> int32_t { return CChart_metalColor(color, angle); }),
    PV_METHOD("silverColor(angle as integer=90) as integer",
        [](int32_t angle) -> int32_t { return CChart_metalColor(kSilver, angle); }),
    PV_METHOD("goldColor(angle as integer=90) as integer",
        [](int32_t angle) -> int32_t { return CChart_metalColor(kGold, angle); }),
    PV_METHOD("glassEffect(glareSize as integer=3, glareDirection as integer=8, raisedEffect as integer=5) as integer",
        [](int32_t size, int32_t direction, int32_t raised) -> int32_t {
            // The declared defaults 3 and 8 have the values of kNormalGlare and kTop.
            return CChart_glassEffect(size, direction, raised);
        }),
    PV_METHOD("softLighting(direction as integer=8, raisedEffect as integer=4) as integer",
        [](int32_t direction, int32_t raised) -> int32_t { return CChart_softLighting(direction, raised); }),
};
// The count comes from the table itself, so a new entry needs no second edit. The extern matters:
// a const at namespace scope is otherwise private to its source file, and other files couldn't
// link to it. The line must stay below the table, whose size has to be known here.
extern const uintptr_t kBaseChartSharedMethodCount = std::size(kBaseChartSharedMethods);

// "name = value" texts, hexadecimal values in the host's &h form; names
// sharing a value are registered each on its own.
PluginConstantDefinition kChartConstants[] = {
    {"kTopLeft = 7", {}},
    {"kTopCenter = 8", {}},
    {"kTopRight = 9", {}},
    {"kLeft = 4", {}},
    {"kCenter = 5", {}},
    {"kRight = 6", {}},
    {"kBottomLeft = 1", {}},
    {"kBottomCenter = 2", {}},
    {"kBottomRight = 3", {}},
    {"kTop = 8", {}},
    {"kBottom = 2", {}},
    {"kTopLeft2 = 10", {}},
    {"kTopRight2 = 11", {}},
    {"kBottomLeft2 = 12", {}},
    {"kBottomRight2 = 13", {}},
    {"kPNG = 0", {}},
    {"kGIF = 1", {}},
    {"kJPG = 2", {}},
    {"kWMP = 3", {}},
    {"kBMP = 4", {}},
    {"kSVG = 5", {}},
    {"kSVGZ = 6", {}},
    {"kTransparent = &hff000000", {}},
    {"kPalette = &hffff0000", {}},
    {"kBackgroundColor = &hffff0000", {}},
    {"kLineColor = &hffff0001", {}},
    {"kTextColor = &hffff0002", {}},
    {"kDataColor = &hffff0008", {}},
    {"kSameAsMainColor = &hffff0007", {}},
    {"kDashLine = &h0505", {}},
    {"kDotLine = &h0202", {}},
    {"kDotDashLine = &h05050205", {}},
    {"kAltDashLine = &h0A050505", {}},
    {"kSideLayout = 0", {}},
    {"kCircleLayout = 1", {}},
    {"kNoSymbol = 0", {}},
    {"kSquareSymbol = 1", {}},
    {"kDiamondSymbol = 2", {}},
    {"kTriangleSymbol = 3", {}},
    {"kRightTriangleSymbol = 4", {}},
    {"kLeftTriangleSymbol = 5", {}},
    {"kInvertedTriangleSymbol = 6", {}},
    {"kCircleSymbol = 7", {}},
    {"kCrossSymbol = 8", {}},
    {"kCross2Symbol = 9", {}},
    {"kPlotvn_PolygonSymbol = 11", {}},
    {"kPlotvn_Polygon2Symbol = 12", {}},
    {"kPlotvn_StarSymbol = 13", {}},
    {"kPlotvn_CustomSymbol = 14", {}},
    {"kNoShape = 0", {}},
    {"kSquareShape = 1", {}},
    {"kDiamondShape = 2", {}},
    {"kTriangleShape = 3", {}},
    {"kRightTriangleShape = 4", {}},
    {"kLeftTriangleShape = 5", {}},
    {"kInvertedTriangleShape = 6", {}},
    {"kCircleShape = 7", {}},
    {"kCircleShapeNoShading = 10", {}},
    {"kGlassSphereShape = 15", {}},
    {"kGlassSphere2Shape = 16", {}},
    {"kSolidSphereShape = 17", {}},
    {"kOverlay = 0", {}},
    {"kStack = 1", {}},
    {"kDepth = 2", {}},
    {"kSide = 3", {}},
    {"kPercentage = 4", {}},
    {"kNormalLegend = 0", {}},
    {"kReverseLegend = 1", {}},
    {"kNoLegend = 2", {}},
    {"kPixelScale = 0", {}},
    {"kXAxisScale = 1", {}},
    {"kYAxisScale = 2", {}},
    {"kEndPoints = 3", {}},
    {"kAngularAxisScale = 1", {}},
    {"kRadialAxisScale = 2", {}},
    {"kHLOCDefault = 0", {}},
    {"kHLOCOpenClose = 1", {}},
    {"kHLOCUpDown = 2", {}},
    {"kDiamondPointer = 0", {}},
    {"kTriangularPointer = 1", {}},
    {"kArrowPointer = 2", {}},
    {"kArrowPointer2 = 3", {}},
    {"kLinePointer = 4", {}},
    {"kPencilPointer = 5", {}},
    {"kChartBackZ = &h100", {}},
    {"kChartFrontZ = &hffff", {}},
    {"kPlotAreaZ = &h1000", {}},
    {"kGridLinesZ = &h2000", {}},
    {"kXAxisSymmetric = 1", {}},
    {"kXAxisSymmetricIfNeeded = 2", {}},
    {"kYAxisSymmetric = 4", {}},
    {"kYAxisSymmetricIfNeeded = 8", {}},
    {"kXYAxisSymmetric = 16", {}},
    {"kXYAxisSymmetricIfNeeded = 32", {}},
    {"kXAxisAtOrigin = 1", {}},
    {"kYAxisAtOrigin = 2", {}},
    {"kXYAxisAtOrigin = 3", {}},
    {"kPlotvn_StartOfHourFilterTag = 1", {}},
    {"kPlotvn_StartOfDayFilterTag = 2", {}},
    {"kPlotvn_StartOfWeekFilterTag = 3", {}},
    {"kPlotvn_StartOfMonthFilterTag = 4", {}},
    {"kPlotvn_StartOfYearFilterTag = 5", {}},
    {"kPlotvn_RegularSpacingFilterTag = 6", {}},
    {"kPlotvn_AllPassFilterTag = 7", {}},
    {"kPlotvn_NonePassFilterTag = 8", {}},
    {"kPlotvn_SelectItemFilterTag = 9", {}},
    {"kNormalGlare = 3", {}},
    {"kReducedGlare = 2", {}},
    {"kNoGlare = 1", {}},
    {"kDirectionHorizontal = 0", {}},
    {"kDirectionVertical = 1", {}},
    {"kDirectionHorizontalVertical = 2", {}},
    {"kAggregateSum = 0", {}},
    {"kAggregateAvg = 1", {}},
    {"kAggregateStdDev = 2", {}},
    {"kAggregateMin = 3", {}},
    {"kAggregateMed = 4", {}},
    {"kAggregateMax = 5", {}},
    {"kAggregatePercentile = 6", {}},
    {"kAggregateFirst = 7", {}},
    {"kAggregateLast = 8", {}},
    {"kAggregateCount = 9", {}},
    {"kNoAntiAlias = 0", {}},
    {"kAntiAlias = 1", {}},
    {"kAutoAntiAlias = 2", {}},
    {"kTryPalette = 0", {}},
    {"kForcePalette = 1", {}},
    {"kNoPalette = 2", {}},
    {"kQuantize = 0", {}},
    {"kOrderedDither = 1", {}},
    {"kErrorDiffusion = 2", {}},
    {"kBoxFilter = 0", {}},
    {"kLinearFilter = 1", {}},
    {"kQuadraticFilter = 2", {}},
    {"kBSplineFilter = 3", {}},
    {"kHermiteFilter = 4", {}},
    {"kCatromFilter = 5", {}},
    {"kMitchellFilter = 6", {}},
    {"kSincFilter = 7", {}},
    {"kLanczosFilter = 8", {}},
    {"kGaussianFilter = 9", {}},
    {"kHanningFilter = 10", {}},
    {"kHammingFilter = 11", {}},
    {"kBlackmanFilter = 12", {}},
    {"kBesselFilter = 13", {}},
    {"kAutoGrid = -2", {}},
    {"kMonotonicNone = 0", {}},
    {"kMonotonicX = 1", {}},
    {"kMonotonicY = 2", {}},
    {"kMonotonicXY = 3", {}},
    {"kMonotonicAuto = 4", {}},
    {"kConstrainedLinearRegression = 0", {}},
    {"kLinearRegression = 1", {}},
    {"kExponentialRegression = -1", {}},
    {"kLogarithmicRegression = -2", {}},
    {"kSmoothShading = 0", {}},
    {"kTriangularShading = 1", {}},
    {"kRectangularShading = 2", {}},
    {"kTriangularFrame = 3", {}},
    {"kRectangularFrame = 4", {}},
    {"kDefaultShading = 0", {}},
    {"kFlatShading = 1", {}},
    {"kLocalGradientShading = 2", {}},
    {"kGlobalGradientShading = 3", {}},
    {"kConcaveShading = 4", {}},
    {"kRoundedEdgeNoGlareShading = 5", {}},
    {"kRoundedEdgeShading = 6", {}},
    {"kRadialShading = 7", {}},
    {"kRingShading = 8", {}},
};
// Made and exported like the method count above. Since the values stand inside texts, nothing at
// compile time ties them to the numbers used in the methods, such as the shape numbers and filter
// codes; a change to one has to be carried to the other by hand.
extern const uintptr_t kChartConstantCount = std::size(kChartConstants);

} // namespace pv::plugin
