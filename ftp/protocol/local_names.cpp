/*
 * Makes names for local files and directories out of remote ones, replacing what Windows forbids
 * and avoiding its device names. A file name is split into base and extension and yields a long
 * and a short form; a directory name is kept as whole as possible. The caller's test says which
 * names are taken, and numbers are tried until one is free. An empty result means that none was
 * found, so callers must check for it.
 */
#include "ftp/protocol/local_names.h"

#include "ftp/text.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr wchar_t substitute = L'_';
constexpr std::wstring_view forbidden_characters = L"\\/:*?\"<>|";
constexpr std::wstring_view dots_and_blanks = L". ";
constexpr std::wstring_view nameless = L"aaremote";

constexpr std::wstring_view devices[]{L"CON", L"PRN", L"AUX", L"NUL", L"CLOCK$", L"CONIN$", L"CONOUT$"};
constexpr std::wstring_view numbered_devices[]{L"COM", L"LPT"};
constexpr std::wstring_view device_digits = L"0123456789\u00B9\u00B2\u00B3";  // Windows counts superscripts too.

constexpr std::size_t longest_base = 256;
constexpr std::size_t longest_name = 255;
constexpr std::size_t short_base_length = 8;
constexpr std::size_t short_extension_length = 3;
constexpr std::size_t number_length = 3;
constexpr unsigned numbers_to_try = 99;

std::wstring WithoutForbiddenCharacters(std::wstring_view name)
{
    // Control characters count as forbidden. Each is replaced one for one, so the length stays the
    // same.
    const auto forbidden = [](wchar_t c) { return c < L' ' || forbidden_characters.find(c) != not_found; };
    std::wstring result{name};
    std::ranges::replace_if(result, forbidden, substitute);
    return result;
}

// An extension makes no difference: NUL.TXT is the device too.
bool NamesDevice(std::wstring_view name)
{
    const std::wstring_view stem = TrimEnd(Before(name, L"."), L" ");
    const auto is_plain = [stem](std::wstring_view device) { return EqualsIgnoringCase(stem, device); };
    const auto is_numbered = [stem](std::wstring_view device) {
        // Exactly one character may follow: COM1 is a device, COM10 is not.
        return stem.size() == device.size() + 1 && StartsIgnoringCase(stem, device) &&
               device_digits.find(stem.back()) != not_found;
    };
    return std::ranges::any_of(devices, is_plain) || std::ranges::any_of(numbered_devices, is_numbered);
}

void AvoidDevice(std::wstring& name)
{
    if (NamesDevice(name))
        name.insert(name.begin(), substitute);
}

// Keeps the first word and the first extension, without the version that VMS puts behind a semicolon.
LocalName SplitName(std::wstring_view name)
{
    name = TrimStart(name, L".");
    // "archive.tar.gz" gives archive and tar, "read me.txt" gives read and txt, and "read me",
    // having no dot, gives read and me.
    const std::wstring_view base = Before(name, dots_and_blanks).substr(0, longest_base);
    const std::size_t dot = name.find(L'.', base.size());
    const std::wstring_view rest = TrimStart(From(name, dot == not_found ? base.size() : dot), dots_and_blanks);
    // A base may be one character longer than longest_name. The min keeps the unsigned subtraction
    // from wrapping, and leaves no room for an extension.
    const std::size_t room = longest_name - std::min(base.size(), longest_name);

    LocalName split;
    split.base = Before(base, L";");
    // A shorter base means that a semicolon was cut off, and what follows a version is no
    // extension.
    if (split.base.size() == base.size())
        split.extension = Before(Before(rest, dots_and_blanks).substr(0, room), L";");
    if (split.base.empty() && split.extension.empty())
        split.base = nameless;
    AvoidDevice(split.base);
    return split;
}

std::wstring Joined(const std::wstring& base, const std::wstring& extension)
{
    return extension.empty() ? base : base + L'.' + extension;
}

