// libFuzzer harness for label templates: any bytes as a template (with a
// mode byte in front) expanded with number, date and text fields, as a value
// format, and as an expression. Must end without a stray read, a crash, a
// hang or an output out of proportion to the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "chartlib/engine/ChartTime.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/imagemap/ImageMapArea.h"
#include "chartlib/text/ExpressionEvaluator.h"
#include "chartlib/text/FormatSettings.h"
#include "chartlib/text/FormatValue.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

namespace {

class FuzzResolver : public pv::TemplateFieldResolver {
public:
    explicit FuzzResolver(std::string_view label) : label_(label) {}
    bool resolveField(pv::TemplateExpander& e, const pv::FormatSettings* s, const char* name) override
    {
        const std::string_view n(name);
        if (n == "value") e.appendFormatted(s, -1234.5678);
        else if (n == "date") e.appendFormatted(s, pv::chartTime(2010, 11, 1, 13, 5, 9));
        else if (n == "big") e.appendFormatted(s, 1.79e308);
        else if (n == "label") e.appendEscaped(label_);
        else return false;
        return true;
    }

private:
    std::string_view label_;
};

void check(bool ok)
{
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const int mode = data[0] & 7;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    pv::FormatSettings settings;
    settings.setContext(data[0] >> 3);
    settings.setThousandSeparator(',');
    FuzzResolver resolver(text.substr(0, 64));
    const std::string out = pv::expandTemplateFields(text, mode, resolver, &settings);
    // Every byte of the template gives at most a field's value, escaped
    // (5 bytes a character), or a computed number (~420 bytes).
    check(out.size() <= 4096 + 450 * text.size());

    check(pv::formatValue(&settings, text, -1234.5678).size() <= 700);
    check(pv::formatValue(&settings, text, pv::chartTime(2010, 11, 1, 13, 5, 9)).size() <= 700);
    (void)pv::evaluateExpression(text);

    ::qtz::ostrstream map(256);
    const int outline[6] = {1, 2, 3, 4, 5, 6};
    pv::writeAreaTag(map, 6, outline, 0, 0, out, text);
    return 0;
}
