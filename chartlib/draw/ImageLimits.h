#pragma once

#include <cstdint>

namespace pv {

// Largest image a loader accepts, in pixels (128 MB of cells). Files
// announcing more are refused before anything is allocated.
constexpr int64_t kMaxLoadedPixels = int64_t(1) << 25;

inline bool isLoadableSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width * height <= kMaxLoadedPixels;
}

}  // namespace pv
