// VxViewPortManagerQb: the zoom and scroll state of an interactive chart,
// fractions of the full range mapped onto the plot area of the chart's
// metrics. A stand-alone class: the object owns its engine manager.

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

namespace {

// Holds an engine view port manager for a host object and passes zoom, scroll and limit calls to
// it. Constructor creates the manager and stores it in a small cell, managerOf unwraps the cell
// for the handlers, and destroyManager frees both. The getter, setter and canZoom templates cover
// calls of the same shape, and the rest are written out. Before a successful Constructor the
// setters do nothing, numbers read as 0 and yes-or-no questions answer false. The handlers store
// no position, limit or drag state on this side; they hand the values to the engine manager.
ViewPortManager* managerOf(PluginObject self)
{
    ViewPortManagerBinding* cell = bound(self, &ViewPortManagerInstanceData::binding);
    return cell ? cell->viewPortManager : nullptr;
}

// Runs as the class's release function. The engine manager goes first because the cell holds the
// pointer to it; deleting the cell first would lose that pointer.
void destroyManager(PluginObject self)
{
    ViewPortManagerInstanceData* data = instanceData<ViewPortManagerInstanceData>(self);
    if (!data) return;
    if (ViewPortManagerBinding* cell = data->binding) {
        CViewPortManager_destroy(cell->viewPortManager);
        delete cell;
    }
    // Clearing the slot makes managerOf find no manager and keeps a repeated run from destroying
    // the same one twice.
    data->binding = nullptr;
    // The parent is unlocked after the engine manager is gone, and its slot is cleared after the
    // unlock because this call still reads it.
    unlockHostObject(data->parent);
    data->parent = nullptr;
}

// Get is fixed at compile time, so each getter in the table is its own function. The 0.0 given
// without a manager can also be a true reading, so it does not tell a script whether the object
// was constructed.
template <double (*Get)(ViewPortManager*)> double getDouble(PluginObject self)
{
    ViewPortManager* manager = managerOf(self);
    return manager ? Get(manager) : 0.0;
}

template <void (*Set)(ViewPortManager*, double)> void setDouble(PluginObject self, double value)
{
    if (ViewPortManager* manager = managerOf(self)) Set(manager, value);
}

template <int (*Get)(ViewPortManager*)> int32_t getInteger(PluginObject self)
{
    ViewPortManager* manager = managerOf(self);
    return manager ? Get(manager) : 0;
}

// The && stops at a null manager, so Can is not called with one, and the bool result then converts
// to the host's boolean type.
template <bool (*Can)(ViewPortManager*, int)> PluginBoolean canZoom(PluginObject self, int32_t direction)
{
    ViewPortManager* manager = managerOf(self);
    return manager && Can(manager, direction);
}

PluginMethodDefinition VxViewPortManagerQbMethods[] = {
    PV_METHOD("zoomAt(zoomDirection as integer, x as integer, y as integer, zoomRatio as double) as boolean",
        [](PluginObject self, int32_t direction, int32_t x, int32_t y, double ratio) -> PluginBoolean {
            ViewPortManager* manager = managerOf(self);
            return manager && CViewPortManager_zoomAt(manager, direction, x, y, ratio);
        }),
    PV_METHOD("zoomTo(zoomDirection as integer, x1 as integer, y1 as integer, x2 as integer, y2 as integer) as "
              "boolean",
        [](PluginObject self, int32_t direction, int32_t x1, int32_t y1, int32_t x2, int32_t y2) -> PluginBoolean {
            ViewPortManager* manager = managerOf(self);
            return manager && CViewPortManager_zoomTo(manager, direction, x1, y1, x2, y2);
        }),
    PV_METHOD("canZoomOut(zoomDirection as integer) as boolean", &canZoom<CViewPortManager_canZoomOut>),
    PV_METHOD("canZoomIn(zoomDirection as integer) as boolean", &canZoom<CViewPortManager_canZoomIn>),
    PV_METHOD("dragTo(scrollDirection as integer, x as integer, y as integer) as boolean",
        [](PluginObject self, int32_t direction, int32_t x, int32_t y) -> PluginBoolean {
            ViewPortManager* manager = managerOf(self);
            // No drag start is recorded on this side, and dragTo does not check that startDrag
            // came before; the order of the two calls is left to the script and the engine
            // manager.
            return manager && CViewPortManager_dragTo(manager, direction, x, y);
        }),
    PV_METHOD("inPlotArea(x as integer, y as integer) as boolean",
        [](PluginObject self, int32_t x, int32_t y) -> PluginBoolean {
            ViewPortManager* manager = managerOf(self);
            return manager && CViewPortManager_inPlotArea(manager, x, y);
        }),
    PV_METHOD("setChartMetrics(metrics as string)",
        [](PluginObject self, PluginString metrics) {
            // The metrics text is converted for this one call, and the temporary that holds it is
            // released when the statement ends.
            if (ViewPortManager* manager = managerOf(self))
                CViewPortManager_setChartMetrics(manager, toUtf8Text(metrics).text());
        }),
    PV_METHOD("validateViewPort",
        [](PluginObject self) {
            if (ViewPortManager* manager = managerOf(self)) CViewPortManager_validateViewPort(manager);
        }),
    PV_METHOD("getZoomInWidthLimit as double", &getDouble<CViewPortManager_getZoomInWidthLimit>),
    PV_METHOD("getZoomInHeightLimit as double", &getDouble<CViewPortManager_getZoomInHeightLimit>),
    PV_METHOD("getZoomOutHeightLimit as double", &getDouble<CViewPortManager_getZoomOutHeightLimit>),
    PV_METHOD("getZoomOutWidthLimit as double", &getDouble<CViewPortManager_getZoomOutWidthLimit>),
    PV_METHOD("setZoomInWidthLimit(value as double)", &setDouble<CViewPortManager_setZoomInWidthLimit>),
    PV_METHOD("setZoomInHeightLimit(value as double)", &setDouble<CViewPortManager_setZoomInHeightLimit>),
    PV_METHOD("setZoomOutWidthLimit(value as double)", &setDouble<CViewPortManager_setZoomOutWidthLimit>),
    PV_METHOD("setZoomOutHeightLimit(value as double)", &setDouble<CViewPortManager_setZoomOutHeightLimit>),
    PV_METHOD("getViewPortLeft as double", &getDouble<CViewPortManager_getViewPortLeft>),
    PV_METHOD("getViewPortTop as double", &getDouble<CViewPortManager_getViewPortTop>),
    PV_METHOD("getViewPortWidth as double", &getDouble<CViewPortManager_getViewPortWidth>),
    PV_METHOD("getViewPortHeight as double", &getDouble<CViewPortManager_getViewPortHeight>),
    PV_METHOD("setViewPortLeft(value as double)", &setDouble<CViewPortManager_setViewPortLeft>),
    PV_METHOD("setViewPortTop(value as double)", &setDouble<CViewPortManager_setViewPortTop>),
    PV_METHOD("setViewPortWidth(value as double)", &setDouble<CViewPortManager_setViewPortWidth>),
    PV_METHOD("setViewPortHeight(value as double)", &setDouble<CViewPortManager_setViewPortHeight>),
    PV_METHOD("startDrag",
        [](PluginObject self) {
            if (ViewPortManager* manager = managerOf(self)) CViewPortManager_startDrag(manager);
        }),
    PV_METHOD("Constructor",
        [](PluginObject self) {
            ViewPortManagerInstanceData* data = instanceData<ViewPortManagerInstanceData>(self);
            // A second call keeps the manager the object has.
            if (!data || data->binding) return;
            auto* cell = new (std::nothrow) ViewPortManagerBinding{CViewPortManager_create()};
            // A null cell means the allocation failed; a cell with a null manager means the engine
            // gave none. Turning the second case into the first leaves the binding unset in both,
            // so later calls find no manager and Constructor can be tried again.
            if (cell && !cell->viewPortManager) {
                delete cell;
                cell = nullptr;
            }
            data->binding = cell;
        }),
    PV_METHOD("getPlotAreaLeft as integer", &getInteger<CViewPortManager_getPlotAreaLeft>),
    PV_METHOD("getPlotAreaTop as integer", &getInteger<CViewPortManager_getPlotAreaTop>),
    PV_METHOD("getPlotAreaWidth as integer", &getInteger<CViewPortManager_getPlotAreaWidth>),
    PV_METHOD("getPlotAreaHeight as integer", &getInteger<CViewPortManager_getPlotAreaHeight>),
};

} // namespace

// There is no parent class to supply storage, so the class gives its own size, and destroyManager
// must work on that same data type.
PluginClassDefinition VxViewPortManagerQbDefinition =
    defineClass("VxViewPortManagerQb", nullptr, sizeof(ViewPortManagerInstanceData), &destroyManager, VxViewPortManagerQbMethods);

} // namespace pv::plugin
