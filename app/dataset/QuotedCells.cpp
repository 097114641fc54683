#include "app/dataset/QuotedCells.h"

#include <algorithm>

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

namespace {

// Walks the quoted cells of `text` as QuotedCells::Next cuts them, from
// inside a cell's quotes with `open`, giving each closing quote's position
// and its opening one's to `closed`, which may end the walk (true: npos).
// The position of the quote that opens the cell text ends inside (0 for the
// one it continues), or npos.
template <class Closed>
size_t WalkQuotes(std::string_view text, bool open, Closed&& closed) {
  size_t at = 0, opening = 0;
  if (!open && text.starts_with('"')) {
    open = true;
    at = 1;
  }
  for (;;) {
    while (open) {
      const size_t quote = text.find('"', at);
      if (quote == std::string_view::npos) return opening;
      at = quote + 1;
      if (text.substr(at).starts_with('"')) {
        ++at;  // two quotes inside quotes are one
      } else {
        open = false;
        if (closed(opening, quote)) return std::string_view::npos;
      }
    }
    // Up to the next comma the cell is closed; a quote there quotes nothing.
    const size_t comma = text.find(',', at);
    if (comma == std::string_view::npos) return std::string_view::npos;
    at = comma + 1;
    if (text.substr(at).starts_with('"')) {
      open = true;
      opening = at++;
    }
  }
}

}  // namespace

size_t QuotedCells::UnclosedQuote(std::string_view text, bool open) {
  return WalkQuotes(text, open, [](size_t, size_t) { return false; });
}

bool QuotedCells::ClosesOnAnOpeningQuote(std::string_view text, size_t* line) {
  bool found = false;
  WalkQuotes(text, false, [&](size_t opening, size_t quote) {
    // (a stray quote that a later quote on its own line closes joins the
    // cells between them)
    if (text.substr(opening, quote - opening).find_first_of("\r\n") == std::string_view::npos) return false;
    // Where the closing quote stands: before the doubled quotes in front of
    // it, past its opening one.
    size_t stands = quote;
    while (stands > opening + 1 && text[stands - 1] == '"') --stands;
    const char before = text[stands - 1];
    if (before != ',' && before != '\r' && before != '\n') return false;
    // The rest of the quote's line, a cell of its own as a note's first line.
    // (Looked at once a line at most: only one cell closes on a line it did
    // not open on.)
    const size_t lineEnd = std::min(text.find_first_of("\r\n", quote), text.size());
    const std::string_view rest = text.substr(quote + 1, lineEnd - quote - 1);
    found = rest.find(',') == std::string_view::npos &&
            (before == ',' || rest.find_first_not_of(" \t") != std::string_view::npos);
    if (found && line != nullptr) *line = text.find_last_of("\r\n", quote) + 1;
    return found;
  });
  return found;
}

}  // namespace marvist
