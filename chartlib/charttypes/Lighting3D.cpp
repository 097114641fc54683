/*
 * Turns a 3-D lighting axis into a linear gradient on the drawing surface for one face at a time.
 * The constructor keeps the two axis points by pointer and copies the profile; drawFace combines
 * the points' current coordinates with the face's normal and asks the surface for a colour code,
 * which goes back through releaseColor.
 */
#include "chartlib/charttypes/Lighting3D.h"

#include "chartlib/charttypes/Projection3D.h"
#include "chartlib/charttypes/Scene3D.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/text/TTFText.h"

namespace pv {

Lighting3D::Lighting3D(const Point3D* start, const Point3D* end, int count, const int* profile)
    : start_(start), end_(end)
{
    if (count > 0 && profile) profile_.assign(profile, profile + count);
}

uint32_t Lighting3D::drawFace(const Projection3D& scene, DrawArea* d, Face3D& face)
{
    const Point3D& n = face.normal();
    const Point3D& p0 = *start_;
    const double dx = end_->x - p0.x, dy = end_->y - p0.y, dz = end_->z - p0.z;
    // (t, u) is the screen part of axis cross normal: the direction in which the face's shade
    // stays equal. The gradient must cross it at a right angle, so its end is moved to the foot of
    // the perpendicular from the start onto the equal-shade line through the axis end.
    const double u = dz * n.x - n.z * dx;
    const double t = n.z * dy - n.y * dz;
    const double v = u * dx - t * dy;
    const double e = u * dy + t * dx;
    const double q = (t * t + u * u) * (dy * dy + dx * dx);
    // An axis seen end-on, or one the face's normal makes vanish, has no
    // direction on the screen: the gradient then runs to the end point.
    double x1 = end_->x, y1 = end_->y;
    if (q != 0) {
        const double w = v / q;
        x1 = p0.x + w * (dx * v + dy * e);
        y1 = p0.y + w * (dy * v - dx * e);
    }
    return d->linearLightingColor(profile_.data(), static_cast<int>(profile_.size()), nullptr, 0, face.color,
                                  clampPixel(scene.toPixelX(p0.x)), clampPixel(scene.toPixelY(p0.y)),
                                  clampPixel(scene.toPixelX(x1)), clampPixel(scene.toPixelY(y1)));
}

void Lighting3D::releaseColor(DrawArea* d, uint32_t colour) { d->releaseDynamicColor(colour); }

}  // namespace pv
