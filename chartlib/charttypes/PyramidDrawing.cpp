// Drawing a pyramid, cone or funnel: the layer geometry turned into a 3-D
// scene of rings, side faces and caps, the view and the light, and the
// layers painted back to front with their borders. The labels follow
// (PyramidLabels.cpp); the scene stays for the image map.
#include <algorithm>
#include <cmath>
#include <vector>

#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/charttypes/PyramidChartImpl.h"
#include "chartlib/charttypes/Scene3D.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

using namespace charttypes;

namespace {

// Groups of a layer's tube section: apart from its tapering section.
constexpr int kTubeGroup = 10000000;

// The scene under construction: the current ring and its edges.
struct Builder {
    PyramidChartImpl& chart;
    Projection3D& scene;
    DrawArea* surface;
    int n;
    bool smooth;  // a cone or funnel of more than two facets
    bool gradient;
    int profile[4];
    std::vector<double> cosines, sines;
    // ring and ringEdges are the open end of the solid, to which addRing and addApex join new
    // faces. ringEdges[k] runs from ring[k] to ring[(k + 1) % n], so code that replaces the ring's
    // points must call newRingEdges next.
    std::vector<Point3D*> ring;
    std::vector<Edge3D*> ringEdges;
    std::vector<Point3D*> normals;

    // The side faces of a facet of a cone are lit per vertex; those of a
    // pyramid by the gradient across the facet or by one light.
    void shade(Face3D* face, const Point3D* from, const Point3D* to) {
        if (smooth) {
            face->setLighting(2 * chart.ambient, 2.8 * chart.diffuse, 2 * chart.specular, chart.shininess);
        } else if (chart.shadingMode == 2 || !gradient) {
            face->setLighting(2 * chart.ambient, 2 * chart.diffuse, 0, 0);
        } else {
            face->setBrush(std::make_unique<Lighting3D>(from, to, 4, profile));
        }
    }

    std::vector<Edge3D*> newRingEdges(uint32_t color) {
        std::vector<Edge3D*> edges(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k)
            edges[static_cast<size_t>(k)] =
                scene.addEdge(ring[static_cast<size_t>(k)], ring[static_cast<size_t>((k + 1) % n)], color);
        return edges;
    }

    // Extends the solid from the current ring to a new one, which then becomes current. A call
    // appends n faces to the layer in facet order, so drawLabels can reach the same facet of a
    // second section by adding n. The label marks tell drawLabels which faces and slanted edges
    // may carry a label.
    void addRing(double r, double y, bool darker, PyramidLayerImpl& layer, int group, bool labelled) {
        const uint32_t faceColor = darker ? surface->adjustBrightness(layer.color, 0.9) : layer.color;
        const uint32_t edgeColor = layer.effectiveBorderColor();
        std::vector<Edge3D*> slanted(static_cast<size_t>(n));
        // The loop below overwrites ring, while shade still needs two neighbouring corners of the
        // ring it started from.
        const std::vector<Point3D*> old = ring;
        for (int k = 0; k < n; ++k) {
            const size_t i = static_cast<size_t>(k);
            Point3D* p = scene.addPoint(r * cosines[i], y, r * sines[i]);
            slanted[i] = scene.addEdge(ring[i], p, edgeColor);
            if (labelled) slanted[i]->ownerFlags |= kLabelMark;
            ring[i] = p;
        }
        const std::vector<Edge3D*> oldEdges = ringEdges;
        ringEdges = newRingEdges(edgeColor);
        for (int k = 0; k < n; ++k) {
            const size_t i = static_cast<size_t>(k), j = static_cast<size_t>((k + 1) % n);
            Edge3D* edges[4] = {oldEdges[i], slanted[i], ringEdges[i], slanted[j]};
            Point3D* vertexNormals[4] = {nullptr, nullptr, nullptr, nullptr};
            const bool perVertex = smooth && normals.size() == static_cast<size_t>(n);
            if (perVertex) {
                // A face's corner k lies where its edges k - 1 and k meet: old point j, old i, new
                // i, new j. The normals follow that order, so reordering the edges means
                // reordering them too.
                vertexNormals[0] = normals[j];
                vertexNormals[1] = normals[i];
                vertexNormals[2] = normals[i];
                vertexNormals[3] = normals[j];
            }
            Face3D* face = scene.addFace(edges, perVertex ? vertexNormals : nullptr, 4, faceColor);
            shade(face, old[i], old[j]);
            face->group = group;
            if (labelled) face->ownerFlags |= kLabelMark;
            layer.faces.push_back(face);
        }
    }

