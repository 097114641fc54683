// The static functions through the C interface, against their documented
// values; local time is pinned to a zone with an offset.
#include "chartlib/capi/PlotvaneApi.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

TEST(ChartStatics, DocumentedValues)
{
    struct Case {
        const char* what;
        uint32_t got, expected;
    };
    const Case cases[] = {
        {"glassEffect defaults", static_cast<uint32_t>(CChart_glassEffect(3, 8, 5)), 0x00933037u},
        {"softLighting defaults", static_cast<uint32_t>(CChart_softLighting(8, 4)), 0x00993036u},
        {"barLighting defaults", static_cast<uint32_t>(CChart_barLighting(0.75, 1.5)), 0x10008F4Bu},
        {"cylinderEffect defaults", static_cast<uint32_t>(CChart_cylinderEffect(5, 0.5, 0.5, 0.75, 8)), 0x674B3232u},
        {"metalColor red at 90", static_cast<uint32_t>(CChart_metalColor(0xFF0000, 90)), 0xFF820F00u},
        {"encodeFilter margin over 1", static_cast<uint32_t>(CChart_encodeFilter(1, 3, 2.0)), 0x1FFF0003u},
        {"getVersion", static_cast<uint32_t>(CChart_getVersion()), 0x05000003u},
        {"getChartYMD", static_cast<uint32_t>(CChart_getChartYMD(CChart_chartTime(2010, 11, 1, 12, 0, 0))), 20101101u},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what << std::hex << " got 0x" << c.got;
    EXPECT_STREQ(CChart_getDescription(), "Plotvane");
    EXPECT_NE(std::strlen(CChart_getCopyright()), 0u);
}

TEST(ChartStatics, ChartTime2OfNegativeIsTheLocalEpoch)
{
    const char* saved = std::getenv("TZ");
    setenv("TZ", "EST5", 1);
    tzset();
    // 1970-01-01 00:00:00 UTC is 1969-12-31 19:00:00 at UTC-5.
    EXPECT_EQ(CChart_chartTime2(-5), CChart_chartTime(1969, 12, 31, 19, 0, 0));
    EXPECT_EQ(CChart_chartTime2(0), CChart_chartTime2(-5));
    if (saved)
        setenv("TZ", saved, 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(ChartStatics, CacheListingShowsWholeAddresses)
{
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 4, 4, 0xFFFFFF);
    // The surface hands its last output in memory to the cache.
    ASSERT_TRUE(CDrawArea_outPNG2(d, nullptr, nullptr));
    ASSERT_TRUE(CDrawArea_cacheOutput(d, "statics-listing.png"));
    CDrawArea_destroy(d);
    const char* data = nullptr;
    int length = 0;
    CChart_getCache("statics-listing.png", &data, &length);
    ASSERT_NE(data, nullptr);
    // Heap addresses on 64-bit Linux need more than 32 bits: the listing
    // must show the pointer the cache hands out, all of it.
    char entry[160];
    std::snprintf(entry, sizeof entry, "statics-listing.png|%" PRIxPTR "|%d|", reinterpret_cast<uintptr_t>(data),
                  length);
    EXPECT_NE(std::strstr(CChart_listCache(), entry), nullptr) << CChart_listCache();
    CChart_deRefCache("statics-listing.png", 0);
    CChart_deRefCache("statics-listing.png", 0);
}

}  // namespace
