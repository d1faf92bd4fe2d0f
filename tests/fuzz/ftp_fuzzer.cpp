// A hostile FTP server. An input's first byte chooses the host type and its second how many local names are taken.
// The rest is read as replies, as a listing and as a name.
#include "ftp/protocol/listing.h"
#include "ftp/protocol/local_names.h"
#include "ftp/protocol/reply.h"
#include "ftp/text.h"
#include "ftp/ui/log_buffer.h"
#include "ftp/ui/message_format.h"
#include "ftp/ui/short_paths.h"
#include "tests/fuzz/harness.h"

#include <algorithm>
#include <cwctype>
#include <utility>

namespace vorp {
namespace {

/// In a block of its own and without a terminator, so that reading past its end is noticed.
class WideText {
public:
    explicit WideText(FuzzInput bytes) : characters_(bytes.begin(), bytes.end()) {}
    operator std::wstring_view() const { return {characters_.data(), characters_.size()}; }

private:
    std::vector<wchar_t> characters_;
};

// ---- Local names. What Windows makes of a name is stated here anew, so that a slip in the program's own rules shows.

bool IsDevice(std::wstring_view name)
{
    std::wstring stem{TrimEnd(Before(name, L"."), L" ")};
    std::ranges::transform(stem, stem.begin(), std::towupper);
    if (stem.size() == 4 && Contains(L"123456789\u00B9\u00B2\u00B3", stem.substr(3)))
        return stem.starts_with(L"COM") || stem.starts_with(L"LPT");
    return stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL" || stem == L"CONIN$" ||
           stem == L"CONOUT$";
}

void RequireOrdinaryEntry(std::wstring_view name)
{
    require(!name.empty(), "a name is not empty");
    require(name.find_first_of(L"\\/:") == not_found, "a name holds no path, drive or stream");
    require(name.find_first_of(L"*?\"<>|") == not_found, "a name holds no wildcard");
    require(std::ranges::min(name) >= L' ', "a name holds no control character");
    require(name.back() != L'.' && name.back() != L' ', "Windows leaves the end of a name as it is");
    require(!IsDevice(name), "a name is no device");
}

/// The first names that are asked for count as taken.
void ReceiveFile(std::wstring_view remote_name, std::size_t names_taken)
{
    std::vector<std::wstring> taken;
    const LocalNames names = MakeLocalName(remote_name, [&](const std::wstring& name) {
        RequireOrdinaryEntry(name);
        if (taken.size() < names_taken)
            taken.push_back(name);
        return std::ranges::count(taken, name) != 0;
    });
    for (const std::wstring& name : {names.longName.name, names.shortName.name}) {
        require(!name.empty() || names_taken > 0, "there is a name while none is taken");
        if (!name.empty())
            RequireOrdinaryEntry(name);
    }
    require(std::ranges::count(taken, names.longName.name) == 0, "no file is overwritten");
}

/// As for a file; a directory of the name would be entered, so only a name that is not taken will do.
void ReceiveDirectory(std::wstring_view remote_name, std::size_t names_taken)
{
    std::vector<std::wstring> taken;
    const std::wstring name = MakeLocalDirectoryName(remote_name, [&](const std::wstring& candidate) {
        RequireOrdinaryEntry(candidate);
        require(candidate.size() <= 255, "a name is no longer than Windows takes");
        if (taken.size() < names_taken)
            taken.push_back(candidate);
        return std::ranges::count(taken, candidate) != 0;
    });
    require(!name.empty() || names_taken > 0, "there is a name while none is taken");
    if (!name.empty())
        RequireOrdinaryEntry(name);
    require(std::ranges::count(taken, name) == 0, "no directory of another name is entered");
}

// ---- Listings

void ReadListing(std::wstring_view text, HostType host_type)
{
    const Listing listing = ParseListing(text, host_type);
    for (const std::wstring& name : listing.files) {
        require(!name.empty() && !Contains(name, L"\n"), "a file's name comes from one line");
        ReceiveFile(name, 0);
    }
    for (const std::wstring& name : listing.directories) {
        require(!name.empty() && !Contains(name, L"\n"), "a directory's name comes from one line");
        require(name != L"." && name != parent_directory, "a listing does not lead back up");
        ReceiveDirectory(name, 0);
    }
}

// ---- Replies

void ShowDirectory(std::wstring_view path)
{
    for (const auto shorten : {ShortenLocalPath, ShortenRemotePath, ShortenVmsPath}) {
        const std::wstring caption = shorten(path, caption_length);
        require(path.size() >= caption_length || caption == path, "a short path stays whole");
    }
}

void ReadReplyLine(ReplyProgress& reply, std::wstring_view line)
{
    if (!TakeReplyLine(reply, line))
        require(ReplyResult(std::exchange(reply, {}).code) != Reply::Unreadable, "a reply that was read has a class");

    Capabilities capabilities;
    NoteCapabilities(capabilities, line);
    for (const auto detect : {HostTypeFromGreeting, HostTypeFromHelp, HostTypeFromSyst})
        detect(line);
    if (const std::optional<std::wstring> directory = QuotedDirectory(line))
        ShowDirectory(*directory);
    require(FormatText(L"%1!s!", {line}) == line && FormatText(L"%s", {line}) == line, "a reply is no format");
}

// The lines of odd length go unseen into the status history, as a listing's lines do.
void ReadReplies(FuzzInput waiting)
{
    ReplyProgress reply;
    LogBuffer log;
    StatusHistory history;
    while (!waiting.empty()) {
        // What is left when the connection ends is the last line.
        const std::size_t line_length = LineLength({reinterpret_cast<const char*>(waiting.data()), waiting.size()});
        const std::size_t length = line_length == 0 ? waiting.size() : line_length;
        require(length <= waiting.size() && length <= longest_reply_line, "a line is some of what is waiting");
        const WideText piece{waiting.first(length)};
        const std::wstring_view line = TrimLine(piece, L"\r\n");
        ReadReplyLine(reply, line);
        StoreLogLine(log, line);
        AddStatusLine(history, line, length % 2 != 0);
        require(history.shown >= 0 && static_cast<std::size_t>(history.shown) < history.lines.size(),
                "the status lines show a line of the history");
        waiting = waiting.subspan(length);
    }
}

}  // namespace
}  // namespace vorp

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vorp;
    FuzzInput input{data, size};
    const HostType host_type = HostTypeAt(next_byte(input) % HostTypeNames.size());
    const std::size_t names_taken = next_byte(input);
    const WideText text{input};

    ReadReplies(input);
    ReadListing(text, host_type);
    ReceiveFile(text, names_taken);
    ReceiveDirectory(text, names_taken);
    return 0;
}
