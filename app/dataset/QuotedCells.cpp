#include "app/dataset/QuotedCells.h"

namespace marvist {

bool QuotedCells::Next(std::string& cell) {
  if (at_ > line_.size()) return false;
  cell.clear();
  if (!unclosed_ && line_.substr(at_).starts_with('"') && !QuotedText(cell)) {
    unclosed_ = true;
    cell.clear();
  }
  size_t end = line_.find(',', at_);
  if (end == std::string_view::npos) end = line_.size();
  for (size_t i = at_; i < end; ++i) {
    if (line_[i] != '"') cell.push_back(line_[i]);
  }
  at_ = end + 1;
  return true;
}

bool QuotedCells::QuotedText(std::string& cell) {
  for (size_t from = at_ + 1;;) {
    const size_t quote = line_.find('"', from);
    if (quote == std::string_view::npos) return false;
    cell.append(line_.substr(from, quote - from));
    if (line_.substr(quote + 1).starts_with('"')) {
      cell.push_back('"');
      from = quote + 2;
      continue;
    }
    at_ = quote + 1;
    return true;
  }
}

}  // namespace marvist
