/*
 * Checks the gzip and Base64 encoders against the command-line tools of the system. Input is
 * encoded in memory, written to a temporary file in the build directory and passed to gzip or
 * base64 through a pipe, and the tool's output is compared with what is expected. Further tests
 * cover the size calculations and the result 0 for a buffer that is too small or a bad level.
 */
#include "chartlib/engine/Gzip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chartlib/engine/Base64.h"

namespace pv {
namespace {

std::string tempPath(const char* name) { return std::string(PV_BINARY_DIR) + "/" + name; }

void writeFile(const std::string& path, const void* data, std::size_t n)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // fwrite is asked for one item of n bytes, so it returns 1 only if all were written; with n =
    // 0 it would return 0, hence the check.
    if (n) {
        ASSERT_EQ(std::fwrite(data, n, 1, f), 1u);
    }
    std::fclose(f);
}

// Returns the command's standard output, binary bytes included. A non-zero exit adds "<failed>",
// so a comparison fails even when the output itself was right.
std::string runCommand(const std::string& command)
{
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t got;
        while ((got = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, got);
        if (pclose(p) != 0) out += "<failed>";
    }
    return out;
}

// Sizes the buffer by gzipBound and then cuts it to the length gzipCompress returned. A failed
// compression returns 0 and so gives an empty vector.
std::vector<unsigned char> compress(const std::string& text)
{
    std::vector<unsigned char> out(static_cast<std::size_t>(gzipBound(static_cast<int>(text.size()))));
    int n = gzipCompress(out.data(), static_cast<int>(out.size()), reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size()), 6);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

TEST(Gzip, Bound)
{
    EXPECT_EQ(gzipBound(1000), 1041);
    EXPECT_EQ(gzipBound(2147483647), 2147483647);  // held to the int range
}

TEST(Gzip, MembersPassGzipAndRoundTrip)
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
    for (int i = 0; i < 500; ++i) svg += "<rect x=\"" + std::to_string(i) + "\" width=\"10\" height=\"20\"/>";
    svg += "</svg>";
    std::string random;
    std::srand(7);
    for (int i = 0; i < 30000; ++i) random += static_cast<char>(std::rand());
    // From nothing at all to highly repetitive text and noise that hardly compresses, so the bound
    // is tried at both extremes.
    for (const std::string& input : {std::string(), std::string("a"), svg, random}) {
        // The clock is read before and after, since a second may pass during compression; the
        // stored time must lie between the two.
        const auto before = static_cast<uint32_t>(std::time(nullptr));
        std::vector<unsigned char> member = compress(input);
        const auto after = static_cast<uint32_t>(std::time(nullptr));
        // A 10-byte header and an 8-byte trailer are the least a member can have, even before any
        // deflate data.
        ASSERT_GE(member.size(), 18u);
        // Magic, deflate, no flags (no name, comment or extra field).
        EXPECT_EQ((std::vector<unsigned char>(member.begin(), member.begin() + 4)),
                  (std::vector<unsigned char>{0x1F, 0x8B, 0x08, 0x00}));
        // Modification time: now, little-endian seconds.
        const uint32_t mtime = member[4] | member[5] << 8 | member[6] << 16 | static_cast<uint32_t>(member[7]) << 24;
        EXPECT_GE(mtime, before);
        EXPECT_LE(mtime, after);
        EXPECT_EQ(member[8], 0x02);  // XFL: best compression
        EXPECT_EQ(member[9], 0xFF);  // OS: unknown
        std::string path = tempPath("gzip_test.svgz");
        writeFile(path, member.data(), member.size());
        // gzip -t verifies the checksum and the length in the trailer; "ok" is printed only if it
        // succeeds.
        EXPECT_EQ(runCommand("gzip -t " + path + " && echo ok"), "ok\n");
        EXPECT_EQ(runCommand("gzip -dc < " + path), input);
        std::remove(path.c_str());
    }
    std::vector<unsigned char> empty = compress("");
    // The trailer is the CRC-32 and then the input length, and both are 0 for empty input.
    EXPECT_EQ(std::vector<unsigned char>(empty.end() - 8, empty.end()), std::vector<unsigned char>(8, 0));
}

TEST(Gzip, FailsInsteadOfOverrunning)
{
    std::string random;
    // The bytes run through 251 different values before they repeat, so even with every repeat
    // found they cannot fit in 100 bytes.
    for (int i = 0; i < 5000; ++i) random += static_cast<char>(i * 7919 % 251);
    std::vector<unsigned char> small(100);
    EXPECT_EQ(gzipCompress(small.data(), 100, reinterpret_cast<const unsigned char*>(random.data()), 5000, 6), 0);
    EXPECT_EQ(gzipCompress(small.data(), 10, reinterpret_cast<const unsigned char*>("a"), 1, 6), 0);
    EXPECT_EQ(gzipCompress(small.data(), 100, reinterpret_cast<const unsigned char*>("a"), 1, 42), 0);  // bad level
}

TEST(Base64, Lengths)
{
    // The length counts the terminating zero: every started group of 3 bytes takes 4 characters,
    // so 4 bytes need 2 x 4 + 1 = 9.
    EXPECT_EQ(base64Length(0), 1);
    EXPECT_EQ(base64Length(1), 5);
    EXPECT_EQ(base64Length(3), 5);
    EXPECT_EQ(base64Length(4), 9);
}

TEST(Base64, MatchesCoreutils)
{
    std::vector<unsigned char> data;
    for (int i = 0; i < 1000; ++i) data.push_back(static_cast<unsigned char>(i * 37 + 11));
    // These lengths leave each remainder of a division by 3, and so need no, one or two padding
    // signs.
    for (int n : {0, 1, 2, 3, 4, 5, 57, 1000}) {
        std::string path = tempPath("base64_test.bin");
        writeFile(path, data.data(), static_cast<std::size_t>(n));
        // Filled with '#' so that the zero found at the end must have come from the encoder.
        std::vector<char> text(static_cast<std::size_t>(base64Length(n)), '#');
        base64Encode(text.data(), data.data(), n);
        EXPECT_EQ(std::string(text.data()), runCommand("base64 -w0 < " + path)) << n << " bytes";
        EXPECT_EQ(text.back(), '\0');
        std::remove(path.c_str());
    }
    char out[8];
    EXPECT_STREQ(base64Encode(out, reinterpret_cast<const unsigned char*>("M"), 1), "TQ==");
    EXPECT_STREQ(base64Encode(out, reinterpret_cast<const unsigned char*>("Ma"), 2), "TWE=");
    EXPECT_STREQ(base64Encode(out, reinterpret_cast<const unsigned char*>("Man"), 3), "TWFu");
}

}  // namespace
}  // namespace pv
