// The title of a surface chart's axis stands clear of the labels drawn along
// the axis, a mark's label among them when it reaches past the tick labels.
// Fixed-advance fake faces, so that sizes do not hang on a font file.
#include <gtest/gtest.h>

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/Mark.h"
#include "chartlib/charttypes/tests/SurfaceTestChart.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/TextBoxImpl2.h"
#include "chartlib/text/testsupport/FakeFontFace.h"

#include <string>
#include <vector>

namespace pv {
namespace {

struct Box {
    int left, top, right, bottom;  // right and bottom past the box
};

Box boxOf(TextBox* text)
{
    auto* box = dynamic_cast<TextBoxImpl2*>(text);
    if (!box) return {0, 0, 0, 0};
    return {box->getLeftX(), box->getTopY(), box->getLeftX() + box->getWidth(), box->getTopY() + box->getHeight()};
}

bool overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string text(const Box& b)
{
    return "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ") - (" + std::to_string(b.right) + ", " +
           std::to_string(b.bottom) + ")";
}

TEST(ProjectedAxisTitle, ClearsAMarkLabelThatReachesPastTheTickLabels)
{
    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    const struct {
        const char* name;
        Axis* (SurfaceChart::*axis)();
        int titlePosition;  // -1: the axis's own
    } axes[] = {
        {"x axis", &SurfaceChart::xAxis, -1},
        {"y axis", &SurfaceChart::yAxis, -1},
        {"z axis, title beside it", &SurfaceChart::zAxis, 4},
    };
    const struct {
        double elevation, rotation;
    } views[] = {{30, 45}, {20, 10}, {45, 300}};
    for (const auto& a : axes)
        for (const auto& v : views) {
            SCOPED_TRACE(std::string(a.name) + ", view " + std::to_string(v.elevation) + " / " +
                         std::to_string(v.rotation));
            testing::SurfaceTestChart c(600, 500);
            c->setPlotRegion(300, 250, 240, 240, 180);
            c->setViewAngle(v.elevation, v.rotation);
            std::vector<double> steps, z;
            for (int i = 0; i <= 10; ++i) steps.push_back(i);
            for (int i = 0; i < 121; ++i) z.push_back(i % 11 + i / 11);
            c.data(steps, steps, z);
            Axis* axis = (c.c->*a.axis)();
            axis->setLinearScale(0, a.axis == &SurfaceChart::zAxis ? 20 : 10, 5);
            // Three lines of 16 points against tick labels of one line of 8.
            Mark* mark = axis->addMark(a.axis == &SurfaceChart::zAxis ? 10 : 5, 0xFF0000, "MARK\nLONG\nLABEL", "",
                                       16);
            TextBox* title = axis->setTitle("Title");
            if (a.titlePosition != -1) axis->setTitlePos(a.titlePosition);
            ASSERT_NE(c.image(), nullptr);
            const Box markBox = boxOf(mark), titleBox = boxOf(title);
            ASSERT_GT(markBox.bottom - markBox.top, 3 * 16);
            ASSERT_GT(titleBox.right, titleBox.left);
            EXPECT_FALSE(overlap(markBox, titleBox)) << "mark " << text(markBox) << ", title " << text(titleBox);
        }
}

}  // namespace
}  // namespace pv
