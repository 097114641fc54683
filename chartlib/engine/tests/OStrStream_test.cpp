/*
 * Checks the growing memory stream and the file stream, which share the same writing calls. The
 * memory tests follow the capacity as content is added, then what terminate, reset, a refused
 * growth and release leave behind. The file test writes a file and reads it back, then provokes
 * failures with a path that cannot be opened and a device that is full.
 */
#include "chartlib/engine/OStrStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "chartlib/engine/OFStream.h"

namespace qtz {
namespace {

TEST(OStrStream, GrowthRule)
{
    ostrstream s;
    EXPECT_EQ(s.capacity(), 0u);
    s.put('a');
    EXPECT_EQ(s.capacity(), 8000u);
    std::vector<char> block(7999, 'b');
    s.write(block.data(), 7999);
    // 1 + 7999 bytes fill the first block exactly; only the next byte makes it double.
    EXPECT_EQ(s.capacity(), 8000u);
    s.put('c');
    EXPECT_EQ(s.capacity(), 16000u);
    EXPECT_EQ(s.size(), 8001);

    ostrstream big;
    std::vector<char> many(20000, 'x');
    big.write(many.data(), 20000);
    // One write larger than the first block gets exactly the size it needs.
    EXPECT_EQ(big.capacity(), 20000u);
    EXPECT_EQ(big.size(), 20000);
    big.write(many.data(), 100);  // doubling suffices
    EXPECT_EQ(big.capacity(), 40000u);

    ostrstream sized(10);
    EXPECT_EQ(sized.capacity(), 10u);
    sized.write(many.data(), 11);  // 20 - 0 < 11 is false: doubles
    EXPECT_EQ(sized.capacity(), 20u);
}

TEST(OStrStream, PutChainsTextAndTerminate)
{
    ostrstream s;
    // Only the low byte of 0x162 is kept, which is 'b', and a null text adds nothing.
    s.put('a').put(0x162).writeText(nullptr).writeText("cd");
    ASSERT_EQ(s.size(), 4);
    // The literal is split because the hex escape would otherwise take in the following "cd" as
    // digits.
    EXPECT_EQ(std::memcmp(s.data(), "a\x62" "cd", 4), 0);
    EXPECT_TRUE(s.terminate());
    // The terminating zero is not counted in the size.
    EXPECT_EQ(s.size(), 4);
    EXPECT_STREQ(reinterpret_cast<const char*>(s.data()), "abcd");
    s.reset();
    EXPECT_EQ(s.size(), 0);
    EXPECT_EQ(s.capacity(), 8000u);
    EXPECT_FALSE(s.fail());
}

TEST(OStrStream, RefusedGrowthIsReportedAndKeepsTheContent)
{
    ostrstream s;
    s.writeText("keep");
    s.write("x", 1);
    EXPECT_FALSE(s.fail());
    EXPECT_FALSE(s.reserve(0x7FFFFFFF));
    s.write(s.data(), 0x7FFFFFFF);  // the size an int may ask for but memory cannot hold here
    EXPECT_TRUE(s.fail());
    EXPECT_EQ(s.size(), 5);
    // release hands the buffer to the caller, who has to free it, and leaves the stream empty.
    unsigned char* taken = s.release();
    EXPECT_EQ(s.size(), 0);
    EXPECT_EQ(s.capacity(), 0u);
    std::free(taken);
}

TEST(OFStream, WritesAndReportsFailure)
{
    std::string path = std::string(PV_BINARY_DIR) + "/ofstream_test.bin";
    {
        ofstream f(path.c_str());
        ASSERT_TRUE(f.isOpen());
        f.writeText("ab").put('c');
        f.write("de", 2);
        f.flush();
        EXPECT_TRUE(f.close());
    }
    std::FILE* in = std::fopen(path.c_str(), "rb");
    // Zeroed and longer than the content, so the five bytes read end as a C string.
    char buf[8] = {};
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(std::fread(buf, 1, sizeof buf, in), 5u);
    std::fclose(in);
    EXPECT_STREQ(buf, "abcde");
    std::remove(path.c_str());

    ofstream none("/nonexistent-dir/x.bin");
    EXPECT_FALSE(none.isOpen());
    none.write("a", 1);
    EXPECT_FALSE(none.close());

    ofstream full("/dev/full");
    ASSERT_TRUE(full.isOpen());
    std::vector<char> many(1 << 16, 'z');
    full.write(many.data(), static_cast<int>(many.size()));
    // /dev/full opens normally but refuses every write; flushing forces out whatever is still
    // buffered.
    full.flush();
    EXPECT_TRUE(full.fail());
    EXPECT_FALSE(full.close());
}

}  // namespace
}  // namespace qtz
