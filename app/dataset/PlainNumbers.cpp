#include "app/dataset/PlainNumbers.h"

#include <cstdint>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace marvist {

namespace {

// The bytes of a run by kind, bit i standing for the run's byte i.
template <class Bits>
struct Kinds {
  Bits point = 0, sign = 0, comma = 0, other = 0;  // other: none of these and no digit
};

template <class Bits>
Kinds<Bits> KindsOf(std::string_view line, size_t begin, size_t size) {
  Kinds<Bits> kinds;
#ifdef __SSE2__
  if (line.size() >= 16) {
    for (size_t at = 0; at < size; at += 16) {
      // A chunk that would reach past the line is the line's last sixteen
      // bytes, those before the chunk shifted out. Bits past the run are
      // never looked at.
      size_t from = begin + at;
      unsigned seen = 0;
      if (from + 16 > line.size()) {
        seen = static_cast<unsigned>(from + 16 - line.size());
        from = line.size() - 16;
      }
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + from));
      auto bits = [seen, at](__m128i kind) {
        return Bits(static_cast<unsigned>(_mm_movemask_epi8(kind)) >> seen) << at;
      };
      // The bytes from '+' to '9': the signs, the comma, the point, the
      // slash and the digits.
      const __m128i fromPlus = _mm_sub_epi8(bytes, _mm_set1_epi8('+'));
      const __m128i plusToNine = _mm_cmpeq_epi8(_mm_min_epu8(fromPlus, _mm_set1_epi8('9' - '+')), fromPlus);
      const __m128i slash = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('/'));
      kinds.point |= bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.')));
      kinds.sign |= bits(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('-')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('+'))));
      kinds.comma |= bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')));
      kinds.other |= bits(_mm_xor_si128(_mm_andnot_si128(slash, plusToNine), _mm_set1_epi8(-1)));
    }
    return kinds;
  }
#endif
  for (size_t i = 0; i < size; ++i) {
    const char c = line[begin + i];
    const Bits bit = Bits(1) << i;
    if (c == '.') {
      kinds.point |= bit;
    } else if (c == '-' || c == '+') {
      kinds.sign |= bit;
    } else if (c == ',') {
      kinds.comma |= bit;
    } else if (c < '0' || c > '9') {
      kinds.other |= bit;
    }
  }
  return kinds;
}

// Whether the `size` bytes by kind are cells each empty or a plain number.
template <class Bits>
bool Plain(const Kinds<Bits>& kinds, size_t size) {
  const Bits run = (Bits(1) << size) - 1;  // size is below the bits' count
  const Bits commas = kinds.comma & run;
  const Bits starts = ((commas << 1) | 1) & run;  // the first byte of each cell
  const Bits stops = commas | Bits(1) << size;     // the byte after each cell
  const Bits signs = kinds.sign & run, points = kinds.point & run;
  if ((kinds.other & run) != 0 || (signs & ~starts) != 0) return false;
  // A point's bit carried over the bytes that are neither points nor stops
  // lands on the next of either: on a point, the cell holds two.
  const Bits marks = points | stops;
  if (((~marks + (points << 1)) & points) != 0) return false;
  // A cell of signs and points alone: a sign right before its end, or a
  // point right before its end and right after its start or a sign.
  const Bits beforeStops = stops >> 1;
  return (signs & beforeStops) == 0 && (points & beforeStops & (starts | (signs << 1))) == 0;
}

}  // namespace

bool PlainNumbers(std::string_view line, size_t begin, size_t end) {
  // The masks hold a bit for the byte after the run too: where its last
  // cell stops.
  const size_t size = end - begin;
  if (size > kPlainNumbersBytes) return false;
  if (size < 64) return Plain(KindsOf<uint64_t>(line, begin, size), size);  // most runs of values
  return Plain(KindsOf<unsigned __int128>(line, begin, size), size);
}

}  // namespace marvist
