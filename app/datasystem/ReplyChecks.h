#pragma once

#include <string>
#include <string_view>

// The checks every data-system reply passes before its parser reads it. The
// reply's lines end in LF; "line start" is the text's start or the byte after
// an LF, and letters compare without regard to case, as the servlet's patterns
// ("^(Fault:)", "^null$", "^([^\|]+)") match them. They are written out by
// hand so that a reply of many megabytes is scanned once, without copies.
namespace marvist::ReplyChecks {

// A servlet fault (a line begins with "Fault:") raises -2 with the text after
// "Detail:" (its second colon-separated field) or the whole reply; a line
// that is exactly "null" raises -4 "Servlet responded:null".
void CheckServletReply(const std::string& reply);

// The first field of the reply: from the first line start whose byte is not
// "|", the run of bytes up to the next "|" (it may span lines). Raises -5
// "Results parser could not determine container type." when there is none.
// The field is a view into the reply, which may be megabytes long.
std::string_view FirstField(std::string_view reply);

}  // namespace marvist::ReplyChecks
