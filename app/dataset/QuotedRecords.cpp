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
  if (readAgain_) return false;
  const size_t firstLength = record.size();
  const std::string_view firstEnd = lineEnd_;
  record += firstEnd;
  const size_t from = record.size();  // where the lines after the first begin
  bool open = true;
  // A line without its line end is the file's last.
  while (open && !lineEnd_.empty() && record.size() - from <= kMaxRunOnBytes && ReadLine(next_)) {
    open = QuotedCells::EndsInsideQuotes(next_, true);
    record += next_;
    record += lineEnd_;
  }
  if (!open) {
    record.resize(record.size() - lineEnd_.size());  // the record's own line end is none of its text
    return true;
  }
  // Read from the stream only: the lines read again come first, and none of
  // them runs on.
  again_ = record.substr(from);
  againAt_ = 0;
  record.resize(firstLength);
  line_ = first_;
  lineEnd_ = firstEnd;
  return false;
}

}  // namespace marvist
