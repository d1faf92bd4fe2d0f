/*
 * Runs the calls that delete, remove and count files on small trees in a scratch directory. Each
 * case builds its files first, then checks the result, the last error and what is left on disk.
 * Failures are provoked with a read-only attribute or with a handle that is held open.
 */
#include "common/files.h"

#include "common/handles.h"
#include "tests/win32/portability/either_width/fixtures.h"

namespace {

namespace fs = std::filesystem;

class Files : public InScratchDirectory {
protected:
    static void write_read_only_file(const TCHAR* name)
    {
        write_file(name);
        ASSERT_TRUE(SetFileAttributes(name, FILE_ATTRIBUTE_READONLY));
    }

    // The handle shares reading but not deletion, so deleting the file fails with a sharing
    // violation until the handle is closed.
    static UniqueHandle hold_open(const TCHAR* name)
    {
        return UniqueHandle{
            null_if_invalid(CreateFile(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr))};
    }
};

TEST_F(Files, AReadOnlyFileGoesOnlyByForceAndStaysReadOnlyIfItCannot)
{
    const TCHAR* name = TEXT("kept");
    write_read_only_file(name);
    EXPECT_TRUE(failed_with(ERROR_ACCESS_DENIED, AW(DeleteFileForce)(name, false)));

    UniqueHandle in_use = hold_open(name);
    EXPECT_TRUE(failed_with(ERROR_SHARING_VIOLATION, AW(DeleteFileForce)(name, true)));
    // Force has to lift the attribute before it can delete, so a failed attempt must put it back.
    EXPECT_TRUE(GetFileAttributes(name) & FILE_ATTRIBUTE_READONLY);

    in_use.reset();
    EXPECT_TRUE(AW(DeleteFileForce)(name, true));
    EXPECT_TRUE(failed_with(ERROR_FILE_NOT_FOUND, AW(DeleteFileForce)(name, true)));
}

TEST_F(Files, ATreeIsRemovedWhole)
{
    // The first pass removes the whole tree, so each pass builds it anew.
    for (const auto& [path, separator] : {std::pair{TEXT("tree"), L'\\'}, {TEXT("tree/"), L'/'}}) {
        write_read_only_file(TEXT("tree/a/b/read-only.txt"));
        // An ordinary name that starts with two dots: skipping it along with the dot entries would
        // leave the directory non-empty.
        write_file("tree/..dots");
        write_file("tree-neighbour");
        fs::create_directory("tree/empty");

        EXPECT_TRUE(AW(RemoveDirectoryTree)(path, separator));

        EXPECT_FALSE(fs::exists("tree"));
        EXPECT_TRUE(fs::exists("tree-neighbour"));
    }
}

TEST_F(Files, RemovingATreeReportsWhatStoppedIt)
{
    write_file("tree/a/in use");
    const UniqueHandle in_use = hold_open(TEXT("tree/a/in use"));

    EXPECT_TRUE(failed_with(ERROR_SHARING_VIOLATION, AW(RemoveDirectoryTree)(TEXT("tree"), L'\\')));
    EXPECT_TRUE(failed_with(ERROR_FILE_NOT_FOUND, AW(RemoveDirectoryTree)(TEXT("missing"), L'\\')));
}

TEST_F(Files, AnEmptyPathIsNotTheCurrentDirectory)
{
    write_file("precious");

    // The current directory is the scratch directory, so "precious" would be lost if an empty path
    // meant that.
    EXPECT_TRUE(failed_with(ERROR_INVALID_PARAMETER, AW(RemoveDirectoryTree)(TEXT(""), L'\\')));
    EXPECT_TRUE(fs::exists("precious"));
}

TEST_F(Files, CountingSeesOneLevelAndNoDots)
{
    for (const char* name : {"tree/one.txt", "tree/two", "tree/below/three.txt"})
        write_file(name);
    // Neither count can really be 99, so the values show that a failed call leaves both untouched.
    DWORD directories = 99;
    DWORD files = 99;

    EXPECT_FALSE(AW(CountDirectoryEntries)(TEXT("missing"), L'\\', &directories, &files));
    EXPECT_EQ(std::pair(directories, files), std::pair(99ul, 99ul));
    EXPECT_TRUE(AW(CountDirectoryEntries)(TEXT("tree"), L'\\', &directories, &files));
    // The directory is "below" and the files are "one.txt" and "two"; "three.txt" lies one level
    // too deep.
    EXPECT_EQ(std::pair(directories, files), std::pair(1ul, 2ul));
    EXPECT_TRUE(AW(CountDirectoryEntries)(TEXT("tree"), L'\\', nullptr, nullptr));
}

}  // namespace
