// The chart-side services around the expander: the extra-field lookup, the
// indexed names, and the substitutions made on link and label templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chartlib/engine/ChartTime.h"
#include "chartlib/text/FormatSettings.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"
#include "chartlib/text/TemplateSubstitution.h"

namespace pv {
namespace {

// A chart part whose only fields are the chart's extra columns.
class ExtraFieldResolver : public TemplateFieldResolver {
public:
    ExtraFieldResolver(const std::vector<ExtraField>& f, int ds, int item) : fields_(f), ds_(ds), item_(item) {}
    bool resolveField(TemplateExpander& e, const FormatSettings* s, const char* name) override
    {
        return lookupTemplateField(fields_, e, s, ds_, item_, name);
    }

private:
    const std::vector<ExtraField>& fields_;
    int ds_, item_;
};

std::vector<ExtraField> sampleFields()
{
    std::vector<ExtraField> f(3);
    f[0].isText = true;
    f[0].texts = {"a>", "b"};
    f[1].values = {1.5, 2.25};
    f[2].values = {chartTime(2010, 11, 1, 0, 0, 0), chartTime(2010, 11, 1, 13, 5, 9)};
    return f;
}

TEST(TemplateFields, ExtraFieldLookup)
{
    const std::vector<ExtraField> fields = sampleFields();
    FormatSettings s;
    const struct {
        const char* tmpl;
        int ds, item;
        const char* expected;
    } cases[] = {
        {"{field0}", 0, 1, "b"},
        {"{diField1|2}", 0, 0, "1.50"},
        {"{dsField0}", 0, 1, "a&#62;"},
        {"{dsdiField0}", 1, 0, "1.5"},       // column 1 + 0
        {"{dsdiField1}", 1, 1, "Nov 01, 2010 13:05:09"},
        {"{field2}", 0, 0, "Nov 01, 2010"},   // a whole day without a format
        {"{field2|yyyy}", 0, 1, "2010"},
        // Inside an expression a date is its number: Python's
        // (date(2010, 11, 1) - date(1, 1, 1)).days is 734076.
        {"{={field2}/86400|0}", 0, 0, "734076"},
        {"[{field0}]", 0, 7, "[]"},           // outside the column: nothing, but resolved
        {"[{field1}]", 0, -1, "[]"},
        {"{field3}{field}{fieldX}{Field0}", 0, 0, "{field3}{field}{fieldX}{Field0}"},
        {"{dsdiField2}", 1, 0, "{dsdiField2}"},  // column 3 does not exist
    };
    for (const auto& c : cases) {
        ExtraFieldResolver r(fields, c.ds, c.item);
        EXPECT_EQ(expandTemplateFields(c.tmpl, TemplateExpander::kEscapeHTML, r, &s), c.expected) << c.tmpl;
    }
}

TEST(TemplateFields, ParseIndexedName)
{
    EXPECT_EQ(parseIndexedName("value", "value"), -1);
    EXPECT_EQ(parseIndexedName("value0", "value"), 0);
    EXPECT_EQ(parseIndexedName("value12x", "value"), 12);
    EXPECT_EQ(parseIndexedName("valueX", "value"), -1);
    EXPECT_EQ(parseIndexedName("valu", "value"), -2);
    EXPECT_EQ(parseIndexedName("xvalue1", "value"), -2);
    EXPECT_EQ(parseIndexedName("value99999999999999", "value"), 1000000000);
}

TEST(TemplateFields, Substitutions)
{
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");  // the scan goes on after the insertion
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("", "a", "x"), "");
    EXPECT_EQ(replaceAll("a-b-", "-", ""), "ab");
    EXPECT_EQ(substituteDefault("", "Sales"), "Sales");
    EXPECT_EQ(substituteDefault("[{default}] {default}", "Sales"), "[Sales] Sales");
    EXPECT_EQ(substituteDefault("plain", "Sales"), "plain");

    const struct {
        const char* url;
        const char* query;
        const char* expected;
    } cases[] = {
        {"", "x=1", ""},
        {"a.php", "x=1", "a.php?x=1"},
        {"a.php?k=2", "x=1", "a.php?k=2&x=1"},
        {"a.php", "?x=1", "a.php?x=1"},
        {"a.php?k", "&x=1", "a.php?k&x=1"},
        {"a.php", "", "a.php"},
        {"a.php", " ", "a.php"},
        {"a.php?{queryParam}#{queryParam}", "x=1&y=2", "a.php?x=1\x1Ey=2#x=1\x1Ey=2"},
    };
    for (const auto& c : cases) EXPECT_EQ(substituteQueryParam(c.url, c.query), c.expected) << c.url << " " << c.query;
}

// The link of a hot spot: the query's "&" survive an expansion that accepts
// ampersand fields and come out as "&" again.
TEST(TemplateFields, QueryAmpersandsSurviveTheLinkExpansion)
{
    const std::vector<ExtraField> fields = sampleFields();
    ExtraFieldResolver r(fields, 0, 1);
    const std::string link = substituteQueryParam("d.php?{queryParam}", "v={field1}&field0&t={field0}");
    const int mode = TemplateExpander::kEscapeURL | TemplateExpander::kAmpersandFields;
    EXPECT_EQ(expandTemplateFields(link, mode, r, nullptr), "d.php?v=2.25&field0&t=b");
}

}  // namespace
}  // namespace pv
