// Data symbols: every built-in shape, a parameterised polygon and star, a
// custom outline, the balls, at three sizes, in plain and gradient colours.
#include <memory>
#include <vector>

#include "chartlib/chart/MultiChart.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/draw/surface/DrawObj.h"
#include "chartlib/layers/DataSymbol.h"
#include "chartlib/layers/LayerCodes.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// Paints a grid of symbols, one row per shape, as a chart's drawable object.
class SymbolGrid : public pv::DrawObj {
public:
    void destroy() override { delete this; }
    void paint(pv::DrawArea* surface) override
    {
        const int shapes[] = {pv::kSquareSymbol,
                              pv::kDiamondSymbol,
                              pv::kTriangleSymbol,
                              pv::kRightTriangleSymbol,
                              pv::kLeftTriangleSymbol,
                              pv::kInvertedTriangleSymbol,
                              pv::kCircleSymbol,
                              pv::kCrossSymbol,
                              pv::kCross2Symbol,
                              10,  // circle without shading
                              pv::kPlotvn_PolygonSymbol | 5 << 12,
                              pv::kPlotvn_Polygon2Symbol | 6 << 12,
                              pv::kPlotvn_StarSymbol | 5 << 12,
                              pv::kPlotvn_CustomSymbol,
                              pv::kGlassSphereShape,
                              pv::kGlassSphere2Shape,
                              pv::kSolidSphereShape};
        const int sizes[] = {7, 12, 21};
        const uint32_t colours[] = {0x3366CC, 0xCC3333, 0x339933};
        const int arrow[] = {0, 0, 500, 400, 200, 400, 200, 1000, -200, 1000, -200, 400, -500, 400};
        int row = 0;
        for (int shape : shapes) {
            const int y = 20 + row * 28;
            for (int column = 0; column < 6; ++column) {
                const int size = sizes[column % 3];
                uint32_t fill = colours[row % 3];
                // The right half: a gradient fill, drawn in place at each point
                // (the balls keep plain colours: they shade their own fill).
                if (column >= 3 && (shape & 0xFFF) < pv::kGlassSphereShape)
                    fill = surface->linearGradientColor(0, y - size / 2, 0, y + size / 2, 0xFFFFFF, colours[row % 3]);
                pv::DataSymbol symbol;
                if (shape == pv::kPlotvn_CustomSymbol)
                    symbol.setPolygon(14, arrow, size, fill, 0x000000);
                else
                    symbol.setShape(shape, size, fill, 0x000000, 2);
                symbol.prepareImage(surface);
                symbol.resolveColors(surface, fill, 0x000000);
                symbol.draw(surface, 30 + column * 40, y, symbol.size(), symbol.size());
            }
            ++row;
        }
    }
};

}  // namespace

PV_GALLERY_PAGE(data_symbols) {
    auto* c = keep(pv::createMultiChart(270, 500, 0xFFFFFF, 0x808080));
    c->addDrawObj(new SymbolGrid());
    return c;
}
