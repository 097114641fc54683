#pragma once
// TemplateFieldResolver: what one part of a chart (a layer, an axis, the
// legend) knows of the template fields it can fill. The chart parts
// implement it; expandTemplateFields drives the expander's loop with it.

#include <string>
#include <string_view>
#include <vector>

namespace pv {

class FormatSettings;
class TemplateExpander;

class TemplateFieldResolver {
public:
    virtual ~TemplateFieldResolver() = default;
    // Fills the field called name into the expander (appendEscaped, or
    // appendFormatted for a number with the field's format) and returns
    // true; false for a name it does not know, which stays in the text.
    virtual bool resolveField(TemplateExpander& expander, const FormatSettings* settings, const char* name) = 0;
};

// Expands text in the given escape mode: every field goes to the resolver,
// then the computed fields are evaluated with the settings.
std::string expandTemplateFields(std::string_view text, int mode, TemplateFieldResolver& resolver,
                                 const FormatSettings* settings);

// -2 when name does not start with word; else the decimal number after it,
// -1 when none follows ("value" → -1, "value0" → 0, "value7" → 7).
int parseIndexedName(std::string_view name, std::string_view word);

// One column of a chart's extra fields: texts or numbers.
struct ExtraField {
    bool isText = false;
    std::vector<std::string> texts;
    std::vector<double> values;
    int count() const { return static_cast<int>(isText ? texts.size() : values.size()); }
};

// Resolves "field"N and "diField"N (column N at itemIndex), "dsField"N
// (column N at dataSetIndex) and "dsdiField"N (column dataSetIndex + N at
// itemIndex). An element index outside the column inserts nothing but the
// field counts as resolved; a number without a format that is a date shows
// as "mmm dd, yyyy" (with the time when not a whole day).
bool lookupTemplateField(const std::vector<ExtraField>& fields, TemplateExpander& expander,
                         const FormatSettings* settings, int dataSetIndex, int itemIndex, const char* name);

}  // namespace pv
