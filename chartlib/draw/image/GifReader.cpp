/*
 * Decodes one chosen image of a GIF stream into 32-bit cells. Control walks the sections in file
 * order: signature, screen descriptor and global colour table, then extensions and images until
 * the wanted one is reached. Earlier images run through the same LZW decoder without storing
 * pixels, so that the end of their data is found. Pixels are pulled one at a time through three
 * layers: the row loop asks the string decoder for an index, that asks the bit reader for a code,
 * and that fetches data sub-blocks when its bits run out. All layers share one state object.
 */
#include "chartlib/draw/image/GifReader.h"

#include "chartlib/draw/image/ImageLimits.h"

#include <memory>
#include <new>

namespace pv {

namespace {

constexpr int kMaxLzwCodes = 4096;
constexpr int kLzwStackSize = 8192;
// Both special results are negative, so they cannot collide with a pixel index of 0 to 255 and
// callers may test for v < 0.
constexpr int kEndOfData = -2;
constexpr int kBadData = -1;

// Reader state of one GIF file: the graphic-control transparency, the data
// sub-block reader and the LZW decoder.
class GifDecoderState {
public:
    explicit GifDecoderState(std::FILE* file) : file_(file) {}

    bool decode(int imageNumber, int& width, int& height, std::vector<uint32_t>& pixels);

private:
    bool readBytes(uint8_t* buffer, int count) {
        return count == 0 || std::fread(buffer, 1, size_t(count), file_) == size_t(count);
    }
    int readByte() { return std::fgetc(file_); }

    bool readGifColorMap(int entries, uint32_t* table);
    int readGifDataBlock(uint8_t* buffer);
    bool readGifExtension(int label);
    bool skipDataBlocks();
    bool readGifImageData(uint32_t* pixels, int width, int height, bool interlace,
                          const uint32_t* table, int tableSize);

    bool initLzw(int minimumCodeSize);
    int gifGetCode();
    int gifLzwDecode();
    int resetAndReadFirst();

    std::FILE* file_;
    int transparentIndex_ = -1;
    // Set when the last sub-block read was the zero-length terminator, so that the end code does
    // not skip past it into the next section.
    bool zeroDataBlock_ = false;

    // Code reader: the current data sub-block and the pending bits.
    uint8_t block_[256] = {};
    int blockLength_ = 0;
    int blockPos_ = 0;
    uint32_t bits_ = 0;
    int bitCount_ = 0;
    bool done_ = false;

