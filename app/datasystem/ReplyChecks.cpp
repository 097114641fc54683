#include "app/datasystem/ReplyChecks.h"

#include <algorithm>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/datasystem/DataSystemFault.h"
#include "framework/core/Text.h"
#include "framework/regex/RegEx.h"

namespace marvist::ReplyChecks {

namespace {

bool StartsWithCaseless(std::string_view text, size_t at, std::string_view prefix) {
  return text.size() - at >= prefix.size() && fw::TextEquals(text.substr(at, prefix.size()), prefix);
}

// Calls visit(start, end) for every line; stops when it returns true.
template <class Visit>
bool AnyLine(std::string_view text, Visit visit) {
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    if (visit(start, end == std::string_view::npos ? text.size() : end)) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

// Whether a line of the text begins with f, F, n or N: only such a line can
// be a fault or the null page. One pass a word at a time over a reply of
// millions of lines, with no call per line.
bool AnyLineStartsWithFOrN(std::string_view text) {
  if (text.empty()) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  auto candidate = [](unsigned char c) {
    const unsigned char folded = c | 0x20;
    return static_cast<unsigned char>((folded == 'f') | (folded == 'n'));
  };
  if (candidate(bytes[0])) return true;
  // Line feeds at i and candidates at i + 1, for i from `from` to `to`.
  auto scalar = [&](size_t from, size_t to) {
    // Bytes, not chars or bools: the compiler makes this a vector loop.
    unsigned char hit = 0;
    for (size_t i = from; i < to; ++i) hit |= static_cast<unsigned char>(bytes[i] == '\n') & candidate(bytes[i + 1]);
    return hit != 0;
  };
  constexpr size_t kStretch = 4096;
  const size_t last = text.size() - 1;  // the last line feed that can begin a line
  size_t from = 0;
#if defined(__SSE2__)
  // Sixteen line feeds and their next bytes at a time, twice as fast again
  // as the compiler's loop, which a reply of hundreds of megabytes notices.
  const __m128i lineFeed = _mm_set1_epi8('\n'), lower = _mm_set1_epi8(0x20);
  const __m128i f = _mm_set1_epi8('f'), n = _mm_set1_epi8('n');
  while (from + kStretch + 1 <= last) {
    __m128i hit = _mm_setzero_si128();
    for (size_t i = from; i < from + kStretch; i += 16) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
      const __m128i next = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 1)), lower);
      hit = _mm_or_si128(hit, _mm_and_si128(_mm_cmpeq_epi8(here, lineFeed),
                                            _mm_or_si128(_mm_cmpeq_epi8(next, f), _mm_cmpeq_epi8(next, n))));
    }
    if (_mm_movemask_epi8(hit) != 0) return true;
    from += kStretch;
  }
#endif
  for (; from < last; from += kStretch) {
    if (scalar(from, std::min(last, from + kStretch))) return true;
  }
  return false;
}

}  // namespace

void CheckServletReply(const std::string& reply) {
  std::string_view text(reply);
  if (!AnyLineStartsWithFOrN(text)) return;
  // One pass for both checks: a raw-data reply has millions of lines, and a
  // line that begins with neither letter is neither.
  bool fault = false, nullPage = false;
  AnyLine(text, [&](size_t start, size_t end) {
    if (start == end) return false;
    const char first = static_cast<char>(text[start] | 0x20);
    if (first == 'f' && StartsWithCaseless(text, start, "Fault:")) fault = true;
    if (first == 'n' && end - start == 4 && StartsWithCaseless(text, start, "null")) nullPage = true;
    return fault;
  });
  if (fault) {
    fw::RegEx detail;
    detail.SearchPattern = "Detail:([^:]+):([^:]+)";
    fw::Ref<fw::RegExMatch> match = detail.Search(reply);
    DataSystemFault::Raise(DataSystemFault::SERVLETFAULT,
                           "Servlet fault response: " + (match ? match->SubExpressionString(2) : reply));
  }
  if (nullPage) DataSystemFault::Raise(DataSystemFault::SERVLETNULLPAGE, "Servlet responded:null");
}

std::string_view FirstField(std::string_view text) {
  std::string_view field;
  AnyLine(text, [&](size_t start, size_t) {
    if (start >= text.size() || text[start] == '|') return false;
    field = text.substr(start, text.find('|', start) - start);
    return true;
  });
  if (field.empty()) {
    DataSystemFault::Raise(DataSystemFault::PARSERFAULT, "Results parser could not determine container type.");
  }
  return field;
}

}  // namespace marvist::ReplyChecks
