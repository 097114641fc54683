#pragma once
// The marker prefixes of a label text: a leading "-" makes a minor tick, a
// leading "~" hides the tick, a second "~" hides the label, and a backslash
// keeps a leading "-" or "~" as text.

#include <string>
#include <string_view>

namespace pv {

// The text to store for label, with the flags it asks for added to flags
// (always including the text-fixed flag).
std::string parseLabelText(std::string_view label, int& flags);

}  // namespace pv
