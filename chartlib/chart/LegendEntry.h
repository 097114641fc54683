#pragma once
// LegendEntry: one key of a legend with its text source, its laid-out text
// and its place inside the legend's content area. Owns text, layout and
// shape.

#include <cstdint>
#include <memory>

#include "chartlib/chart/LegendText.h"
#include "chartlib/chart/Shape.h"
#include "chartlib/text/TTFText.h"

namespace pv {

class LegendBoxImpl;

struct LegendEntry {
    struct TextDeleter {
        void operator()(LegendText* t) const { t->destroy(); }
    };
    struct LayoutDeleter {
        void operator()(TTFText* t) const { t->destroy(); }
    };

    LegendBoxImpl* legendBox = nullptr;
    int x = 0, y = 0;
    int orderKey = 0;
    std::unique_ptr<LegendText, TextDeleter> text;
    std::unique_ptr<TTFText, LayoutDeleter> textLayout;
    uint32_t color = 0;
    int lineWidth = 0;
    std::unique_ptr<Shape> shape;
};

}  // namespace pv
