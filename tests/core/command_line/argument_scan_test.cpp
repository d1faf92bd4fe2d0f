/*
 * Checks how a command line is cut up in place. The helper runs the two scanning steps on a
 * private buffer and copies out the arguments, which the test compares with a table of lines:
 * quotes stay in the argument, a backslash does not escape one, and an unclosed quote runs to the
 * end.
 */
#include "common/argument_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::wstring>;

Arguments split(std::wstring_view text)
{
    // A block of the exact size, so that the sanitizer sees any read beyond the terminator.
    std::vector<wchar_t> buffer(text.size() + 1);
    text.copy(buffer.data(), text.size());
    const std::span<wchar_t> line{buffer.data(), text.size()};
    // The first pass yields the count that sizes the list for the second. The last argument ends
    // at the extra zero element, which lies outside the span.
    std::vector<wchar_t*> starts(terminate_arguments(line));
    locate_arguments(line, starts);
    return {starts.begin(), starts.end()};
}

TEST(ArgumentScan, SplitsAtWhiteSpaceOutsideQuotes)
{
    const std::pair<std::wstring, Arguments> cases[] = {
        {L"", {}},
        {L" \t ", {}},
        {L"a", {L"a"}},
        {L"  a \t\n\v\f\rb  ", {L"a", L"b"}},
        {L"prog -title \"two words\" -new", {L"prog", L"-title", L"\"two words\"", L"-new"}},
        {L"a\"b c\"d\"e f\" g", {L"a\"b c\"d\"e f\"", L"g"}},
        {L"\"\" \" \"", {L"\"\"", L"\" \""}},
        {L"a \"never closed  ", {L"a", L"\"never closed  "}},
        {L"a \"", {L"a", L"\""}},
        {L"\"c:\\dir\\\" b", {L"\"c:\\dir\\\"", L"b"}},
        {L"no\u00A0break", {L"no\u00A0break"}},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(split(line), expected) << testing::PrintToString(line);
}

}  // namespace
