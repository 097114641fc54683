// The legend side of layers in a chart: entries, their order and text, and
// legend icons for text mark-up.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/LegendBoxImpl.h"
#include "chartlib/chart/LegendEntry.h"
#include "chartlib/chart/XYChart.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LineLayer.h"

namespace pv {
namespace {

// Holds copies of the values the tests compare, with the text already expanded, so the checks need
// neither the legend's entry objects nor their null texts.
struct Entry {
    int order;
    std::string text;
    int lineWidth;
};

std::vector<Entry> entriesOf(LegendBox* legend, bool hidden = false)
{
    std::vector<Entry> result;
    auto* box = static_cast<LegendBoxImpl*>(legend);
    // One template serves both lists: the data set "alpha" of layer 0 reads "alpha/0". An entry
    // without a text object gives an empty string instead of being dereferenced.
    for (const auto& e : hidden ? box->hiddenEntries() : box->entries())
        result.push_back({e->orderKey, e->text ? e->text->getText("{dataSetName}/{layerId}", 0) : "", e->lineWidth});
    return result;
}

TEST(LayerLegendEntries, NamedDataSetsInOrder)
{
    XYChart* c = createXYChart(300, 200);
    LegendBox* legend = c->addLegend(10, 10);
    const double y[] = {1, 2};
    LineLayer* first = c->addLineLayer2();
    first->addDataSet(y, 2, 0xFF0000, "alpha");
    first->addDataSet(y, 2, 0x00FF00);  // no name: no entry
    first->setLineWidth(3);
    LineLayer* second = c->addLineLayer(y, 2, 0x0000FF, "beta");
    // This layer has one data set, so reversing leaves its order key where the next layer's first
    // key belongs: 10010 for layer 0, 20010 here.
    second->setLegend(kReverseLegend);
    LineLayer* silent = c->addLineLayer(y, 2, 0x0000FF, "hidden");
    silent->setLegend(kNoLegend);
    // Entries are read from the box after this layout; the checks need no drawn chart.
    c->layoutLegend();
    const std::vector<Entry> entries = entriesOf(legend);
    // Four data sets were added, but the unnamed one and the one in the kNoLegend layer leave no
    // entry.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].order, 10010);
    EXPECT_EQ(entries[0].text, "alpha/0");
    EXPECT_EQ(entries[0].lineWidth, 3);  // a line key of the data set's width
    EXPECT_EQ(entries[1].order, 20010);
    EXPECT_EQ(entries[1].text, "beta/1");
    c->destroy();
}

TEST(LayerLegendEntries, IconsOfUnnamedDataSetsAddHiddenKeys)
{
    XYChart* c = createXYChart(300, 200);
    LegendBox* legend = c->addLegend(10, 10);
    const double y[] = {1, 2};
    LineLayer* layer = c->addLineLayer(y, 2, 0xFF0000);
    const char* icon = layer->getLegendIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(std::string(icon), "<*img=@@0*>");
    // Comparing two char pointers compares addresses, so a second call must return the very same
    // string, not an equal copy.
    EXPECT_EQ(layer->getLegendIcon(0), icon);  // one icon, one text
    EXPECT_EQ(layer->getLegendIcon(1), nullptr);
    EXPECT_EQ(layer->getLegendIcon(-1), nullptr);
    // The icon is requested before the render, which then has to add its hidden key and size its
    // surface.
    c->makeChart3();
    EXPECT_TRUE(entriesOf(legend).empty());
    const std::vector<Entry> hidden = entriesOf(legend, true);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].order, kHiddenLegendOrder);
    // The icon's surface now has the size of a legend key.
    DrawArea* image = c->getDrawArea()->getRegisteredImage(0);
    // Index 0 is the number in the icon's text, "@@0".
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), legend->getKeyWidth());
    EXPECT_EQ(image->getHeight(), legend->getKeyHeight());
    c->destroy();
}

TEST(LayerLegendEntries, NoLegendBoxNoEntriesButIconsWork)
{
    XYChart* c = createXYChart(300, 200);
    const double y[] = {1, 2};
    LineLayer* layer = c->addLineLayer(y, 2, 0xFF0000, "named");
    // The icon must exist without any legend box, and the render after it must cope with that too.
    EXPECT_NE(layer->getLegendIcon(0), nullptr);
    EXPECT_NE(c->makeChart3(), nullptr);
    c->destroy();
}

}  // namespace
}  // namespace pv
