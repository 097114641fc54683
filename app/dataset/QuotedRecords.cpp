#include "app/dataset/QuotedRecords.h"

#include "app/dataset/QuotedCells.h"

namespace marvist {

bool QuotedRecords::ReadAgain(std::string& line) {
  const std::string_view rest = std::string_view(again_).substr(againAt_);
  const size_t end = rest.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    line.assign(rest);
    lineEnd_ = {};
  } else {
    line.assign(rest.substr(0, end));
    lineEnd_ = rest[end] == '\n' ? "\n" : rest.substr(end).starts_with("\r\n") ? "\r\n" : "\r";
  }
  againAt_ += line.size() + lineEnd_.size();
  if (againAt_ == again_.size()) {
    again_.clear();
    againAt_ = 0;
  }
  ++line_;
  return true;
}

bool QuotedRecords::RunOn(std::string& record) {
  // Only the last line read again may run on, over lines not read yet: so
  // no line is joined twice.
  firstLength_ = record.size();
  firstEnd_ = lineEnd_;
  if (readAgain_ && !again_.empty()) return false;
  record += lineEnd_;
  const size_t from = record.size();  // where the lines after the first begin
  bool open = true;
  // A line without its line end is the file's last.
  while (open && !lineEnd_.empty() && ReadLine(next_)) {
    record += next_;
    // Past the bound the cell is given up, though a later quote would close
    // it; the text read is then at most the bound and the longest line.
    if (record.size() - from > kMaxRunOnBytes) break;
    open = QuotedCells::EndsInsideQuotes(next_, true);
    if (open) record += lineEnd_;
  }
  return !open;  // the record's own line end is none of its text
}

void QuotedRecords::GiveUpFrom(std::string& record, size_t at) {
  if (at > record.size()) return;  // nothing joined, at once refused
  // Only lines from the stream are joined: the lines read again come first.
  again_.assign(record, at);
  again_ += lineEnd_;
  againAt_ = 0;
  // The line end before `at` ends the record kept.
  const std::string_view kept = std::string_view(record).substr(0, at);
  // (none where the first line, the file's last, had none)
  lineEnd_ = kept.ends_with("\r\n") ? "\r\n"
             : kept.ends_with('\n')  ? "\n"
             : kept.ends_with('\r')  ? "\r"
                                     : std::string_view();
  record.resize(at - lineEnd_.size());
  // Every CR or LF of a record is a line end, a CR LF one.
  line_ = first_;
  for (size_t i = 0; i < record.size(); ++i) {
    if (record[i] == '\n' || (record[i] == '\r' && !std::string_view(record).substr(i + 1).starts_with('\n'))) ++line_;
  }
}

}  // namespace marvist
