// The C exports of ViewPortManager, which call the manager directly.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/utility/ViewPortManager.h"

#include <new>

using pv::ViewPortManager;

extern "C" {

ViewPortManager* CViewPortManager_create(void) { return new (std::nothrow) ViewPortManager(); }
void CViewPortManager_destroy(ViewPortManager* self) { delete self; }

void CViewPortManager_setChartMetrics(ViewPortManager* self, const char* metrics)
{
    if (self) self->setChartMetrics(metrics);
}

int CViewPortManager_getPlotAreaLeft(ViewPortManager* self) { return self ? self->getPlotAreaLeft() : 0; }
int CViewPortManager_getPlotAreaTop(ViewPortManager* self) { return self ? self->getPlotAreaTop() : 0; }
int CViewPortManager_getPlotAreaWidth(ViewPortManager* self) { return self ? self->getPlotAreaWidth() : 0; }
int CViewPortManager_getPlotAreaHeight(ViewPortManager* self) { return self ? self->getPlotAreaHeight() : 0; }
double CViewPortManager_getViewPortLeft(ViewPortManager* self) { return self ? self->getViewPortLeft() : 0; }
double CViewPortManager_getViewPortTop(ViewPortManager* self) { return self ? self->getViewPortTop() : 0; }
double CViewPortManager_getViewPortWidth(ViewPortManager* self) { return self ? self->getViewPortWidth() : 0; }
double CViewPortManager_getViewPortHeight(ViewPortManager* self) { return self ? self->getViewPortHeight() : 0; }

void CViewPortManager_setViewPortLeft(ViewPortManager* self, double v)
{
    if (self) self->setViewPortLeft(v);
}
void CViewPortManager_setViewPortTop(ViewPortManager* self, double v)
{
    if (self) self->setViewPortTop(v);
}
void CViewPortManager_setViewPortWidth(ViewPortManager* self, double v)
{
    if (self) self->setViewPortWidth(v);
}
void CViewPortManager_setViewPortHeight(ViewPortManager* self, double v)
{
    if (self) self->setViewPortHeight(v);
}

void CViewPortManager_validateViewPort(ViewPortManager* self)
{
    if (self) self->validateViewPort();
}

double CViewPortManager_getZoomInWidthLimit(ViewPortManager* self) { return self ? self->getZoomInWidthLimit() : 0; }
double CViewPortManager_getZoomOutWidthLimit(ViewPortManager* self) { return self ? self->getZoomOutWidthLimit() : 0; }
double CViewPortManager_getZoomInHeightLimit(ViewPortManager* self) { return self ? self->getZoomInHeightLimit() : 0; }
double CViewPortManager_getZoomOutHeightLimit(ViewPortManager* self)
{
    return self ? self->getZoomOutHeightLimit() : 0;
}

void CViewPortManager_setZoomInWidthLimit(ViewPortManager* self, double v)
{
    if (self) self->setZoomInWidthLimit(v);
}
void CViewPortManager_setZoomOutWidthLimit(ViewPortManager* self, double v)
{
    if (self) self->setZoomOutWidthLimit(v);
}
void CViewPortManager_setZoomInHeightLimit(ViewPortManager* self, double v)
{
    if (self) self->setZoomInHeightLimit(v);
}
void CViewPortManager_setZoomOutHeightLimit(ViewPortManager* self, double v)
{
    if (self) self->setZoomOutHeightLimit(v);
}

bool CViewPortManager_inPlotArea(ViewPortManager* self, int x, int y) { return self && self->inPlotArea(x, y); }
bool CViewPortManager_canZoomIn(ViewPortManager* self, int d) { return self && self->canZoomIn(d); }
bool CViewPortManager_canZoomOut(ViewPortManager* self, int d) { return self && self->canZoomOut(d); }

void CViewPortManager_startDrag(ViewPortManager* self)
{
    if (self) self->startDrag();
}

bool CViewPortManager_dragTo(ViewPortManager* self, int d, int x, int y) { return self && self->dragTo(d, x, y); }

bool CViewPortManager_zoomAt(ViewPortManager* self, int d, int x, int y, double zoomRatio)
{
    return self && self->zoomAt(d, x, y, zoomRatio);
}

bool CViewPortManager_zoomTo(ViewPortManager* self, int d, int x1, int y1, int x2, int y2)
{
    return self && self->zoomTo(d, x1, y1, x2, y2);
}

}  // extern "C"
