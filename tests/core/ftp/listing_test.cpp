/*
 * Gives ParseListing() directory listings in the formats of many FTP servers and checks the names,
 * sizes, links and host type that come back. The samples table holds one text for each format with
 * the expected directories and files, and serves two tests: one parses the texts whole, the other
 * cuts them at every length. The remaining tests use short listings of their own for names with
 * blanks, sizes, links and a Windows NT server that answers in Unix style.
 */
#include "ftp/protocol/listing.h"

#include <gtest/gtest.h>

namespace vorp {
namespace {

using Names = std::vector<std::wstring>;

// One text and what it must yield, in the order of its lines. Types that read a listing in the
// same way share a sample.
struct Sample {
    std::vector<HostType> types;
    std::wstring text;
    Names directories;
    Names files;
};

// Each line tests a rule: the total, "." and ".." are skipped, and so is the device. A slash after
// a directory is dropped, a link goes into both lists without its target, a number may precede the
// permissions, and the last line needs no line end.
const std::wstring unix_listing = L"total 12\r\n"
                                  L"drwxr-xr-x 2 ann staff 512 Jan  2 10:00 .\r\n"
                                  L"drwxr-xr-x 2 ann staff 512 Jan  2 10:00 ..\r\n"
                                  L"drwxr-xr-x 2 ann staff 512 Jan  2 10:00 pub/\r\n"
                                  L"\r\n"
                                  L"lrwxrwxrwx 1 ann staff   7 Jan  2  1995 bin -> usr/bin\r\n"
                                  L"crw-rw-rw- 1 root sys  1, 3 Jan  2  1995 null\r\n"
                                  L" 4711 -rw-r--r-- 1 ann staff 9 Jan  2 10:00 behind-inode\r\n"
                                  L"frw-r--r-- 1 ann 9 Jan  2 10:00 unterminated";

// Many lines are there to be ignored or to sit on the edge of a rule. For VMS, "4 (RWED;RE)" has a
// semicolon but is no name, SUB.DIR;1 becomes the directory SUB, and .DIR;1 stays a file because
// nothing precedes the .DIR. For MVS, PO marks a directory among the data sets, but no longer
// after the heading of the member list, where "PO A" gives the file A.
const Sample samples[]{
    {{HostType::AutoDetect, HostType::Exos, HostType::Unix, HostType::Solaris},
     unix_listing,
     {L"pub", L"bin"},
     {L"bin", L"behind-inode", L"unterminated"}},
    {{HostType::SiNt}, L"drwx------ 1 u g 0 Jan  2 10:00 pub\n\nrwx 12 odd.txt\n", {L"pub"}, {L"odd.txt"}},
    {{HostType::Chameleon, HostType::Ncsa, HostType::SuperTcp, HostType::OnNet},
     L".. <DIR>\nPUB   <DIR>  01-02-95\nold\\ <dir>\nREADME.TXT  12  01-02-95\n   2 files\n\n",
     {L"PUB", L"old"},
     {L"README.TXT"}},
    {{HostType::PcTcp},
     L"<DiR>                     pub   Mon Jan 02 10:00 1995\n"
     L"      1200         readme.txt   Mon Jan 02 10:00 1995\n",
     {L"pub"},
     {L"readme.txt"}},
    {{HostType::IbmPc},
     L"    0  DIR  01-02-95 10:00  PUB\n    0 <dir> OLD\n 1200    A  01-02-95 10:00  DIRTY.TXT  \n12\ttabbed\n",
     {L"PUB", L"OLD"},
     {L"DIRTY.TXT", L"tabbed"}},
    {{HostType::IbmVm},
     L"PROFILE  EXEC      V  17  3\nA B\nNOBLANKINTHEFIRST18 X\nSHORT \n",
     {},
     {L"PROFILE.EXEC", L"A.B"}},
    {{HostType::Ka9q},
     L"pub/                    10:00  1/02/95   readme.txt      1,200 10:00  1/02/95\n"
     L"only.one          12    10:00  1/02/95\n"
     L"a.txt             12    10:00  1/02/95   old\\\n"
     L"3 files. 1,000 bytes free. Disk size 2,000 bytes.\n",
     {L"pub", L"old"},
     {L"readme.txt", L"only.one", L"a.txt"}},
    {{HostType::VmsMultinet, HostType::VmsUcx},
     L"Directory DISK:[ANN]\nLOGIN.COM;3    2  1-JAN-1995\nSUB.DIR;1\t1\nLONG.TXT;12\n     4 (RWED;RE)\n.DIR;1\t1\n",
     {L"SUB"},
     {L"LOGIN.COM;3", L"LONG.TXT;12", L".DIR;1"}},
    {{HostType::CorvalentaVms}, L" LOGIN.COM;3  2\n SUB.DIR;1  1\n  4 (RWED;RE)\n\n", {L"SUB"}, {L"LOGIN.COM;3"}},
    {{HostType::WinQvt}, L"pub/  0\nold\\\n../\nreadme.txt  1200\n", {L"pub", L"old"}, {L"readme.txt"}},
    {{HostType::WindowsNt},
     L"01-02-95  10:00AM       <DIR>          my docs\r\n"
     L"01-02-1995  10:00PM               1200 read  me.txt\r\n"
     L"unusual <DIR> last word\r\n"
     L"another unusual line\r\n"
     L"01-02-95 <DIR>\r\n"
     L"noblank\r\n",
     {L"my docs", L"word"},
     {L"read  me.txt", L"line"}},
    {{HostType::SoftwareInnovations},
     L"d    " + std::wstring(46, L'.') + L"my docs\n-r     " + std::wstring(46, L'.') + L"read me\nd    short\n" +
         std::wstring(60, L'x'),
     {L"my docs"},
     {L"read me"}},
    {{HostType::Os2},
     L"PUB          <DIR>\nREADME   TXT  1200\nMAKEFILE      40\nA        C    7\nB\n\n",
     {L"PUB"},
     {L"README.TXT", L"MAKEFILE", L"A.C", L"B"}},
    {{HostType::IbmMvs},
     L"Volume Unit    Referred Ext Used Recfm Lrecl BlkSz Dsorg Dsname\n"
     L"WRK001 3390   1995/01/02  1   15  FB      80  3120  PO  SOURCE.PDS\n"
     L"WRK001 3390   1995/01/02  1   15  FB      80  3120  PS  REPORT\n"
     L" Name     VV.MM   Created\nPO A\nPOSTMEMBER\n",
     {L"SOURCE.PDS"},
     {L"REPORT", L"A", L"POSTMEMBER"}},
};

TEST(Listing, FollowsTheRulesOfEachHostType)
{
    std::size_t types_tested = 0;
    for (const Sample& sample : samples) {
        for (const HostType type : sample.types) {
            SCOPED_TRACE(static_cast<int>(type));
            const Listing listing = ParseListing(sample.text, type);
            EXPECT_EQ(listing.directories, sample.directories);
            EXPECT_EQ(listing.files, sample.files);
            // The type comes back as it was passed in, even AutoDetect.
            EXPECT_EQ(listing.hostType, type);
            ++types_tested;
        }
    }
    // Fails when a host type is added without a sample. This relies on each type being listed in
    // one sample only.
    EXPECT_EQ(types_tested, HostTypeNames.size());
}

// Blanks inside a name are kept, and those that pad the end of a line are not.
TEST(Listing, KeepsNamesWholeWhereTheColumnsAreTheUsualOnes)
{
    struct Case {
        HostType type;
        std::wstring line;
        std::wstring name;
    };
    // Far longer than a usual name, to show that nothing is cut to a fixed length.
    const std::wstring long_name(5000, L'n');
    // The blanks before a name depend on the date. In "Jan 02 1995  no group" the second blank
    // fills up the year's column, while in "Jan  2  1995  padded" the year is already set to the
    // right, so the second blank belongs to the name. A name that itself contains a date is kept
    // whole, as the first date ends the columns. Lines without the usual columns fall back on the
    // last word.
    const Case cases[]{
        {HostType::Unix, L"-rw-r--r--   1 ann  staff  120 Jan  2 10:00 read me", L"read me"},
        {HostType::Unix, L"-rw-r--r--   1 1000 1000   120 Jan 02  1995 two  blanks", L"two  blanks"},
        {HostType::Unix, L"-rw-r--r--   1 ann         120 Jan 02 1995  no group", L"no group"},
        {HostType::Unix, L"-rw-r--r--   1 ann  staff  120 Jan 02 1995 name", L"name"},
        {HostType::Unix, L"-rw-r--r--   1 ann  staff  120 1995-01-02 10:00 iso date", L"iso date"},
        {HostType::Unix, L"-rw-r--r--   1 ann  staff  120 Jan  2  1995  padded ", L" padded"},
        {HostType::Unix, L"-rw-r--r--   1 ann  staff  120 Jan  2 10:00 file   ", L"file"},
        {HostType::Unix, L"-rw-r--r--   1 ann  staff  120 Jan  2 10:00 read  me \t \t", L"read  me"},
        {HostType::Unix, L"drwxr-xr-x   2 ann  staff  512 Jan  2 10:00 my docs\t", L"my docs"},
        {HostType::Unix, L"-rw-r--r--   1 ann  staff  120 Jan  2 10:00    ", L"10:00"},
        {HostType::Unix, L"-rw-r--r--   1 ann  staff  120 Jan  2 10:00 7 May 4 1995 notes", L"7 May 4 1995 notes"},
        {HostType::Unix, L"-rw-r--r--   1 ann  staff  120 Jan  2 10:00 a -> b", L"a -> b"},
        {HostType::Unix, L"lrwxrwxrwx   1 ann  staff    9 Jan  2 10:00 my link -> the target  ", L"my link"},
        {HostType::Unix, L"-rw-r--r--   1 ann  staff  120 Jan  2 10:00 " + long_name, long_name},
        {HostType::Unix, L"-rw-r--r-- ann yesterday last word", L"word"},
        {HostType::Unix, L"lrwxrwxrwx ann yesterday link  -> target", L"link"},
        {HostType::WindowsNt, L"01-02-95  10:00AM       1200 read  me.txt  \t", L"read  me.txt"},
        {HostType::WindowsNt, L"01-02-95  10:00AM       <DIR>          my docs   ", L"my docs"},
        {HostType::WindowsNt, L"-rw-r--r--   1 ann  staff  120 Jan  2 10:00 file \t", L"file"},
    };
    for (const auto& [type, line, name] : cases) {
        SCOPED_TRACE(line);
        const Listing listing = ParseListing(line + L"\r\n", type);
        // A directory appears in the second list alone, so that one is used when there are no
        // files. A link is in both, and its file entry is compared.
        EXPECT_EQ(listing.files.empty() ? listing.directories : listing.files, Names{name});
    }
}

// A receive that ends short of the listed size has failed, so a size must never be taken from the wrong column.
TEST(Listing, GivesTheSizesOfFilesInTheUsualColumns)
{
    const Listing unix_listing = ParseListing(L"total 12\r\n"
                                              L"-rw-r--r--   1 ann  staff  100000 Jan  2 10:00 read me\r\n"
                                              L"-rw-r--r--   1 ann         7 Jan 02 1995 no group\r\n"
                                              L"-rw-r--r--   1 0    0      0 2026-12-30 02:00 empty\r\n"
                                              L"drwxr-xr-x   2 ann  staff  4096 Jan  2 10:00 pub\r\n"
                                              L"lrwxrwxrwx   1 ann  staff  7 Jan  2 10:00 bin -> usr/bin\r\n"
                                              L"-rw-r--r--   1 ann  staff  99999999999999999999 Jan  2 10:00 huge\r\n"
                                              L"-rw-r--r-- ann yesterday odd\r\n",
                                              HostType::Unix);
    using Sizes = std::map<std::wstring, std::int64_t, std::less<>>;
    // Zero is a size like any other, so "empty" has an entry. The directory, the link, the number
    // too large for 64 bits and the line with unusual columns have none: a missing entry means
    // that the size is not known.
    EXPECT_EQ(unix_listing.sizes, (Sizes{{L"read me", 100000}, {L"no group", 7}, {L"empty", 0}}));

    const Listing nt_listing = ParseListing(L"01-02-95  10:00AM      1,200 read me.txt\r\n"
                                            L"01-02-95  10:00AM      <DIR>          docs\r\n",
                                            HostType::WindowsNt);
    // The comma that groups the digits is dropped: 1,200 becomes 1200.
    EXPECT_EQ(nt_listing.sizes, (Sizes{{L"read me.txt", 1200}}));
    // The 2 after the VMS name must not be taken for a size.
    EXPECT_TRUE(ParseListing(L"LOGIN.COM;3    2  1-JAN-1995\n", HostType::VmsUcx).sizes.empty());
}

// A link is one entry in both lists; two lines that give one name, as a file and as a directory, are two entries.
TEST(Listing, TellsLinksFromNamesListedTwice)
{
    using Links = std::set<std::wstring, std::less<>>;
    const Listing unix_twice = ParseListing(L"lrwxrwxrwx 1 ann staff 7 Jan  2 10:00 bin -> usr/bin\r\n"
                                            L"-rw-r--r-- 1 ann staff 5 Jan  2 10:00 both\r\n"
                                            L"drwxr-xr-x 2 ann staff 512 Jan  2 10:00 both\r\n",
                                            HostType::Unix);
    // Both names stand in both lists: bin from its single line, "both" from two lines. The lists
    // cannot tell these apart, so links has to.
    EXPECT_EQ(unix_twice.directories, (Names{L"bin", L"both"}));
    EXPECT_EQ(unix_twice.files, (Names{L"bin", L"both"}));
    EXPECT_EQ(unix_twice.links, (Links{L"bin"}));

    const Listing nt_twice = ParseListing(L"01-02-95  10:00AM      1,200 both\r\n"
                                          L"01-02-95  10:00AM      <DIR>          both\r\n",
                                          HostType::WindowsNt);
    EXPECT_EQ(nt_twice.directories, (Names{L"both"}));
    EXPECT_EQ(nt_twice.files, (Names{L"both"}));
    // A name listed twice does not become a link.
    EXPECT_TRUE(nt_twice.links.empty());
}

TEST(Listing, NtServerInUnixModeIsReadAsUnixFromThereOn)
{
    // Three openings by which a line shows itself to be Unix style, although the caller asked for
    // Windows NT.
    for (const std::wstring permissions : {L"-rwxrwxrwx", L"-r-xr-xr-x", L"f-------- "}) {
        const Listing listing = ParseListing(
            permissions + L" 1 owner group 5 Jan  2 10:00 a b\ntotal 3\ndrwxrwxrwx 1 o g 0 Jan  2 10:00 pub\n",
            HostType::WindowsNt);
        // The result reports the type actually used. The "total" line and the directory after the
        // switch are read by the Unix rules as well.
        EXPECT_EQ(listing.hostType, HostType::Unix);
        EXPECT_EQ(listing.files, Names{L"a b"});
        EXPECT_EQ(listing.directories, Names{L"pub"});
    }
}

// The sanitizers are the judge here.
TEST(Listing, SurvivesLinesCutShortAnywhere)
{
    for (const Sample& sample : samples) {
        // Starts with an empty text and stops one short of the whole, which
        // FollowsTheRulesOfEachHostType covers.
        for (std::size_t length = 0; length < sample.text.size(); ++length) {
            // The copy holds exactly the characters allowed. A read past the end then leaves the
            // vector's elements, whereas in sample.text it would find the rest of the listing
            // unnoticed.
            const std::vector<wchar_t> cut(sample.text.begin(), sample.text.begin() + length);
            // The loop keeps the whole temporary Listing alive, because files is a direct member
            // of it. A cut line may yield a shortened name, but never an empty one.
            for (const std::wstring& name : ParseListing({cut.data(), cut.size()}, sample.types.front()).files)
                EXPECT_FALSE(name.empty());
        }
    }
}

}  // namespace
}  // namespace vorp