    void addApex(PyramidLayerImpl& layer) {
        Point3D* apex = scene.addPoint(0, 2, 0);
        const uint32_t edgeColor = layer.effectiveBorderColor();
        std::vector<Edge3D*> slanted(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            slanted[static_cast<size_t>(k)] = scene.addEdge(ring[static_cast<size_t>(k)], apex, edgeColor);
            slanted[static_cast<size_t>(k)]->ownerFlags |= kLabelMark;
        }
        for (int k = 0; k < n; ++k) {
            const size_t i = static_cast<size_t>(k), j = static_cast<size_t>((k + 1) % n);
            Edge3D* edges[3] = {ringEdges[i], slanted[i], slanted[j]};
            Point3D* vertexNormals[3] = {nullptr, nullptr, nullptr};
            const bool perVertex = smooth && normals.size() == static_cast<size_t>(n);
            if (perVertex) {
                // The facets meet at the apex with different slopes, so each gets its own normal
                // there: the sum of its two ring normals, normalized, which points out through the
                // middle of the facet.
                Point3D mid{normals[i]->x + normals[j]->x, normals[i]->y + normals[j]->y,
                            normals[i]->z + normals[j]->z};
                mid.normalize();
                vertexNormals[0] = normals[j];
                vertexNormals[1] = normals[i];
                vertexNormals[2] = scene.addNormal(mid.x, mid.y, mid.z);
            }
            Face3D* face = scene.addFace(edges, perVertex ? vertexNormals : nullptr, 3, layer.color);
            shade(face, ring[i], ring[j]);
            face->group = layer.index + 1;
            face->ownerFlags |= kLabelMark;
            layer.faces.push_back(face);
        }
    }

    // A cap over the current ring, lit by the ambient term (and the diffuse
    // one when given).
    Face3D* cap(PyramidLayerImpl& layer, bool reversed, double diffuse) {
        std::vector<Edge3D*> edges = ringEdges;
        // Reversing the edges turns the face's normal round, so a layer's end cap looks the
        // opposite way from its start cap.
        if (reversed) std::reverse(edges.begin(), edges.end());
        Face3D* face = scene.addFace(edges, layer.color);
        face->setLighting(2 * chart.ambient, diffuse, 0, 0);
        return face;
    }
};

// rows x cols of a 3 x 3 product.
void multiply3(const double a[9], const double b[9], double out[9]) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r * 3 + c] = a[r * 3] * b[c] + a[r * 3 + 1] * b[3 + c] + a[r * 3 + 2] * b[6 + c];
}

}  // namespace

