#pragma once
// Reads a text file record by record, where a record is a line or, as a
// spreadsheet writes a cell that holds line breaks, a line whose quoted cell
// runs on over the next lines up to its closing quote. The line breaks stay
// in the record as the file wrote them (LF, CR LF or CR), as they stand in
// the cell's text.
//   1. construct it over the open stream;
//   2. Next gives each line in turn, with its line number;
//   3. for a line whose quoted cell does not close on it
//      (QuotedCells::EndsInsideQuotes), RunOn joins the lines the cell runs
//      on over. The caller decides which lines may run on.
//
// A record whose cell no later line closes, before the file ends or within
// kMaxRunOnBytes after its first line, or that the caller finds does not
// fit, is given up by the caller (GiveUp): the record is left its first line
// (or the lines before a given one), and Next gives the lines read for it
// again, each as a line of its own. None of them runs on but the last, whose
// quote may open a real cell that a line not yet read closes: a stray quote
// given up must not cost the note further on its row. So a stray quote costs
// at most its own line's reading, no line is read more than twice, and
// memory stays bounded whatever the file holds (the bound plus its longest
// line).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/TextInputStream.h"

namespace marvist {

class QuotedRecords {
 public:
  // The most text a record holds after its first line's end (4 MiB): the
  // lines after it and the line ends between them.
  static constexpr size_t kMaxRunOnBytes = size_t{4} << 20;

  // The stream must outlive the reader.
  explicit QuotedRecords(fw::TextInputStream& stream) : stream_(stream) {}

  // The next line into `record`; false, with `record` empty, at the end of
  // the file. (Inline: a logger file is millions of lines.)
  bool Next(std::string& record) {
    const bool read = ReadLine(record);
    first_ = line_;
    return read;
  }
  // Appends to `record`, the line Next gave last, the line breaks and lines
  // its quoted cell runs on over, up to the line that closes it, and every
  // further cell of that line that runs on in turn. False when the file ends
  // or the bound is passed first, `record` holding what was joined for the
  // caller to give up; or at once for a line read again but the last of
  // them, `record` as it was.
  bool RunOn(std::string& record);
  // Gives up `record`, which RunOn joined: it is left its first line, and
  // the lines after that come again from Next. A record RunOn joined nothing
  // to stays as it is.
  void GiveUp(std::string& record) { GiveUpFrom(record, firstLength_ + firstEnd_.size()); }
  // Gives up the lines of `record` from the one that begins at `at` (past a
  // line end of the record): they come again from Next, and the record
  // keeps the lines before.
  void GiveUpFrom(std::string& record, size_t at);
  // Whether the line Next gave last is one read again.
  bool ReadAgain() const { return readAgain_; }

  // The line numbers (from 1) of the record's first and last lines.
  int64_t FirstLine() const { return first_; }
  int64_t LastLine() const { return line_; }
  // Whether the record's last line came with its line end.
  bool LineEnded() const { return !lineEnd_.empty(); }

 private:
  // The next line, from the lines to be read again first; false at the end.
  bool ReadLine(std::string& line) {
    readAgain_ = againAt_ < again_.size();
    if (readAgain_) return ReadAgain(line);
    if (stream_.IsEOF()) {
      line.clear();
      lineEnd_ = {};
      return false;
    }
    stream_.ReadLine(line);
    lineEnd_ = stream_.LineEnd();
    ++line_;
    return true;
  }
  // The next of the lines to be read again.
  bool ReadAgain(std::string& line);

  fw::TextInputStream& stream_;
  // Lines of a cell given up, with their line ends, from againAt_ on.
  std::string again_;
  size_t againAt_ = 0;
  std::string_view lineEnd_;  // of the line read last
  bool readAgain_ = false;    // the line read last came from again_
  // The first line of the record RunOn joins: its length and line end.
  size_t firstLength_ = 0;
  std::string_view firstEnd_;
  int64_t first_ = 0;
  int64_t line_ = 0;  // the line read last; 64 bits, as files of 2^31 lines exist
  std::string next_;  // a line being joined, its room kept
};

}  // namespace marvist
