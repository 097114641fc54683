// Memory running out while a chart adds a layer: the layer made for it is
// freed, not lost (the leak checker at exit sees what is lost), and the
// export gives null. Its own program: the allocator here fails on request.
#include "chartlib/capi/PlotvaneApi.h"
#include "chartlib/capi/tests/FailingAllocator.h"

#include <gtest/gtest.h>

namespace {

TEST(LayerAdding, ALayerTheChartCannotHoldIsFreed)
{
    int failed = 0;
    for (long k = 0; k < 40; ++k) {
        // A fresh chart: its first layer makes the list allocate.
        XYChart* c = CXYChart_create(200, 100, 0xFFFFFF, 0, 0);
        ASSERT_NE(c, nullptr);
        pv::test::allocationsToFailure = k;
        LineLayer* layer = CXYChart_addLineLayer2(c, 0, 0);
        pv::test::allocationsToFailure = -1;
        if (!layer) ++failed;
        CBaseChart_destroy(XYChart2BaseChart(c));
    }
    // Some failure points were reached, and a later add works again.
    EXPECT_GT(failed, 0);
    XYChart* c = CXYChart_create(200, 100, 0xFFFFFF, 0, 0);
    EXPECT_NE(CXYChart_addLineLayer2(c, 0, 0), nullptr);
    CBaseChart_destroy(XYChart2BaseChart(c));
}

}  // namespace
