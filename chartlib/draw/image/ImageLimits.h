#pragma once

#include <cstdint>
#include <cstdio>

namespace pv {

// Largest image a loader accepts, in pixels: 2^28 (16384 x 16384, 1 GiB of
// cells), far beyond any real picture, and small enough that a pixel count
// and a byte offset of a row still fit an int. Files announcing more are
// refused before anything is allocated; below it, a buffer that cannot be
// allocated makes the load fail just as cleanly.
constexpr int64_t kMaxLoadedPixels = int64_t(1) << 28;

inline bool isLoadableSize(int64_t width, int64_t height) {
    // Divided, not multiplied: sizes grown past int must not overflow the test.
    return width > 0 && height > 0 && width <= kMaxLoadedPixels / height;
}

// Whether a drawing surface may take a canvas of this size (sizes below 1
// count as 1): the same bound, so that a size asked for through any path
// never allocates and clears more than a loaded image could.
inline bool fitsCanvas(int64_t width, int64_t height) {
    return isLoadableSize(width < 1 ? 1 : width, height < 1 ? 1 : height);
}

// Bytes left in a seekable file from the current position, or -1.
inline int64_t remainingBytes(std::FILE* file) {
    long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here)
        return -1;
    return end - here;
}

// False when a file of the given remaining size cannot hold an image of
// pixelCount pixels at the format's best compression (pixels per byte),
// so that a short file announcing a huge image allocates nothing.
inline bool canHoldPixels(std::FILE* file, int64_t pixelCount, int64_t pixelsPerByte) {
    int64_t remaining = remainingBytes(file);
    return remaining < 0 || pixelCount <= remaining * pixelsPerByte;
}

}  // namespace pv