// The number serves as the extension where there is none. Otherwise it follows the first `kept` characters of the base.
std::wstring Numbered(const LocalName& name, std::size_t kept, unsigned number)
{
    std::wstring digits = std::to_wstring(number);
    // Relies on numbers of at most three digits, or the subtraction would wrap; numbers_to_try
    // sees to that. 7 becomes 007.
    digits.insert(0, number_length - digits.size(), L'0');
    return name.extension.empty() ? Joined(name.base, digits)
                                  : Joined(name.base.substr(0, kept) + digits, name.extension);
}

std::wstring FirstFreeName(const LocalName& name, std::size_t kept, const NameTest& is_taken)
{
    std::wstring candidate = Joined(name.base, name.extension);
    // Tries the plain name first, then the numbers 000 to 098.
    for (unsigned number = 0; is_taken(candidate); ++number) {
        if (number == numbers_to_try)
            return {};
        candidate = Numbered(name, kept, number);
    }
    return candidate;
}

std::size_t KeptOfLongBase(const LocalName& name)
{
    const bool fits = Joined(name.base, name.extension).size() + number_length <= longest_name;
    // "report.txt" keeps its whole base and becomes report000.txt. Only where three more
    // characters would pass the limit does the base give up its last three, or all it has.
    return name.base.size() - (fits ? 0 : std::min(number_length, name.base.size()));
}

}  // namespace

LocalNames MakeLocalName(std::wstring_view remote_name, const NameTest& is_taken)
{
    LocalName long_name = SplitName(WithoutForbiddenCharacters(remote_name));
    long_name.name = FirstFreeName(long_name, KeptOfLongBase(long_name), is_taken);

    LocalName short_name;
    short_name.base = long_name.base.substr(0, short_base_length);
    short_name.extension = long_name.extension.substr(0, short_extension_length);
    // Keeping five characters leaves room for the number within eight: REPORT.TXT becomes
    // REPOR000.TXT.
    short_name.name = FirstFreeName(short_name, short_base_length - number_length, is_taken);
    return {long_name, short_name};
}

std::wstring MakeLocalDirectoryName(std::wstring_view remote_name, const NameTest& is_taken)
{
    std::wstring name = WithoutForbiddenCharacters(remote_name.empty() ? nameless : remote_name);

    // Windows drops dots and blanks from the end of a name, which would turn ".. " into "..".
    const std::size_t length = name.size();
    // Cutting the end and filling up to the old length turns each trailing dot or blank into a
    // substitute: "docs. " becomes "docs__".
    name.resize(TrimEnd(name, dots_and_blanks).size());
    name.resize(length, substitute);

    AvoidDevice(name);
    // The length is checked after AvoidDevice, which may have added a character.
    if (name.size() <= longest_name && !is_taken(name))
        return name;

    // The number serves as an extension, which the cut of a long name leaves room for.
    const std::size_t long_base = longest_name - number_length - 1;
    // With 251 characters, a dot and three digits the name just reaches 255. If all those names
    // are taken, a base of eight is tried.
    for (const std::size_t kept : {long_base, short_base_length}) {
        LocalName numbered{name.substr(0, kept), {}, {}};
        // The cut can make a device name: COM1, four blanks and an x is harmless, but its first
        // eight characters are not.
        AvoidDevice(numbered.base);
        for (unsigned number = 0; number < numbers_to_try; ++number) {
            if (std::wstring candidate = Numbered(numbered, kept, number); !is_taken(candidate))
                return candidate;
        }
    }
    return {};
}

std::wstring PathFrom(std::wstring_view directory, std::wstring_view name)
{
    // A name that starts with a separator or has a colon second, like "C:notes", brings its own
    // place and is not joined.
    if (directory.empty() || name.find_first_of(L"\\/") == 0 || From(name, 1).starts_with(L':'))
        return std::wstring{name};
    // Trimming first avoids a double separator when the directory is a root such as "C:\".
    return std::wstring{TrimEnd(directory, L"\\")}.append(L"\\").append(name);
}

}  // namespace vorp
