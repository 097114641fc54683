// Side-label columns against a Python recursion of the stacking rule
// (golden/pie_label_columns_golden.py), crowded columns included.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/charttypes/PieChartImpl.h"

namespace pv {
namespace {

// Each column row gives the limits and a height and starting position per label; the labels are
// built and stacked at once, and the result row after it holds the expected position and shift of
// each, in the same order.
TEST(PieLabelColumns, StackedPositionsMatchThePythonRecursion) {
    std::ifstream in(PV_SOURCE_DIR "/chartlib/charttypes/tests/golden/pie_label_columns_golden.txt");
    ASSERT_TRUE(in) << "golden file missing";
    std::string line;
    int columns = 0;
    // Owns the labels outside the loop, because their results arrive with a later line; the column
    // passed to stackLabels holds plain pointers to them.
    std::vector<std::unique_ptr<SectorImpl>> labels;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string tag;
        row >> tag;
        if (tag == "column") {
            int top, bottom, n;
            row >> top >> bottom >> n;
            labels.clear();
            std::vector<SectorImpl*> column;
            for (int i = 0; i < n; ++i) {
                int y, h;
                row >> y >> h;
                labels.push_back(std::make_unique<SectorImpl>(i));
                // Left edge and width are the same for every label, so only the vertical values
                // vary between columns.
                labels.back()->labelBox.setPos(10, y);
                labels.back()->labelBox.setSize(40, h);
                column.push_back(labels.back().get());
            }
            stackLabels(column, top, bottom);
            ++columns;
        } else if (tag == "result") {
            SCOPED_TRACE("column " + std::to_string(columns));
            for (size_t i = 0; i < labels.size(); ++i) {
                int y, shift;
                row >> y >> shift;
                EXPECT_EQ(labels[i]->labelBox.getTopY(), y) << "label " << i;
                EXPECT_EQ(labels[i]->labelShift, shift) << "label " << i;
            }
        }
    }
    // Guards against a golden file that is empty or cut short, which would run few checks or none.
    EXPECT_EQ(columns, 45);
}

}  // namespace
}  // namespace pv
