/*
 * Checks how the cache counts references, expires entries and lists them, with a clock the tests
 * move by hand. An entry starts with one reference, getCache adds one and deRefCache takes one
 * away while setting an expiry. Entries are dropped during a later insertion, so the tests move
 * the clock, insert a throwaway entry and then look for the one in question.
 */
#include "chartlib/engine/OutputCache.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pv {
namespace {

int32_t fakeNow = 1000;
int32_t fakeClock() { return fakeNow; }

// A malloc'd copy without a terminating zero. Once insert accepts it the test leaves it to the
// cache; a refused block is still the test's to free.
unsigned char* bytes(const char* s)
{
    auto* p = static_cast<unsigned char*>(std::malloc(std::strlen(s)));
    std::memcpy(p, s, std::strlen(s));
    return p;
}

struct OutputCacheTest : ::testing::Test {
    // The clock is a global shared by the tests, so each one starts it again at 1000.
    void SetUp() override { fakeNow = 1000; }
    OutputCache cache{fakeClock};
    bool present(const char* name)
    {
        MemBlock b = cache.getCache(name);
        // An expiry this far in the past cannot lengthen the entry's life, so looking does not
        // disturb the test.
        if (b.data) cache.deRefCache(name, -100000);  // undo the look-up's reference
        return b.data != nullptr;
    }
};

TEST_F(OutputCacheTest, InsertRefusesBadArgumentsAndDuplicates)
{
    unsigned char* a = bytes("abc");
    EXPECT_TRUE(cache.insert("chart", 3, a));
    unsigned char* b = bytes("xyz");
    EXPECT_FALSE(cache.insert("chart", 3, b));
    EXPECT_FALSE(cache.insert("", 3, b));
    EXPECT_FALSE(cache.insert(nullptr, 3, b));
    EXPECT_FALSE(cache.insert("other", 0, b));
    EXPECT_FALSE(cache.insert("other", 3, nullptr));
    std::free(b);
    MemBlock got = cache.getCache("chart");
    EXPECT_EQ(got.length, 3);
    // The cache hands out the very block that was inserted.
    EXPECT_EQ(got.data, a);
    EXPECT_EQ(cache.getCache("Chart").data, nullptr);  // names are case-sensitive
    EXPECT_EQ(cache.getCache(nullptr).length, 0);
}

TEST_F(OutputCacheTest, ReferencesAndExpiry)
{
    cache.insert("kept", 1, bytes("k"));
    cache.insert("released", 1, bytes("r"));
    cache.deRefCache("released", 0);
    cache.deRefCache("missing", 10);
    cache.deRefCache(nullptr, 10);
    cache.insert("x1", 1, bytes("1"));  // same second: not yet expired
    EXPECT_TRUE(present("released"));
    // The entry expired at 1000 and is dropped only once the clock is past that, at 1001.
    fakeNow += 1;
    cache.insert("x2", 1, bytes("2"));
    EXPECT_FALSE(present("released"));
    fakeNow += 100000;
    cache.insert("x3", 1, bytes("3"));
    EXPECT_TRUE(present("kept"));  // never released: survives every insertion
}

TEST_F(OutputCacheTest, LongerExpiryIsNotShortenedAndLookupsRevive)
{
    cache.insert("e", 1, bytes("e"));
    MemBlock extra = cache.getCache("e");  // two references now
    ASSERT_NE(extra.data, nullptr);
    cache.deRefCache("e", 60);
    cache.deRefCache("e", 5);  // expiry stays now + 60, references 0
    // The clock is at 1030, before the expiry of 1060, so the unreferenced entry survives the
    // insertion.
    fakeNow += 30;
    cache.insert("x", 1, bytes("x"));
    EXPECT_TRUE(present("e"));
    cache.getCache("e");  // revived: one reference
    // At 1130 the expiry has passed, but the reference just taken keeps the entry.
    fakeNow += 100;
    cache.insert("y", 1, bytes("y"));
    EXPECT_TRUE(present("e"));
    cache.deRefCache("e", 0);
    fakeNow += 1;
    cache.insert("z", 1, bytes("z"));
    EXPECT_FALSE(present("e"));
}

TEST_F(OutputCacheTest, Listing)
{
    EXPECT_STREQ(cache.listCache(), "");
    unsigned char* b = bytes("bb");
    unsigned char* a = bytes("a");
    cache.insert("b", 2, b);
    cache.insert("a", 1, a);
    cache.deRefCache("b", 7);
    char expected[200];
    // The fields are name, address, length, expiry and references, in order of name and not of
    // insertion. "b" was released at 1000 with 7 seconds to live, hence 1007 and 0; "a" is still
    // held, with no expiry set.
    std::snprintf(expected, sizeof expected, "a|%" PRIxPTR "|1|0|1,b|%" PRIxPTR "|2|1007|0",
                  reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b));
    EXPECT_STREQ(cache.listCache(), expected);
    const std::string longName(200, 'n');
    cache.insert(longName.c_str(), 1, bytes("n"));
    // The listing cuts a name to its first 128 characters.
    EXPECT_NE(std::string(cache.listCache()).find(std::string(128, 'n') + "|"), std::string::npos);
    EXPECT_EQ(std::string(cache.listCache()).find(std::string(129, 'n')), std::string::npos);
}

}  // namespace
}  // namespace pv