void PyramidChartImpl::drawChart() {
    // The total divides every layer's share of the axis and the radius divides the height in the
    // scale matrix, so neither may be zero.
    if (layers.empty() || total == 0 || !std::isfinite(total) || radius == 0) return;
    const bool funnel = isFunnel();
    const bool flat = isFlatView();
    // A funnel is built like a pyramid, wide end at y = 0, and the extra 180 degrees turn it over.
    const double e = elevation + (funnel ? 180 : 0);
    int n = facetCount();
    if (flat && (sides >= 2 || shadingMode == 1)) n = 2;
    const double rot = sides >= 2 && !flat ? rotation : 0;

    std::vector<PyramidLayerImpl*> valid;
    for (PyramidLayerImpl* layer : layers)
        if (layer->isValid()) valid.push_back(layer);
    double gapSum = 0;
    for (size_t k = 0; k + 1 < valid.size(); ++k) gapSum += valid[k]->effectiveLayerGap();
    // The last valid layer's gap is not in the sum, as nothing follows it. Gaps of 1 or more would
    // leave no length for the layers; the negated test also stops on NaN.
    if (valid.empty() || !(gapSum < 1)) return;
    // The count before thinning is kept so that facetsThinned can tell writeImageMap which facet
    // count splits a layer's faces.
    const int facets = n;
    n = thinnedFacetCount(n, static_cast<int>(valid.size()));

    scene = std::make_unique<Projection3D>();
    Builder b{*this, *scene, drawArea, n, sides <= 1 && n > 2,
              (sides >= 2 && shadingMode != 2) || (sides <= 1 && n == 2),
              {0, truncPx(endBrightness * 1024), 256, truncPx(startBrightness * 1024)}, {}, {}, {}, {}, {}};
    for (int k = 0; k < n; ++k) {
        // The half step centres facet 0 on the positive z axis. With n = 4 the corners stand at
        // 45, 135, 225 and 315 degrees; with n = 2 they stand at 0 and 180, so the solid lies in
        // the plane z = 0.
        const double theta = ((k - 0.5) / n + 0.25) * kTwoPi;
        b.cosines.push_back(std::cos(theta));
        b.sines.push_back(std::sin(theta));
        b.ring.push_back(scene->addPoint(b.cosines.back(), 0, b.sines.back()));
        if (sides <= 1) {
            // The tilt of 0.5 does not depend on the real slope, so one set of n normals serves
            // every ring, the tube's included.
            Point3D normal{b.cosines.back(), 0.5, b.sines.back()};
            normal.normalize();
            b.normals.push_back(scene->addNormal(normal.x, normal.y, normal.z));
        }
    }
    b.ringEdges = b.newRingEdges(valid[0]->effectiveBorderColor());
    if (!flat) valid[0]->startCap = b.cap(*valid[0], false, 2 * diffuse);
    // The scene holds this vector so that it is turned along with the points. Its y is filled in
    // while the layers are built, which has to happen before transformAll.
    Point3D* neckOffset = scene->addDirection(0, 0, 0);
    upDirection = scene->addDirection(0, 1, 0);
    int neckLayer = -1;

    // The layer geometry along the axis: y = 2b for the fraction b.
    const double tr = tubeRadius, th = tubeHeight;
    // Stretches the total so that layers and gaps together fill the axis: with a total of 80 and
    // gaps of 0.2, T is 100, a value of 20 spans 0.2 and a gap g adds g * T to a.
    const double T = total / (1 - gapSum);
    // The radius lost per unit of the axis. With tr = 0.2 and th = 0.2 it is 1, so the radius is
    // 0.5 at 0.5 and stays at 0.2 from 0.8 on. When both are 1 the division gives NaN, and 0 makes
    // a plain cylinder.
    double s = (1 - tr) / (1 - th);
    if (s != s) s = 0;
    auto radiusAt = [&](double at) { return std::fmax(1 - s * at, tr); };
    double prevR = 1, a = 0;
    for (size_t k = 0; k < valid.size(); ++k) {
        PyramidLayerImpl& layer = *valid[k];
        const bool followed = k + 1 < valid.size();
        a += std::fabs(layer.value);
        const double at = a / T;
        // Testing for the last layer as well as for 1 closes the solid even if rounding leaves the
        // sum just short of 1.
        if ((at == 1 || !followed) && !funnel) {
            b.addApex(layer);
            break;
        }
        const double bn = (1 - tr) / s;
        // True when the layer starts wider than the tube and ends past the neck at bn; the margins
        // of 0.00001 keep a layer that merely touches the neck in one piece.
        if (tr > 1.00001 - s * at && tr + 0.00001 < prevR && std::isfinite(bn)) {
            // The layer reaches from the tapering part into the tube: the
            // section holding its middle carries its labels.
            const double h = std::fabs(layer.value) / T;
            const double x = (at - bn) - h / 2;
            const bool labelled = x < 0;
            // Moves the label from the middle of its section to the middle of the layer. For a
            // layer from 0.5 to 0.9 with the neck at 0.8, h is 0.4 and x is -0.1, giving 0.1 in y:
            // the section's middle is 0.65, the layer's 0.7, and y counts double.
            neckOffset->y += labelled ? h / 2 - std::fabs(x) : -(h / 2 - std::fabs(x));
            neckLayer = layer.index;
            b.addRing(tr, 2 * bn, false, layer, layer.index + 1, labelled);
            // The neck lies inside one layer, so its ring gets no border. This must come before
            // the next addRing, which replaces ringEdges.
            for (Edge3D* edge : b.ringEdges) edge->color = kTransparent;
            b.addRing(tr, 2 * at, true, layer, layer.index + kTubeGroup, !labelled);
            layer.sectionCount = 2;
            prevR = tr;
        } else {
            b.addRing(radiusAt(at), 2 * at, false, layer, layer.index + 1, true);
            prevR = radiusAt(at);
        }
        if (!followed) {
            if (!flat) layer.endCap = b.cap(layer, true, 2 * diffuse);
            break;
        }
        const double g = layer.effectiveLayerGap();
        // Without a gap the next layer grows from this same ring and needs no caps. With one, both
        // ends are closed and a fresh ring starts beyond it.
        if (g != 0) {
            if (!flat) layer.endCap = b.cap(layer, true, 0);
            a += g * T;
            const double next = a / T;
            prevR = radiusAt(next);
            for (int i = 0; i < n; ++i)
                b.ring[static_cast<size_t>(i)] = scene->addPoint(b.cosines[static_cast<size_t>(i)] * prevR, 2 * next,
                                                                 b.sines[static_cast<size_t>(i)] * prevR);
            PyramidLayerImpl& following = *valid[k + 1];
            b.ringEdges = b.newRingEdges(following.effectiveBorderColor());
            if (!flat) following.startCap = b.cap(following, false, 0);
        }
    }

    // The view: the middle of the axis at the centre, the solid scaled to
    // its radius and height, turned by rotation, elevation and twist.
    const double q = n == 4 ? std::sqrt(2.0) : 1;
    // With radius 100 and height 300, y = 2 becomes 3 and the pixel mapping makes that 300 pixels.
    // For four facets the corners lie at 0.707 of the ring's radius in x and z, so the factor
    // 1.414 makes radius half the side of the square.
    const double S[9] = {q, 0, 0, 0, height / (2.0 * radius), 0, 0, 0, q};
    const double r = degreesToRadians(rot), el = degreesToRadians(e), tw = degreesToRadians(twist);
    const double Ry[9] = {std::cos(r), 0, -std::sin(r), 0, 1, 0, std::sin(r), 0, std::cos(r)};
    const double Rx[9] = {1, 0, 0, 0, std::cos(el), -std::sin(el), 0, std::sin(el), std::cos(el)};
    const double Rz[9] = {std::cos(tw), -std::sin(tw), 0, std::sin(tw), std::cos(tw), 0, 0, 0, 1};
    double RyS[9], RxRyS[9], M[9];
    // Scaling comes first, while the solid's axis is still the y axis; after a turn it would skew
    // the solid.
    multiply3(Ry, S, RyS);
    multiply3(Rx, RyS, RxRyS);
    multiply3(Rz, RxRyS, M);
    scene->setOffset(0, -1, 0);
    scene->setRotation(M);
    scene->setPixelMapping(radius, -static_cast<double>(radius), centerX, centerY);
    scene->transformAll();

    // The side face that looks most directly at the viewer is lit head-on.
    PyramidLayerImpl& first = *valid[0];
    Face3D* best = nullptr;
    litFacet = -1;
    // The first n faces are one full ring, so the index found is a facet number that drawLabels
    // can use in every layer. It stays -1 if none of them faces the viewer, and then no centre
    // label is drawn.
    const size_t candidates = std::min(static_cast<size_t>(n), first.faces.size());
    for (size_t i = 0; i < candidates; ++i) {
        Face3D* f = first.faces[i];
        const Point3D& normal = f->normal();
        // The small share of normal.y decides between facets of nearly equal z in favour of the
        // one facing further up.
        if (normal.z > 0 && (!best || best->normal().z < normal.z + 0.00001 * normal.y)) {
            best = f;
            litFacet = static_cast<int>(i % static_cast<size_t>(n));
        }
    }
    if (best) {
        Point3D v = best->normal();
        if (!best->vertexNormals.empty()) {
            v = {};
            for (const Point3D* vn : best->vertexNormals) v.translate(vn->x, vn->y, vn->z);
            const double count = static_cast<double>(best->vertexNormals.size());
            v = {v.x / count, v.y / count, v.z / count};
        }
        scene->setLightDirection(v.x, v.y, v.z);
        scene->setViewDirection(v.x, v.y, v.z);
    }

    // A positive z means the axis's far end, y = 2, leans towards the viewer, so the first layer
    // is the most distant and is painted first.
    const bool up = upDirection->z >= 0;
    std::vector<PyramidLayerImpl*> order = valid;
    if (!up) std::reverse(order.begin(), order.end());
    if (!flat) {
        // Colours with transparency show the faces turned away first; the
        // far cap is then lit by the ambient term alone.
        const bool seeThrough = std::any_of(layers.begin(), layers.end(), [&](const PyramidLayerImpl* l) {
            return !drawArea->isOpaqueColor(l->color);
        });
        if (seeThrough) {
            Face3D* farCap = up ? valid.front()->startCap : valid.back()->endCap;
            if (farCap) farCap->setLighting(2 * ambient, 0, 0, 0);
            for (PyramidLayerImpl* layer : order) layer->draw(*scene, drawArea, up, true);
        }
    }
    for (PyramidLayerImpl* layer : order) layer->draw(*scene, drawArea, up, false);
    drawArea->resolvePixels();
    // drawLabels reads the neck values and the facet count from the chart, so they are stored
    // before it is called.
    neckLayerIndex = neckLayer;
    neckLabelOffset = neckOffset;
    drawnFacets = n;
    facetsThinned = n != facets;
    drawLabels();
}

