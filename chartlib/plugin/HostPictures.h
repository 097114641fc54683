#pragma once
// Host pictures made from the BMP bytes the engine writes.

#include <cstdint>

#include "framework/plugin/PluginApi.h"

namespace pv::plugin {

// A new 32-bit host picture (pixels 0x00RRGGBB) of an uncompressed BMP of 1,
// 4, 8, 16 (5-5-5), 24 or 32 bits per pixel, rows stored bottom-up. Nil for
// bytes that are no such BMP, for a header whose rows or palette reach past
// the bytes, for a palette index without an entry, or when the host makes no
// picture. The bytes stay the caller's.
PluginObject bitmapToPicture(const void* bytes, int32_t length);

} // namespace pv::plugin
