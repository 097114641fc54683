/*
 * Plain text substitution done on a template before it is expanded. Both the default text and the
 * query slot go through replaceAll, so inserted text is not searched again.
 */
#include "chartlib/text/TemplateSubstitution.h"

#include <algorithm>

namespace pv {

std::string replaceAll(std::string_view text, std::string_view word, std::string_view replacement)
{
    // An empty word would match at every position without advancing i, and the loop would not end.
    if (word.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    for (std::size_t k; (k = text.find(word, i)) != std::string_view::npos; i = k + word.size()) {
        out.append(text.substr(i, k - i));
        out.append(replacement);
    }
    out.append(text.substr(i));
    return out;
}

std::string substituteDefault(std::string_view tmpl, std::string_view defaultText)
{
    if (tmpl.empty()) return std::string(defaultText);
    return replaceAll(tmpl, "{default}", defaultText);
}

std::string substituteQueryParam(std::string_view url, std::string_view queryParam)
{
    if (url.empty()) return {};
    constexpr std::string_view kSlot = "{queryParam}";
    if (url.find(kSlot) != std::string_view::npos) {
        std::string query(queryParam);
        std::replace(query.begin(), query.end(), '&', '\x1E');
        return replaceAll(url, kSlot, query);
    }
    std::string out(url);
    if (queryParam.empty() || queryParam == " ") return out;
    // For example, "a?x=1" with "b=2" gives "a?x=1&b=2", while "a" gives "a?b=2".
    if (queryParam[0] != '?' && queryParam[0] != '&') out += url.find('?') != std::string_view::npos ? '&' : '?';
    out.append(queryParam);
    return out;
}

}  // namespace pv
