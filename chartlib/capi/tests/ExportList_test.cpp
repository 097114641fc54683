// The shared library exports exactly the listed names, except those whose
// engine classes are still pending, and none of those.
#include <gtest/gtest.h>

#include <cstdio>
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

}  // namespace
