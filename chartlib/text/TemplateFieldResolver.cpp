/*
 * Fills a template by letting a resolver answer each field the expander stops at, and supplies the
 * lookup that resolvers can use for extra columns. A field the resolver leaves alone stays pending
 * in the expander, which writes it back unchanged on its next step; that is why the loop can
 * ignore the resolver's result. The lookup splits a name into prefix and number, picks column and
 * element, and appends the value itself.
 */
#include "chartlib/text/TemplateFieldResolver.h"

#include <algorithm>
#include <cmath>

#include "chartlib/engine/ChartTime.h"
#include "chartlib/text/FormatValue.h"
#include "chartlib/text/TemplateExpander.h"

namespace pv {

std::string expandTemplateFields(std::string_view text, int mode, TemplateFieldResolver& resolver,
                                 const FormatSettings* settings)
{
    // The expander reads text in place, so text must stay alive until this function returns.
    TemplateExpander expander(TemplateExpander::BorrowedText{text}, mode);
    while (const char* name = expander.setEscapeMode()) resolver.resolveField(expander, settings, name);
    // Must precede releaseText, which hands over the result this call builds.
    expander.expandTemplate(settings);
    return expander.releaseText();
}

int parseIndexedName(std::string_view name, std::string_view word)
{
    if (name.substr(0, word.size()) != word) return -2;
    const std::string_view rest = name.substr(word.size());
    // Only the leading digits count, so "field3x" gives 3 just as "field3" does.
    if (rest.empty() || rest[0] < '0' || rest[0] > '9') return -1;
    // Numbers past any table size stay large rather than wrapping.
    long n = 0;
    for (std::size_t i = 0; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i)
        n = std::min(n * 10 + (rest[i] - '0'), 1000000000L);
    return static_cast<int>(n);
}

bool lookupTemplateField(const std::vector<ExtraField>& fields, TemplateExpander& expander,
                         const FormatSettings* settings, int dataSetIndex, int itemIndex, const char* name)
{
    if (!name) return false;
    const std::string_view n(name);
    long column = -1;
    int element = itemIndex;
    int k;
    // "dsdiField" before "dsField": both start with "ds".
    if ((k = parseIndexedName(n, "dsdiField")) >= 0) {
        // With dataSetIndex 2, "dsdiField3" reads column 5.
        column = static_cast<long>(dataSetIndex) + k;
    } else if ((k = parseIndexedName(n, "dsField")) >= 0) {
        column = k;
        element = dataSetIndex;
    } else if ((k = parseIndexedName(n, "diField")) >= 0 || (k = parseIndexedName(n, "field")) >= 0) {
        column = k;
    }
    // Also reached by a prefix without a number, whose -1 leaves column unset.
    if (column < 0 || column >= static_cast<long>(fields.size())) return false;
    const ExtraField& field = fields[static_cast<std::size_t>(column)];
    if (element < 0 || element >= field.count()) {
        expander.appendEscaped(std::string_view());
        return true;
    }
    const std::size_t i = static_cast<std::size_t>(element);
    if (field.isText) {
        expander.appendEscaped(std::string_view(field.texts[i]));
        return true;
    }
    const double v = field.values[i];
    // Inside a computed field the format holds the neutral mark, so a date
    // enters the expression as its number.
    if (expander.getFormat().empty() && isDateValue(v)) {
        const bool wholeDay = std::fmod(v, static_cast<double>(kSecondsPerDay)) == 0;
        // Goes through appendEscaped because appendFormatted would apply the field's own format,
        // which is empty here.
        expander.appendEscaped(formatValue(settings, wholeDay ? "mmm dd, yyyy" : "mmm dd, yyyy hh:nn:ss", v));
        return true;
    }
    expander.appendFormatted(settings, v);
    return true;
}

}  // namespace pv
