/*
 * Feeds sample reply lines to the recognisers for the greeting, HELP and SYST, and compares the
 * host type that each finds, or its absence, with a fixed number.
 */
#include "ftp/protocol/host_type.h"

#include <gtest/gtest.h>

namespace vorp {
namespace {

TEST(HostType, IsRecognisedFromReplies)
{
    const struct {
        // Each case names the function to call, so the three recognisers share one table and one
        // loop.
        std::optional<HostType> (*recognise)(std::wstring_view);
        const wchar_t* line;
        // Written as plain numbers rather than enumerators, so that renumbering HostType makes the
        // test fail. Empty means that the line must not be recognised.
        std::optional<int> stored_number;
    } cases[]{
        {HostTypeFromGreeting, L"220 box FTP server (EXOS Version 4.5) ready", 6009},
        {HostTypeFromGreeting, L"220 EXOS", {}},
        {HostTypeFromHelp, L"500 NCSA? Unknown command", 6005},
        {HostTypeFromHelp, L"550 No", 6005},
        {HostTypeFromHelp, L"214-NCSA and QVT", 6006},
        {HostTypeFromHelp, L"214-CUTCP", 6006},
        {HostTypeFromHelp, L"214-PC FTP server", 6013},
        {HostTypeFromHelp, L"214-WinQVT", 6013},
        {HostTypeFromHelp, L"211-FTP Software PC/TCP FTP Server for Windows", 6019},
        {HostTypeFromHelp, L"214-This is PC/TCP 3.10", 6019},
        {HostTypeFromHelp, L"214-Not a 214-PC FTP server", {}},
        {HostTypeFromSyst, L"215 Windows_NT, like UNIX", 6014},
        {HostTypeFromSyst, L"215 WINDOWS NT Type: L8", 6016},
        {HostTypeFromSyst, L"215 UNIX emulation by MultiNet", 6010},
        {HostTypeFromSyst, L"215 VMS MultiNet V4", 6011},
        {HostTypeFromSyst, L"215 VMS V6", 6012},
        {HostTypeFromSyst, L"215 PC Type: L8", 6017},
        {HostTypeFromSyst, L"215 OS/MVS", 6018},
        {HostTypeFromSyst, L"215 Something else", {}},
    };
    // Some lines name two systems and fix which one wins: "UNIX emulation by MultiNet" is 6010.
    // "214-Not a 214-PC FTP server" shows that the phrase counts at the start of the line alone.
    for (const auto& [recognise, line, stored_number] : cases) {
        const std::optional<HostType> type = recognise(line);
        EXPECT_EQ(type ? std::optional{static_cast<int>(*type)} : std::nullopt, stored_number) << line;
    }
}

}  // namespace
}  // namespace vorp
