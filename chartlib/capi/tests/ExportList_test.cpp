// The shared library exports exactly the listed names, except those whose
// engine classes are still pending, and none of those; and every export
// but the casts ends a failure with its neutral value.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<std::string> namesIn(const char* path)
{
    std::set<std::string> names;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') names.insert(line);
    return names;
}

std::set<std::string> exportedNames()
{
    std::set<std::string> names;
    std::string command = std::string("nm -D --defined-only ") + PV_ENGINE_LIBRARY;
    std::FILE* p = popen(command.c_str(), "r");
    if (!p) return names;
    char line[1024];
    while (std::fgets(line, sizeof line, p)) {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name) names.insert(name);
    }
    EXPECT_EQ(pclose(p), 0);
    return names;
}

TEST(ExportList, SharedLibraryExportsTheListMinusThePending)
{
    const std::set<std::string> listed = namesIn(PV_EXPORT_LIST);
    const std::set<std::string> pending = namesIn(PV_EXPORT_PENDING);
    const std::set<std::string> exported = exportedNames();
    EXPECT_EQ(listed.size(), 752u);
    for (const std::string& name : pending) EXPECT_TRUE(listed.count(name)) << "pending but not listed: " << name;
    for (const std::string& name : listed)
        EXPECT_EQ(exported.count(name), pending.count(name) ? 0u : 1u) << name;
    for (const std::string& name : exported) EXPECT_TRUE(listed.count(name)) << "exported but not listed: " << name;
}

// The exports' sources, all in one text.
std::string exportSources()
{
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(PV_SOURCE_DIR "/chartlib/capi")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        all += std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
    }
    return all;
}

// A cast only converts a pointer; every other export is a function-try-block
// whose handler is PV_FAILS_WITH, the neutral result, so that nothing an
// operation throws crosses the C interface.
TEST(ExportList, EveryExportButTheCastsEndsAFailureWithItsNeutralValue)
{
    const std::string sources = exportSources();
    const std::set<std::string> listed = namesIn(PV_EXPORT_LIST);
    const std::set<std::string> pending = namesIn(PV_EXPORT_PENDING);
    // Every definition in the sources: a name, its parameters, then "try"
    // or the body at once.
    std::map<std::string, bool> hasTry;
    const std::regex definition("\\b(\\w+)\\(([^;{}()]|\\([^;{}()]*\\))*\\)\\s*(try\\s*)?\\{");
    for (std::sregex_iterator it(sources.begin(), sources.end(), definition), end; it != end; ++it)
        hasTry.emplace((*it)[1].str(), (*it)[3].matched);
    const std::regex cast("[A-Za-z]+2[A-Za-z]+");
    int guarded = 0;
    for (const std::string& name : listed) {
        if (pending.count(name) || std::regex_match(name, cast)) continue;
        ASSERT_TRUE(hasTry.count(name)) << name << " has no definition";
        EXPECT_TRUE(hasTry[name]) << name << " lets a failure cross the interface";
        guarded += hasTry[name];
    }
    EXPECT_EQ(guarded, 558);
    // The compiler wants a handler after every "try": none but the neutral one.
    EXPECT_EQ(sources.find("catch"), std::string::npos);
}

}  // namespace
