// XY layers and their data sets driven through the C exports, on layers
// made by their factories without a chart: data reaches the layer copied
// and in order, the casts reach the bases, and bad input does nothing
// harmful.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/layers/DataSetImpl.h"
#include "chartlib/layers/InterLineLayer.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/SplineLayer.h"
#include "chartlib/layers/StepLineLayer.h"
#include "chartlib/text/TextBox.h"
#include "chartlib/capi/tests/CapiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using capitest::kNaN;
using capitest::kInf;
using capitest::kNoValue;

// Frees a layer through its destroy() rather than with delete. The cast to pv::Layer names the
// base that declares the call, so this one deleter serves line, spline, step line and inter-line
// layers alike.
template <typename T>
struct LayerDestroyer {
    void operator()(T* p) const
    {
        if (p) static_cast<pv::Layer*>(p)->destroy();
    }
};
template <typename T>
using OwnedLayer = std::unique_ptr<T, LayerDestroyer<T>>;

// Gives read access to the engine object behind an API handle. The cast result is dereferenced
// unchecked, so d must be non-null and really a DataSetImpl; the tests assert that the handle is
// not null before they come here.
const pv::DataSetImpl& impl(DataSet* d) { return *dynamic_cast<pv::DataSetImpl*>(d); }

TEST(LayerExports, CastsReachTheBases)
{
    OwnedLayer<LineLayer> line(pv::createLineLayer());
    OwnedLayer<SplineLayer> spline(pv::createSplineLayer());
    OwnedLayer<StepLineLayer> step(pv::createStepLineLayer());
    // The inter-line layer gets no lines to sit between: only its address is compared here.
    OwnedLayer<InterLineLayer> inter(pv::createInterLineLayer(nullptr, nullptr, 0xFF0000, 0x0000FF));
    // Each export is compared with the compiler's own conversion. If a base sits at an offset
    // inside the object, a cast that merely relabelled the pointer would give another address and
    // fail here.
    EXPECT_EQ(LineLayer2Layer(line.get()), static_cast<pv::Layer*>(line.get()));
    EXPECT_EQ(SplineLayer2LineLayer(spline.get()), static_cast<pv::LineLayer*>(spline.get()));
    EXPECT_EQ(StepLineLayer2LineLayer(step.get()), static_cast<pv::LineLayer*>(step.get()));
    EXPECT_EQ(InterLineLayer2Layer(inter.get()), static_cast<pv::Layer*>(inter.get()));
    // A null handle has to come out as null, not as a small offset from null, or the null checks
    // of later calls would miss it.
    EXPECT_EQ(LineLayer2Layer(nullptr), nullptr);
    EXPECT_EQ(SplineLayer2LineLayer(nullptr), nullptr);
    EXPECT_EQ(StepLineLayer2LineLayer(nullptr), nullptr);
    EXPECT_EQ(InterLineLayer2Layer(nullptr), nullptr);
    // A spline layer answers the layer exports through both casts.
    Layer* viaLine = LineLayer2Layer(SplineLayer2LineLayer(spline.get()));
    const double v[] = {1, 2};
    // The set goes in through the pointer that was cast twice and is read back from the spline
    // layer itself, which shows that both names lead to the same object.
    EXPECT_NE(CLayer_addDataSet(viaLine, v, 2, 0xFF0000, "s"), nullptr);
    EXPECT_EQ(CLayer_getDataSet(viaLine, 0), spline->getDataSet(0));
}

