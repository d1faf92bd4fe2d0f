/*
 * Checks the calls that return environment variables, profile file entries, paths and temporary
 * file names in buffers of their own. Lengths around likely buffer sizes show that nothing is cut.
 * Tests that touch the disk run in a scratch directory, and environment changes are undone at the
 * end of a scope, so that no case affects the next.
 */
#include "common/system_queries.h"

#include "tests/win32/portability/either_width/fixtures.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// Sets or unsets a variable for a scope.
class ScopedVariable {
public:
    // The old value is read by the initialiser, before the body overwrites it. A null value unsets
    // the variable.
    ScopedVariable(const TCHAR* name, const TCHAR* value) : name_{name}, before_{AW(GetEnvironmentVariableAlloc)(name)}
    {
        SetEnvironmentVariable(name, value);
    }
    // If the variable was not set before, the stored pointer is null and this removes it again.
    ~ScopedVariable() { SetEnvironmentVariable(name_, before_.get()); }

private:
    // Not a copy: the name must outlive the object, as a literal does.
    const TCHAR* name_;
    UniqueHeap<TCHAR> before_;
};

TEST(Environment, ValuesOfAnyLengthComeWhole)
{
    // A value of 259 characters and its terminator just fill MAX_PATH, which is 260; from 260 on a
    // buffer of that size is too small.
    for (const std::size_t length : {1, 259, 260, 261, 2000}) {
        const Text value(length, 'v');
        const ScopedVariable variable{TEXT("LONG"), value.c_str()};
        EXPECT_STREQ(AW(GetEnvironmentVariableAlloc)(TEXT("LONG")).get(), value.c_str());
    }
    EXPECT_TRUE(failed_with(ERROR_ENVVAR_NOT_FOUND, AW(GetEnvironmentVariableAlloc)(TEXT("LONG"))));
}

class ProfileFile : public InScratchDirectory {
protected:
    // These give the counted characters, with a bar for each terminator.
    std::string section(const TCHAR* name) { return shown(AW(GetProfileSectionAlloc)(name, file.c_str(), length)); }
    std::string value(const TCHAR* name, const TCHAR* key)
    {
        return shown(AW(GetProfileStringAlloc)(name, key, file.c_str(), length));
    }

    // A full path, because Windows looks for a bare profile file name in its own directory and not
    // in the current one.
    const Text file = full(TEXT("test.ini"));
    // Each call overwrites this; the odd start value shows that a failed call sets it to 0.
    DWORD length = 99;

private:
    // Relies on the length counting the terminators: "a=1|b=2||" stands for nine characters.
    std::string shown(const UniqueHeap<TCHAR>& text) const
    {
        std::string counted(text.get(), text.get() + length);
        std::ranges::replace(counted, '\0', '|');
        return counted;
    }
};

TEST_F(ProfileFile, GivesValuesSectionsAndListsOfNames)
{
    write_file(file, "[one]\na=1\nb=2\n[two]\nc=3\n");

    EXPECT_EQ(section(TEXT("one")), "a=1|b=2||");
    EXPECT_EQ(value(TEXT("one"), TEXT("b")), "2|");
    // A null key lists the section's keys, and a null section lists the sections. Such lists end
    // in a second terminator.
    EXPECT_EQ(value(TEXT("one"), nullptr), "a|b||");
    EXPECT_EQ(value(nullptr, nullptr), "one|two||");
}

TEST_F(ProfileFile, NothingIsCutAtTheEndOfTheFirstBuffer)
{
    // The three results count size + 1, size + 4 and size + 2 characters. At 256 that is 257, 260
    // and 258, so the sizes move each of them across 256 and 260.
    for (const std::size_t size : {255, 256, 257, 258, 259, 260, 600}) {
        const std::string text(size, 'x');
        write_file(file, "[value]\nk=" + text + "\n[key]\n" + text + "=v\n");
        WritePrivateProfileString(nullptr, nullptr, nullptr, file.c_str());  // Drops the system's cached copy.

        EXPECT_EQ(value(TEXT("value"), TEXT("k")), text + "|");
        EXPECT_EQ(section(TEXT("value")), "k=" + text + "||");
        EXPECT_EQ(value(TEXT("key"), nullptr), text + "||");
    }
}

TEST_F(ProfileFile, TellsAMissingFileFromAMissingEntry)
{
    EXPECT_TRUE(failed_with(ERROR_FILE_NOT_FOUND, AW(GetProfileSectionAlloc)(TEXT("one"), file.c_str(), length)));
    EXPECT_EQ(length, 0u);

    write_file(file, "[one]\n");
    // The section exists but is empty, which gives another error than the missing file above.
    EXPECT_TRUE(failed_with(ERROR_INVALID_PARAMETER, AW(GetProfileSectionAlloc)(TEXT("one"), file.c_str(), length)));
    EXPECT_TRUE(
        failed_with(ERROR_INVALID_PARAMETER, AW(GetProfileStringAlloc)(TEXT("one"), TEXT("a"), file.c_str(), length)));
}

using Paths = InScratchDirectory;

