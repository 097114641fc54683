// The labels of a pyramid chart, placed after its faces are painted: the
// centre label on the face lit head-on, the side labels in two columns just
// outside the solid's widest extent, each joined to its layer's silhouette
// edge at the layer's middle height and moved off the label placed before
// it on the same side.
#include <algorithm>
#include <cmath>
#include <limits>

#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/charttypes/PyramidChartImpl.h"
#include "chartlib/charttypes/Scene3D.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

using namespace charttypes;

namespace {


Point3D cross(const Point3D& a, const Point3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Point3D& a, const Point3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The middle of the face, moved within its plane so that the move measured
// along d equals d.
Point3D faceAnchor(Face3D& face, const Point3D* d) {
    Point3D c;
    const int n = face.vertexCount();
    for (int i = 0; i < n; ++i) c.translate(face.vertex(i).x, face.vertex(i).y, face.vertex(i).z);
    c = {c.x / n, c.y / n, c.z / n};
    if (!d) return c;
    const Point3D N = face.normal();
    const Point3D w = cross(N, *d);
    const Point3D wn = cross(w, N);
    const double w2 = dot(w, w);
    const double k = w2 > 0.000001 ? dot(*d, *d) / w2 : w2;
    return c.translate(k * wn.x, k * wn.y, k * wn.z);
}

// The middle of the edge, moved along it so that the move measured along d
// equals d.
Point3D edgeAnchor(const Edge3D& edge, const Point3D* d) {
    Point3D m{(edge.start->x + edge.end->x) / 2, (edge.start->y + edge.end->y) / 2, (edge.start->z + edge.end->z) / 2};
    if (!d) return m;
    const Point3D e{edge.end->x - edge.start->x, edge.end->y - edge.start->y, edge.end->z - edge.start->z};
    const double g = dot(e, *d);
    if (std::fabs(g) <= 0.000001) return m;
    const double k = dot(*d, *d) / g;
    return m.translate(k * e.x, k * e.y, k * e.z);
}

// The labels placed so far on one side: a new one shares at most one pixel
// row with them.
struct Column {
    int64_t upper = 1073741823, lower = -1073741823;
};

}  // namespace

void PyramidChartImpl::drawLabels() {
    const Projection3D& s = *scene;
    std::vector<PyramidLayerImpl*> valid;
    for (PyramidLayerImpl* layer : layers)
        if (layer->isValid()) valid.push_back(layer);
    double xmin = 1.7e300, xmax = -1.7e300;
    for (const PyramidLayerImpl* layer : valid)
        for (const Face3D* f : layer->faces)
            for (const Edge3D* e : f->edges) {
                xmin = std::min({xmin, e->start->x, e->end->x});
                xmax = std::max({xmax, e->start->x, e->end->x});
            }
    const int n = std::max(drawnFacets, 1);
    Column right, left;
    const bool upwards = upDirection->y >= 0;
    for (PyramidLayerImpl* layer : valid) {
        drawArea->setColorTable(&layer->color, 1, static_cast<int>(kSameAsMainColor));
        const Point3D* offset = layer->index == neckLayerIndex ? neckLabelOffset : nullptr;

        const int faceCount = static_cast<int>(layer->faces.size());
        if (litFacet >= 0 && litFacet < faceCount && isLabelVisible(*layer->centerLabel)) {
            Face3D* face = layer->faces[static_cast<size_t>(litFacet)];
            if (!(face->ownerFlags & kLabelMark) && litFacet + n < faceCount)
                face = layer->faces[static_cast<size_t>(litFacet + n)];
            if (face->ownerFlags & kLabelMark) {
                const Point3D a = faceAnchor(*face, offset);
                layer->centerLabel->setAnchor(truncPx(s.toPixelX(a.x)), truncPx(s.toPixelY(a.y)), 5);
                layer->centerLabel->paint(drawArea);
                layer->centerLabel->resetLayout();
            }
        }

        // The silhouette edges of the labelled section, left and right.
        const Edge3D* leftEdge = nullptr;
        const Edge3D* rightEdge = nullptr;
        double leftKey = std::numeric_limits<double>::infinity(), rightKey = -leftKey;
        for (Face3D* f : layer->faces) {
            if (!(f->ownerFlags & kLabelMark) || !(f->normal().z > 0)) continue;
            for (const Edge3D* e : f->edges) {
                if (!(e->ownerFlags & kLabelMark)) continue;
                const double mx = (e->start->x + e->end->x) / 2, my = (e->start->y + e->end->y) / 2;
                double tol = 0.000001 * my;
                const bool between = e->firstFace && e->secondFace && e->firstFace->normal().z > 0 &&
                                     e->secondFace->normal().z > 0;
                if (between) tol -= 0.25 * std::fabs(mx);
                if (mx - tol < leftKey) leftKey = mx - tol, leftEdge = e;
                if (mx + tol > rightKey) rightKey = mx + tol, rightEdge = e;
            }
        }

        auto place = [&](TextBoxTemplate& box, const Edge3D* edge, bool onRight, Column& column) {
            if (!edge || !isLabelVisible(box)) return;
            const Point3D p = edgeAnchor(*edge, offset);
            const int64_t px = truncPx(s.toPixelX(p.x)), py = truncPx(s.toPixelY(p.y));
            const int64_t gap = layer->effectivePyramidGap(), margin = layer->effectivePyramidMargin();
            const int64_t x1 = onRight ? px + gap : px - gap;
            const int64_t x2 = onRight ? int64_t{truncPx(s.toPixelX(xmax))} + margin
                                       : int64_t{truncPx(s.toPixelX(xmin))} - margin;
            const int tx = clampPixel(static_cast<double>(onRight ? x2 + layer->effectiveTextGap()
                                                                  : x2 - layer->effectiveTextGap()));
            const int alignment = onRight ? 4 : 6;
            const int y = clampPixel(static_cast<double>(py));
            box.setAnchor(tx, y, alignment);
            int64_t top = box.getTopY(), bottom = top + box.getHeight() - 1;
            int64_t shift = 0;
            if (upwards && bottom > column.upper) shift = column.upper - bottom;
            if (!upwards && top < column.lower) shift = column.lower - top;
            const int moved = clampPixel(static_cast<double>(py + shift));
            box.setAnchor(tx, moved, alignment);
            top = box.getTopY();
            bottom = top + box.getHeight() - 1;
            column.upper = std::min(column.upper, top);
            column.lower = std::max(column.lower, bottom);
            drawArea->line(static_cast<double>(x1), y, static_cast<double>(x2), moved, layer->effectiveJoinLineColor(),
                           layer->effectiveJoinLineWidth());
            box.paint(drawArea);
            // A label's glyphs go once it is drawn (it lays them out again
            // when asked): a pyramid of many layers keeps only their settings.
            box.resetLayout();
        };
        place(*layer->rightLabel, rightEdge, true, right);
        place(*layer->leftLabel, leftEdge, false, left);
    }
}

}  // namespace pv
