#define PCRE2_CODE_UNIT_WIDTH 8
#include "framework/regex/RegEx.h"

#include <pcre2.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "framework/core/RuntimeException.h"

namespace fw {

struct CompiledPattern {
  explicit CompiledPattern(pcre2_code* c) : code(c) {}
  ~CompiledPattern() { pcre2_code_free(code); }
  CompiledPattern(const CompiledPattern&) = delete;
  CompiledPattern& operator=(const CompiledPattern&) = delete;
  pcre2_code* code;
  uint32_t groups = 0;
  // Matched by the JIT entry directly, which skips pcre2_match's checks of
  // arguments that RegEx always passes alike.
  bool jit = false;
};

namespace {

using Spans = std::vector<std::pair<int64_t, int64_t>>;

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return "regular expression error " + std::to_string(code);
  return reinterpret_cast<const char*>(buffer);
}

uint32_t CompileFlags(const RegExOptions& options) {
  uint32_t flags = 0;
  if (!options.CaseSensitive) flags |= PCRE2_CASELESS;
  if (options.DotMatchAll) flags |= PCRE2_DOTALL;
  if (!options.Greedy) flags |= PCRE2_UNGREEDY;
  if (!options.TreatTargetAsOneLine) flags |= PCRE2_MULTILINE;
  return flags;
}

// Compiled patterns are kept per thread: the workbench makes a new
// expression object for every line it classifies, and compiling each time
// would dominate the import.
std::shared_ptr<CompiledPattern> Compile(const std::string& pattern, uint32_t flags) {
  thread_local std::unordered_map<std::string, std::shared_ptr<CompiledPattern>> cache;
  std::string key = pattern;
  key.push_back('\0');
  key += std::to_string(flags);
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  thread_local std::unique_ptr<pcre2_compile_context, void (*)(pcre2_compile_context*)> context(
      [] {
        pcre2_compile_context* c = pcre2_compile_context_create(nullptr);
        pcre2_set_newline(c, PCRE2_NEWLINE_LF);
        return c;
      }(),
      pcre2_compile_context_free);
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags,
                                   &error, &errorOffset, context.get());
  if (code == nullptr) {
    throw RegExException(ErrorText(error) + " at offset " + std::to_string(errorOffset));
  }
  auto compiled = std::make_shared<CompiledPattern>(code);
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &compiled->groups);
  compiled->jit = pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;  // else the interpreter serves
  if (cache.size() >= 256) cache.clear();
  cache.emplace(std::move(key), compiled);
  return compiled;
}

// Match data and context of the thread, made once: a search allocates
// nothing.
struct MatchScratch {
  MatchScratch() : context(pcre2_match_context_create(nullptr)) {}
  ~MatchScratch() {
    pcre2_match_data_free(data);
    pcre2_match_context_free(context);
  }
  MatchScratch(const MatchScratch&) = delete;
  MatchScratch& operator=(const MatchScratch&) = delete;
  pcre2_match_context* context;
  pcre2_match_data* data = nullptr;
  const PCRE2_SIZE* vector = nullptr;  // of data
  uint32_t pairs = 0;
  uint64_t matchLimit = UINT64_MAX;  // none set yet
};

// Matches pattern in text from offset; false when there is no match.
bool MatchAt(const CompiledPattern& pattern, const RegExOptions& options, const std::string& text,
             size_t offset, Spans& spans) {
  thread_local MatchScratch scratch;
  if (scratch.pairs < pattern.groups + 1) {
    const uint32_t pairs = std::max<uint32_t>(pattern.groups + 1, 16);
    pcre2_match_data* data = pcre2_match_data_create(pairs, nullptr);
    if (data == nullptr) throw std::bad_alloc();
    pcre2_match_data_free(scratch.data);
    scratch.data = data;
    scratch.vector = pcre2_get_ovector_pointer(data);
    scratch.pairs = pairs;
  }
  if (scratch.matchLimit != options.MatchLimit) {
    pcre2_set_match_limit(scratch.context, options.MatchLimit);
    scratch.matchLimit = options.MatchLimit;
  }
  const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
  const int rc = pattern.jit
                     ? pcre2_jit_match(pattern.code, subject, text.size(), offset, 0, scratch.data, scratch.context)
                     : pcre2_match(pattern.code, subject, text.size(), offset, 0, scratch.data, scratch.context);
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  if (rc < 0) throw RegExException(ErrorText(rc));
  const PCRE2_SIZE* vector = scratch.vector;
  // Groups beyond the count that PCRE2 reports took no part in the match.
  const uint32_t set = rc == 0 ? scratch.pairs : static_cast<uint32_t>(rc);
  spans.resize(pattern.groups + 1);
  for (uint32_t i = 0; i <= pattern.groups; ++i) {
    const bool unset = i >= set || vector[2 * i] == PCRE2_UNSET;
    spans[i] = {unset ? -1 : static_cast<int64_t>(vector[2 * i]), unset ? -1 : static_cast<int64_t>(vector[2 * i + 1])};
  }
  return true;
}

