#pragma once
// ColourUses: every use a colour has, each drawing one brush composition
// (BrushGrammar.h) as a PNG and an SVG file: a line, a fill, an ellipse, a
// 3-D face, a text upright and turned, a bar with each lighting effect, an
// entry of a surface chart's colour scale, a pattern's cell and a zone's
// side; and the uses charts make of it (ChartColourUses.h).

#include <functional>
#include <string>
#include <vector>

#include "tools/rastergallery/BrushGrammar.h"
#include "tools/rastergallery/ImageAgreement.h"
#include "tools/chartgallery/GalleryPage.h"

namespace gallery {

// A part of a use's picture compared on its own: a picture may show a
// composition in several uses at once (a pie in each shading), each in its
// own part.
struct UsePart {
    // Named after the use: empty where the picture holds the use alone.
    std::string name;
    // The part of the picture compared; empty: all of it.
    Box sampled = {0, 0, 0, 0};
    // The share of the sample points that may disagree: of all of them, or
    // of those painted in the PNG.
    double tolerance = 0.01;
    bool ofPainted = false;
};

struct ColourUse {
    std::string name;
    GrammarLimits limits;
    std::vector<UsePart> parts = {UsePart{}};
    // How often the use is drawn, against the others' weights.
    int weight = 1;
    // Writes base.png and base.svg of brush in this use; false when either
    // cannot be written.
    std::function<bool(const Brush& brush, const std::string& base)> write;
};

// A use drawn by a chart that build makes of the brush (its charts in
// keep's care), written as PNG and SVG.
using BuildChart = std::function<pv::BaseChart*(pv::gallery::ChartKeeper& keep, const Brush& brush)>;
ColourUse chartUse(const std::string& name, BuildChart build);

// A use drawn on a bare surface of that size, sampled in that part (empty:
// all of it).
using DrawUse = std::function<void(pv::DrawArea&, const Brush&)>;
ColourUse onSurface(const std::string& name, int width, int height, const GrammarLimits& limits,
                    const Box& sampled, DrawUse draw);

std::vector<ColourUse> colourUses();

}  // namespace gallery
