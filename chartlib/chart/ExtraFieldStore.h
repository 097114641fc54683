#pragma once
// ExtraFieldStore: the extra columns of texts or numbers that label
// templates of a chart or a layer refer to by column number. Columns are
// numbered from 0 in the order they are added, texts and numbers together;
// the store owns copies of the items.

#include <vector>

#include "chartlib/text/TemplateFieldResolver.h"

namespace pv {

class ExtraFieldStore {
public:
    // A null array adds an empty column; a null text is kept as empty.
    void addTextColumn(const char* const* texts, int count);
    void addNumberColumn(const double* numbers, int count);

    int columnCount() const { return static_cast<int>(columns_.size()); }
    const std::vector<ExtraField>& columns() const { return columns_; }

    // Resolves "field"N, "diField"N, "dsField"N and "dsdiField"N against the
    // columns; false when name is no such field of an existing column.
    bool lookup(TemplateExpander& expander, const FormatSettings* settings, int dataSetIndex, int itemIndex,
                const char* name) const;

private:
    std::vector<ExtraField> columns_;
};

}  // namespace pv