TEST_F(Paths, DirectoriesEndInOneBackslash)
{
    const Text windows = AW(GetEnvironmentVariableAlloc)(TEXT("SystemRoot")).get();
    EXPECT_EQ(AW(GetDirectoryAlloc)(DirectoryKind::Windows).get(), windows + TEXT("\\"));
    EXPECT_EQ(AW(GetDirectoryAlloc)(DirectoryKind::System).get(), windows + TEXT("\\system32\\"));
    EXPECT_EQ(AW(GetDirectoryAlloc)(DirectoryKind::Current).get(), full(TEXT("")));
    EXPECT_TRUE(failed_with(ERROR_INVALID_PARAMETER, AW(GetDirectoryAlloc)(DirectoryKind{3})));

    // A drive's root already ends in a backslash, so none may be added.
    fs::current_path("C:\\");
    EXPECT_STREQ(AW(GetDirectoryAlloc)(DirectoryKind::Current).get(), TEXT("C:\\"));
}

TEST_F(Paths, TheFilePartPointsIntoTheFullPath)
{
    TCHAR* file_part = nullptr;
    const UniqueHeap<TCHAR> path = AW(GetFullPathNameAlloc)(TEXT("a\\..\\b.txt"), &file_part);

    EXPECT_EQ(path.get(), full(TEXT("b.txt")));
    // The pointer leads into the returned buffer, just past the directory and its backslash, and
    // is valid only as long as that buffer.
    EXPECT_EQ(file_part, path.get() + full(TEXT("")).size());
}

TEST_F(Paths, TheSystemNamesModulesAndTheTemporaryDirectory)
{
    // Compares files and not text, since the first argument may spell the same path differently.
    EXPECT_TRUE(fs::equivalent(AW(GetModuleFileNameAlloc)(nullptr).get(), testing::internal::GetArgvs().front()));

    const ScopedVariable tmp{TEXT("TMP"), TEXT("C:\\Elsewhere")};
    EXPECT_STREQ(AW(GetTempPathAlloc)().get(), TEXT("C:\\Elsewhere\\"));
}

TEST_F(Paths, TheShortNameLeadsToTheSameFile)
{
    write_file("a rather long name.text");

    const fs::path short_name = AW(GetShortPathNameAlloc)(TEXT("a rather long name.text")).get();

    // A short name has at most eight characters, a dot and three more, which makes 12.
    EXPECT_LE(short_name.native().size(), std::size("FILENAME.EXT") - 1);
    EXPECT_TRUE(fs::exists(short_name));
    EXPECT_TRUE(failed_with(ERROR_FILE_NOT_FOUND, AW(GetShortPathNameAlloc)(TEXT("missing"))));
}

using TempFile = InScratchDirectory;

TEST_F(TempFile, GoesIntoTheFirstPlaceThatTakesIt)
{
    fs::create_directory("given");
    fs::create_directory("tmp");
    constexpr DWORD anywhere = TempInTmpDirectory | TempInDriveRoot | TempInCurrentDirectory;
    const struct {
        DWORD places;
        const TCHAR *directory, *tmp, *prefix;
        Text start;
    } cases[] = {
        {anywhere, TEXT("given"), TEXT("tmp"), TEXT("abc"), full(TEXT("given\\abc"))},
        {anywhere, TEXT("missing"), TEXT("tmp"), nullptr, full(TEXT("tmp\\~QZ"))},
        {anywhere, nullptr, TEXT("missing"), nullptr, TEXT("C:\\~QZ")},
        {TempInTmpDirectory | TempInCurrentDirectory, nullptr, nullptr, nullptr, full(TEXT("~QZ"))},
    };
    // The places are tried in turn: the given directory, then TMP, the drive's root and the
    // current directory. In the second case "given" is replaced by "missing", so the file lands in
    // "tmp". A null prefix becomes "~QZ".
    for (const auto& [places, directory, tmp, prefix, start] : cases) {
        const ScopedVariable variable{TEXT("TMP"), tmp};
        const UniqueHeap<TCHAR> name = AW(CreateTempFileNameAlloc)(places, directory, prefix);
        ASSERT_TRUE(name);
        EXPECT_EQ(Text{name.get()}.substr(0, start.size()), start);
        // The call creates the file to reserve its name, so the caller has to delete it.
        EXPECT_EQ(fs::file_size(name.get()), 0u);
        fs::remove(name.get());
    }
}

TEST_F(TempFile, ReportsTheFirstFailure)
{
    const ScopedVariable tmp{TEXT("TMP"), nullptr};
    EXPECT_TRUE(failed_with(ERROR_ENVVAR_NOT_FOUND, AW(CreateTempFileNameAlloc)(TempInTmpDirectory, nullptr, nullptr)));
    // TMP is unset, so that place fails as well, but the error of the given directory came first
    // and is the one reported.
    EXPECT_TRUE(
        failed_with(ERROR_DIRECTORY, AW(CreateTempFileNameAlloc)(TempInTmpDirectory, TEXT("missing"), nullptr)));
    EXPECT_TRUE(failed_with(ERROR_INVALID_PARAMETER, AW(CreateTempFileNameAlloc)(0, nullptr, nullptr)));
}

}  // namespace
