/*
 * Shortens local, remote and VMS paths for a caption, dropping parts from the front and marking
 * the gap with dots. Each row names its function, since the three share one signature.
 */
#include "ftp/ui/short_paths.h"

#include <gtest/gtest.h>

namespace vorp {
namespace {

TEST(ShortPaths, KeepTheEndThatFits)
{
    // The local path of 19 characters stays whole and the one of 20 is shortened. Whole parts are
    // dropped, so a path with a single long part after the drive is left as it is. The local form
    // keeps its drive and the VMS form its device, while the remote form starts with the dots.
    const struct {
        std::wstring (*shorten)(std::wstring_view, std::size_t);
        const wchar_t* path;
        const wchar_t* caption;
    } cases[]{
        {ShortenLocalPath, LR"(C:\nineteen\letters)", LR"(C:\nineteen\letters)"},
        {ShortenLocalPath, LR"(C:\twenty\characters)", LR"(C:\...\characters)"},
        {ShortenLocalPath, LR"(D:\Program Files\Long Directory\Sub)", LR"(D:\...\Long Directory\Sub)"},
        {ShortenLocalPath, LR"(C:\one name that is far too long)", LR"(C:\one name that is far too long)"},
        {ShortenRemotePath, L"/usr/local/share/doc/packages", L".../share/doc/packages"},
        {ShortenRemotePath, LR"(c:\inetpub\exactly\twenty\left)", LR"(...\exactly\twenty\left)"},
        {ShortenRemotePath, L"/pub", L"/pub"},
        {ShortenVmsPath, L"DISK:[ANN.MAIL]", L"DISK:[ANN.MAIL]"},
        {ShortenVmsPath, L"DISK:[USERS.ENGINEERING.SMITH.MAIL]", L"DISK:[....SMITH.MAIL]"},
        {ShortenVmsPath, L"FIFTEEN_LETTERS:[ANN.MAIL]", L"FIFTEEN_LETTERS"},
        {ShortenVmsPath, L"A_DEVICE_WITH_A_LONG_NAME:[ANN.MAIL]", L":[....MAIL]"},
        {ShortenVmsPath, L"NO_COLON_IN_THIS_LONG_PATH", L""},
        {ShortenVmsPath, L"A_DEVICE_WITH_A_LONG_NAME:", L"A_DEVICE_WITH_A_LONG_NAME:"},
    };
    for (const auto& [shorten, path, caption] : cases)
        EXPECT_EQ(shorten(path, caption_length), caption);
}

}  // namespace
}  // namespace vorp
