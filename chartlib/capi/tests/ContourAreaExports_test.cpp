// The colour axis, contour layer and area layer exports on objects of their
// own: the colour scale takes its colours and its overflow and underflow
// colours in order, the casts reach the bases, and bad input does nothing
// harmful.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/layers/AreaLayer.h"
#include "chartlib/layers/ContourLayer.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>

namespace {

using capitest::kRed;
using capitest::kBlue;
using capitest::kGreen;
using capitest::kNaN;
using capitest::kInf;

// Drives the colour axis, contour layer and area layer through their C exports. The objects come
// from the pv:: factories and sit in unique_ptrs whose deleters call destroy() through the base
// class, so they are released however a test ends. The exports are handed the raw pointers from
// get(), while autoScale() is called on the object itself between setting a scale and asking for a
// colour. Null objects are checked by the neutral values they return; most wild values are checked
// simply by the test running to its end.
constexpr int kGrey = 0x808080;

// Releases with destroy() through the Axis base, where the default deleter of unique_ptr would use
// delete.
struct AxisDeleter {
    void operator()(pv::ColorAxis* a) const { static_cast<pv::Axis*>(a)->destroy(); }
};
struct LayerDeleter {
    void operator()(pv::Layer* l) const { l->destroy(); }
};

std::unique_ptr<pv::ColorAxis, AxisDeleter> makeColorAxis()
{
    return std::unique_ptr<pv::ColorAxis, AxisDeleter>(pv::createColorAxis(nullptr, nullptr, nullptr));
}

TEST(ContourAreaExports, CastsReachTheBases)
{
    auto axis = makeColorAxis();
    // The factory result goes straight through the cast into an owner of the base type, so the
    // release at the end of the test also runs through the converted pointer.
    std::unique_ptr<pv::Layer, LayerDeleter> contour(ContourLayer2Layer(pv::createContourLayer()));
    std::unique_ptr<pv::Layer, LayerDeleter> area(AreaLayer2Layer(pv::createAreaLayer()));
    // static_cast applies whatever offset the Axis base has inside ColorAxis, so the export is
    // held to the same adjustment. A null pointer has to stay null and must not pick up such an
    // offset.
    EXPECT_EQ(ColorAxis2Axis(axis.get()), static_cast<pv::Axis*>(axis.get()));
    EXPECT_NE(contour, nullptr);
    EXPECT_NE(area, nullptr);
    EXPECT_EQ(ColorAxis2Axis(nullptr), nullptr);
    EXPECT_EQ(ContourLayer2Layer(nullptr), nullptr);
    EXPECT_EQ(AreaLayer2Layer(nullptr), nullptr);
}

TEST(ContourAreaExports, ColourScaleTakesColoursThenOverflowThenUnderflow)
{
    auto owner = makeColorAxis();
    ColorAxis* c = owner.get();
    const int colours[] = {kRed, kBlue};
    CColorAxis_setColorGradient(c, false, colours, 2, kGreen, kGrey);
    // Ticks every 5 from 0 to 10 make two bands for the two colours: 1 lies between 0 and 5 and
    // gives red, 9 lies between 5 and 10 and gives blue.
    CAxis_setLinearScale(ColorAxis2Axis(c), 0, 10, 5, 0);
    // The axis was made with null arguments, so the data range 0 to 10 is given by hand before a
    // colour is asked for.
    c->autoScale(0, 10);
    EXPECT_EQ(CColorAxis_getColor(c, 1), kRed);
    EXPECT_EQ(CColorAxis_getColor(c, 9), kBlue);
    // Below the first level: the overflow colour; above the last: the underflow colour.
    EXPECT_EQ(CColorAxis_getColor(c, -5), kGreen);
    EXPECT_EQ(CColorAxis_getColor(c, 15), kGrey);
}

TEST(ContourAreaExports, NullObjectsAndWildValues)
{
    CColorAxis_setColorGradient(nullptr, true, nullptr, 0, 0, 0);
    CColorAxis_setAxisPos(nullptr, 0, 0, 5);
    CColorAxis_setLevels(nullptr, 5);
    CColorAxis_setCompactAxis(nullptr, true);
    CColorAxis_setAxisBorder(nullptr, 0, 0);
    CColorAxis_setBoundingBox(nullptr, 0, 0, 0);
    CColorAxis_setBoxMargin2(nullptr, 1, 1, 1, 1);
    CColorAxis_setBoxMargin(nullptr, 1);
    CColorAxis_setRoundedCorners(nullptr, 1, 1, 1, 1);
    EXPECT_EQ(CColorAxis_getBoxWidth(nullptr), 0);
    EXPECT_EQ(CColorAxis_getBoxHeight(nullptr), 0);
    EXPECT_EQ(CColorAxis_getColor(nullptr, 1), 0);
    CContourLayer_setZData(nullptr, nullptr, 0);
    CContourLayer_setSmoothInterpolation(nullptr, true);
    CContourLayer_setContourColor(nullptr, 0, 0);
    CContourLayer_setContourWidth(nullptr, 1, 1);
    EXPECT_EQ(CContourLayer_setColorAxis(nullptr, 0, 0, 5, 100, 6), nullptr);
    EXPECT_EQ(CContourLayer_colorAxis(nullptr), nullptr);
    CAreaLayer_setMinLabelSize(nullptr, 1);
    CAreaLayer_setGapColor(nullptr, 0);

    // Four integers with three doubles make twelve rounds, each on new objects, so nothing left by
    // one round hides a failure in the next.
    for (int n : {INT_MIN, -1, 0, INT_MAX}) {
        for (double f : {kNaN, kInf, -kInf}) {
            auto owner = makeColorAxis();
            ColorAxis* c = owner.get();
            CColorAxis_setColorGradient(c, n < 0, nullptr, 3, n, n);
            const int colours[] = {kRed, n, kBlue};
            // A negative n also serves as the count of a real array; otherwise the count is the
            // true 3 and n is just an odd middle colour.
            CColorAxis_setColorGradient(c, n < 0, colours, n < 0 ? n : 3, n, n);
            CColorAxis_setLevels(c, n);
            CColorAxis_setAxisPos(c, n, n, n);
            // Halving keeps the sum of two opposite margins within int: INT_MAX / 2 twice is
            // 2147483646, and INT_MIN / 2 twice is INT_MIN.
            CColorAxis_setBoxMargin2(c, n / 2, n / 2, n / 2, n / 2);
            CColorAxis_setRoundedCorners(c, n, n, n, n);
            CColorAxis_getColor(c, f);
            // With f infinite the range is infinite at both ends, once reversed and once in order.
            // The colour is asked for before and after, so the lookup runs both without and with
            // this scaling.
            c->autoScale(f, -f);
            CColorAxis_getColor(c, f);

            std::unique_ptr<pv::ContourLayer, void (*)(pv::ContourLayer*)> contour(
                pv::createContourLayer(), [](pv::ContourLayer* p) { static_cast<pv::Layer*>(p)->destroy(); });
            CContourLayer_setZData(contour.get(), nullptr, 4);
            // For an infinite f the data holds both infinities at once, and for NaN two NaNs, each
            // beside ordinary values.
            const double z[] = {f, 1, -f, 2};
            CContourLayer_setZData(contour.get(), z, n < 0 ? n : 4);
            CContourLayer_setContourWidth(contour.get(), n, n);
            CContourLayer_setContourColor(contour.get(), n, n);
            CContourLayer_colorAxis(contour.get());

            std::unique_ptr<pv::AreaLayer, void (*)(pv::AreaLayer*)> area(
                pv::createAreaLayer(), [](pv::AreaLayer* p) { static_cast<pv::Layer*>(p)->destroy(); });
            CAreaLayer_setMinLabelSize(area.get(), n);
            CAreaLayer_setGapColor(area.get(), n);
        }
    }
}

}  // namespace
