#pragma once
// Face brushes of a 3-D scene. Lighting3D shades a face with a linear
// lighting gradient along a scene axis (two scene points), foreshortened to
// run across the face as the face lies in the view.

#include <cstdint>
#include <vector>

namespace pv {

class DrawArea;
class Face3D;
class Projection3D;
struct Point3D;

class ColorBrush3D {
public:
    virtual ~ColorBrush3D() = default;
    // The colour code to fill the face with.
    virtual uint32_t drawFace(const Projection3D& scene, DrawArea* d, Face3D& face) = 0;
    // Hands a code from drawFace back to the surface.
    virtual void releaseColor(DrawArea* d, uint32_t colour) = 0;
};

class Lighting3D : public ColorBrush3D {
public:
    // The points belong to the scene and must be projected before use; the
    // profile (brightness pairs for the surface's lighting colour) is copied.
    Lighting3D(const Point3D* start, const Point3D* end, int count, const int* profile);
    uint32_t drawFace(const Projection3D& scene, DrawArea* d, Face3D& face) override;
    void releaseColor(DrawArea* d, uint32_t colour) override;

private:
    const Point3D* start_;
    const Point3D* end_;
    std::vector<int> profile_;
};

}  // namespace pv
