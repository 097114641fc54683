#include "framework/regex/RegExMatch.h"

#include "framework/core/RuntimeException.h"

namespace fw {

std::string RegExMatch::SubExpressionString(int32_t n) const {
  if (n < 0 || n >= SubExpressionCount()) {
    throw OutOfBoundsException("No sub-expression " + std::to_string(n));
  }
  const auto [start, end] = spans_[static_cast<size_t>(n)];
  if (start < 0) return std::string();
  return target_->substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

int64_t RegExMatch::SubExpressionStartB(int32_t n) const {
  if (n < 0 || n >= SubExpressionCount()) {
    throw OutOfBoundsException("No sub-expression " + std::to_string(n));
  }
  return spans_[static_cast<size_t>(n)].first;
}

}  // namespace fw
