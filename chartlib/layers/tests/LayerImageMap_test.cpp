// A layer's hot spots: outline checks, area coordinates and the image map
// with its templates.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/layers/LayerImpl.h"

namespace pv {
namespace {

// A layer whose items have the outlines a test gives them.
class OutlineLayer : public LayerImpl {
public:
    std::vector<int> outline = {10, 20, 30, 40};
    AreaOutline getItemOutline(int dataSet, int item) override
    {
        scratch = outline;
        // Items of data set 1 sit 100 pixels lower, item by item 10 further right.
        for (std::size_t k = 0; k + 1 < scratch.size(); k += 2) {
            scratch[k] += 10 * item;
            scratch[k + 1] += dataSet == 1 ? 100 : 0;
        }
        return {static_cast<int>(scratch.size()), scratch.data()};
    }
    std::vector<int> scratch;
};

std::string textOrNull(const char* s) { return s ? s : "(null)"; }

TEST(LayerAreas, CoordinatesOfOneItem)
{
    OutlineLayer layer;
    const double v[] = {1, 2};
    layer.addDataSet(v, 2);
    EXPECT_EQ(textOrNull(layer.getImageCoor(0, 1, 5, 7)), "shape=\"rect\" coords=\"25,27,45,47\"");
    EXPECT_EQ(textOrNull(layer.getImageCoor(0, 2)), "(null)");  // past the data
    EXPECT_EQ(textOrNull(layer.getImageCoor(0)), "(null)");     // no item given
    EXPECT_EQ(textOrNull(layer.getImageCoor(-1, 1)), "shape=\"rect\" coords=\"20,20,40,40\"");
    EXPECT_EQ(textOrNull(layer.getImageCoor2(3)), "(null)");

    // A polygon only 2 pixels wide is hard to hit: it becomes its box.
    layer.outline = {10, 20, 12, 20, 12, 60, 10, 60};
    EXPECT_EQ(textOrNull(layer.getImageCoor(0, 0)), "shape=\"rect\" coords=\"10,20,12,60\"");
    layer.outline = {10, 20, 30, 20, 30, 60, 10, 60};
    EXPECT_EQ(textOrNull(layer.getImageCoor(0, 0)), "shape=\"poly\" coords=\"10,20,30,20,30,60,10,60\"");
    // All at or left of and above 0: nothing.
    layer.outline = {-5, -5, 0, -5, 0, 0, -5, 0};
    EXPECT_EQ(textOrNull(layer.getImageCoor(0, 0)), "(null)");
}

TEST(LayerAreas, ImageMapTemplates)
{
    OutlineLayer layer;
    layer.setDataCombineMethod(kOverlay);
    const double a[] = {1.5}, b[] = {4};
    layer.addDataSet(a, 1, 0xFFFFFFFFu, "alpha");
    layer.addDataSet(b, 1, 0xFFFFFFFFu, "beta");
    const std::string map = textOrNull(layer.getHTMLImageMap("view.php", "{none}v={value}&s={dataSetName}",
                                                       "title='{dataSetName}: {value}'"));
    EXPECT_EQ(map,
              "<area shape=\"rect\" coords=\"10,20,30,40\" title='alpha: 1.5' href=\"view.php?v=1.5&s=alpha\">\n"
              "<area shape=\"rect\" coords=\"10,120,30,140\" title='beta: 4' href=\"view.php?v=4&s=beta\">\n");

    layer.setHTMLImageMap("{disable}");
    EXPECT_EQ(textOrNull(layer.getHTMLImageMap("view.php")), "(null)");

    // A stored URL with {default} takes the caller's; a stored query of
    // {default} plus more starts with the layer's default query.
    layer.setHTMLImageMap("/base/{default}", "{default}&k=1");
    const std::string withDefault = textOrNull(layer.getHTMLImageMap("x.php"));
    EXPECT_NE(withDefault.find("href=\"/base/x.php?x=0&xLabel=&dataSet=0&dataSetName=alpha&value=1.5&k=1\""),
              std::string::npos)
        << withDefault;
}

}  // namespace
}  // namespace pv
