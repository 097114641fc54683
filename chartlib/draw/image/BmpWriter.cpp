/*
 * Writes an uncompressed BMP: headers, a palette if an indexed image is given, then the pixel
 * rows. The indexed image supplies the palette and one-byte indexes while pixels gives the
 * dimensions; without it each pixel becomes three bytes, low byte first. The full size is reserved
 * before the first write.
 */
#include "chartlib/draw/image/BmpWriter.h"

#include "chartlib/engine/OStream.h"

#include <vector>

namespace pv {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

void putLe(uint8_t* p, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        p[i] = uint8_t(value >> (8 * i));
}

}  // namespace

bool writeBmp(::qtz::ostream& stream, const PixelRows& pixels, const IndexedImage* indexed) {
    int width = pixels.width, height = pixels.height;
    bool eightBit = indexed != nullptr;
    int colours = eightBit ? indexed->colorCount : 0;
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 8 bytes at 8 bits each, 16 at 24.
    int64_t rowSize = eightBit ? (int64_t(width) + 3) / 4 * 4 : (3 * int64_t(width) + 3) / 4 * 4;
    int64_t imageSize = rowSize * height;
    int64_t offset = kFileHeaderSize + kInfoHeaderSize + 4 * int64_t(colours);
    int64_t fileSize = offset + imageSize;
    // The size is held in 64 bits, so it is checked against the int limit before being narrowed.
    if (fileSize > 0x7FFFFFFF || !stream.reserve(int(fileSize)))
        return false;

    uint8_t header[kFileHeaderSize + kInfoHeaderSize] = {'B', 'M'};
    putLe(header + 2, uint32_t(fileSize), 4);
    putLe(header + 10, uint32_t(offset), 4);
    putLe(header + 14, kInfoHeaderSize, 4);
    putLe(header + 18, uint32_t(width), 4);
    // A positive height means rows are stored bottom up, hence the loop from height - 1 down to 0.
    putLe(header + 22, uint32_t(height), 4);
    putLe(header + 26, 1, 2);
    putLe(header + 28, eightBit ? 8 : 24, 2);
    putLe(header + 34, uint32_t(imageSize), 4);
    putLe(header + 46, uint32_t(colours), 4);
    putLe(header + 50, uint32_t(colours), 4);
    stream.write(header, sizeof header);

    for (int i = 0; i < colours; ++i) {
        uint32_t c = indexed->palette[i];
        uint8_t entry[4] = {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24)};
        stream.write(entry, 4);
    }
    // Zeroed once: the copies below stop at the last pixel, so padding stays 0.
    std::vector<uint8_t> row(size_t(rowSize), 0);
    for (int y = height - 1; y >= 0; --y) {
        if (eightBit) {
            const uint8_t* source = indexed->indexes.data() + size_t(y) * size_t(width);
            std::copy(source, source + width, row.begin());
        } else {
            const uint32_t* source = pixels.row(y);
            for (int x = 0; x < width; ++x) {
                row[size_t(3 * x)] = uint8_t(source[x]);
                row[size_t(3 * x + 1)] = uint8_t(source[x] >> 8);
                row[size_t(3 * x + 2)] = uint8_t(source[x] >> 16);
            }
        }
        stream.write(row.data(), int(rowSize));
    }
    return true;
}

}  // namespace pv