    // LZW tables.
    bool fresh_ = true;
    int codeWidth_ = 0;
    int minimumCodeSize_ = 0;
    int clearCode_ = 0;
    int endCode_ = 0;
    int nextCode_ = 0;
    // The value of nextCode_ at which codes become one bit wider: 2 to the power codeWidth_, up to
    // 4096.
    int codeLimit_ = 0;
    int firstCode_ = 0;
    int oldCode_ = 0;
    uint16_t prefix_[kMaxLzwCodes] = {};
    uint8_t suffix_[kMaxLzwCodes] = {};
    uint8_t stack_[kLzwStackSize] = {};
    int stackPointer_ = 0;
};

bool GifDecoderState::readGifColorMap(int entries, uint32_t* table) {
    uint8_t rgb[3 * 256];
    if (!readBytes(rgb, 3 * entries))
        return false;
    // The top byte stays 0, which means opaque here, since it holds transparency and not alpha.
    for (int i = 0; i < entries; ++i)
        table[i] = uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    return true;
}

// Returns the sub-block's byte count (0 for the terminator) or -1.
int GifDecoderState::readGifDataBlock(uint8_t* buffer) {
    int count = readByte();
    if (count == EOF)
        return -1;
    zeroDataBlock_ = count == 0;
    if (!readBytes(buffer, count))
        return -1;
    return count;
}

bool GifDecoderState::skipDataBlocks() {
    uint8_t buffer[256];
    while (true) {
        int count = readGifDataBlock(buffer);
        if (count < 0)
            return false;
        if (count == 0)
            return true;
    }
}

bool GifDecoderState::readGifExtension(int label) {
    uint8_t buffer[256];
    if (label == 0xF9) {
        int count = readGifDataBlock(buffer);
        if (count < 0)
            return false;
        // An empty first block is already the terminator; skipping further would consume the
        // section after the extension.
        if (count == 0)
            return true;
        if (count >= 4 && (buffer[0] & 1))
            transparentIndex_ = buffer[3];
    }
    return skipDataBlocks();
}

bool GifDecoderState::initLzw(int minimumCodeSize) {
    // Root codes above 255 could never name a colour.
    if (minimumCodeSize < 1 || minimumCodeSize > 8)
        return false;
    minimumCodeSize_ = minimumCodeSize;
    clearCode_ = 1 << minimumCodeSize;
    endCode_ = clearCode_ + 1;
    codeWidth_ = minimumCodeSize + 1;
    codeLimit_ = 2 * clearCode_;
    nextCode_ = clearCode_ + 2;
    // A root code is its own suffix, so a walk down the prefixes can finish by reading suffix_ for
    // the root as well.
    for (int i = 0; i < kMaxLzwCodes; ++i) {
        prefix_[i] = 0;
        suffix_[i] = i < clearCode_ ? uint8_t(i) : 0;
    }
    stackPointer_ = 0;
    fresh_ = true;
    blockLength_ = blockPos_ = 0;
    bits_ = 0;
    bitCount_ = 0;
    done_ = false;
    return true;
}

// Next code, least significant bit first across sub-blocks; -1 past the end.
int GifDecoderState::gifGetCode() {
    while (bitCount_ < codeWidth_) {
        if (blockPos_ >= blockLength_) {
            if (done_)
                return -1;
            int count = readGifDataBlock(block_);
            if (count <= 0) {
                // The terminator and a read failure both end the data for good; without this flag
                // a later call would read on into the next section.
                done_ = true;
                return -1;
            }
            blockLength_ = count;
            blockPos_ = 0;
        }
        // At most 11 bits are pending here, so 32 bits are ample. With 3-bit codes, bytes 0x8C
        // 0x0B give 4 and 1, then 6 from two bits of the first byte and one of the second, then 5.
        bits_ |= uint32_t(block_[blockPos_++]) << bitCount_;
        bitCount_ += 8;
    }
    int code = int(bits_ & ((1u << codeWidth_) - 1));
    bits_ >>= codeWidth_;
    bitCount_ -= codeWidth_;
    return code;
}

// After a clear code (or at the start): the first root code of the data.
int GifDecoderState::resetAndReadFirst() {
    codeWidth_ = minimumCodeSize_ + 1;
    codeLimit_ = 2 * clearCode_;
    nextCode_ = clearCode_ + 2;
    stackPointer_ = 0;
    int code;
    do {
        code = gifGetCode();
    } while (code == clearCode_);
    if (code < 0)
        return kBadData;
    if (code == endCode_)
        return kEndOfData;
    // No strings exist right after a clear, so only a root is valid. This first code adds no table
    // entry because it has no predecessor; old table contents need no wiping, as codes above
    // nextCode_ are refused.
    if (code > endCode_)
        return kBadData;
    firstCode_ = oldCode_ = code;
    return code;
}

// Next pixel index, kEndOfData at the end code, kBadData for broken data.
int GifDecoderState::gifLzwDecode() {
    if (fresh_) {
        fresh_ = false;
        return resetAndReadFirst();
    }
    if (stackPointer_ > 0)
        return stack_[--stackPointer_];
    int code = gifGetCode();
    if (code < 0)
        return kBadData;
    if (code == clearCode_)
        return resetAndReadFirst();
    if (code == endCode_) {
        // Bytes may follow the end code inside the image's sub-blocks; they are read away up to
        // the terminator.
        if (!zeroDataBlock_ && !done_)
            skipDataBlocks();
        return kEndOfData;
    }
    // The one code allowed beyond the stored entries is nextCode_ itself, the string about to be
    // added, and only while the table has room for it.
    if (code > nextCode_ || (code == nextCode_ && nextCode_ >= kMaxLzwCodes))
        return kBadData;
    int incoming = code;
    // The string being defined is the previous one plus its own first pixel, so that pixel goes on
    // the stack first and the previous string is unwound after it. With clear code 4, the codes 1,
    // 6 give 1, then 1 1.
    if (code == nextCode_) {
        stack_[stackPointer_++] = uint8_t(firstCode_);
        code = oldCode_;
    }
    while (code >= clearCode_) {
        // Each entry's prefix is a lower code, so the walk ends at a root. The clear and end codes
        // carry no string and must not appear in a chain.
        if (stackPointer_ >= kLzwStackSize || code == endCode_ || code == clearCode_)
            return kBadData;
        stack_[stackPointer_++] = suffix_[code];
        code = prefix_[code];
    }
    if (stackPointer_ >= kLzwStackSize)
        return kBadData;
    firstCode_ = suffix_[code];
    stack_[stackPointer_++] = uint8_t(firstCode_);
    // Once 4096 codes exist the table stays frozen, and decoding continues with 12-bit codes until
    // a clear code arrives.
    if (nextCode_ < kMaxLzwCodes) {
        prefix_[nextCode_] = uint16_t(oldCode_);
        suffix_[nextCode_] = uint8_t(firstCode_);
        ++nextCode_;
        // With a minimum code size of 2, codes start 3 bits wide with a limit of 8; adding entries
        // 6 and 7 brings nextCode_ to 8, and the next code is read with 4 bits.
        if (nextCode_ >= codeLimit_ && codeLimit_ < kMaxLzwCodes) {
            codeLimit_ *= 2;
            ++codeWidth_;
        }
    }
    // The code as read, not the variable that the walk has reduced to a root.
    oldCode_ = incoming;
    // Suffixes were pushed last pixel first, so popping yields the string in picture order; later
    // calls drain the rest before reading another code.
    return stack_[--stackPointer_];
}

bool GifDecoderState::readGifImageData(uint32_t* pixels, int width, int height, bool interlace,
                                       const uint32_t* table, int tableSize) {
    int minimumCodeSize = readByte();
    if (minimumCodeSize == EOF || !initLzw(minimumCodeSize))
        return false;
    if (!pixels) {
        // An earlier image: skip its data.
        while (true) {
            int v = gifLzwDecode();
            if (v == kEndOfData)
                return true;
            if (v == kBadData)
                return false;
        }
    }
    static const int passStep[4] = {8, 8, 4, 2};
    static const int passStart[4] = {0, 4, 2, 1};
    int pass = 0;
    int y = 0;
    while (y < height) {
        uint32_t* row = pixels + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            int v = gifLzwDecode();
            if (v < 0)
                return false;
            // Tested before the table bound, so a transparent index needs no colour table entry.
            if (v == transparentIndex_)
                row[x] = 0xFF000000u;
            else if (v < tableSize)
                row[x] = table[v];
            else
                return false;
        }
        if (!interlace) {
            ++y;
            continue;
        }
        y += passStep[pass];
        // A short image can have passes without rows, hence a loop. For height 10 the rows come as
        // 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
        while (y >= height && pass < 3) {
            ++pass;
            y = passStart[pass];
        }
        if (y >= height)
            break;
    }
    return true;
}

bool GifDecoderState::decode(int imageNumber, int& width, int& height,
                             std::vector<uint32_t>& pixels) {
    uint8_t header[13];
    if (!readBytes(header, 6) || header[0] != 'G' || header[1] != 'I' || header[2] != 'F')
        return false;
    bool v87 = header[3] == '8' && header[4] == '7' && header[5] == 'a';
    bool v89 = header[3] == '8' && header[4] == '9' && header[5] == 'a';
    if (!v87 && !v89)
        return false;
    if (!readBytes(header, 7))
        return false;
    uint32_t globalTable[256] = {};
    int globalSize = 0;
    if (header[4] & 0x80) {
        // The three size bits give 2 to 256 entries, so the 256-entry arrays hold any table.
        globalSize = 2 << (header[4] & 7);
        if (!readGifColorMap(globalSize, globalTable))
            return false;
    }
    if (imageNumber <= 0)
        return false;
    int imageCount = 0;
    while (true) {
        int c = readByte();
        if (c == EOF || c == ';')
            return false;
        if (c == '!') {
            int label = readByte();
            if (label == EOF || !readGifExtension(label))
                return false;
            continue;
        }
        if (c != ',')
            continue;
        ++imageCount;
        uint8_t d[9];
        if (!readBytes(d, 9))
            return false;
        // Sizes are stored low byte first; the four position bytes before them are not used.
        int w = d[4] | d[5] << 8;
        int h = d[6] | d[7] << 8;
        uint32_t localTable[256] = {};
        const uint32_t* table = globalTable;
        int tableSize = globalSize;
        if (d[8] & 0x80) {
            tableSize = 2 << (d[8] & 7);
            if (!readGifColorMap(tableSize, localTable))
                return false;
            table = localTable;
        }
        bool interlace = (d[8] & 0x40) != 0;
        // Only the wanted image is checked for size and allocated; a broken earlier image still
        // fails the whole load, since the way to the next one is lost.
        if (imageCount < imageNumber) {
            if (!readGifImageData(nullptr, w, h, interlace, table, tableSize))
                return false;
            continue;
        }
        // A code of w bits names one of at most 2^w strings, none longer
        // than that: at best 4096 pixels for 12 bits, about 2731 a byte.
        constexpr int64_t kMaxGifPixelsPerByte = (8 * 4096 + 11) / 12;
        // The size test comes first, and the product is taken in 64 bits because 65535 x 65535
        // exceeds an int.
        if (!isLoadableSize(w, h) || !canHoldPixels(file_, int64_t(w) * h, kMaxGifPixelsPerByte))
            return false;
        pixels.assign(size_t(w) * size_t(h), 0xFF000000u);
        if (!readGifImageData(pixels.data(), w, h, interlace, table, tableSize))
            return false;
        width = w;
        height = h;
        return true;
    }
}

}  // namespace

bool decodeGifFile(std::FILE* file, int imageNumber, int& width, int& height,
                   std::vector<uint32_t>& pixels) {
    try {
        // The LZW tables and stack alone take 20 KB, so the state lives on the heap. Pixels are
        // decoded into a local buffer and swapped in at the end, leaving the caller's vector
        // unchanged on failure.
        auto state = std::make_unique<GifDecoderState>(file);
        std::vector<uint32_t> buffer;
        if (!state->decode(imageNumber, width, height, buffer))
            return false;
        pixels.swap(buffer);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace pv
