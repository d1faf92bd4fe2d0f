#include "ftp/workers/win32/remote_pane.h"

#include "ftp/protocol/listing.h"
#include "ftp/protocol/win32/cancellation.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/control.h"
#include "ftp/protocol/win32/data_connection.h"
#include "ftp/protocol/win32/detection.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/short_paths.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/lists.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/code_page.h"
#include "ftp/win32/program.h"

#include <functional>
#include <utility>

namespace vorp {
namespace {

// Enough for a quarter of a million names. Without a limit, a server could use up the program's memory.
constexpr std::size_t longest_listing = 16 * 1024 * 1024;

std::wstring RemoteCaption()
{
    if (session.hostType == HostType::IbmMvs)
        return remoteDirectory;
    return (IsVms(session.hostType) ? ShortenVmsPath : ShortenRemotePath)(remoteDirectory, caption_length);
}

void DetectServer()
{
    // Set beforehand, so that a server which never answers HELP is not asked again with every listing.
    connection.hostDetected = true;
    const Capabilities capabilities = DetectHostType();
    if (!connection.connected)
        return;  // The log tells that the server closed the connection, and a guess would hide it.
    EnableControl(IDC_REMOTE_CREATE, capabilities.canMakeDir);
    EnableControl(IDC_REMOTE_REMOVE, capabilities.canRemoveDir);
    EnableControl(IDC_REMOTE_RENAME, capabilities.canRename);
    EnableControl(IDC_REMOTE_DELETE, capabilities.canDelete);

    const std::size_t index = HostTypeIndex(session.hostType);
    LogMessage(IDS_HOST_TYPE, {index, HostTypeNames[index]});
}

std::optional<Listing> FetchListing(const std::wstring& mask)
{
    if (const Reply reply = DoDirList(mask.empty() ? L"LIST" : L"LIST " + mask); reply != Reply::Complete) {
        if (connection.connected)  // Otherwise the log has told that the server closed the connection.
            LogMessage(IDS_LISTING_FAILED, {static_cast<int>(reply)});
        return std::nullopt;
    }
    const std::optional<std::string> text = ReadLocalFile(program.listingFile, longest_listing);
    if (!text || text->size() > longest_listing) {
        LogMessage(text ? IDS_LISTING_TOO_LONG : IDS_LISTING_UNREADABLE);
        return std::nullopt;
    }

    return ParseListing(ToWide(*text), session.hostType);
}

// After an operation, the lines of a step of the listing go unseen into the history, and the status lines go on showing
// how the operation went; unless the step fails, and the user must see why the pane stays empty.
bool RunListingStep(Refresh refresh, const std::function<bool()>& step)
{
    if (refresh == Refresh::AsOperation)
        return step();
    HoldStatusLines();
    const bool done = step();
    ReleaseStatusLines(!done);
    return done;
}

// A Windows NT server may list as a Unix one does.
void TakeListedHostType(HostType listed)
{
    if (listed != session.hostType)
        LogMessage(IDS_NT_IN_UNIX_MODE);
    session.hostType = listed;
}

// What the server tells of itself always shows, and so does the end of the connection.
bool ShowRemoteDirectory(const std::wstring& mask, Refresh refresh)
{
    const auto read_directory = [] {
        ReadRemoteDirectory();
        return connection.connected.load();
    };
    if (!RunListingStep(refresh, read_directory))
        return false;
    SetControlText(IDC_REMOTE_PATH, RemoteCaption());
    if (!connection.hostDetected && !IsCancelled())
        DetectServer();
    if (!connection.connected)
        return false;

    std::optional<Listing> fetched;
    RunListingStep(refresh, [&] { return (fetched = FetchListing(mask)).has_value(); });
    if (fetched)
        TakeListedHostType(fetched->hostType);
    Listing listing = fetched.value_or(Listing{});
    listing.directories.emplace(listing.directories.begin(), parent_directory);
    FillList(IDC_REMOTE_DIRS, listing.directories);
    FillList(IDC_REMOTE_FILES, listing.files);
    remoteSizes = std::move(listing.sizes);
    remoteLinks = std::move(listing.links);
    return fetched.has_value();
}

}  // namespace

void ReadRemoteDirectory()
{
    const bool answered = DoPwd() == Reply::Complete;
    remoteDirectory =
        (answered ? QuotedDirectory(connection.replyText) : std::nullopt).value_or(LoadText(IDS_UNDECIPHERABLE));
}

bool DoRemoteDirList(Refresh refresh)
{
    const std::wstring mask = GetRemoteMask();
    FillList(IDC_REMOTE_DIRS, {});
    FillList(IDC_REMOTE_FILES, {});
    remoteSizes.clear();
    remoteLinks.clear();
    bool listed = false;
    if (!connection.connected)
        SetControlText(IDC_REMOTE_PATH, L"");
    else
        listed = ShowRemoteDirectory(mask, refresh);
    MarkMaskApplied(IDC_REMOTE_MASK);
    return listed;
}

}  // namespace vorp
