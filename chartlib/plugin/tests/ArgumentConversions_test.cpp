// Host arguments as the engine receives them: texts with and without the
// null default, arrays through the typed getter and through the fallbacks,
// dates as chart times, folder items as paths.
#include "chartlib/plugin/ArgumentConversions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chartlib/plugin/ClassRegistry.h"
#include "framework/plugin/PluginHost.h"

namespace {

using fw::plugin::HostObject;
using fw::plugin::PluginHost;
using pv::plugin::convertDateArray;
using pv::plugin::DoubleArrayCopy;
using pv::plugin::convertDoubleArray;
using pv::plugin::convertFolderItemArray;
using pv::plugin::convertIntegerArray;
using pv::plugin::convertStringArray;
using pv::plugin::folderItemPath;
using pv::plugin::toUtf8Text;
using pv::plugin::toUtf8TextOrNull;

// Lookups of the typed getter by name since the last startCountingHost, which sets the count back
// to zero. The tests share it, so it speaks only for the newest host.
int getterLookups = 0;

// Starts a host on the plug-in's own entry whose resolver answers null for each name in hidden. A
// test can so take a host function away and drive a conversion onto another way of reading.
std::unique_ptr<PluginHost> startCountingHost(std::vector<std::string> hidden = {})
{
    getterLookups = 0;
    PluginHost::Options options;
    // The hook holds its own copy of hidden, because it runs after this function has returned and
    // the parameter is gone.
    options.resolverHook = [hidden](const char* name, void* served) -> void* {
        // Counting comes before the hidden check, so a lookup that is answered with null counts as
        // well.
        if (std::string(name) == "RuntimeArrayDirectGetGetProc") ++getterLookups;
        for (const std::string& h : hidden) {
            if (h == name) return nullptr;
        }
        return served;
    };
    return PluginHost::FromEntry(&pluginEntry, options);
}

std::vector<double> values(const DoubleArrayCopy& copy)
{
    return std::vector<double>(copy.values(), copy.values() + copy.count());
}

TEST(ArgumentConversions, TextsGiveTheEmptyTextOrNull)
{
    // Not named again, but held to the end of the test: locals are destroyed in reverse order, so
    // the objects made below are released before the host is.
    auto host = startCountingHost();
    EXPECT_STREQ(toUtf8Text(nullptr).text(), "");
    EXPECT_EQ(toUtf8TextOrNull(nullptr).text(), nullptr);
    HostObject empty = fw::plugin::MakeString("");
    EXPECT_STREQ(toUtf8Text(empty.Raw()).text(), "");
    EXPECT_EQ(toUtf8TextOrNull(empty.Raw()).text(), nullptr);
    // The bytes E9 00 are U+00E9 in little-endian UTF-16, which is C3 A9 in UTF-8. The explicit
    // length 2 keeps the zero byte, at which a plain literal would end.
    HostObject wide = fw::plugin::MakeString(std::string("\xE9\0", 2), kPluginEncodingUTF16);
    EXPECT_STREQ(toUtf8TextOrNull(wide.Raw()).text(), "\xC3\xA9");
    HostObject font = fw::plugin::MakeString("arialbd.ttf");
    EXPECT_STREQ(toUtf8Text(font.Raw()).text(), "arialbd.ttf");
}

TEST(ArgumentConversions, EmptyArraysReachTheEngineAsNoData)
{
    auto host = startCountingHost();
    HostObject doubles = fw::plugin::MakeDoubleArray({});
    HostObject integers = fw::plugin::MakeIntegerArray({});
    HostObject strings = fw::plugin::MakeStringArray({});
    HostObject objects = fw::plugin::MakeObjectArray({});
    // The cast gives both entries one type, without which the braced list could not be deduced.
    for (PluginArray nilOrEmpty : {static_cast<PluginArray>(nullptr), doubles.Raw()}) {
        auto copy = convertDoubleArray(nilOrEmpty);
        EXPECT_EQ(copy.count(), 0);
        EXPECT_EQ(copy.values(), nullptr);
    }
    EXPECT_EQ(convertIntegerArray(integers.Raw()).values(), nullptr);
    EXPECT_EQ(convertStringArray(strings.Raw()).texts(), nullptr);
    EXPECT_EQ(convertDateArray(objects.Raw()).values(), nullptr);
    EXPECT_EQ(convertFolderItemArray(objects.Raw()).paths(), nullptr);
    EXPECT_EQ(convertFolderItemArray(nullptr).count(), 0);
}

TEST(ArgumentConversions, ArraysAreCopiedWithOrWithoutTheTypedGetter)
{
    const std::vector<double> numbers = {1.5, -2, 1e300};
    const std::vector<int32_t> integers = {7, -1, INT32_MIN};
    const std::vector<std::optional<std::string>> texts = {"a", std::nullopt, "\xC3\xBC"};
    // The second pass hides the typed getter and expects the same items from the fallbacks.
    for (bool typed : {true, false}) {
        auto host = typed ? startCountingHost() : startCountingHost({"RuntimeArrayDirectGetGetProc"});
        HostObject d = fw::plugin::MakeDoubleArray(numbers);
        HostObject i = fw::plugin::MakeIntegerArray(integers);
        HostObject s = fw::plugin::MakeStringArray(texts);
        EXPECT_EQ(values(convertDoubleArray(d.Raw())), numbers) << typed;
        // A long series, whose count is no multiple of the reading loop's steps.
        std::vector<double> series(1001);
        // Quarters are exact in binary, so the series runs from -3 to 247 without rounding and can
        // be compared exactly. No two items are equal, so a skipped or repeated one shows.
        for (size_t k = 0; k < series.size(); ++k) series[k] = 0.25 * static_cast<double>(k) - 3;
        EXPECT_EQ(values(convertDoubleArray(fw::plugin::MakeDoubleArray(series).Raw())), series) << typed;
        auto intCopy = convertIntegerArray(i.Raw());
        EXPECT_EQ(std::vector<int32_t>(intCopy.values(), intCopy.values() + intCopy.count()), integers) << typed;
        auto stringCopy = convertStringArray(s.Raw());
        ASSERT_EQ(stringCopy.count(), 3);
        EXPECT_STREQ(stringCopy.texts()[0], "a");
        // A nil item inside an array becomes the empty text, not null, and keeps its index.
        EXPECT_STREQ(stringCopy.texts()[1], "");
        EXPECT_STREQ(stringCopy.texts()[2], "\xC3\xBC");
        // The getter is asked for anew at every conversion.
        EXPECT_GE(getterLookups, 3);
    }
    // Without any way to read integers the copy stays zero-filled.
    auto host = startCountingHost({"RuntimeArrayDirectGetGetProc", "RuntimeDirectReadIntArray"});
    HostObject i = fw::plugin::MakeIntegerArray(integers);
    auto copy = convertIntegerArray(i.Raw());
    // The length is still right when no item can be read, so callers get three zeros and not an
    // empty copy.
    ASSERT_EQ(copy.count(), 3);
    EXPECT_EQ(copy.values()[0], 0);
}

TEST(ArgumentConversions, DatesBecomeChartTimesAndNilKeepsItsPlace)
{
    auto host = startCountingHost();
    // Chart times are seconds since 0001-01-01: 1904-01-01 lies 695055 days later, and 695055 *
    // 86400 = 60052752000. A nil item and an object that is no date both give 1.7E+308, so later
    // dates keep their index.
    HostObject dates = fw::plugin::MakeObjectArray(std::vector<HostObject>{fw::plugin::MakeDate(1904, 1, 1), nullptr,
        fw::plugin::MakeString("no date"), fw::plugin::MakeDate(2010, 11, 1, 0, 0, 1)});
    EXPECT_EQ(
        values(convertDateArray(dates.Raw())), (std::vector<double>{60052752000.0, 1.7E+308, 1.7E+308, 63424166401.0}));
}

TEST(ArgumentConversions, FolderItemsBecomePathsAndEmptyPathsNull)
{
    auto host = startCountingHost();
    HostObject item = fw::plugin::MakeFolderItem("/tmp/a b/c.png");
    HostObject empty = fw::plugin::MakeFolderItem("");
    EXPECT_STREQ(folderItemPath(item.Raw()).path(), "/tmp/a b/c.png");
    // An item with an empty path gives the same null as no item at all.
    EXPECT_EQ(folderItemPath(empty.Raw()).path(), nullptr);
    EXPECT_EQ(folderItemPath(nullptr).path(), nullptr);
    HostObject items = fw::plugin::MakeObjectArray(std::vector<HostObject>{item, empty, nullptr});
    auto paths = convertFolderItemArray(items.Raw());
    ASSERT_EQ(paths.count(), 3);
    EXPECT_STREQ(paths.paths()[0], "/tmp/a b/c.png");
    // Null entries stay in the list, so the count remains 3 and paths still match the items by
    // index.
    EXPECT_EQ(paths.paths()[1], nullptr);
    EXPECT_EQ(paths.paths()[2], nullptr);
}

} // namespace
