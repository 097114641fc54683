// Template fields of a layer and the choice of label boxes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {
namespace {

DataSet* addNamed(LayerImpl& layer, std::vector<double> v, const char* name = nullptr)
{
    return layer.addDataSet(v.data(), static_cast<int>(v.size()), 0xFFFFFFFFu, name);
}

std::string expandLabel(LayerImpl& layer, const std::string& t, int dataSet, int item)
{
    return layer.expandItemTemplate(t, dataSet, item, layer.getValue(dataSet, item), 0);
}

TEST(LayerFields, StackShares)
{
    LayerImpl layer;
    addNamed(layer, {10, 0, 5});
    addNamed(layer, {30, 0, -5});
    addNamed(layer, {60});
    struct Case {
        const char* tmpl;
        int dataSet, item;
        const char* expected;
    };
    const Case cases[] = {
        {"{percent}", 1, 0, "30.00"},
        {"{accValue}", 1, 0, "40"},
        {"{accPercent}", 1, 0, "40.00"},
        {"{totalValue}", 1, 0, "100"},
        {"{percent|0}", 2, 0, "60"},
        {"{gpercent}", 2, 0, "60.00"},  // grand total 100
        {"{percent}", 0, 1, "50.00"},   // 0 of 0 + 0: an equal share
        {"{accPercent}", 0, 1, "50.00"},
        {"{percent}", 0, 2, "[undef]"},  // 5 of 5 - 5
        {"{accPercent}", 0, 2, "[undef]"},
        {"{value1}", 0, 0, "30"},
        {"{dataSet}/{dataItem}/{x}", 2, 0, "2/0/0"},
        {"{layerId}", 0, 0, "0"},
        {"{dataGroup}", 1, 0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(expandLabel(layer, c.tmpl, c.dataSet, c.item), c.expected) << c.tmpl;
    // The aggregate of a zero stack is the whole: 100 percent.
    EXPECT_EQ(layer.expandItemTemplate("{percent}", -1, 1, 0, 0), "100.00");
}

TEST(LayerFields, NamesGroupsAndFallThrough)
{
    LayerImpl layer;
    layer.addDataGroup("first");
    addNamed(layer, {1});
    layer.addDataGroup("second");
    addNamed(layer, {2}, "beta");
    EXPECT_EQ(expandLabel(layer, "{dataSetName}", 1, 0), "beta");
    // Outside a data set: the first name there is.
    EXPECT_EQ(layer.expandItemTemplate("{dataSetName}", -1, 0, 0, 0), "beta");
    // Group labels address their group as data set -2 - g.
    EXPECT_EQ(layer.expandItemTemplate("{dataGroupName}:{dataGroup}", -3, 0, 0, 0), "second:1");
    EXPECT_EQ(expandLabel(layer, "{dataGroupName}", 0, 0), "first");
    // Fields nobody knows stay as they are; fields of items need an item.
    EXPECT_EQ(expandLabel(layer, "{nothing}", 0, 0), "{nothing}");
    EXPECT_EQ(layer.expandItemTemplate("{x}", 0, -1, 0, 0), "{x}");
}

TEST(LayerFields, ExtraFieldsByItemAndDataSet)
{
    LayerImpl layer;
    addNamed(layer, {1, 2});
    addNamed(layer, {3, 4});
    const char* texts[] = {"a", "b"};
    layer.addExtraField(texts, 2);
    const double numbers[] = {1.5, 2.5};
    layer.addExtraField2(numbers, 2);
    EXPECT_EQ(expandLabel(layer, "{field0}{diField0}", 0, 1), "bb");
    EXPECT_EQ(expandLabel(layer, "{dsField1}", 1, 0), "2.5");
    EXPECT_EQ(expandLabel(layer, "{dsdiField0}", 1, 0), "1.5");  // column 1 at item 0
    EXPECT_EQ(expandLabel(layer, "[{field0}]", 0, 7), "[]");     // past the column: nothing
}

TEST(LayerFields, DefaultTemplatesFollowTheCombineMethod)
{
    LayerImpl layer;
    layer.setDataCombineMethod(kOverlay);
    EXPECT_EQ(layer.getDefaultLabelTemplate(), "{value}");
    EXPECT_EQ(layer.getDefaultImageMapTemplate(),
              "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}");
    layer.setDataCombineMethod(kPercentage);
    EXPECT_EQ(layer.getDefaultLabelTemplate(), "{percent}%");
    addNamed(layer, {1});
    addNamed(layer, {3});
    EXPECT_EQ(expandLabel(layer, layer.getDefaultLabelTemplate(), 1, 0), "75.00%");
    EXPECT_EQ(layer.getDefaultImageMapTemplate(),
              "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}&percent={percent}");
}

TEST(LayerLabelBoxes, OffUntilAFormatSwitchesThemOn)
{
    LayerImpl layer;
    addNamed(layer, {1, 2});
    EXPECT_EQ(layer.getDataLabelBox(0, 0), nullptr);
    layer.setDataLabelFormat("{value|1}");
    TextBoxImpl2* box = layer.getDataLabelBox(0, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box, layer.dataLabelStyle());
    EXPECT_EQ(box->getFontColor(), kTextColor);
    EXPECT_EQ(box->getAlignment(), 2);  // bottom centre, fixed on first use
}

TEST(LayerLabelBoxes, DataSetStyleTakesTheLayerFormat)
{
    LayerImpl layer;
    DataSet* ds = addNamed(layer, {1});
    layer.setDataLabelFormat("{value}!");
    ds->setDataLabelStyle("", 10, 0x00FF0000);
    TextBoxImpl2* box = layer.getDataLabelBox(0, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box, layer.dataLabelStyle());
    EXPECT_STREQ(box->getText(), "{value}!");
    EXPECT_EQ(box->getFontColor(), 0x00FF0000u);

    LayerImpl other;
    DataSet* own = addNamed(other, {1});
    own->setDataLabelFormat("{value}");  // switches this data set's labels on only
    EXPECT_NE(other.getDataLabelBox(0, 0), nullptr);
    EXPECT_EQ(other.getDataLabelBox(-1, 0), nullptr);
}

TEST(LayerLabelBoxes, CustomGroupAndAggregateLabels)
{
    LayerImpl layer;
    layer.addDataGroup("g0");
    addNamed(layer, {1, 1, 1, 1});
    layer.addDataGroup("g1");
    addNamed(layer, {1, 1, 1, 1});
    TextBox* group1 = layer.addCustomGroupLabel(1, 3, "group one");
    EXPECT_EQ(layer.getDataLabelBox(-3, 3), group1);
    // Group 0 has no label of its own at item 3: the aggregate style (off).
    EXPECT_EQ(layer.getDataLabelBox(-2, 3), nullptr);
    TextBox* aggregate = layer.addCustomAggregateLabel(3, "sum");
    EXPECT_EQ(layer.getDataLabelBox(-2, 3), aggregate);
    EXPECT_EQ(layer.getDataLabelBox(-1, 3), aggregate);
    TextBox* custom = layer.addCustomDataLabel(1, 2, "x");
    EXPECT_EQ(layer.getDataLabelBox(1, 2), custom);
    EXPECT_EQ(layer.getDataLabelBox(1, 1), nullptr);
}

TEST(LayerLabelBoxes, CustomLabelsOfFarItemsAndDataSetsStayApart)
{
    LayerImpl layer;
    addNamed(layer, {1, 1});
    addNamed(layer, {1, 1});
    // Item 1,048,576 of data set 0 and item 0 of data set 1 once shared a key.
    TextBox* far = layer.addCustomDataLabel(0, 1 << 20, "far");
    TextBox* near = layer.addCustomDataLabel(1, 0, "near");
    EXPECT_NE(far, near);
    EXPECT_EQ(layer.getDataLabelBox(0, 1 << 20), far);
    EXPECT_EQ(layer.getDataLabelBox(1, 0), near);
    // A group far past the first two thousand keeps a label of its own.
    TextBox* group = layer.addCustomGroupLabel(5000, 1, "group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(layer.getDataLabelBox(-2 - 5000, 1), group);
    EXPECT_EQ(layer.getDataLabelBox(-2, 1), nullptr);
}

}  // namespace
}  // namespace pv