TEST(LayerExports, DataSetsHoldCopiesOfTheirValues)
{
    OwnedLayer<LineLayer> line(pv::createLineLayer());
    Layer* l = LineLayer2Layer(line.get());
    // The array is writable because the test changes it after handing it over.
    double values[] = {3, kNaN, 5};
    DataSet* d = CLayer_addDataSet(l, values, 3, 0x112233, "pH 1");
    ASSERT_NE(d, nullptr);
    // Overwrites the caller's copy after the call. A layer that had kept the pointer would now
    // report 99 instead of 3.
    values[0] = 99;
    // Vectors compare element by element with ==, and NaN is unequal even to itself. The middle
    // element can match only because the NaN was replaced by kNoValue, an ordinary comparable
    // number.
    EXPECT_EQ(impl(d).values(), (std::vector<double>{3, kNoValue, 5})) << "NaN is a missing value";
    EXPECT_EQ(impl(d).name(), "pH 1");
    EXPECT_EQ(impl(d).dataColor, 0x112233u);
    EXPECT_EQ(CLayer_getDataSet(l, 0), d);
    // With one data set, 1 is the first index past the end and -1 the first below the start; both
    // give null.
    EXPECT_EQ(CLayer_getDataSet(l, 1), nullptr);
    EXPECT_EQ(CLayer_getDataSet(l, -1), nullptr);

    const double next[] = {7, 8};
    // New data replaces the old data in length as well as in content: three values become two,
    // with nothing left of the third.
    CDataSet_setData(d, next, 2);
    EXPECT_EQ(impl(d).values(), (std::vector<double>{7, 8}));
    CDataSet_setDataName(d, "renamed");
    EXPECT_EQ(impl(d).name(), "renamed");
    // Four different numbers, so that two swapped arguments show up in one of the four checks
    // below.
    CDataSet_setDataColor(d, 1, 2, 3, 4);  // data, edge, shadow, shadow edge
    EXPECT_EQ(impl(d).dataColor, 1u);
    EXPECT_EQ(impl(d).edgeColor, 2u);
    EXPECT_EQ(impl(d).shadowColor, 3u);
    EXPECT_EQ(impl(d).shadowEdgeColor, 4u);
    CDataSet_setDataSymbol(d, 2, 9, 0xAA, 0xBB, 3);  // symbol, size, fill, edge, line width
    pv::DataSetImpl& writable = *dynamic_cast<pv::DataSetImpl*>(d);
    EXPECT_EQ(writable.symbol().type(), 2);
    EXPECT_EQ(writable.symbol().size(), 9);
    EXPECT_EQ(writable.symbol().fillColor(), 0xAAu);
    EXPECT_EQ(writable.symbol().edgeColor(), 0xBBu);
    EXPECT_EQ(writable.symbol().lineWidth(), 3);
    CDataSet_setLineWidth(d, 4);
    EXPECT_EQ(impl(d).lineWidth(), 4);
    // Returns the text box that holds the label style. Height and angle get different values (11
    // and 30), so a mix-up between them would be seen.
    TextBox* style = CDataSet_setDataLabelStyle(d, "", 11, 0xFF0000, 30);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->getFontHeight(), 11);
    EXPECT_EQ(style->getFontAngle(), 30);
    Axis* axis = reinterpret_cast<Axis*>(&writable);  // any address: the data set only keeps it
    CDataSet_setUseYAxis(d, axis);
    EXPECT_EQ(impl(d).yAxis(), axis);
    // Null is a valid argument here: it takes back the axis chosen before.
    CDataSet_setUseYAxis(d, nullptr);
    EXPECT_EQ(impl(d).yAxis(), nullptr);
}

TEST(LayerExports, XDataGivesTheXRange)
{
    OwnedLayer<LineLayer> line(pv::createLineLayer());
    Layer* l = LineLayer2Layer(line.get());
    const double y[] = {1, 2, 3};
    CLayer_addDataSet(l, y, 3, -1, nullptr);
    // Deliberately unsorted. The smallest value, 1, is in the middle, so a range taken from the
    // first and last elements would be 5 to 9 and fail the check for 1.
    const double x[] = {5, 1, 9};
    CLayer_setXData(l, x, 3);
    EXPECT_EQ(l->getMinX(), 1);
    EXPECT_EQ(l->getMaxX(), 9);
    // The range 2 to 8 lies inside the earlier 1 to 9. It therefore has to replace the old range;
    // merging the two would still give 1 and 9.
    CLayer_setXData2(l, 2, 8);  // min, then max
    EXPECT_EQ(l->getMinX(), 2);
    EXPECT_EQ(l->getMaxX(), 8);
}

TEST(LayerExports, LabelsAndLinesBelongToTheLayer)
{
    OwnedLayer<LineLayer> line(pv::createLineLayer());
    Layer* l = LineLayer2Layer(line.get());
    const double y[] = {1, 2, 3};
    CLayer_addDataSet(l, y, 3, -1, "a");
    // The label boxes in this test get the heights 12, 13, 9 and 8. When each height is read back,
    // a call that returned another label's box would be noticed.
    TextBox* style = CLayer_setDataLabelStyle(l, "", 12, 0x00FF00, 90);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->getFontHeight(), 12);
    EXPECT_EQ(style->getFontAngle(), 90);
    TextBox* aggregate = CLayer_setAggregateLabelStyle(l, "", 13, 0, 0);
    ASSERT_NE(aggregate, nullptr);
    EXPECT_EQ(aggregate->getFontHeight(), 13);
    TextBox* custom = CLayer_addCustomDataLabel(l, 0, 1, "peak", "", 9, 0, 0);
    ASSERT_NE(custom, nullptr);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare only their
    // addresses.
    EXPECT_STREQ(custom->getText(), "peak");
    EXPECT_EQ(custom->getFontHeight(), 9);
    TextBox* group = CLayer_addCustomGroupLabel(l, 0, 2, "grp", "", 8, 0, 0);
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->getText(), "grp");
    EXPECT_NE(CLayer_addCustomAggregateLabel(l, 1, "sum", "", 8, 0, 0), nullptr);

    EXPECT_NE(CLineLayer_getLine(line.get(), 0), nullptr);
    // The layer has one data set, so index 0 has a line and index 5 has none.
    EXPECT_EQ(CLineLayer_getLine(line.get(), 5), nullptr);
    const char* icon = CLayer_getLegendIcon(l, 0);
    // Has to be an assertion that stops the test, because building a std::string from a null
    // pointer is undefined.
    ASSERT_NE(icon, nullptr);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the icon text begins with this prefix.
    EXPECT_EQ(std::string(icon).rfind("<*img=@@", 0), 0u) << icon;
    EXPECT_EQ(CLayer_getLegendIcon(l, 4), nullptr);
}

