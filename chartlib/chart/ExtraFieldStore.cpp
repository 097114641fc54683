/*
 * Copies callers' arrays into numbered columns and leaves the reading of field names to
 * lookupTemplateField, which gets the whole column list.
 */
#include "chartlib/chart/ExtraFieldStore.h"

namespace pv {

void ExtraFieldStore::addTextColumn(const char* const* texts, int count) {
    ExtraField column;
    column.isText = true;
    if (texts && count > 0) {
        column.texts.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) column.texts.emplace_back(texts[i] ? texts[i] : "");
    }
    // Added even when nothing was copied: an empty column still takes a number, so the numbers of
    // later columns don't shift.
    columns_.push_back(std::move(column));
}

void ExtraFieldStore::addNumberColumn(const double* numbers, int count) {
    ExtraField column;
    if (numbers && count > 0) column.values.assign(numbers, numbers + count);
    columns_.push_back(std::move(column));
}

bool ExtraFieldStore::lookup(TemplateExpander& expander, const FormatSettings* settings, int dataSetIndex,
                             int itemIndex, const char* name) const {
    return lookupTemplateField(columns_, expander, settings, dataSetIndex, itemIndex, name);
}

}  // namespace pv
