#pragma once
// Conversions between the C interface's plain ints and the engine's types:
// colours travel as int on the interface and as uint32_t in the engine, and
// a negative count means an empty array.

#include <cstdint>

namespace pv::capi {

inline uint32_t colour(int c) { return static_cast<uint32_t>(c); }
inline const uint32_t* colours(const int* c) { return reinterpret_cast<const uint32_t*>(c); }
inline int asInt(uint32_t code) { return static_cast<int>(code); }
inline int items(int count) { return count < 0 ? 0 : count; }

}  // namespace pv::capi
