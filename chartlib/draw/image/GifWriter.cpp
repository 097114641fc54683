/*
 * Writes an indexed picture as a complete single-image GIF. Header, palette, optional transparency
 * extension and image descriptor go out first; then the pixels, reordered if interlaced, pass
 * through an LZW coder. The coder finds known strings by hash lookup, packs their codes into bytes
 * and gathers these into length-prefixed packets. Its code width must grow exactly when a
 * decoder's does, so the order of emitting a code and adding a string matters. It leaves the data
 * without its closing zero-length block, which the caller adds.
 */
#include "chartlib/draw/image/GifWriter.h"

#include "chartlib/engine/OStream.h"

#include <memory>
#include <vector>

namespace pv {

namespace {

constexpr int kHashSize = 5003;
constexpr int kHashShift = 4;
constexpr int kMaxCodes = 4096;
// Data sub-blocks carry 254 bytes, not the format's 255.
constexpr int kPacketSize = 254;

// LZW coder state of one image: hash table of strings, the bit accumulator
// and the packet of the data sub-block being filled.
class GifEncoderState {
public:
    // A width of 3 gives roots 0 to 3, clear code 4, end code 5 and 6 as the first string code.
    // Pixel values must stay below the clear code.
    GifEncoderState(int initialCodeWidth, ::qtz::ostream& stream)
        : initialWidth_(initialCodeWidth), stream_(stream) {
        codeWidth_ = initialWidth_;
        maxCode_ = (1 << codeWidth_) - 1;
        clearCode_ = 1 << (initialWidth_ - 1);
        endCode_ = clearCode_ + 1;
        nextCode_ = clearCode_ + 2;
    }

    void encode(const uint8_t* pixels, long count) {
        if (count <= 0) {
            // An empty image still gets a well-formed code stream.
            output(clearCode_);
            output(endCode_);
            return;
        }
        int current = pixels[0];
        // The keys have no initial values, so this must run before the first lookup.
        clearHash();
        output(clearCode_);
        for (long n = 1; n < count; ++n) {
            int p = pixels[n];
            // The current code fits 12 bits, so pixel and code together form a unique key. The
            // hash below stays under 4096 and thus inside the 5003 slots.
            int key = (p << 12) + current;
            int i = (p << kHashShift) ^ current;
            if (hashKeys_[i] == key) {
                current = hashCodes_[i];
                continue;
            }
            if (hashKeys_[i] >= 0) {
                // The step is never 0 or a multiple of the prime table size, so probing can reach
                // every slot. At most 4090 strings are stored between clears, so a free slot
                // exists and the loop ends on it, ready for the insertion below.
                int step = i == 0 ? 1 : kHashSize - i;
                bool found = false;
                do {
                    i -= step;
                    if (i < 0)
                        i += kHashSize;
                    if (hashKeys_[i] == key) {
                        found = true;
                        break;
                    }
                } while (hashKeys_[i] >= 0);
                if (found) {
                    current = hashCodes_[i];
                    continue;
                }
            }
            // Emitted before the new string is counted: output compares nextCode_ with the width
            // limit, and a decoder learns each string one code later. Pixels 1 1 1 at width 3
            // become the codes 4, 1, 6, 5.
            output(current);
            current = p;
            if (nextCode_ < kMaxCodes) {
                hashCodes_[i] = nextCode_++;
                hashKeys_[i] = key;
            } else {
                // The table is full: the coder forgets all strings and tells the decoder to do the
                // same. The pixel already in current starts the next string.
                clearHash();
                nextCode_ = clearCode_ + 2;
                clearFlag_ = true;
                output(clearCode_);
            }
        }
        output(current);
        output(endCode_);
    }

private:
    void clearHash() {
        for (int& k : hashKeys_)
            k = -1;
    }

    void output(int code) {
        // Fewer than 8 bits are left over from the previous call, so with a 12-bit code at most 19
        // are in use.
        accumulator_ |= code << bitCount_;
        bitCount_ += codeWidth_;
        while (bitCount_ >= 8) {
            putPacketByte(accumulator_ & 0xFF);
            accumulator_ >>= 8;
            bitCount_ -= 8;
        }
        // The width changes only after the code is packed, so a clear code still goes out at the
        // old width.
        if (nextCode_ > maxCode_ || clearFlag_) {
            if (clearFlag_) {
                codeWidth_ = initialWidth_;
                maxCode_ = (1 << codeWidth_) - 1;
                clearFlag_ = false;
            } else {
                ++codeWidth_;
                // At 12 bits the limit is 4096, which nextCode_ cannot exceed, so codes never
                // reach 13 bits.
                maxCode_ = codeWidth_ == 12 ? kMaxCodes : (1 << codeWidth_) - 1;
            }
        }
        if (code == endCode_) {
            // The last bits go out as a byte padded with zeros.
            while (bitCount_ > 0) {
                putPacketByte(accumulator_ & 0xFF);
                accumulator_ >>= 8;
                bitCount_ = bitCount_ > 8 ? bitCount_ - 8 : 0;
            }
            flushPacket();
        }
    }

