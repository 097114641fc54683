#pragma once
// BarPaintContext: what the bar shapes of a bar layer paint with: the layer's
// drawing surface, 3-D depth and raised effect, its edge and lighting colours,
// and the scratch arrays that outlines and 3-D caps are written into.
// The bar layer fills the settings before it creates its bars.

#include <cstdint>
#include <vector>

#include "chartlib/draw/surface/EffectCodes.h"

namespace pv {

class DrawArea;

// Edge colour markers of a bar data set.
inline constexpr uint32_t kNoEdgeColor = 0xFFFFFFFFu;      // -1: no edge
inline constexpr uint32_t kShadedEdgeColor = 0xFFFFFFFEu;  // -2: a shade of the fill

class BarPaintContext {
public:
    DrawArea* drawArea = nullptr;
    // Screen shift of the 3-D depth: depthX to the right, depthY upward.
    int depthX = 0;
    int depthY = 0;
    int raisedEffect = 0;
    // Smallest length of the hot spot at a 2-D bar's outer end.
    int minImageMapSize = 5;

    bool is3D() const { return depthX != 0 || depthY != 0; }
    // A barLighting code: top four bits 0x1.
    bool hasBarLighting() const { return (static_cast<uint32_t>(raisedEffect) >> 28) == 1; }

    // The colour a bar edge is drawn in: -1 none (a shade in 3-D with bar
    // lighting), -2 the fill's brightness scaled by factor, else the colour.
    uint32_t resolveEdgeColor(uint32_t edge, uint32_t fill, double factor);
    // Light across a cylinder: computed on the first call from the raised
    // effect (when it is a cylinder code) and kept for every later call.
    const BrightnessProfile& cylinderProfile(int a, int b);
    // Two-stop lighting along a bar from (x0, y0) to (x1, y1); a negative
    // factor gives the softer light of a bar's end face.
    uint32_t barLightingColor(uint32_t fill, double factor, int x0, int y0, int x1, int y1);

    // Grow-only scratch arrays; a result stays valid until the next request.
    int* pointBuffer(int count);
    double* coordinateBuffer(int count);

private:
    BrightnessProfile profile_;
    std::vector<int32_t> profileStorage_;
    std::vector<int> points_;
    std::vector<double> coordinates_;
};

}  // namespace pv
