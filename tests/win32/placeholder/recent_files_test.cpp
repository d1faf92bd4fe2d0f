#include "placeholder/framework/recent_files.h"

#include "common/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const wchar_t* list_key = LR"(SOFTWARE\Corvalenta\Recent Files Test)";

class RecentFilesTest : public testing::Test {
protected:
    RecentFilesTest() { forget(); }
    ~RecentFilesTest() override { forget(); }

    static void forget() { RegDeleteTreeW(HKEY_CURRENT_USER, list_key); }

    /// The list as the next start of the program reads it.
    static std::vector<std::wstring> stored()
    {
        framework::RecentFiles reread;
        reread.load(list_key, 4);
        return reread.paths();
    }

    framework::RecentFiles files = [] {
        framework::RecentFiles loaded;
        loaded.load(list_key, 4);
        return loaded;
    }();
};

// Windows names a file in any letter case, so a file opened again under another spelling is the same file.
TEST_F(RecentFilesTest, AFileOpenedAgainInOtherLetterCaseIsListedOnce)
{
    files.add(LR"(C:\Letters\Ann.txt)");
    files.add(LR"(C:\Letters\Bob.txt)");
    files.add(LR"(c:\LETTERS\ann.TXT)");

    const std::vector<std::wstring> expected{LR"(c:\LETTERS\ann.TXT)", LR"(C:\Letters\Bob.txt)"};
    EXPECT_EQ(files.paths(), expected);
    EXPECT_EQ(stored(), expected);

    files.remove(LR"(C:\letters\BOB.txt)");
    EXPECT_EQ(stored(), std::vector<std::wstring>{LR"(c:\LETTERS\ann.TXT)"});
}

}  // namespace
