#pragma once
// DrawnLabel: an axis label as the last drawing painted it, kept for the
// image map. The map needs the label's outline and text, not the glyphs
// laid out to paint it (some 100 bytes a character), which would otherwise
// stay laid out for every label drawn or be laid out again for the map.

#include "chartlib/text/TextBoxImpl2.h"

#include <memory>
#include <utility>
#include <vector>

namespace pv {

struct DrawnLabel {
    // Takes a box just painted: reads its outline, then drops its glyphs.
    explicit DrawnLabel(std::unique_ptr<TextBoxImpl2> painted) : box(std::move(painted)), outline(box->getOutline())
    {
        box->resetLayout();
    }

    std::unique_ptr<TextBoxImpl2> box;
    // The outline the label's image-map area takes.
    std::vector<int> outline;
};

}  // namespace pv
