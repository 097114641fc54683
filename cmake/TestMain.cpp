// The main of the test programs. One program holds the tests of every test
// source of a library, so that the build links it once; CTest still runs each
// source's tests as a test of its own, in a process of its own, by naming the
// source:
//
//     <program> --pv_test_file=chartlib/chart/tests/DateTicks_test.cpp
//
// selects the tests defined in the file whose path ends with that text (a
// path below the source tree). The selection replaces any --gtest_filter;
// without it the program runs all its tests, as any GoogleTest program.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kFileOption = "--pv_test_file=";

bool endsWithPath(std::string_view path, std::string_view tail)
{
    if (tail.empty() || path.size() < tail.size() || path.substr(path.size() - tail.size()) != tail) return false;
    return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

// The filter that names every test defined in the file, or "" when none is
// or when a test of another file has the same name (a name would select both).
std::string filterForFile(std::string_view file)
{
    std::set<std::string> inFile;
    std::set<std::string> elsewhere;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            std::string name = std::string(test.test_suite_name()) + '.' + test.name();
            (endsWithPath(test.file(), file) ? inFile : elsewhere).insert(std::move(name));
        }
    }
    std::string filter;
    for (const std::string& name : inFile) {
        if (elsewhere.count(name)) {
            std::fprintf(stderr, "the test %s is defined in another file too\n", name.c_str());
            return "";
        }
        if (!filter.empty()) filter += ':';
        filter += name;
    }
    return filter;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::string_view file;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.substr(0, kFileOption.size()) == kFileOption) {
            file = argument.substr(kFileOption.size());
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    if (!file.empty()) {
        const std::string filter = filterForFile(file);
        if (filter.empty()) {
            std::fprintf(stderr, "no test of this program is selected by %.*s\n", static_cast<int>(file.size()),
                file.data());
            return 2;
        }
        GTEST_FLAG_SET(filter, filter);
    }
    return RUN_ALL_TESTS();
}
