#pragma once
// Options of a regular expression. A new expression matches without regard
// to letter case, greedily, with "^" and "$" at every line start and end of
// the target, and "." not matching a line end.

#include <cstdint>

namespace fw {

struct RegExOptions {
  bool CaseSensitive = false;
  // "." matches line ends too.
  bool DotMatchAll = false;
  // False turns every quantifier lazy unless followed by "?".
  bool Greedy = true;
  // "^" and "$" only at the start and end of the whole target.
  bool TreatTargetAsOneLine = false;
  // Replace changes every match instead of the first.
  bool ReplaceAllMatches = false;
  // Patterns can come from outside: a search that needs more steps than this
  // gives up with RegExException instead of running for ever.
  uint32_t MatchLimit = 10'000'000;
};

}  // namespace fw
