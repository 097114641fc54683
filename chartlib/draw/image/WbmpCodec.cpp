/*
 * Converts resolved pixels to one-bit images and moves those images to and from the WBMP byte
 * format. Encoding goes from wbmpFromPixels, which picks a dither method, to encodeWbmpStream,
 * which packs eight pixels a byte. Decoding reads type, header fields, width, height and rows in
 * that fixed order. All stream access goes through the byte callbacks and their context pointer,
 * so the codec itself keeps no state between calls.
 */
#include "chartlib/draw/image/WbmpCodec.h"

#include "chartlib/draw/image/ImageLimits.h"

#include <climits>
#include <new>

namespace pv {

namespace {

// Compared with the sum R + G + B, which runs from 0 to 765: grey 128 gives 384 and is white, grey
// 127 gives 381 and is black.
constexpr int kWhiteThreshold = 382;
constexpr int kMaxLuminance = 765;

int luminance(uint32_t pixel) {
    return int((pixel >> 16) & 0xFF) + int((pixel >> 8) & 0xFF) + int(pixel & 0xFF);
}

// Spreads each pixel's error 7/16 right, 3/16 below left, 5/16 below and 1/16 below right. For
// grey 0x808080 the first pixel has sum 384 and turns white with error -381, which passes (-2667 +
// 8) >> 4 = -167 to the right; the second then has 217 and turns black.
void errorDiffusion(const PixelRows& pixels, WbmpImage& image) {
    int w = pixels.width;
    std::vector<int> current(size_t(w), 0), next(size_t(w), 0);
    for (int y = 0; y < pixels.height; ++y) {
        if (y > 0) {
            // The errors collected for this row become current; next must be cleared, as the swap
            // leaves the previous row's errors in it.
            current.swap(next);
            std::fill(next.begin(), next.end(), 0);
        }
        for (int x = 0; x < w; ++x) {
            int s = luminance(pixels.row(y)[x]) + current[size_t(x)];
            // Clamping keeps accumulated error from growing beyond what one pixel can express.
            s = s < 0 ? 0 : (s > kMaxLuminance ? kMaxLuminance : s);
            bool white = s > kWhiteThreshold;
            image.pixels[size_t(y) * size_t(w) + size_t(x)] = white ? 1 : 0;
            int e = white ? s - kMaxLuminance : s;
            next[size_t(x)] += (e * 5 + 8) >> 4;
            if (x > 0)
                next[size_t(x - 1)] += (e * 3 + 8) >> 4;
            if (x < w - 1) {
                current[size_t(x + 1)] += (e * 7 + 8) >> 4;
                next[size_t(x + 1)] += (e * 1 + 8) >> 4;
            }
        }
    }
}

}  // namespace

std::unique_ptr<WbmpImage> newWbmpImage(int width, int height, int value) {
    try {
        auto image = std::make_unique<WbmpImage>();
        image->width = width;
        image->height = height;
        image->pixels.assign(size_t(width) * size_t(height), uint8_t(value));
        return image;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<WbmpImage> wbmpFromPixels(const PixelRows& pixels, int ditherMethod) {
    auto image = newWbmpImage(pixels.width, pixels.height, 1);
    if (!image)
        return nullptr;
    if (ditherMethod == kErrorDiffusion) {
        errorDiffusion(pixels, *image);
        return image;
    }
    // Other unknown methods threshold plainly, as kQuantize does.
    bool ordered = ditherMethod == kOrderedDither;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            int s = luminance(pixels.row(y)[x]);
            // The 4 x 4 matrix tiles the picture. Its signed entries shift the sum, not the
            // threshold, and the division truncates toward zero.
            if (ordered)
                s += kOrderedDitherMatrix[y & 3][x & 3] * kWhiteThreshold / 32;
            image->pixels[size_t(y) * size_t(pixels.width) + size_t(x)] = s > kWhiteThreshold ? 1 : 0;
        }
    }
    return image;
}

// Counts the 7-bit groups first, because the top one goes out first; every byte but the last has
// bit 0x80 set. 128 becomes 0x81 0x00, and 0 still takes one byte. Five groups cover 32 bits, and
// the limit also keeps the shift below the width of unsigned.
void writeWbmpInt(int value, WbmpPutByte putByte, void* context) {
    int groups = 1;
    while (groups < 5 && (unsigned(value) >> (7 * groups)) != 0)
        ++groups;
    for (int i = groups - 1; i >= 0; --i) {
        int byte = int((unsigned(value) >> (7 * i)) & 0x7F);
        putByte(i > 0 ? byte | 0x80 : byte, context);
    }
}

int readWbmpInt(WbmpGetByte getByte, void* context) {
    int value = 0;
    while (true) {
        int byte = getByte(context);
        if (byte < 0)
            return -1;
        // Checked before multiplying: 16777215 * 128 + 127 is exactly INT_MAX, so a larger value
        // could not take another group.
        if (value > (INT_MAX >> 7))
            return -1;
        value = value * 128 + (byte & 0x7F);
        if (!(byte & 0x80))
            return value;
    }
}

// Consumes bytes up to and including the first one without the continuation bit 0x80.
int skipWbmpHeaderFields(WbmpGetByte getByte, void* context) {
    while (true) {
        int byte = getByte(context);
        if (byte < 0)
            return -1;
        if (!(byte & 0x80))
            return 0;
    }
}

int encodeWbmpStream(const WbmpImage& image, WbmpPutByte putByte, void* context) {
    putByte(0, context);
    putByte(0, context);
    writeWbmpInt(image.width, putByte, context);
    writeWbmpInt(image.height, putByte, context);
    // Rows start on a byte boundary: a 9-pixel row takes two bytes, the second holding one pixel
    // in its top bit and seven zero bits.
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.pixels.data() + size_t(y) * size_t(image.width);
        int byte = 0, bits = 0;
        for (int x = 0; x < image.width; ++x) {
            byte = byte << 1 | (row[x] == 1 ? 1 : 0);
            if (++bits == 8) {
                putByte(byte, context);
                byte = bits = 0;
            }
        }
        if (bits > 0)
            putByte(byte << (8 - bits), context);
    }
    return 0;
}

int decodeWbmpStream(WbmpGetByte getByte, void* context, std::unique_ptr<WbmpImage>& result) {
    result.reset();
    if (getByte(context) != 0)
        return -1;
    if (skipWbmpHeaderFields(getByte, context) < 0)
        return -1;
    int width = readWbmpInt(getByte, context);
    int height = readWbmpInt(getByte, context);
    // Covers a failed read of either number too, since readWbmpInt reports it as -1.
    if (width < 0 || height < 0 || !isLoadableSize(width, height))
        return -1;
    // Pixels are added as their bytes arrive (the buffer grows by doubling),
    // so a short file announcing a huge image, even a single huge row,
    // allocates only about what it holds.
    auto image = newWbmpImage(width, 0, 1);
    if (!image)
        return -1;
    image->height = height;
    try {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; x += 8) {
                int byte = getByte(context);
                // A file that ends inside the rows is truncated, not white.
                if (byte < 0)
                    return -1;
                // The top bit is the leftmost pixel; the width test drops the padding bits of a
                // row's last byte.
                for (int bit = 0; bit < 8 && x + bit < width; ++bit)
                    image->pixels.push_back(uint8_t((byte >> (7 - bit)) & 1));
            }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    result = std::move(image);
    return 0;
}

}  // namespace pv
