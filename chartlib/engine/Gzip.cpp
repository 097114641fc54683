/*
 * Packs a memory buffer into one gzip member. gzipCompress lets zlib deflate straight into the
 * destination behind a gap for the header, then fills in the header and appends the trailer.
 * Callers size the destination with gzipBound first. The caller owns both buffers, and nothing is
 * kept between calls.
 */
#include "chartlib/engine/Gzip.h"

#include <zlib.h>

#include <cstdint>
#include <ctime>

namespace pv {

namespace {

constexpr int kHeaderSize = 10;
constexpr int kTrailerSize = 8;
// Negative window bits make zlib emit bare deflate data without its own header and checksum, since
// the framing is written here.
constexpr int kRawDeflateWindowBits = -15;
constexpr int kMemoryLevel = 8;
constexpr unsigned char kMaxCompressionFlag = 2;
constexpr unsigned char kUnknownOs = 0xFF;

void putLittleEndian32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

int gzipBound(int n)
{
    // For n = 1000 this is 1010.99 + 30.49 = 1041.48, cut to 1041. The double factor keeps n * 101
    // from overflowing an int.
    double bound = (n * 101.0 + 99) / 100 + 12 + 18 + 0.49;
    // Past the int range the conversion would be undefined; the largest
    // capacity makes gzipCompress fail cleanly if the data needs more.
    return bound >= 2147483647.0 ? 2147483647 : static_cast<int>(bound);
}

int gzipCompress(unsigned char* destination, int capacity, const unsigned char* source, int sourceLength, int level)
{
    if (!destination || capacity < kHeaderSize + kTrailerSize || sourceLength < 0 || (!source && sourceLength > 0))
        return 0;
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, kRawDeflateWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return 0;
    unsigned char empty = 0;
    zs.next_in = const_cast<Bytef*>(source ? source : &empty);
    zs.avail_in = static_cast<uInt>(sourceLength);
    zs.next_out = destination + kHeaderSize;
    // The trailer's 8 bytes are held back here, so writing it after the data cannot pass capacity.
    zs.avail_out = static_cast<uInt>(capacity - kHeaderSize - kTrailerSize);
    // A single call has to finish the stream; any result but Z_STREAM_END, such as Z_OK when the
    // space runs out, is a failure.
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END) {
        deflateEnd(&zs);
        return 0;
    }
    const int compressed = static_cast<int>(zs.total_out);
    deflateEnd(&zs);

    const unsigned char header[4] = {0x1F, 0x8B, Z_DEFLATED, 0};
    for (int i = 0; i < 4; ++i) destination[i] = header[i];
    putLittleEndian32(destination + 4, static_cast<uint32_t>(std::time(nullptr)));
    destination[8] = kMaxCompressionFlag;
    destination[9] = kUnknownOs;
    unsigned char* trailer = destination + kHeaderSize + compressed;
    // Both trailer words describe the uncompressed input, not the deflated bytes.
    putLittleEndian32(trailer, static_cast<uint32_t>(crc32(0L, source ? source : &empty, static_cast<uInt>(sourceLength))));
    putLittleEndian32(trailer + 4, static_cast<uint32_t>(sourceLength));
    return compressed + kHeaderSize + kTrailerSize;
}

}  // namespace pv
