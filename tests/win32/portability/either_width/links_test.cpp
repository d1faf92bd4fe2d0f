// Wine cannot make a junction, but shows a link of its host as one. Nor can it remove one: it applies RemoveDirectory
// to the target. So the host makes the link here, and removes it when RemoveDirectory is asked to.
#include "common/files.h"

#include "tests/win32/portability/either_width/fixtures.h"

#include <utility>

/// The entry of the import table through which all of this program calls RemoveDirectory.
extern "C" decltype(&RemoveDirectory) AW(__imp_RemoveDirectory);

namespace {

namespace fs = std::filesystem;

constexpr const char* link_name = "tree/link";

// A program of the host has no handle to wait for, so this waits until the link has come or gone.
void change_link_on_host(const std::string& program, const std::string& arguments)
{
    constexpr ULONGLONG deadline_ms = 30'000;
    const bool existed = fs::exists(link_name);
    const std::string file = R"(\\?\unix\bin\)" + program;
    std::string command = program + ' ' + arguments + ' ' + link_name;
    STARTUPINFOA startup{};
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(
        CreateProcessA(file.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    const ULONGLONG end = GetTickCount64() + deadline_ms;
    while (fs::exists(link_name) == existed && GetTickCount64() < end)
        Sleep(1);
    ASSERT_NE(fs::exists(link_name), existed);
}

class Links : public InScratchDirectory {
protected:
    Links() { wine_remove_directory = redirect_to(remove_directory); }
    ~Links() override { redirect_to(wine_remove_directory); }

private:
    using Remover = decltype(&RemoveDirectory);

    static Remover redirect_to(Remover remover)
    {
        Remover& entry = AW(__imp_RemoveDirectory);
        DWORD protection = 0;
        VirtualProtect(&entry, sizeof entry, PAGE_READWRITE, &protection);
        return std::exchange(entry, remover);
    }

    static BOOL WINAPI remove_directory(const TCHAR* path)
    {
        if (fs::absolute(path) / "" != fs::absolute(link_name) / "")
            return wine_remove_directory(path);
        change_link_on_host("rm", "-f");
        return TRUE;
    }

    static inline Remover wine_remove_directory = nullptr;
};

TEST_F(Links, RemovingATreeTakesTheLinkAndLeavesItsTarget)
{
    const struct {
        const TCHAR* path;
        bool tree_stays;
    } cases[] = {
        {TEXT("tree\\link"), true},
        {TEXT("tree\\link\\"), true},
        {TEXT("tree/link/."), true},
        {TEXT("tree"), false},
    };
    for (const auto& [path, tree_stays] : cases) {
        SCOPED_TRACE(testing::PrintToString(path));
        write_file("outside/precious");
        write_file("tree/neighbour");
        change_link_on_host("ln", "-s ../outside");
        ASSERT_TRUE(GetFileAttributesA(link_name) & FILE_ATTRIBUTE_REPARSE_POINT);

        EXPECT_TRUE(AW(RemoveDirectoryTree)(path, L'\\'));

        EXPECT_FALSE(fs::exists(link_name));
        EXPECT_EQ(fs::exists("tree"), tree_stays);
        EXPECT_TRUE(fs::exists("outside/precious"));
    }
}

}  // namespace
