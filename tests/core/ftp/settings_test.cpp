/*
 * Checks the program's own command line, the command that starts a viewer, and the form in which
 * passwords are stored. Scrambling depends on the user name as well as the password, so reading
 * back takes the same name.
 */
#include "ftp/settings/command_line.h"
#include "ftp/settings/scramble.h"

#include <gtest/gtest.h>

namespace vorp {
namespace {

TEST(CommandLine, HasAnOptionAndAFileToFetch)
{
    // "-d" is an option only as a word of its own; "-docs" is a host. The first colon splits host
    // from path, so later ones belong to the path.
    const struct {
        const wchar_t* text;
        bool debugMode;
        const wchar_t* hostAndPath;
    } cases[]{
        {L"", false, L""},
        {L"no colon", false, L""},
        {L"-d", true, L""},
        {L"  host:/pub/a:b ", false, L"host|/pub/a:b"},
        {L"-d  host:file", true, L"host|file"},
        {L"my-docs.example:/a-d.txt", false, L"my-docs.example|/a-d.txt"},
        {L"-docs:x", false, L"-docs|x"},
        {L"-d \"host:/read me\"", true, L"host|/read me"},
    };
    for (const auto& [text, debug_mode, host_and_path] : cases) {
        const CommandLine parsed = ParseCommandLine(text);
        EXPECT_EQ(parsed.debugMode, debug_mode) << text;
        EXPECT_EQ(parsed.fetch ? parsed.fetch->host + L'|' + parsed.fetch->path : L"", host_and_path);
    }
}

TEST(CommandLine, OfTheViewerNamesExactlyOneFile)
{
    EXPECT_EQ(ViewerCommand(L"notepad", L"a.txt"), L"notepad a.txt");
    // A name without a dot gets one at its end, inside the quotes if it has a space.
    EXPECT_EQ(ViewerCommand(L"edit /r", L"README"), L"edit /r README.");
    EXPECT_EQ(ViewerCommand(L"notepad", L"read me"), L"notepad \"read me.\"");
    // With a blank viewer the command would be the file name alone and would start setup.exe, so
    // none is given.
    EXPECT_EQ(ViewerCommand(L" ", L"setup.exe"), std::nullopt);
}

TEST(Scramble, ReadsBackEveryByteAtEveryPosition)
{
    for (int byte = 0; byte < 256; ++byte) {
        // Repeating one byte 78 times tries that value at each position; two hex digits a byte
        // make 156.
        const std::string password(78, static_cast<char>(byte));
        const std::string stored = ScramblePassword(L"ann", password);
        ASSERT_EQ(stored.size(), 156u);
        ASSERT_EQ(stored.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        ASSERT_EQ(UnscramblePassword(L"ann", stored), password);
    }
}

TEST(Scramble, KeepsItsStoredForm)
{
    EXPECT_EQ(ScramblePassword(L"Anonymous", "aaa"), "BCEB1A");
    EXPECT_EQ(ScramblePassword(L"anonymous", "me@example.org"), "me@example.org");
    EXPECT_EQ(UnscramblePassword(L"anonymous", "me@example.org"), "me@example.org");
    // Malformed text still gives a result: three characters hold one pair, thus one byte, whose
    // value is not checked.
    EXPECT_EQ(UnscramblePassword(L"ann", "z\xFF!").size(), 1u);
}

}  // namespace
}  // namespace vorp
