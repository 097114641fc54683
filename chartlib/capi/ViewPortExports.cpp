// The C exports of ViewPortManager, which call the manager directly.
#include "chartlib/capi/ExportGuards.h"
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/utility/ViewPortManager.h"

#include <new>

using pv::ViewPortManager;

extern "C" {

// Lets C code own and drive a ViewPortManager: create returns the handle, the other exports take
// it as self, and destroy ends its life. For a null handle the getters answer zero and the
// yes-or-no calls answer false, which a caller cannot tell from a real zero or false. A failed
// allocation gives null through std::nothrow, while an exception from the constructor goes to the
// PV_FAILS_WITH handler.
ViewPortManager* CViewPortManager_create(void) try { return new (std::nothrow) ViewPortManager(); }
PV_FAILS_WITH(nullptr)
void CViewPortManager_destroy(ViewPortManager* self) try { delete self; }
PV_FAILS_WITH()

void CViewPortManager_setChartMetrics(ViewPortManager* self, const char* metrics)
try {
    if (self) self->setChartMetrics(metrics);
}
PV_FAILS_WITH()

int CViewPortManager_getPlotAreaLeft(ViewPortManager* self) try { return self ? self->getPlotAreaLeft() : 0; }
PV_FAILS_WITH(0)
int CViewPortManager_getPlotAreaTop(ViewPortManager* self) try { return self ? self->getPlotAreaTop() : 0; }
PV_FAILS_WITH(0)
int CViewPortManager_getPlotAreaWidth(ViewPortManager* self) try { return self ? self->getPlotAreaWidth() : 0; }
PV_FAILS_WITH(0)
int CViewPortManager_getPlotAreaHeight(ViewPortManager* self) try { return self ? self->getPlotAreaHeight() : 0; }
PV_FAILS_WITH(0)
double CViewPortManager_getViewPortLeft(ViewPortManager* self) try { return self ? self->getViewPortLeft() : 0; }
PV_FAILS_WITH(0)
double CViewPortManager_getViewPortTop(ViewPortManager* self) try { return self ? self->getViewPortTop() : 0; }
PV_FAILS_WITH(0)
double CViewPortManager_getViewPortWidth(ViewPortManager* self) try { return self ? self->getViewPortWidth() : 0; }
PV_FAILS_WITH(0)
double CViewPortManager_getViewPortHeight(ViewPortManager* self) try { return self ? self->getViewPortHeight() : 0; }
PV_FAILS_WITH(0)

void CViewPortManager_setViewPortLeft(ViewPortManager* self, double v)
try {
    // The export does not call validateViewPort after the change; a caller that wants the check
    // calls that export itself, for instance once after setting all four values.
    if (self) self->setViewPortLeft(v);
}
PV_FAILS_WITH()
void CViewPortManager_setViewPortTop(ViewPortManager* self, double v)
try {
    if (self) self->setViewPortTop(v);
}
PV_FAILS_WITH()
void CViewPortManager_setViewPortWidth(ViewPortManager* self, double v)
try {
    if (self) self->setViewPortWidth(v);
}
PV_FAILS_WITH()
void CViewPortManager_setViewPortHeight(ViewPortManager* self, double v)
try {
    if (self) self->setViewPortHeight(v);
}
PV_FAILS_WITH()

void CViewPortManager_validateViewPort(ViewPortManager* self)
try {
    if (self) self->validateViewPort();
}
PV_FAILS_WITH()

double CViewPortManager_getZoomInWidthLimit(ViewPortManager* self)
try {
    return self ? self->getZoomInWidthLimit() : 0;
}
PV_FAILS_WITH(0)
double CViewPortManager_getZoomOutWidthLimit(ViewPortManager* self)
try {
    return self ? self->getZoomOutWidthLimit() : 0;
}
PV_FAILS_WITH(0)
double CViewPortManager_getZoomInHeightLimit(ViewPortManager* self)
try {
    return self ? self->getZoomInHeightLimit() : 0;
}
PV_FAILS_WITH(0)
double CViewPortManager_getZoomOutHeightLimit(ViewPortManager* self)
try {
    return self ? self->getZoomOutHeightLimit() : 0;
}
PV_FAILS_WITH(0)

void CViewPortManager_setZoomInWidthLimit(ViewPortManager* self, double v)
try {
    if (self) self->setZoomInWidthLimit(v);
}
PV_FAILS_WITH()
void CViewPortManager_setZoomOutWidthLimit(ViewPortManager* self, double v)
try {
    if (self) self->setZoomOutWidthLimit(v);
}
PV_FAILS_WITH()
void CViewPortManager_setZoomInHeightLimit(ViewPortManager* self, double v)
try {
    if (self) self->setZoomInHeightLimit(v);
}
PV_FAILS_WITH()
void CViewPortManager_setZoomOutHeightLimit(ViewPortManager* self, double v)
try {
    if (self) self->setZoomOutHeightLimit(v);
}
PV_FAILS_WITH()

bool CViewPortManager_inPlotArea(ViewPortManager* self, int x, int y) try { return self && self->inPlotArea(x, y); }
PV_FAILS_WITH(false)
bool CViewPortManager_canZoomIn(ViewPortManager* self, int d) try { return self && self->canZoomIn(d); }
PV_FAILS_WITH(false)
bool CViewPortManager_canZoomOut(ViewPortManager* self, int d) try { return self && self->canZoomOut(d); }
PV_FAILS_WITH(false)

void CViewPortManager_startDrag(ViewPortManager* self)
try {
    // Nothing here ties startDrag to dragTo, so the order of the two is up to the caller.
    if (self) self->startDrag();
}
PV_FAILS_WITH()

bool CViewPortManager_dragTo(ViewPortManager* self, int d, int x, int y) try { return self && self->dragTo(d, x, y); }
PV_FAILS_WITH(false)

bool CViewPortManager_zoomAt(ViewPortManager* self, int d, int x, int y, double zoomRatio)
try {
    return self && self->zoomAt(d, x, y, zoomRatio);
}
PV_FAILS_WITH(false)

bool CViewPortManager_zoomTo(ViewPortManager* self, int d, int x1, int y1, int x2, int y2)
try {
    // The two points go on in the order given, without sorting: a box from (90, 80) to (10, 20)
    // arrives with 90 and 80 first.
    return self && self->zoomTo(d, x1, y1, x2, y2);
}
PV_FAILS_WITH(false)

}  // extern "C"
