/*
 * Turns the text of a directory listing into names of directories, files and links, with sizes
 * where the columns give them. The text is cut into lines, and each goes to the parser that the
 * host type selects, with the UNIX parser for types that have no rule. The parsers share one
 * Listing and fill it through AddFile and AddDirectory, which drop empty names. The host type is
 * part of that shared state: a Windows NT line in UNIX style changes it, and so changes the parser
 * for the lines that follow.
 */
#include "ftp/protocol/listing.h"

#include "ftp/protocol/listing_columns.h"
#include "ftp/text.h"

#include <algorithm>

namespace vorp {
namespace {

using Line = std::wstring_view;

bool HasDirectoryMark(std::wstring_view name)
{
    return name.ends_with(L'/') || name.ends_with(L'\\');
}

void AddFile(Listing& listing, std::wstring_view name)
{
    if (!name.empty())
        listing.files.emplace_back(name);
}

void AddDirectory(Listing& listing, std::wstring_view name)
{
    // The mark goes first, so that "../" is recognised as the parent directory and left out too. A
    // lone "/" becomes empty and is dropped.
    if (HasDirectoryMark(name))
        name.remove_suffix(1);
    if (!name.empty() && name != L"." && name != parent_directory)
        listing.directories.emplace_back(name);
}

void Add(Listing& listing, bool is_directory, std::wstring_view name)
{
    (is_directory ? AddDirectory : AddFile)(listing, name);
}

// A line that begins with a blank gives an empty word, which Add then ignores.
std::wstring_view FirstWord(Line line)
{
    return Before(line, L" ");
}

bool HasDirTag(Line line)
{
    return Contains(line, L"<DIR>") || Contains(line, L"<dir>");
}

// README.TXT   1200  01-02-95, or PUB   <DIR>   01-02-95
void ParseDosLine(Listing& listing, Line line)
{
    Add(listing, HasDirTag(line), FirstWord(line));
}

// <dir>    pub    Mon Jan 02 ...: the date behind the name is cut off first.
void ParsePcTcpLine(Listing& listing, Line line)
{
    constexpr std::size_t date_column = 30;
    Add(listing, StartsIgnoringCase(line, L"<dir>"), ListingLineName(line.substr(0, date_column)));
}

// The blanks around DIR keep a name such as DIRECT.TXT from passing for a directory.
void ParseIbmPcLine(Listing& listing, Line line)
{
    Add(listing, Contains(line, L" DIR ") || Contains(line, L"<dir>"), ListingLineName(line));
}

// PROFILE  EXEC     V  ...: a name and a type, which the server takes joined by a dot.
void ParseIbmVmLine(Listing& listing, Line line)
{
    constexpr std::size_t name_and_type_width = 18;
    const std::wstring_view columns = line.substr(0, name_and_type_width);
    const std::size_t blank = columns.find(L' ');
    // Without a blank in the first 18 characters, or with nothing behind it, the line has no type
    // column and is no entry.
    if (blank == not_found || blank + 1 == line.size())
        return;

    std::wstring name{columns.substr(0, blank)};
    // The rest of the columns is the padded type: PROFILE and EXEC become PROFILE.EXEC.
    const std::wstring_view type = TrimEnd(TrimStart(columns.substr(blank), L" "), L" ");
    if (!type.empty())
        name.append(L".").append(type);
    AddFile(listing, name);
}

// Two entries side by side.
void ParseKa9qLine(Listing& listing, Line line)
{
    constexpr std::size_t name_columns[]{0, 41};
    constexpr std::size_t name_width = 13;
    if (Contains(line, L"Disk size"))
        return;
    // A line with a single entry yields an empty second name, which is not added.
    for (const std::size_t column : name_columns) {
        const std::wstring_view name = TrimEnd(From(line, column).substr(0, name_width), L" ");
        Add(listing, HasDirectoryMark(name), name);
    }
}

// LOGIN.COM;3   2  1-JAN-1995, or SUB.DIR;1. The details of a long name go on in an indented line.
void ParseVmsLine(Listing& listing, Line line)
{
    constexpr std::wstring_view directory_type = L".DIR";
    if (line.starts_with(L' ') || !Contains(line, L";"))
        return;

    const std::wstring_view name = Before(line, L";");
    // SUB.DIR;1 becomes the directory SUB, while LOGIN.COM;3 stays a file with its version, as VMS
    // may hold several versions of one file.
    if (name.size() > directory_type.size() && name.ends_with(directory_type))
        AddDirectory(listing, name.substr(0, name.size() - directory_type.size()));
    else
        AddFile(listing, Before(line, blanks_and_tabs));
}

// Drops the first character of each line, so the test for an indented line looks at the second.
void ParseCorvalentaVmsLine(Listing& listing, Line line)
{
    ParseVmsLine(listing, From(line, 1));
}

void ParseWinQvtLine(Listing& listing, Line line)
{
    Add(listing, HasDirectoryMark(FirstWord(line)), FirstWord(line));
}

void ParseSoftwareInnovationsLine(Listing& listing, Line line)
{
    constexpr std::size_t name_offset = 51;
    // A directory's name starts 51 characters into the line. A file's starts 51 characters behind
    // the beginning of the first run of five blanks, wherever that run is.
    if (line.starts_with(L"d    "))
        AddDirectory(listing, From(line, name_offset));
    else
        AddFile(listing, From(From(line, line.find(L"     ")), name_offset));
}

// README   TXT   1200  01-02-95: name and extension have columns of their own.
void ParseOs2Line(Listing& listing, Line line)
{
    constexpr std::size_t name_width = 8;
    constexpr std::size_t extension_column = 9;
    constexpr std::size_t extension_width = 3;
    if (HasDirTag(line))
        return AddDirectory(listing, FirstWord(line));

    // FirstWord takes off the padding: README in the first eight characters and TXT at column 9
    // give README.TXT. A blank extension adds no dot.
    std::wstring name{FirstWord(line.substr(0, name_width))};
    const std::wstring_view extension = From(line, extension_column).substr(0, extension_width);
    if (!TrimEnd(extension, L" ").empty())
        name.append(L".").append(FirstWord(extension));
    AddFile(listing, name);
}

// A partitioned data set (organisation PO) holds members, and so serves as a directory.
void ParseIbmMvsLine(Listing& listing, Line line)
{
    constexpr std::size_t shortest_data_set_line = 9;
    if (Contains(line, L"Volume Unit") || Contains(line, L" Name "))
        return;

    const std::vector<std::wstring_view> words = Words(line);
    // The organisation is the word before the name, so "VOL001 3390 PO USER.LIB" gives the
    // directory USER.LIB. The check for two words keeps the unsigned index from wrapping.
    const bool partitioned =
        line.size() >= shortest_data_set_line && words.size() >= 2 && Contains(words[words.size() - 2], L"PO");
    Add(listing, partitioned, ListingLineName(line));
}

// Some servers put an inode number or a block count before the permissions.
Line WithoutLeadingNumber(Line line)
{
    if (line.empty() || !(IsDigit(line.front()) || line.front() == L' ' || line.front() == L'\t'))
        return line;
    // "12 drwxr-xr-x 2 ann" becomes "drwxr-xr-x 2 ann"; AddUnixEntry needs the type letter in
    // front.
    line = TrimStart(line, blanks_and_tabs);
    return TrimStart(From(line, line.find_first_of(blanks_and_tabs)), blanks_and_tabs);
}

void AddUnixEntry(Listing& listing, Line line)
{
    const bool is_directory = line.starts_with(L'd');
    const bool is_link = line.starts_with(L'l');
    // For SiNt every line that is neither directory nor link counts as a file. For other types a
    // line such as "total 12" matches no kind and adds nothing.
    const bool is_file = line.starts_with(L'-') || line.starts_with(L'f') || listing.hostType == HostType::SiNt;

    const std::optional<Columns> columns = UnixColumns(line);
    // Only the columns keep a name with blanks whole; the fallback is the last word of the line.
    std::wstring_view name = columns ? columns->name : ListingLineName(line);
    if (is_link)
        name = name.substr(0, name.find(L" -> "));

    if (is_link && !name.empty())
        listing.links.emplace(name);
    // The line does not tell what a link points to, so its name goes into both lists.
    if (is_directory || is_link)
        AddDirectory(listing, name);
    if (!is_directory && (is_file || is_link))
        AddFile(listing, name);
    // A repeated name takes the size of its last line. Directories never get one, as their columns
    // carry no size.
    if (is_file && !is_link && columns && columns->size)
        listing.sizes.insert_or_assign(std::wstring{name}, *columns->size);
}

void ParseUnixLine(Listing& listing, Line line)
{
    AddUnixEntry(listing, WithoutLeadingNumber(line));
}

// The ninth character of a date is never a dash, but that of a set of permissions often is.
bool IsUnixStyle(Line line)
{
    constexpr std::size_t ninth = 8;
    // In "-rw-r--r--" the ninth character is a dash, but in "drwxrwxrwx" it is a w, so the
    // permissions are tested as well.
    return From(line, ninth).starts_with(L'-') || StartsWithPermissions(line);
}

void ParseWindowsNtLine(Listing& listing, Line line)
{
    if (IsUnixStyle(line)) {
        // ParseLine looks at this for every line, so the rest of the listing goes to
        // ParseUnixLine, and the caller learns the style from the result.
        listing.hostType = HostType::Unix;
        return AddUnixEntry(listing, line);
    }
    const std::size_t tag = line.find(L"<DIR>");
    // Starting at the tag makes sure that the last word, used when the columns are not recognised,
    // stands behind "<DIR>" and not before it.
    const std::wstring_view rest = tag == not_found ? line : line.substr(tag);
    if (!Contains(rest, L" "))
        return;
    const std::optional<Columns> columns = NtColumns(line);
    const std::wstring_view name = columns ? columns->name : BehindLast(rest, L" ");
    Add(listing, tag != not_found, name);
    if (tag == not_found && columns && columns->size && !name.empty())
        listing.sizes.insert_or_assign(std::wstring{name}, *columns->size);
}

struct ListingRule {
    HostType type;
    void (*parse)(Listing&, Line);
};

// All other host types list as UNIX does.
constexpr ListingRule listing_rules[]{
    {HostType::Chameleon, ParseDosLine},
    {HostType::PcTcp, ParsePcTcpLine},
    {HostType::IbmPc, ParseIbmPcLine},
    {HostType::IbmVm, ParseIbmVmLine},
    {HostType::Ka9q, ParseKa9qLine},
    {HostType::Ncsa, ParseDosLine},
    {HostType::SuperTcp, ParseDosLine},
    {HostType::VmsMultinet, ParseVmsLine},
    {HostType::VmsUcx, ParseVmsLine},
    {HostType::WinQvt, ParseWinQvtLine},
    {HostType::WindowsNt, ParseWindowsNtLine},
    {HostType::SoftwareInnovations, ParseSoftwareInnovationsLine},
    {HostType::Os2, ParseOs2Line},
    {HostType::IbmMvs, ParseIbmMvsLine},
    {HostType::OnNet, ParseDosLine},
    {HostType::CorvalentaVms, ParseCorvalentaVmsLine},
};

void ParseLine(Listing& listing, Line line)
{
    const auto* rule = std::ranges::find(listing_rules, listing.hostType, &ListingRule::type);
    (rule == std::end(listing_rules) ? ParseUnixLine : rule->parse)(listing, line);
}

}  // namespace

Listing ParseListing(std::wstring_view text, HostType host_type)
{
    Listing listing{.directories{}, .files{}, .links{}, .sizes{}, .hostType = host_type};
    // Every round takes at least one character, so the loop ends even on empty lines. Those reach
    // the parsers too, which must cope with them.
    while (!text.empty()) {
        const Line line = Before(text, L"\n");
        ParseLine(listing, TrimEnd(line, L"\r"));
        text = From(text, line.size() + 1);
    }
    return listing;
}

std::wstring_view ListingLineName(std::wstring_view line)
{
    line = TrimLine(line, L"\n\r \t");
    // The target has to go before the last word is taken: "latest -> v2" must give "latest", not
    // "v2". Tabs separate words only in a line without blanks.
    if (const std::size_t arrow = line.find(L"->"); arrow != not_found)
        line = TrimEnd(line.substr(0, arrow), L" ");
    return TrimStart(BehindLast(line, Contains(line, L" ") ? L" " : L"\t"), blanks_and_tabs);
}

}  // namespace vorp
