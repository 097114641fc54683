/*
 * Checks that scattered points filling a complete grid are rewritten in place as column values,
 * row values and z row by row, and that other input keeps its points. Each case loads three
 * parallel arrays, runs the detection on them and reads back the front part given by the counts,
 * which the call may lower while the vectors keep their length.
 */
#include "chartlib/draw/raster/GridDetection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chartlib/engine/EngineMath.h"

namespace pv {
namespace {

struct Data {
    std::vector<double> x, y, z;
    int nx, ny, nz;
    // Members initialise in declaration order, so the vectors must stay declared before the
    // counts, which read their sizes.
    Data(std::vector<double> xs, std::vector<double> ys, std::vector<double> zs)
        : x(std::move(xs)), y(std::move(ys)), z(std::move(zs)), nx(static_cast<int>(x.size())),
          ny(static_cast<int>(y.size())), nz(static_cast<int>(z.size()))
    {
    }
    void detect() { detectGridData(x.data(), nx, y.data(), ny, z.data(), nz); }
    std::vector<double> X() const { return {x.begin(), x.begin() + nx}; }
    std::vector<double> Y() const { return {y.begin(), y.begin() + ny}; }
    std::vector<double> Z() const { return {z.begin(), z.begin() + nz}; }
};

using V = std::vector<double>;

TEST(GridDetection, ShuffledGridBecomesRows)
{
    // The point (3, 20) with z 6 comes first but belongs to column 2 of row 1, so its z ends at
    // index 1 * 3 + 2 = 5.
    Data d({3, 1, 2, 2, 3, 1}, {20, 10, 10, 20, 10, 20}, {6, 1, 2, 5, 3, 4});
    d.detect();
    EXPECT_EQ(d.X(), (V{1, 2, 3}));
    EXPECT_EQ(d.Y(), (V{10, 20}));
    EXPECT_EQ(d.Z(), (V{1, 2, 3, 4, 5, 6}));
}

TEST(GridDetection, MissingValuesAreDropped)
{
    // The third point has no z; if it were kept, its 9s would add a fourth column and a third row.
    Data d({3, 1, 9, 2, 2, 3, 1}, {20, 10, 9, 10, 20, 10, 20}, {6, 1, kNoValue, 2, 5, 3, 4});
    d.detect();
    EXPECT_EQ(d.nx, 3);
    EXPECT_EQ(d.ny, 2);
    EXPECT_EQ(d.nz, 6);
    EXPECT_EQ(d.Z(), (V{1, 2, 3, 4, 5, 6}));
}

TEST(GridDetection, NotAGridKeepsTheCompactedPoints)
{
    // One cell twice ((1, 10)), another ((3, 20)) missing.
    Data twice({1, 1, 2, 2, 3, 3, 5}, {10, 10, 10, 20, 10, 20, kNoValue}, {1, 2, 3, 4, 5, 6, 7});
    // After these edits the points are (1, 20), (1, 10), (2, 10), (2, 20), (3, 10), (3, 10) and
    // one without a y.
    twice.x[5] = 3;
    twice.y[1] = 10;
    twice.y[5] = 10;
    twice.y[0] = 20;
    twice.detect();
    // The count stays 7 although six points remain: the vacated last slot holds kNoValue in x and
    // z.
    EXPECT_EQ(twice.nx, 7);
    EXPECT_EQ(twice.x[6], kNoValue);
    EXPECT_EQ(twice.Z(), (V{1, 2, 3, 4, 5, 6, kNoValue}));

    Data distinct({1, 2, 3, 4}, {1, 1, 2, 2}, {1, 2, 3, 4});  // four x values: past n / 2
    distinct.detect();
    EXPECT_EQ(distinct.X(), (V{1, 2, 3, 4}));

    Data nan({1, 2, 1, std::nan("")}, {1, 1, 2, 2}, {1, 2, 3, 4});
    nan.detect();
    EXPECT_EQ(nan.nx, 4);
}

// Every x and every y occurs as often as in a full grid, yet one cell holds
// two points and another none: not a grid, the points stay as they were.
TEST(GridDetection, TwoPointsInOneCellIsNotAGrid)
{
    const std::vector<Data> cases = {
        // 3 x 3 with (1, 10) and (2, 20) moved to (1, 20) and (2, 10).
        Data({1, 2, 3, 1, 2, 3, 1, 2, 3}, {20, 10, 10, 20, 10, 20, 30, 30, 30}, {1, 2, 3, 4, 5, 6, 7, 8, 9}),
        // 2 x 2 with the diagonal doubled.
        Data({1, 1, 2, 2}, {5, 5, 6, 6}, {1, 2, 3, 4}),
    };
    // Copied by value, because detection writes into the arrays and the cases are const.
    for (Data d : cases) {
        const Data before = d;
        d.detect();
        EXPECT_EQ(d.nx, before.nx);
        EXPECT_EQ(d.ny, before.ny);
        EXPECT_EQ(d.nz, before.nz);
        EXPECT_EQ(d.X(), before.X());
        EXPECT_EQ(d.Y(), before.Y());
        EXPECT_EQ(d.Z(), before.Z());
    }
}

TEST(GridDetection, NothingHappensForUnequalCountsOrFewPoints)
{
    Data unequal({1, 2, 1, 2}, {1, 1, 2, 2}, {1, 2, 3, 4, 5});
    unequal.detect();
    EXPECT_EQ(unequal.nx, 4);
    EXPECT_EQ(unequal.nz, 5);
    Data few({1, 2, 1}, {1, 1, 2}, {1, 2, kNoValue});
    few.detect();
    EXPECT_EQ(few.z[2], kNoValue);
    EXPECT_EQ(few.nx, 3);
    Data two({1, 2, 1, 2}, {1, 1, 2, 2}, {1, 2, 3, 4});  // 2 x 2: the smallest grid
    two.detect();
    EXPECT_EQ(two.X(), (V{1, 2}));
    EXPECT_EQ(two.Y(), (V{1, 2}));
}

}  // namespace
}  // namespace pv
