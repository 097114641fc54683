// VxSurfaceChartQb: the 3-D surface chart for the host. Its axes and its
// colour axis are views made afresh at every call, with their bindings kept
// on the chart binding's list and the chart locked as their parent.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/Factories.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Builds an engine surface chart in Constructor and then forwards script calls to it. Constructor
// stores one binding in two slots of the instance data, and surfaceChartOf reads the surface slot
// back for the other methods, so before a successful Constructor the setters do nothing and the
// axis methods return null. Setter arguments travel unchanged apart from booleans and arrays,
// which are converted first. Axes and the colour axis go through axisOf and colorAxisOf, which put
// a binding on the chart's owned list and then make the host object around it.
SurfaceChartBinding* surfaceChartOf(PluginObject self) { return bound(self, &ChartInstanceData::surfaceChart); }

// The axis getter comes in as a function pointer so that xAxis, yAxis and zAxis share one body. It
// is called after the null check, so the engine is not asked for an axis when there is no chart.
PluginObject axisOf(PluginObject self, Axis* (*get)(SurfaceChart*))
{
    SurfaceChartBinding* chart = surfaceChartOf(self);
    if (!chart) return nullptr;
    return wrapAxis(chart->owned.keep<AxisBinding>(get(chart->surfaceChart)), self);
}

// Takes an axis already fetched, not a getter as axisOf does, because setColorAxis needs five more
// arguments to obtain it. The chart is looked up again here to reach its owned list.
PluginObject colorAxisOf(PluginObject self, ColorAxis* axis)
{
    SurfaceChartBinding* chart = surfaceChartOf(self);
    return chart ? wrapColorAxis(chart->owned.keep<ColorAxisBinding>(axis), self) : nullptr;
}

