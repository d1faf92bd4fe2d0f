/*
 * Checks that splitting a wide command line yields pointers into that very line, and that a blank
 * line is told from a null one.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitCommandLine, PointsIntoTheCallersLine)
{
    wchar_t line[] = L" prog \"a b\"";
    int count = -1;
    UniqueHeap<wchar_t*> arguments;

    ASSERT_TRUE(SplitCommandLineW(line, count, arguments));

    // The blank inside the quotes splits nothing, and the quotes stay in the argument.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(arguments.get()[0], line + 1);
    EXPECT_STREQ(arguments.get()[0], L"prog");
    EXPECT_STREQ(arguments.get()[1], L"\"a b\"");
}

TEST(SplitCommandLine, AcceptsABlankLineButNotAMissingOne)
{
    wchar_t blanks[] = L"   ";
    int count = -1;
    UniqueHeap<wchar_t*> arguments;
    EXPECT_TRUE(SplitCommandLineW(blanks, count, arguments));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(arguments);

    count = -1;
    EXPECT_FALSE(SplitCommandLineW(nullptr, count, arguments));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(count, 0);
}

}  // namespace
