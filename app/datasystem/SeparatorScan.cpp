/*
 * Turns one block of text into a bit mask of its separators, which Next and SkipTo then use up bit
 * by bit. The SSE2 branch and the plain loop give the same mask.
 */
#include "app/datasystem/SeparatorScan.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace marvist {

void SeparatorScan::Load(size_t from) {
  base_ = from;
  mask_ = 0;
  // The empty mask makes Next return the end at once, so skipping to or past the end needs no
  // test.
  if (from >= end_) return;
  const size_t bytes = std::min(kBlock, end_ - from);
  const char* block = text_ + from;
  // The last bytes are copied into zeroes: nothing past the end is read,
  // and a zero is no separator.
  alignas(16) char padded[kBlock];
  if (bytes < kBlock) {
    std::memset(padded, 0, kBlock);
    std::memcpy(padded, block, bytes);
    block = padded;
  }
  uint64_t mask = 0;
#if defined(__SSE2__)
  const __m128i lineFeed = _mm_set1_epi8('\n'), bar = _mm_set1_epi8('|'), comma = _mm_set1_epi8(',');
  for (size_t i = 0; i < kBlock / 16; ++i) {
    const __m128i bytes16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes16, lineFeed), _mm_cmpeq_epi8(bytes16, bar)),
                                     _mm_cmpeq_epi8(bytes16, comma));
    // Group i fills bits 16i to 16i + 15: a comma at byte 20 is bit 4 of group 1, hence bit 20.
    mask |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(hit))} << (16 * i);
  }
#else
  for (size_t i = 0; i < kBlock; ++i) {
    const char c = block[i];
    mask |= uint64_t{c == '\n' || c == '|' || c == ','} << i;
  }
#endif
  mask_ = mask;
}

}  // namespace marvist