void PyramidLayerImpl::drawCapOrFaces(const std::vector<Face3D*>& list, Projection3D& scene, DrawArea* surface,
                                      bool back, uint32_t border, int width) {
    std::vector<Face3D*> passing;
    for (Face3D* f : list)
        if (back ? f->isBackFacing() : f->isFrontFacing()) passing.push_back(f);
    // A cone's faces are one smooth surface: in SVG, one shape.
    DrawSVG* svg = DrawAreaImpl::vectorTwinOf(surface);
    if (svg) svg->beginSurface();
    for (Face3D* f : passing) f->draw(scene, surface);
    if (svg) svg->endSurface();
    if (width <= 0 || border == kTransparent || passing.empty()) return;
    // paths_ outlives the call, so the previous section's edges are dropped first. The borders are
    // drawn after all the fills, so no neighbouring face covers them.
    paths_.clear();
    for (Face3D* f : passing) f->drawEdges(paths_, scene);
    paths_.draw(surface, 0, 0, border, width, 0, false, width == 2);
}

void PyramidLayerImpl::draw(Projection3D& scene, DrawArea* surface, bool up, bool back) {
    // Set before the border colour is resolved, since that colour may refer to the layer's main
    // colour.
    surface->setColorTable(&color, 1, static_cast<int>(kSameAsMainColor));
    const uint32_t border = surface->getARGBColor(effectiveBorderColor());
    const int width = effectiveBorderWidth();
    if (Face3D* cap = up ? startCap : endCap) drawCapOrFaces({cap}, scene, surface, back, border, width);
    const size_t F = faces.size(), S = static_cast<size_t>(sectionCount);
    for (size_t g = 0; g < S; ++g) {
        // Sections follow the same far-to-near order as the caps. With 96 faces in two sections
        // they are 0 to 47 and 48 to 95, tapering part first in the list.
        const size_t c = up ? g : S - 1 - g;
        const std::vector<Face3D*> section(faces.begin() + static_cast<std::ptrdiff_t>(F * c / S),
                                           faces.begin() + static_cast<std::ptrdiff_t>(F * (c + 1) / S));
        drawCapOrFaces(section, scene, surface, back, border, width);
    }
    if (Face3D* cap = up ? endCap : startCap) drawCapOrFaces({cap}, scene, surface, back, border, width);
}

}  // namespace pv
