// A test main whose selection of a source's tests goes wrong: it takes
// --pv_test_file but filters by a name no test has, so GoogleTest runs no
// test and reports success. The selection check must catch it.
#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--pv_test_file=", 15) == 0) GTEST_FLAG_SET(filter, std::string(argv[i] + 15));
    return RUN_ALL_TESTS();
}
