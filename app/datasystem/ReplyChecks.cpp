#include "app/datasystem/ReplyChecks.h"

#include <string_view>

#include "app/datasystem/DataSystemFault.h"
#include "framework/core/Text.h"
#include "framework/regex/RegEx.h"

namespace marvist::ReplyChecks {

namespace {

bool StartsWithCaseless(std::string_view text, size_t at, std::string_view prefix) {
  return text.size() - at >= prefix.size() && fw::TextEquals(text.substr(at, prefix.size()), prefix);
}

// Calls visit(start, end) for every line; stops when it returns true.
template <class Visit>
bool AnyLine(std::string_view text, Visit visit) {
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    if (visit(start, end == std::string_view::npos ? text.size() : end)) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

}  // namespace

void CheckServletReply(const std::string& reply) {
  std::string_view text(reply);
  // One pass for both checks: a raw-data reply has millions of lines, and a
  // line that begins with neither letter is neither.
  bool fault = false, nullPage = false;
  AnyLine(text, [&](size_t start, size_t end) {
    if (start == end) return false;
    const char first = static_cast<char>(text[start] | 0x20);
    if (first == 'f' && StartsWithCaseless(text, start, "Fault:")) fault = true;
    if (first == 'n' && end - start == 4 && StartsWithCaseless(text, start, "null")) nullPage = true;
    return fault;
  });
  if (fault) {
    fw::RegEx detail;
    detail.SearchPattern = "Detail:([^:]+):([^:]+)";
    fw::Ref<fw::RegExMatch> match = detail.Search(reply);
    DataSystemFault::Raise(DataSystemFault::SERVLETFAULT,
                           "Servlet fault response: " + (match ? match->SubExpressionString(2) : reply));
  }
  if (nullPage) DataSystemFault::Raise(DataSystemFault::SERVLETNULLPAGE, "Servlet responded:null");
}

std::string_view FirstField(std::string_view text) {
  std::string_view field;
  AnyLine(text, [&](size_t start, size_t) {
    if (start >= text.size() || text[start] == '|') return false;
    field = text.substr(start, text.find('|', start) - start);
    return true;
  });
  if (field.empty()) {
    DataSystemFault::Raise(DataSystemFault::PARSERFAULT, "Results parser could not determine container type.");
  }
  return field;
}

}  // namespace marvist::ReplyChecks
