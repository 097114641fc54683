#pragma once
// Cuts a comma-separated line whose cells may be quoted, as a spreadsheet
// writes them, into its cells, one after another:
//   1. construct it over the line (which must outlive it);
//   2. call Next until it returns false.
//
// A cell that begins with a double quote runs to its closing quote: the
// commas inside are the cell's own, two quotes in a row inside stand for one
// quote, and the enclosing quotes are not part of the text; what follows the
// closing quote up to the next comma still belongs to the cell. Any other
// quote is dropped, as the logger's reader always dropped quotes, so that a
// stray quote costs no value: one inside an unquoted cell, and an opening
// quote that is never closed on the line, which then quotes nothing, and
// neither does any quote after it (the rest of the line is cut at every
// comma). A quoted cell may hold line breaks: the line's text is then the
// record of several lines that a spreadsheet writes for it.

#include <cstddef>
#include <string>
#include <string_view>

namespace marvist {

class QuotedCells {
 public:
  explicit QuotedCells(std::string_view line) : line_(line) {}

  // The next cell into `cell`; false, with `cell` left alone, past the last.
  // A line of n commas outside quotes has n + 1 cells.
  bool Next(std::string& cell);

  // Whether `text` ends inside a quoted cell: one that opens in it and does
  // not close, or, with `open`, the cell that text continues (it begins
  // inside its quotes). A record whose cell runs on over the next lines is
  // read by joining them until this is false. Cut where Next cuts.
  static bool EndsInsideQuotes(std::string_view text, bool open = false) {
    return UnclosedQuote(text, open) != std::string_view::npos;
  }
  // Where the quoted cell that `text` ends inside opens: its opening quote,
  // or 0 for the cell that text continues (`open`); npos where text ends
  // outside quotes. From that quote on Next quotes nothing.
  static size_t UnclosedQuote(std::string_view text, bool open = false);
  // Whether a quoted cell of `text` closes, on a later line than it opens,
  // on a quote that stands where a cell begins (doubled quotes in front of
  // it aside), after a comma or, with more than blanks after it, at a line's
  // start, and has no comma after it on its line. Such a quote opens a cell,
  // as a note's first line does: what it closes is a stray quote's run over
  // the lines, no cell a spreadsheet wrote.
  // `line`, where given, is set to where that quote's line begins.
  static bool ClosesOnAnOpeningQuote(std::string_view text, size_t* line = nullptr);

 private:
  // Appends the quoted text from the opening quote at `at_` to its closing
  // quote and moves past that quote; false when the quote is never closed.
  bool QuotedText(std::string& cell);

  std::string_view line_;
  size_t at_ = 0;  // where the next cell begins; past the line's end after the last
  bool unclosed_ = false;  // an opening quote without its closing one was met
};

}  // namespace marvist
