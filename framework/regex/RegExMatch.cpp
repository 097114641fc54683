/*
 * Raises OutOfBoundsException for an n outside the spans, so a start offset of -1 only ever means
 * an unset group.
 */
#include "framework/regex/RegExMatch.h"

#include "framework/core/RuntimeException.h"

namespace fw {

void RegExMatch::RaiseNoSubExpression(int32_t n) {
  throw OutOfBoundsException("No sub-expression " + std::to_string(n));
}

int64_t RegExMatch::SubExpressionStartB(int32_t n) const {
  if (n < 0 || n >= SubExpressionCount()) RaiseNoSubExpression(n);
  return spans_[static_cast<size_t>(n)].first;
}

}  // namespace fw
