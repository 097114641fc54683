// Two tests for the selection check to list: it runs none of them.
#include <gtest/gtest.h>

TEST(SelectionFixture, First) {}
TEST(SelectionFixture, Second) {}
