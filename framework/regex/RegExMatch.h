#pragma once
// One match of a regular expression: sub-expression 0 is the whole match,
// 1, 2 ... the groups in the order of their opening parentheses.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class RegExMatch {
 public:
  // Byte offsets (start, end) per sub-expression; a group that took no part
  // in the match holds (-1, -1).
  RegExMatch(std::shared_ptr<const std::string> target, std::vector<std::pair<int64_t, int64_t>> spans)
      : target_(std::move(target)), spans_(std::move(spans)) {}

  // The count includes sub-expression 0.
  int32_t SubExpressionCount() const { return static_cast<int32_t>(spans_.size()); }
  // The text of sub-expression n; "" for a group that did not take part.
  // An n outside 0 .. count - 1 raises OutOfBoundsException. Inline: a
  // reader takes every group of every line.
  std::string SubExpressionString(int32_t n) const {
    if (n < 0 || n >= SubExpressionCount()) RaiseNoSubExpression(n);
    const auto [start, end] = spans_[static_cast<size_t>(n)];
    if (start < 0) return std::string();
    return std::string(target_->data() + start, static_cast<size_t>(end - start));
  }
  // 0-based byte offset of sub-expression n in the target; -1 when unset.
  int64_t SubExpressionStartB(int32_t n) const;
  // Its byte offsets (start, end); (-1, -1) for a group that did not take
  // part. For readers that keep where a value stands rather than its text.
  std::pair<int64_t, int64_t> SubExpressionSpanB(int32_t n) const {
    if (n < 0 || n >= SubExpressionCount()) RaiseNoSubExpression(n);
    return spans_[static_cast<size_t>(n)];
  }

 private:
  friend class RegEx;

  [[noreturn]] static void RaiseNoSubExpression(int32_t n);

  std::shared_ptr<const std::string> target_;
  std::vector<std::pair<int64_t, int64_t>> spans_;
};

}  // namespace fw
