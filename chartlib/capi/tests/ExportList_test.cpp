// The shared library exports exactly the names of the export list.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<std::string> listedNames()
{
    std::set<std::string> names;
    std::ifstream in(PV_EXPORT_LIST);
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

TEST(ExportList, SharedLibraryExportsExactlyTheList)
{
    const std::set<std::string> listed = listedNames();
    const std::set<std::string> exported = exportedNames();
    ASSERT_FALSE(listed.empty());
    for (const std::string& name : listed) EXPECT_TRUE(exported.count(name)) << "not exported: " << name;
    for (const std::string& name : exported) EXPECT_TRUE(listed.count(name)) << "exported but not listed: " << name;
}

}  // namespace
