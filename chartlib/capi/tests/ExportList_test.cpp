// The shared library exports exactly the listed names, except those whose
// engine classes are still pending, and none of those; and every export
// but the casts ends a failure with its neutral value.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <fstream>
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

// The sources of one folder, all in one text.
std::string sourcesIn(const char* folder)
{
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        all += std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
    }
    return all;
}

struct Definition {
    bool found = false, guarded = false;
};

// Where name( ... ) is followed by a body, "try" or "{", rather than by ";"
// or an operator: a definition, guarded when a function-try-block.
Definition definitionOf(const std::string& sources, const std::string& name)
{
    for (size_t at = sources.find(name + "("); at != std::string::npos; at = sources.find(name + "(", at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(sources[at - 1])) || sources[at - 1] == '_')) continue;
        size_t i = at + name.size(), depth = 0;
        do {
            depth += sources[i] == '(';
            depth -= sources[i] == ')';
            ++i;
        } while (i < sources.size() && depth > 0);
        while (i < sources.size() && std::isspace(static_cast<unsigned char>(sources[i]))) ++i;
        if (sources.compare(i, 3, "try") == 0) return {true, true};
        if (i < sources.size() && sources[i] == '{') return {true, false};
    }
    return {};
}

// A cast only converts a pointer; every other export (the C interface's and
// the plug-in entry) is a function-try-block whose handler is PV_FAILS_WITH,
// the neutral result, so that nothing an operation throws crosses it.
TEST(ExportList, EveryExportButTheCastsEndsAFailureWithItsNeutralValue)
{
    const std::string capi = sourcesIn(PV_SOURCE_DIR "/chartlib/capi");
    const std::string sources = capi + sourcesIn(PV_SOURCE_DIR "/chartlib/plugin");
    const std::set<std::string> listed = namesIn(PV_EXPORT_LIST);
    const std::set<std::string> pending = namesIn(PV_EXPORT_PENDING);
    int guarded = 0;
    for (const std::string& name : listed) {
        // Casts are named Type2Base, without the underscore of the others.
        const bool cast = name.find('_') == std::string::npos && name.find('2') != std::string::npos;
        if (pending.count(name) || cast) continue;
        const Definition d = definitionOf(sources, name);
        EXPECT_TRUE(d.found) << name << " has no definition";
        EXPECT_TRUE(d.guarded) << name << " lets a failure cross the interface";
        guarded += d.guarded;
    }
    EXPECT_EQ(guarded, 717);
    // The compiler wants a handler after every "try": none but the neutral one.
    EXPECT_EQ(capi.find("catch"), std::string::npos);
}

}  // namespace
