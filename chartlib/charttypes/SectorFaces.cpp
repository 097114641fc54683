// The faces one pie sector contributes to a drawing: its top face (cut in
// two when per-sector depths let it span both the front and the back), the
// two radial side faces and the visible parts of its outer and inner
// walls. Faces hidden behind the pie are kept only for colours with
// transparency, which let them show through.
#include <cmath>

#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/charttypes/SectorImpl.h"
#include "chartlib/charttypes/SectorSurface.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

using namespace charttypes;

uint32_t SectorImpl::faceEdgeColor() const { return edgeWidth >= 1 ? edgeColor : kSameAsMainColor; }

void SectorImpl::addTop(SectorSurfaceList& faces, double from, double to, double key, int split) {
    faces.push_back(std::make_unique<TopSectorSurface>(key, centerX, centerY, radius, verticalRadius, innerRadius,
                                                       verticalInnerRadius, from, to, color, faceEdgeColor(),
                                                       edgeWidth, shadingMethod, split));
}

void SectorImpl::addWall(SectorSurfaceList& faces, int rx, int ry, double from, double to, double key) {
    faces.push_back(std::make_unique<CylinderSectorSurface>(key, centerX, centerY, rx, ry, from, to, depthX, depthY,
                                                            color, faceEdgeColor(), shadingMethod));
}

void SectorImpl::addTopSurfaces(SectorSurfaceList& faces) {
    const double S = startAngle, E = endAngle, e = depthDirection;
    const double back = normalizeAngle(e + kPi);
    if (perSectorDepths && isAngleWithin(S, back, E) && isAngleWithin(S, e, E)) {
        // A raised sector spanning both the front and the back is cut at
        // 3 or 9 o'clock, so that each half sorts by its own depth.
        const bool frontFirst = isAngleWithin(S, e, back);
        const double f1 = frontFirst ? e : back, f2 = frontFirst ? back : e;
        const double split = isAngleWithin(f1, kHalfPi, f2) ? kHalfPi : 4.712388980384685;
        addTop(faces, S, split, arcDepthKey(S, split), TopSectorSurface::kNoEndEdge);
        addTop(faces, split, E, arcDepthKey(split, E), TopSectorSurface::kNoStartEdge);
        return;
    }
    addTop(faces, S, E, arcDepthKey(S, E), TopSectorSurface::kBothEdges);
}

void SectorImpl::addSideSurface(SectorSurfaceList& faces, double reference, double a, bool opaque) {
    const double x1 = centerX + innerRadius * std::sin(a);
    const double y1 = centerY - verticalInnerRadius * std::cos(a);
    const double x2 = centerX + radius * std::sin(a);
    const double y2 = centerY - verticalRadius * std::cos(a);
    double key;
    if (normalizeAngle(a - reference) < kPi) {
        key = frontDistance(a);
    } else {
        if (opaque) return;
        key = backDistance();
    }
    faces.push_back(
        std::make_unique<SideSectorSurface>(key, x1, y1, x2, y2, depthX, depthY, color, faceEdgeColor()));
}

void SectorImpl::addWallSurfaces(SectorSurfaceList& faces, double r, int rx, int ry, bool opaque) {
    const double lo = r - kHalfPi, hi = r + kHalfPi;
    const double loN = normalizeAngle(lo), hiN = normalizeAngle(hi);
    const double S = startAngle, E = endAngle;
    double a = S, b = E;
    if (normalizeAngle(middleAngle - loN) < kPi) {
        // The middle faces the viewer: the wall runs from S to E, cut where
        // either end turns away.
        if (normalizeAngle(hiN - S) > kPi) {
            a = loN;
            if (!opaque) addWall(faces, rx, ry, S, loN, kPi);
        }
        if (normalizeAngle(E - loN) > kPi) {
            b = hiN;
            if (!opaque) addWall(faces, rx, ry, hiN, E, kPi);
        }
        addWall(faces, rx, ry, a, b, arcDepthKey(a, b));
        return;
    }
    // The middle lies behind: only ends that reach the front are visible.
    if (normalizeAngle(hiN - S) < kPi) {
        addWall(faces, rx, ry, S, hi, arcDepthKey(S, hi));
        a = hi;
    }
    if (normalizeAngle(E - loN) < kPi) {
        addWall(faces, rx, ry, lo, E, arcDepthKey(lo, E));
        b = lo;
    }
    if (!opaque) addWall(faces, rx, ry, a, b, kPi);
}

void SectorImpl::buildSurfaces(DrawArea* surface, SectorSurfaceList& faces) {
    if (value == kNoValue) return;
    const bool opaque = surface->isOpaqueColor(color);
    addTopSurfaces(faces);
    if (depthX == 0 && depthY == 0) return;
    addSideSurface(faces, depthDirection, startAngle, opaque);
    addSideSurface(faces, depthDirection + kPi, endAngle, opaque);
    addWallSurfaces(faces, depthDirection, radius, verticalRadius, opaque);
    if (innerRadius > 0 || verticalInnerRadius > 0)
        addWallSurfaces(faces, normalizeAngle(depthDirection + kPi), innerRadius, verticalInnerRadius, opaque);
}

void SectorImpl::buildFullCircleSurfaces(DrawArea* surface, SectorSurfaceList& faces) {
    const bool opaque = surface->isOpaqueColor(color);
    faces.push_back(std::make_unique<TopSectorSurface>(0.0, centerX, centerY, radius, verticalRadius, innerRadius,
                                                       verticalInnerRadius, 0.0, kTwoPi, color, faceEdgeColor(),
                                                       edgeWidth, shadingMethod, TopSectorSurface::kBothEdges));
    if (depthX == 0 && depthY == 0) return;
    const double lo = normalizeAngle(depthDirection - kHalfPi), hi = normalizeAngle(depthDirection + kHalfPi);
    addWall(faces, radius, verticalRadius, lo, hi, arcDepthKey(lo, hi));
    if (!opaque) addWall(faces, radius, verticalRadius, hi, lo, kPi);
    if (innerRadius < 1 && verticalInnerRadius < 1) return;
    addWall(faces, innerRadius, verticalInnerRadius, hi, lo, arcDepthKey(lo, hi));
    if (!opaque) addWall(faces, innerRadius, verticalInnerRadius, lo, hi, kPi);
}

}  // namespace pv
