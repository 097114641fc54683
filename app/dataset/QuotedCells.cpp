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

bool QuotedCells::EndsInsideQuotes(std::string_view text, bool open) {
  size_t at = 0;
  if (!open && text.starts_with('"')) {
    open = true;
    at = 1;
  }
  for (;;) {
    while (open) {
      const size_t quote = text.find('"', at);
      if (quote == std::string_view::npos) return true;
      at = quote + 1;
      if (text.substr(at).starts_with('"')) {
        ++at;  // two quotes inside quotes are one
      } else {
        open = false;
      }
    }
    // Up to the next comma the cell is closed; a quote there quotes nothing.
    const size_t comma = text.find(',', at);
    if (comma == std::string_view::npos) return false;
    at = comma + 1;
    if (text.substr(at).starts_with('"')) {
      open = true;
      ++at;
    }
  }
}

bool QuotedCells::ClosesAtCellEnds(std::string_view text) {
  for (size_t at = 0;;) {
    if (text.substr(at).starts_with('"')) {
      for (size_t from = at + 1;;) {
        const size_t quote = text.find('"', from);
        if (quote == std::string_view::npos) return true;  // not closed
        if (text.substr(quote + 1).starts_with('"')) {
          from = quote + 2;
          continue;
        }
        at = quote + 1;
        break;
      }
      if (at < text.size() && text[at] != ',') return false;
    }
    const size_t comma = text.find(',', at);
    if (comma == std::string_view::npos) return true;
    at = comma + 1;
  }
}

}  // namespace marvist
