/*
 * Turns remote names into local ones and compares the long name, the short name or the directory
 * name with what is expected. A callable passed with each request tells which names are taken, so
 * a row describes a crowded directory as a plain set. The last test joins a name to a directory
 * with PathFrom.
 */
#include "ftp/protocol/local_names.h"

#include <gtest/gtest.h>

#include <set>

namespace vorp {
namespace {

struct Case {
    std::wstring remote;
    std::wstring longName;
    std::wstring shortName;
    // Left out of a row, the set is empty and whatever name is tried first is free.
    std::set<std::wstring> taken{};
};

void ExpectNames(std::initializer_list<Case> cases)
{
    for (const Case& row : cases) {
        // The same set answers for the long and the short name, and it compares exactly, so case
        // counts.
        const LocalNames names = MakeLocalName(row.remote, [&](const auto& name) { return row.taken.contains(name); });
        EXPECT_EQ(names.longName.name, row.longName);
        EXPECT_EQ(names.shortName.name, row.shortName);
    }
}

TEST(LocalNames, KeepOneWordAndOneExtension)
{
    // The short name is cut from the finished long name. 253 letters and .text make 258
    // characters; the long name keeps 256, ending in .te, and the short one therefore ends in .te
    // and not .tex.
    ExpectNames({
        {L"averylongname.text", L"averylongname.text", L"averylon.tex"},
        {L"archive.tar.gz", L"archive.tar", L"archive.tar"},
        {L"my file", L"my.file", L"my.fil"},
        {L"my big file. txt", L"my.txt", L"my.txt"},
        {L".profile", L"profile", L"profile"},
        {L"...", L"aaremote", L"aaremote"},
        {L"README.TXT;7", L"README.TXT", L"README.TXT"},
        {L"A.C;1", L"A.C", L"A.C"},
        {L"NOTYPE;1.x", L"NOTYPE", L"NOTYPE"},
        {std::wstring(253, L'a') + L".text", std::wstring(253, L'a') + L".te", L"aaaaaaaa.te"},
    });
}

TEST(LocalNames, NeverChooseAPlaceOrADevice)
{
    // A device is recognised by its base name, after a leading dot is gone, in either case and
    // with a superscript digit. As an extension it does no harm: console.com1 stays.
    ExpectNames({
        {L"..\\..\\evil.exe", L"_._evil", L"_._ev"},
        {L"/etc/passwd", L"_etc_passwd", L"_etc_pas"},
        {L"c:boot.ini", L"c_boot.ini", L"c_boot.ini"},
        {L"a.txt:s", L"a.txt_s", L"a.txt"},
        {L"*?\"<>|\t", L"_______", L"_______"},
        {L"..", L"aaremote", L"aaremote"},
        {L"con", L"_con", L"_con"},
        {L".NUL.txt", L"_NUL.txt", L"_NUL.txt"},
        {L"Com1;2", L"_Com1", L"_Com1"},
        {L"LPT\u00B2 x", L"_LPT\u00B2.x", L"_LPT\u00B2.x"},
        {L"console.com1", L"console.com1", L"console.com"},
    });
}

TEST(LocalNames, AreNumberedWhenTaken)
{
    const std::wstring base(250, L'a');
    // The number replaces letters where there is no room. 250 letters and .text are 255
    // characters, so three letters give way to 000. A name without an extension takes the number
    // as its extension.
    ExpectNames({
        {L"index.html", L"index.html", L"index000.htm", {L"index.htm"}},
        {L"document.txt", L"document001.txt", L"docum000.txt", {L"document.txt", L"document000.txt"}},
        {L"README", L"README.000", L"README.000", {L"README"}},
        {L"LOGIN.COM;3", L"LOGIN000.COM", L"LOGIN000.COM", {L"LOGIN.COM"}},
        {base + L".text", base.substr(3) + L"000.text", L"aaaaaaaa.tex", {base + L".text"}},
    });
}

TEST(LocalNames, RunOutInsteadOfOverwriting)
{
    // Calls every name but one taken, so a search succeeds only if it tries exactly that name.
    const auto only_free = [](std::wstring free) { return [free](const std::wstring& name) { return name != free; }; };

    // Numbers run from 000 to 098. Beyond them the result is an empty name, which callers have to
    // test for.
    EXPECT_EQ(MakeLocalName(L"a.b", only_free(L"a098.b")).longName.name, L"a098.b");
    EXPECT_EQ(MakeLocalName(L"a.b", only_free(L"a099.b")).longName.name, L"");
    EXPECT_EQ(MakeLocalName(L"a.html", only_free(L"a.html")).shortName.name, L"");
}

TEST(LocalNames, OfDirectoriesChangeOnlyWhereTheyMust)
{
    struct DirectoryCase {
        std::wstring remote;
        std::wstring local;
        std::set<std::wstring> taken{};
        std::size_t longest = 255;  // Longer names cannot be made.
    };
    const std::wstring long_name(300, L'd');
    // Numbering cuts 300 letters to 251 plus .000, which makes 255. If that is refused too, eight
    // characters are kept: the underscore, "NUL" with its five spaces and .000 make the 13
    // allowed.
    const DirectoryCase cases[]{
        {L".my docs.v1.2", L".my docs.v1.2"},
        {L"..", L"__"},
        {L".. ", L"___"},
        {L"../up", L".._up"},
        {L"C:\\Windows", L"C__Windows"},
        {L"aux", L"_aux"},
        {L"NUL .d", L"_NUL .d"},
        {L"data", L"data.001", {L"data", L"data.000"}},
        {long_name.substr(0, 255), long_name.substr(0, 255)},
        {long_name, long_name.substr(0, 251) + L".000"},
        {long_name, L"dddddddd.000", {}, 100},
        {L"NUL     behind", L"_NUL     .000", {}, 13},
        {L"a", L"", {}, 0},
    };
    for (const DirectoryCase& row : cases) {
        const auto is_taken = [&](const std::wstring& name) {
            // A name that is too long is reported as taken, which makes the search go on to a
            // shorter one.
            return row.taken.contains(name) || name.size() > row.longest;
        };
        EXPECT_EQ(MakeLocalDirectoryName(row.remote, is_taken), row.local) << row.remote;
    }
}

TEST(LocalNames, LieInTheGivenDirectoryUnlessTheyNameAnotherPlace)
{
    // The two parts are only joined: ".." stays in the result, and a directory ending in a
    // backslash gets no second one.
    EXPECT_EQ(PathFrom(LR"(C:\in)", LR"(..\a)"), LR"(C:\in\..\a)");
    EXPECT_EQ(PathFrom(LR"(C:\)", L"a"), LR"(C:\a)");
    for (const wchar_t* name : {LR"(D:\a)", L"D:a", L"/a", LR"(\\server\share\a)"})
        EXPECT_EQ(PathFrom(LR"(C:\in)", name), name);
}

}  // namespace
}  // namespace vorp
