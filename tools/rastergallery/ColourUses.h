#pragma once
// ColourUses: every use a colour has, each drawing one brush composition
// (BrushGrammar.h) as a PNG and an SVG file: a line, a fill, an ellipse, a
// 3-D face, a text upright and turned, a bar with each lighting effect, an
// entry of a surface chart's colour scale, a pattern's cell and a zone's
// side.

#include <functional>
#include <string>
#include <vector>

#include "tools/rastergallery/BrushGrammar.h"
#include "tools/rastergallery/ImageAgreement.h"

namespace gallery {

struct ColourUse {
    std::string name;
    GrammarLimits limits;
    // The part of the picture compared; empty: all of it.
    Box sampled;
    // The share of the sample points that may disagree: of all of them, or
    // of those painted in the PNG.
    double tolerance = 0.01;
    bool ofPainted = false;
    // How often the use is drawn, against the others' weights.
    int weight = 1;
    // Writes base.png and base.svg of brush in this use; false when either
    // cannot be written.
    std::function<bool(const Brush& brush, const std::string& base)> write;
};

std::vector<ColourUse> colourUses();

}  // namespace gallery