    void putPacketByte(int byte) {
        packet_[packetCount_++] = uint8_t(byte);
        if (packetCount_ >= kPacketSize)
            flushPacket();
    }

    void flushPacket() {
        // An empty packet must not be written, as a length of 0 would end the image data.
        if (packetCount_ > 0) {
            stream_.put(packetCount_);
            stream_.write(packet_, packetCount_);
            packetCount_ = 0;
        }
    }

    int codeWidth_ = 0;
    int maxCode_ = 0;
    int hashKeys_[kHashSize];
    int hashCodes_[kHashSize] = {};
    int nextCode_ = 0;
    bool clearFlag_ = false;
    int initialWidth_ = 0;
    int clearCode_ = 0;
    int endCode_ = 0;
    int accumulator_ = 0;
    int bitCount_ = 0;
    ::qtz::ostream& stream_;
    int packetCount_ = 0;
    uint8_t packet_[256] = {};
};

void putWord(::qtz::ostream& stream, int value) {
    stream.put(value & 0xFF);
    stream.put((value >> 8) & 0xFF);
}

int bitsPerPixel(int colorCount) {
    if (colorCount <= 2)
        return 1;
    int bits = 1;
    // Yields the smallest depth whose table holds all colours: 5 colours give 2, 1, 0 and so 3
    // bits; 256 give 8. More than 256 would not fit the header's three-bit fields.
    for (int n = (colorCount - 1) / 2; n > 0; n /= 2)
        ++bits;
    return bits;
}

// Rows in the four-pass interlaced order: 0, 8, 16 ...; 4, 12 ...; 2, 6 ...; 1, 3 ...
std::vector<uint8_t> interlacedRows(const uint8_t* indexes, int width, int height) {
    std::vector<uint8_t> out(size_t(width) * size_t(height));
    size_t target = 0;
    static const int start[4] = {0, 4, 2, 1};
    static const int step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = start[pass]; y < height; y += step[pass]) {
            const uint8_t* row = indexes + size_t(y) * size_t(width);
            std::copy(row, row + width, out.begin() + long(target));
            target += size_t(width);
        }
    }
    return out;
}

}  // namespace

void gifLzwEncode(int initialCodeWidth, ::qtz::ostream& stream, const uint8_t* indexes,
                  long pixelCount) {
    auto state = std::make_unique<GifEncoderState>(initialCodeWidth, stream);
    state->encode(indexes, pixelCount);
}

void writeGif(::qtz::ostream& stream, const uint8_t* indexes, int width, int height,
              const uint32_t* palette, int colorCount, bool interlace, int backgroundIndex,
              int transparentIndex) {
    int bits = bitsPerPixel(colorCount);
    int tableSize = 1 << bits;
    stream.writeText(transparentIndex < 0 ? "GIF87a" : "GIF89a");
    putWord(stream, width);
    putWord(stream, height);
    // A global table is present, with colour depth and table size both stored less one: 3 bits
    // give 0xA2.
    stream.put(0x80 | (bits - 1) << 4 | (bits - 1));
    stream.put(backgroundIndex);
    stream.put(0);
    for (int i = 0; i < tableSize; ++i) {
        // The table length is a power of two, so unused entries are filled with black.
        uint32_t c = i < colorCount ? palette[i] : 0;
        stream.put(int((c >> 16) & 0xFF));
        stream.put(int((c >> 8) & 0xFF));
        stream.put(int(c & 0xFF));
    }
    if (transparentIndex >= 0) {
        static const uint8_t head[] = {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00};
        stream.write(head, sizeof head);
        stream.put(transparentIndex);
        stream.put(0);
    }
    // The descriptor flag and the row order both follow this value, so they agree when 8 rows or
    // fewer are written in plain order.
    bool interlaced = interlace && height > 8;
    stream.put(0x2C);
    putWord(stream, 0);
    putWord(stream, 0);
    putWord(stream, width);
    putWord(stream, height);
    stream.put(interlaced ? 0x40 : 0x00);
    // The format's smallest code size is 2, even for a two-colour image; the palette keeps its two
    // entries.
    int minCodeSize = bits < 2 ? 2 : bits;
    stream.put(minCodeSize);
    long count = long(width) * long(height);
    if (interlaced) {
        std::vector<uint8_t> rows = interlacedRows(indexes, width, height);
        gifLzwEncode(minCodeSize + 1, stream, rows.data(), count);
    } else {
        gifLzwEncode(minCodeSize + 1, stream, indexes, count);
    }
    stream.put(0);
    stream.put(';');
}

}  // namespace pv