// Calls the layer, data set and line layer exports with a null object. Those that return a pointer
// must give null and those that return a number must give 0. The void calls have nothing to
// compare: they pass by returning, since a dereferenced null would normally end the test program.
TEST(LayerExports, NullObjectsGiveNeutralResults)
{
    Layer* l = nullptr;
    CLayer_set3D(l, 1, 1);
    CLayer_setLineWidth(l, 1);
    CLayer_setBorderColor(l, 0, 0);
    CLayer_setLegend(l, 1);
    CLayer_setLegendOrder(l, 1, 1);
    EXPECT_EQ(CLayer_getLegendIcon(l, 0), nullptr);
    CLayer_moveFront(l, nullptr);
    CLayer_moveBack(l, nullptr);
    CLayer_setDataCombineMethod(l, 1);
    EXPECT_EQ(CLayer_addDataSet(l, nullptr, 0, 0, nullptr), nullptr);
    CLayer_addDataGroup(l, "g");
    CLayer_addExtraField2(l, nullptr, 0);
    CLayer_addExtraField(l, nullptr, 0);
    EXPECT_EQ(CLayer_getDataSet(l, 0), nullptr);
    CLayer_setUseYAxis2(l, true);
    CLayer_setUseYAxis(l, nullptr);
    CLayer_setXData2(l, 0, 1);
    CLayer_setXData(l, nullptr, 0);
    CLayer_alignLayer(l, nullptr, 0);
    CLayer_setBaseLine(l, 0);
    EXPECT_EQ(CLayer_getXCoor(l, 1), 0);
    // Both the layer and the axis are null here, so neither may be used before it is checked.
    EXPECT_EQ(CLayer_getYCoor2(l, 1, nullptr), 0);
    EXPECT_EQ(CLayer_getYCoor(l, 1, true), 0);
    EXPECT_EQ(CLayer_xZoneColor(l, 1, 0, 0), 0);
    EXPECT_EQ(CLayer_yZoneColor2(l, 1, 0, 0, nullptr), 0);
    EXPECT_EQ(CLayer_yZoneColor(l, 1, 0, 0, true), 0);
    EXPECT_EQ(CLayer_getImageCoor(l, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(CLayer_getImageCoor2(l, 0, 0, 0), nullptr);
    EXPECT_EQ(CLayer_getHTMLImageMap(l, "", "", "", 0, 0), nullptr);
    CLayer_setHTMLImageMap(l, "", "", "");
    CLayer_setDataLabelFormat(l, "{value}");
    EXPECT_EQ(CLayer_setDataLabelStyle(l, "", 8, 0, 0), nullptr);
    CLayer_setAggregateLabelFormat(l, "{value}");
    EXPECT_EQ(CLayer_setAggregateLabelStyle(l, "", 8, 0, 0), nullptr);
    EXPECT_EQ(CLayer_addCustomDataLabel(l, 0, 0, "x", "", 8, 0, 0), nullptr);
    EXPECT_EQ(CLayer_addCustomAggregateLabel(l, 0, "x", "", 8, 0, 0), nullptr);
    EXPECT_EQ(CLayer_addCustomGroupLabel(l, 0, 0, "x", "", 8, 0, 0), nullptr);
    // The same for the data set exports. Where a call also takes an array or text, some of those
    // are null as well.
    DataSet* d = nullptr;
    CDataSet_setData(d, nullptr, 0);
    CDataSet_setDataName(d, "x");
    CDataSet_setDataColor(d, 0, 0, 0, 0);
    CDataSet_setDataSymbol4(d, nullptr, 0, 1, 0, 0);
    CDataSet_setDataSymbol(d, 1, 1, 0, 0, 1);
    CDataSet_setDataSymbol3(d, nullptr);
    CDataSet_setDataSymbol2(d, "x");
    CDataSet_setLineWidth(d, 1);
    CDataSet_setDataLabelFormat(d, "x");
    EXPECT_EQ(CDataSet_setDataLabelStyle(d, "", 8, 0, 0), nullptr);
    CDataSet_setUseYAxis2(d, true);
    CDataSet_setUseYAxis(d, nullptr);
    // The exports of the derived layers take their own pointer types, so each needs its own null
    // check, apart from those of the general layer calls.
    CLineLayer_setSymbolScale(nullptr, nullptr, 0, 0, nullptr, 0, 0);
    CLineLayer_setGapColor(nullptr, 0, 0);
    CLineLayer_setImageMapWidth(nullptr, 0);
    EXPECT_EQ(CLineLayer_getLine(nullptr, 0), nullptr);
    CSplineLayer_setTension(nullptr, 1);
    CSplineLayer_setMonotonicity(nullptr, 1);
    CStepLineLayer_setAlignment(nullptr, 1);
    CInterLineLayer_setGapColor(nullptr, 0, 0);
}

// Runs the exports with extreme integers and non-finite numbers in 4 x 3 = 12 combinations. Most
// results are ignored: the test is that the calls return, and that layers holding such values can
// still be destroyed.
TEST(LayerExports, BadArraysAndWildValues)
{
    for (int n : {INT_MIN, -1, 0, INT_MAX}) {
        for (double f : {kNaN, kInf, -kInf}) {
            // A fresh layer for each combination, so that what one run leaves behind cannot hide
            // or cause a failure in the next.
            OwnedLayer<SplineLayer> spline(pv::createSplineLayer());
            LineLayer* line = SplineLayer2LineLayer(spline.get());
            Layer* l = LineLayer2Layer(line);
            // A null array with a positive count adds nothing, which the next line confirms: index
            // 0 is still empty.
            EXPECT_EQ(CLayer_addDataSet(l, nullptr, 3, 0, nullptr), nullptr);
            EXPECT_EQ(CLayer_getDataSet(l, 0), nullptr);
            // Both ends are non-finite with the finite 1 between them. For f = +inf this is {inf,
            // 1, -inf}; for NaN both ends are NaN.
            const double values[] = {f, 1, -f};
            // Negative counts are passed as they are, but 0 and INT_MAX become 3, the true length.
            // A count larger than the array would make even a correct copy read past its end. Keep
            // this rule when adding array calls here. A negative count still creates a data set,
            // as the next assertion requires.
            DataSet* d = CLayer_addDataSet(l, values, n < 0 ? n : 3, n, nullptr);
            ASSERT_NE(d, nullptr);
            CDataSet_setData(d, nullptr, 5);
            CDataSet_setDataSymbol4(d, nullptr, 4, n, 0, 0);
            // Four corner points as x, y pairs, which is why the full count is 8 and not 4.
            const int square[] = {-500, 0, 500, 0, 500, 1000, -500, 1000};
            CDataSet_setDataSymbol4(d, square, n < 0 ? n : 8, n, 0, 0);
            CDataSet_setDataSymbol(d, n, n, n, n, n);
            CDataSet_setDataSymbol2(d, nullptr);
            CDataSet_setDataLabelStyle(d, nullptr, f, 0, f);
            CLayer_setXData(l, nullptr, 2);
            CLayer_setXData(l, values, n < 0 ? n : 3);
            CLayer_setXData2(l, f, -f);
            CLayer_addExtraField2(l, nullptr, 2);
            CLayer_addExtraField(l, nullptr, 2);
            // The array itself is valid but its first entry is null, so each element needs a check
            // as well as the array.
            const char* const texts[] = {nullptr, "b"};
            CLayer_addExtraField(l, texts, n < 0 ? n : 2);
            // Halving keeps the sum of the two depths within int: INT_MAX / 2 twice is INT_MAX -
            // 1. For n = -1 the division gives 0.
            CLayer_set3D(l, n / 2, n / 2);
            CLayer_setLegendOrder(l, n, n);
            CLayer_getLegendIcon(l, n);
            CLayer_getDataSet(l, n);
            CLayer_addCustomDataLabel(l, n, n, nullptr, nullptr, f, 0, f);
            CLayer_addCustomGroupLabel(l, n / 2, n, nullptr, nullptr, f, 0, f);
            CLayer_addCustomAggregateLabel(l, n, nullptr, nullptr, f, 0, f);
            CLayer_getImageCoor(l, n, n, n, n);
            // Aligns the layer with itself, the shortest possible cycle of references.
            CLayer_alignLayer(l, l, n);
            // This export takes two arrays, each with its own count. The two calls leave out one
            // array each: the first passes null with a count of 3, the second null with a count of
            // 0.
            CLineLayer_setSymbolScale(line, nullptr, 3, n, values, n < 0 ? n : 3, n);
            CLineLayer_setSymbolScale(line, values, n < 0 ? n : 3, n, nullptr, 0, n);
            CLineLayer_getLine(line, n);
            CSplineLayer_setTension(spline.get(), f);
            CSplineLayer_setMonotonicity(spline.get(), n);
        }
    }
}

}  // namespace
