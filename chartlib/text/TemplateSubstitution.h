#pragma once
// Text substitutions that prepare templates before their expansion: the
// default text of a label and the query part of a hot-spot link.

#include <string>
#include <string_view>

namespace pv {

// Every occurrence of word replaced, the scan going on after each
// replacement. An empty word leaves the text as it is.
std::string replaceAll(std::string_view text, std::string_view word, std::string_view replacement);

// An empty template gives defaultText; otherwise every "{default}" is
// replaced by it.
std::string substituteDefault(std::string_view tmpl, std::string_view defaultText);

// The link of a hot spot from the chart's url and query parameter: the
// query replaces "{queryParam}" when the url has one, else it is appended
// after "?" (or "&" when the url already has a query) unless it is empty,
// a single blank, or starts with "?" or "&" itself. The "&" of a query put
// at "{queryParam}" travel as the byte 0x1E so that an expansion with
// ampersand fields does not take them for fields; TemplateExpander turns
// them back into "&" when it finishes.
std::string substituteQueryParam(std::string_view url, std::string_view queryParam);

}  // namespace pv
