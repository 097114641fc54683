#pragma once
// AxisProjection: the view through which a projected (3-D) axis is drawn.
// The surface chart's scene projection implements it; the axis only asks
// it to project points, turn directions and map view coordinates to pixels.

namespace pv {

// A point or direction in scene coordinates.
struct ScenePoint {
    double x = 0, y = 0, z = 0;
};

class AxisProjection {
public:
    virtual ~AxisProjection() = default;
    // The scene point in view coordinates (offset, rotation, perspective).
    virtual ScenePoint project(ScenePoint p) const = 0;
    // The direction turned by the view rotation only.
    virtual ScenePoint rotate(ScenePoint v) const = 0;
    // Image x and y of a projected point.
    virtual double toPixelX(double x) const = 0;
    virtual double toPixelY(double y) const = 0;
};

}  // namespace pv