// Each entry pairs a declaration string with its handler, and the two must agree in parameter
// order and type. Defaults are written in the string alone, so a handler receives a full argument
// list and cannot tell a left-out value from the same value written out.
PluginMethodDefinition VxSurfaceChartQbMethods[] = {
    PV_METHOD("setWallGrid(majorXGridColor as integer, majorYGridColor as integer=-1, majorZGridColor as "
              "integer=-1, minorXGridColor as integer=-1, minorYGridColor as integer=-1, minorZGridColor as "
              "integer=-1)",
        [](PluginObject self, int32_t majorX, int32_t majorY, int32_t majorZ, int32_t minorX, int32_t minorY,
            int32_t minorZ) {
            // A script that gives one colour sends it as majorX and -1 for the other five; the
            // first colour is not copied across here.
            if (SurfaceChartBinding* c = surfaceChartOf(self))
                CSurfaceChart_setWallGrid(c->surfaceChart, majorX, majorY, majorZ, minorX, minorY, minorZ);
        }),
    PV_METHOD("setWallColor(xyColor as integer, yzColor as integer=-1, zxColor as integer=-1, borderColor as "
              "integer=-1)",
        [](PluginObject self, int32_t xy, int32_t yz, int32_t zx, int32_t border) {
            if (SurfaceChartBinding* c = surfaceChartOf(self)) CSurfaceChart_setWallColor(c->surfaceChart, xy, yz, zx, border);
        }),
    PV_METHOD("setWallVisibility(xyVisible as boolean, yzVisible as boolean, zxVisible as boolean)",
        [](PluginObject self, PluginBoolean xy, PluginBoolean yz, PluginBoolean zx) {
            // The order is xy, yz, zx, as in setWallColor and setWallThickness. The three flags
            // have the same type, so a swap would still compile.
            if (SurfaceChartBinding* c = surfaceChartOf(self))
                CSurfaceChart_setWallVisibility(c->surfaceChart, toBool(xy), toBool(yz), toBool(zx));
        }),
    PV_METHOD("setSurfaceAxisGrid(majorXGridColor as integer, majorYGridColor as integer=-1, minorXGridColor as "
              "integer=-1, minorYGridColor as integer=-1)",
        [](PluginObject self, int32_t majorX, int32_t majorY, int32_t minorX, int32_t minorY) {
            if (SurfaceChartBinding* c = surfaceChartOf(self))
                CSurfaceChart_setSurfaceAxisGrid(c->surfaceChart, majorX, majorY, minorX, minorY);
        }),
    PV_METHOD("setWallThickness(xyThickness as integer, yzThickness as integer=-1, zxThickness as integer=-1)",
        [](PluginObject self, int32_t xy, int32_t yz, int32_t zx) {
            if (SurfaceChartBinding* c = surfaceChartOf(self)) CSurfaceChart_setWallThickness(c->surfaceChart, xy, yz, zx);
        }),
    PV_METHOD("setContourColor(contourColor as integer, minorContourColor as integer=-1)",
        [](PluginObject self, int32_t major, int32_t minor) {
            if (SurfaceChartBinding* c = surfaceChartOf(self)) CSurfaceChart_setContourColor(c->surfaceChart, major, minor);
        }),
    PV_METHOD("setSurfaceDataGrid(xGridColor as integer, yGridColor as integer=-1)",
        [](PluginObject self, int32_t x, int32_t y) {
            if (SurfaceChartBinding* c = surfaceChartOf(self)) CSurfaceChart_setSurfaceDataGrid(c->surfaceChart, x, y);
        }),
    PV_METHOD("setShadingMode(shadingMode as integer, wireWidth as integer=1)",
        [](PluginObject self, int32_t mode, int32_t width) {
            if (SurfaceChartBinding* c = surfaceChartOf(self)) CSurfaceChart_setShadingMode(c->surfaceChart, mode, width);
        }),
    PV_METHOD("setInterpolation(xSamples as integer, ySamples as integer=-1, isSmooth as boolean=true)",
        [](PluginObject self, int32_t x, int32_t y, PluginBoolean smooth) {
            if (SurfaceChartBinding* c = surfaceChartOf(self))
                CSurfaceChart_setInterpolation(c->surfaceChart, x, y, toBool(smooth));
        }),
    PV_METHOD("setData(xData() as double, yData() as double, zData() as double)",
        [](PluginObject self, PluginArray xData, PluginArray yData, PluginArray zData) {
            SurfaceChartBinding* c = surfaceChartOf(self);
            // Leaves before the arrays are converted, so no conversion is done for an object
            // without a chart.
            if (!c) return;
            // The three copies are named locals so that the pointers taken from them stay valid
            // until the engine call returns.
            const DoubleArrayCopy x = convertDoubleArray(xData);
            const DoubleArrayCopy y = convertDoubleArray(yData);
            const DoubleArrayCopy z = convertDoubleArray(zData);
            // Each array goes with its own count, and the counts are not compared here: 3 x
            // values, 2 y values and 6 z values are passed with counts 3, 2 and 6.
            CSurfaceChart_setData(c->surfaceChart, x.values(), x.count(), y.values(), y.count(), z.values(), z.count());
        }),
    PV_METHOD("setPlotRegion(cx as integer, cy as integer, xWidth as integer, yDepth as integer, zHeight as "
              "integer)",
        [](PluginObject self, int32_t cx, int32_t cy, int32_t xWidth, int32_t yDepth, int32_t zHeight) {
            if (SurfaceChartBinding* c = surfaceChartOf(self))
                CSurfaceChart_setPlotRegion(c->surfaceChart, cx, cy, xWidth, yDepth, zHeight);
        }),
    PV_METHOD("setBackSideLighting(ambientLight as double, diffuseLight as double, specularLight as double, "
              "shininess as double)",
        [](PluginObject self, double ambient, double diffuse, double specular, double shininess) {
            if (SurfaceChartBinding* c = surfaceChartOf(self))
                CSurfaceChart_setBackSideLighting(c->surfaceChart, ambient, diffuse, specular, shininess);
        }),
    PV_METHOD("setLighting(ambientIntensity as double, diffuseIntensity as double, specularIntensity as double, "
              "shininess as double)",
        [](PluginObject self, double ambient, double diffuse, double specular, double shininess) {
            if (SurfaceChartBinding* c = surfaceChartOf(self))
                CSurfaceChart_setLighting(c->surfaceChart, ambient, diffuse, specular, shininess);
        }),
    PV_METHOD("setViewAngle(elevation as double, rotation as double=0, twist as double=0)",
        [](PluginObject self, double elevation, double rotation, double twist) {
            // rotation and twist default to 0 and not to a marker, so setViewAngle(30) sends 30,
            // 0, 0 and does not carry over angles given earlier.
            if (SurfaceChartBinding* c = surfaceChartOf(self))
                CSurfaceChart_setViewAngle(c->surfaceChart, elevation, rotation, twist);
        }),
    PV_METHOD("setBackSideColor(ColorValue as integer)",
        [](PluginObject self, int32_t colour) {
            if (SurfaceChartBinding* c = surfaceChartOf(self)) CSurfaceChart_setBackSideColor(c->surfaceChart, colour);
        }),
    PV_METHOD("setBackSideBrightness(brightness as double)",
        [](PluginObject self, double brightness) {
            if (SurfaceChartBinding* c = surfaceChartOf(self)) CSurfaceChart_setBackSideBrightness(c->surfaceChart, brightness);
        }),
    PV_METHOD("setZAxisPos(pos as integer)",
        [](PluginObject self, int32_t pos) {
            if (SurfaceChartBinding* c = surfaceChartOf(self)) CSurfaceChart_setZAxisPos(c->surfaceChart, pos);
        }),
    PV_METHOD("setPerspective(perspective as double)",
        [](PluginObject self, double perspective) {
            if (SurfaceChartBinding* c = surfaceChartOf(self)) CSurfaceChart_setPerspective(c->surfaceChart, perspective);
        }),
    PV_METHOD("setColorAxis(x as integer, y as integer, alignment as integer, length as integer, orientation as "
              "integer) as VxColorAxisQb",
        [](PluginObject self, int32_t x, int32_t y, int32_t alignment, int32_t length,
            int32_t orientation) -> PluginObject {
            SurfaceChartBinding* c = surfaceChartOf(self);
            if (!c) return nullptr;
            return colorAxisOf(self, CSurfaceChart_setColorAxis(c->surfaceChart, x, y, alignment, length, orientation));
        }),
    PV_METHOD("colorAxis as VxColorAxisQb",
        [](PluginObject self) -> PluginObject {
            SurfaceChartBinding* c = surfaceChartOf(self);
            return c ? colorAxisOf(self, CSurfaceChart_colorAxis(c->surfaceChart)) : nullptr;
        }),
    PV_METHOD("xAxis as VxAxisQb", [](PluginObject self) -> PluginObject { return axisOf(self, &CSurfaceChart_xAxis); }),
    PV_METHOD("yAxis as VxAxisQb", [](PluginObject self) -> PluginObject { return axisOf(self, &CSurfaceChart_yAxis); }),
    PV_METHOD("zAxis as VxAxisQb", [](PluginObject self) -> PluginObject { return axisOf(self, &CSurfaceChart_zAxis); }),
    PV_METHOD("Constructor(width as integer=640, height as integer=480, bgColor as integer=&hffff0000, edgeColor "
              "as integer=&hff000000, raisedEffect as integer=0)",
        [](PluginObject self, int32_t width, int32_t height, int32_t bgColor, int32_t edgeColor, int32_t raised) {
            ChartInstanceData* data = instanceData<ChartInstanceData>(self);
            // A second call keeps the first chart: its axes may still be in use.
            if (!data || data->baseChart) return;
            SurfaceChart* chart = CSurfaceChart_create(width, height, bgColor, edgeColor, raised);
            // If the engine gives no chart, both slots stay unset: later calls find no chart, and
            // another Constructor call may try again.
            if (!chart) return;
            // The nothrow form turns a failed allocation into a null pointer, which is handled
            // below, so a bad_alloc from it does not travel into the host.
            auto* binding = new (std::nothrow) SurfaceChartBinding(chart);
            if (!binding) {
                // No binding holds the chart at this point, so it must be destroyed here or it
                // would leak. The destroy function takes a base chart, hence the conversion.
                CBaseChart_destroy(SurfaceChart2BaseChart(chart));
                return;
            }
            // Both slots point to the same binding. surfaceChart serves the methods of this class,
            // and baseChart is what the guard above tests, so setting one without the other would
            // break either the lookup or the second-call check.
            data->baseChart = binding;
            data->surfaceChart = binding;
        }),
};

} // namespace

// Size 0 and the null release function add no storage or cleanup for this class; the slot it reads
// lies in ChartInstanceData, and VxBaseChartQb is its parent class.
PluginClassDefinition VxSurfaceChartQbDefinition =
    defineClass("VxSurfaceChartQb", "VxBaseChartQb", 0, nullptr, VxSurfaceChartQbMethods);

} // namespace pv::plugin
