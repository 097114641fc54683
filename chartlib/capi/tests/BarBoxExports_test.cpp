// The bar and box layer exports on layers of their own, placed on a fixed
// plot (item i at x = 40 i + 20, 10 pixels per unit above row 150): the
// settings reach the layer in order, the casts reach the bases, and bad
// input does nothing harmful.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"
#include "chartlib/layers/BarLayerImpl.h"
#include "chartlib/layers/BoxWhiskerLayer.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <utility>

namespace {

using capitest::kNaN;
using capitest::kInf;

// A bar layer that needs no chart and no axis scales. Fixed formulas replace the coordinate
// lookups, so expected pixels can be worked out by hand: item 1 is centred on 40 * 1 + 20 = 60,
// and a bar of value 5 ends at row 150 - 50 = 100.
class PlacedBarLayer : public pv::BarLayerImpl {
public:
    double getExactXCoor(double value) override { return 40 * value + 20; }
    // The axis argument is ignored, so a null or unscaled axis gives the same row.
    double getExactYCoor(double value, pv::Axis*) override { return 150 - 10 * value; }
};

// One bar layer with the surface it draws on. Members are destroyed in reverse order, so the layer
// goes before the canvas it is attached to.
struct Bars {
    pv::testing::Canvas canvas{400, 300, false};
    PlacedBarLayer layer;
    BarLayer* bars = &layer;
    // The same layer seen as its base: data sets and the combine method go through base, bar
    // settings through bars.
    Layer* base = BarLayer2Layer(&layer);
    Bars()
    {
        // No chart is given, only the surface and a plot region covering the whole 400 by 300
        // canvas.
        layer.attachToChart(0, nullptr, &canvas.s, nullptr);
        layer.setPlotRegion(0, 0, 400, 300, false);
    }
    // Each data set holds three equal values, so sets differ in colour and horizontal place but
    // not in height.
    void add(int colour)
    {
        const double values[] = {5, 5, 5};
        CLayer_addDataSet(base, values, 3, colour, nullptr);
    }
    // Preparation comes before drawing. The tests read extent only after this call.
    void draw()
    {
        layer.prepareDataSets();
        layer.drawLayer();
    }
    // First and last pixel of a bar, both inclusive, so a bar 8 wide starting at 10 gives 10 and
    // 17. A missing record or bar gives -1 and -1, which matches no expected extent.
    std::pair<int, int> extent(int dataSet, int item) const
    {
        const pv::BarItemRecord* r = layer.itemRecord(dataSet, item);
        return r && r->bar ? std::pair{r->bar->low(), r->bar->high()} : std::pair{-1, -1};
    }
};

TEST(BarBoxExports, CastsReachTheBases)
{
    PlacedBarLayer bar;
    // A base can lie at another address than the object, so the export's result is compared with a
    // real static_cast.
    EXPECT_EQ(BarLayer2Layer(&bar), static_cast<pv::Layer*>(&bar));
    // The layer is released through destroy on its Layer base, hence the custom deleter in place
    // of plain delete.
    std::unique_ptr<pv::BoxWhiskerLayer, void (*)(pv::BoxWhiskerLayer*)> box(
        pv::createBoxWhiskerLayer(), [](pv::BoxWhiskerLayer* p) { static_cast<pv::Layer*>(p)->destroy(); });
    EXPECT_EQ(BoxWhiskerLayer2BaseBoxLayer(box.get()), static_cast<pv::BaseBoxLayer*>(box.get()));
    EXPECT_EQ(BaseBoxLayer2Layer(BoxWhiskerLayer2BaseBoxLayer(box.get())), static_cast<pv::Layer*>(box.get()));
    EXPECT_EQ(BarLayer2Layer(nullptr), nullptr);
    EXPECT_EQ(BaseBoxLayer2Layer(nullptr), nullptr);
    EXPECT_EQ(BoxWhiskerLayer2BaseBoxLayer(nullptr), nullptr);
}

TEST(BarBoxExports, BarWidthThenSubBarWidth)
{
    Bars f;
    CBarLayer_setBarWidth(f.bars, 20, 8);
    // Sub-bars exist only where data sets stand side by side, so the width of 8 takes effect
    // through this setting.
    CLayer_setDataCombineMethod(f.base, pv::kSide);
    f.add(0xFF0000);
    f.add(0x0000FF);
    f.draw();
    // Two sub-bars of 8 inside a bar of 20 centred on x = 20.
    EXPECT_EQ(f.extent(0, 0), (std::pair{10, 17}));
    // The bar covers 10 to 29. The second sub-bar ends with it, at 10 + 20 - 8 = 22 to 29, leaving
    // the pixels 18 to 21 between the two.
    EXPECT_EQ(f.extent(1, 0), (std::pair{22, 29}));
}

TEST(BarBoxExports, BarGapIsAFractionOfTheSpacing)
{
    Bars f;
    // The first number is the share of the item spacing left empty, the second the gap between
    // sub-bars, which a single data set doesn't use.
    CBarLayer_setBarGap(f.bars, 0.5, 0);
    f.add(0xFF0000);
    f.draw();
    // Half of the 40-pixel spacing: 20 pixels centred on x = 60.
    EXPECT_EQ(f.extent(0, 1), (std::pair{50, 69}));
}

TEST(BarBoxExports, NullObjectsAndWildValues)
{
    CBarLayer_setBarGap(nullptr, 0, 0);
    CBarLayer_setBarWidth(nullptr, 1, 1);
    CBarLayer_setMinLabelSize(nullptr, 1);
    CBarLayer_setMinImageMapSize(nullptr, 1);
    CBarLayer_setBarShape2(nullptr, nullptr, 0, 0, 0);
    CBarLayer_setBarShape(nullptr, 1, 0, 0);
    CBarLayer_setIconSize(nullptr, 1, 1);
    CBarLayer_setOverlapRatio(nullptr, 1, true);
    CBaseBoxLayer_setDataGap(nullptr, 0);
    CBaseBoxLayer_setDataWidth(nullptr, 1);
    CBaseBoxLayer_setMinImageMapSize(nullptr, 1);
    CBoxWhiskerLayer_setBoxColors(nullptr, nullptr, 0, nullptr, 0);
    CBoxWhiskerLayer_setBoxColor(nullptr, 0, 0);
    CBoxWhiskerLayer_setWhiskerBrightness(nullptr, 1);

    // A new layer for each of the 12 pairs, so a bad value can't hide the effect of the next one.
    for (int n : {INT_MIN, -1, 0, INT_MAX}) {
        for (double f : {kNaN, kInf, -kInf}) {
            Bars b;
            b.add(0xFF0000);
            CBarLayer_setBarGap(b.bars, f, f);
            CBarLayer_setBarWidth(b.bars, n, n);
            // The count claims four numbers but the array is null, so the count alone must not be
            // believed.
            CBarLayer_setBarShape2(b.bars, nullptr, 4, n, n);
            const int shape[] = {-500, 0, 500, 0, 0, 1000};
            // Negative counts go through unchanged. Others become 6, the real length of the array,
            // so the test itself never asks for a read past its end.
            CBarLayer_setBarShape2(b.bars, shape, n < 0 ? n : 6, n, n);
            CBarLayer_setBarShape(b.bars, n, n, n);
            CBarLayer_setIconSize(b.bars, n, n);
            CBarLayer_setOverlapRatio(b.bars, f, n < 0);
            CBarLayer_setMinLabelSize(b.bars, n);
            CBarLayer_setMinImageMapSize(b.bars, n);
            // Drawing makes the layer work with the stored settings; the setters alone would not
            // show a value that fails only when used.
            b.draw();

            std::unique_ptr<pv::BoxWhiskerLayer, void (*)(pv::BoxWhiskerLayer*)> box(
                pv::createBoxWhiskerLayer(), [](pv::BoxWhiskerLayer* p) { static_cast<pv::Layer*>(p)->destroy(); });
            BoxWhiskerLayer* w = box.get();
            CBoxWhiskerLayer_setBoxColors(w, nullptr, 3, nullptr, 0);
            const int colours[] = {0xFF0000, 0x00FF00};
            const char* const names[] = {nullptr, "b"};
            // Real colours with a null name array that claims five entries; the next call passes
            // an array whose first name is null.
            CBoxWhiskerLayer_setBoxColors(w, colours, n < 0 ? n : 2, nullptr, 5);
            CBoxWhiskerLayer_setBoxColors(w, colours, n < 0 ? n : 2, names, n < 0 ? n : 2);
            CBoxWhiskerLayer_setBoxColor(w, n, 0x123456);
            CBoxWhiskerLayer_setWhiskerBrightness(w, f);
            // The gap and width exports take the base type, so they are reached through the cast.
            // The box layer is only configured and destroyed here, not drawn.
            BaseBoxLayer* base = BoxWhiskerLayer2BaseBoxLayer(w);
            CBaseBoxLayer_setDataGap(base, f);
            CBaseBoxLayer_setDataWidth(base, n);
            CBaseBoxLayer_setMinImageMapSize(base, n);
        }
    }
}

}  // namespace
