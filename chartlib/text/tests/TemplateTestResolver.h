#pragma once
// A table of field values standing in for a chart part in template tests.

#include <map>
#include <string>
#include <variant>

#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

namespace pv {

class TableResolver : public TemplateFieldResolver {
public:
    std::map<std::string, std::variant<double, std::string>> fields;

    bool resolveField(TemplateExpander& expander, const FormatSettings* settings, const char* name) override
    {
        const auto it = fields.find(name);
        if (it == fields.end()) return false;
        if (const double* v = std::get_if<double>(&it->second))
            expander.appendFormatted(settings, *v);
        else
            expander.appendEscaped(std::get<std::string>(it->second));
        return true;
    }
};

}  // namespace pv
