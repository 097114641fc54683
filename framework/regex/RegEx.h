#pragma once
// Perl-compatible regular expressions (PCRE2, 8-bit, LF as the line end, no
// UTF mode). Use:
//   1. set SearchPattern (and ReplacementPattern, Options);
//   2. Search(target) for the leftmost match, nil when there is none;
//   3. Search() to continue in the same target after the previous match;
//   Replace(target) replaces the first match (every match with
//   Options.ReplaceAllMatches); "\0" .. "\9" in the replacement stand for the
//   sub-expressions.
// A pattern that cannot be compiled, or a search that exceeds the match
// limit, raises RegExException with PCRE2's message.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/Ref.h"
#include "framework/regex/RegExMatch.h"
#include "framework/regex/RegExOptions.h"

namespace fw {

struct CompiledPattern;

class RegEx {
 public:
  std::string SearchPattern;
  std::string ReplacementPattern;
  RegExOptions Options;

  Ref<RegExMatch> Search(std::string_view target);
  Ref<RegExMatch> Search();
  std::string Replace(const std::string& target);
  std::string Replace();

 private:
  Ref<RegExMatch> SearchFrom(size_t offset);
  // The compiled form of SearchPattern with the current Options.
  const CompiledPattern& Compiled();

  std::shared_ptr<const CompiledPattern> compiled_;
  std::string compiledPattern_;
  uint32_t compiledFlags_ = 0;
  std::shared_ptr<std::string> target_;
  // The match handed out last; filled again once its caller has let it go.
  Ref<RegExMatch> lastMatch_;
  size_t nextOffset_ = 0;
  bool exhausted_ = true;
};

}  // namespace fw
