#pragma once
// The scenes of the raster gallery: each draws one family of primitives.

#include <vector>

namespace pv {
class DrawAreaImpl;
}

namespace gallery {

struct Scene {
    const char* name;  // also the PNG file's base name
    int width;
    int height;
    void (*draw)(pv::DrawAreaImpl& surface);
};

const std::vector<Scene>& scenes();

// Renders a scene on a fresh white surface, recording it as SVG as well
// when vectorOutput is set; the caller owns the result.
pv::DrawAreaImpl* renderScene(const Scene& scene, bool vectorOutput = false);

}  // namespace gallery