// The replacement text with "\0" .. "\9" expanded and "\\" as one backslash.
std::string Expand(const std::string& replacement, const std::string& text, const Spans& spans) {
  std::string out;
  for (size_t i = 0; i < replacement.size(); ++i) {
    const char c = replacement[i];
    if (c == '\\' && i + 1 < replacement.size()) {
      const char next = replacement[i + 1];
      if (next >= '0' && next <= '9') {
        const size_t n = static_cast<size_t>(next - '0');
        if (n < spans.size() && spans[n].first >= 0) {
          out.append(text, static_cast<size_t>(spans[n].first),
                     static_cast<size_t>(spans[n].second - spans[n].first));
        }
        ++i;
        continue;
      }
      if (next == '\\') {
        out += '\\';
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace

// The pattern text is compared on every search: a caller may edit it in place.
inline const CompiledPattern& RegEx::Compiled() {
  const uint32_t flags = CompileFlags(Options);
  if (compiled_ != nullptr && flags == compiledFlags_ && SearchPattern == compiledPattern_) [[likely]] {
    return *compiled_;
  }
  compiled_ = Compile(SearchPattern, flags);
  compiledPattern_ = SearchPattern;
  compiledFlags_ = flags;
  return *compiled_;
}

// A reader that searches line after line lets go of each match before the
// next search; its match object and target buffer are then filled again, so
// that a search allocates nothing. That match keeps pointing at the target
// buffer meanwhile, which spares two reference-count updates per search.
// Anything still held elsewhere is left as it is.
Ref<RegExMatch> RegEx::Search(std::string_view target) {
  const bool matchFree = lastMatch_ != nullptr && lastMatch_.use_count() == 1;
  const long ownHolders = matchFree && lastMatch_->target_ == target_ ? 2 : 1;
  if (target_ != nullptr && target_.use_count() == ownHolders) {
    std::atomic_thread_fence(std::memory_order_acquire);  // a match let go on another thread
    target_->assign(target);
  } else {
    if (matchFree) lastMatch_->target_.reset();
    target_ = std::make_shared<std::string>(target);
  }
  exhausted_ = false;
  return SearchFrom(0);
}

Ref<RegExMatch> RegEx::Search() {
  if (target_ == nullptr || exhausted_) return nullptr;
  return SearchFrom(nextOffset_);
}

Ref<RegExMatch> RegEx::SearchFrom(size_t offset) {
  const CompiledPattern& pattern = Compiled();
  if (lastMatch_ != nullptr && lastMatch_.use_count() == 1) {
    std::atomic_thread_fence(std::memory_order_acquire);
  } else {
    lastMatch_ = New<RegExMatch>(nullptr, Spans());
  }
  if (offset > target_->size() || !MatchAt(pattern, Options, *target_, offset, lastMatch_->spans_)) {
    exhausted_ = true;
    return nullptr;
  }
  if (lastMatch_->target_ != target_) lastMatch_->target_ = target_;
  const auto [start, end] = lastMatch_->spans_[0];
  // After an empty match the next search starts one byte on, so it moves.
  nextOffset_ = static_cast<size_t>(end == start ? end + 1 : end);
  return lastMatch_;
}

std::string RegEx::Replace(const std::string& target) {
  const CompiledPattern& pattern = Compiled();
  std::string out;
  size_t copied = 0;
  size_t offset = 0;
  Spans spans;
  while (offset <= target.size() && MatchAt(pattern, Options, target, offset, spans)) {
    const auto [start, end] = spans[0];
    out.append(target, copied, static_cast<size_t>(start) - copied);
    out += Expand(ReplacementPattern, target, spans);
    copied = static_cast<size_t>(end);
    if (!Options.ReplaceAllMatches) break;
    offset = static_cast<size_t>(end == start ? end + 1 : end);
  }
  out.append(target, copied, std::string::npos);
  return out;
}

std::string RegEx::Replace() { return target_ ? Replace(*target_) : std::string(); }

}  // namespace fw
