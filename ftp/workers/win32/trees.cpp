#include "ftp/workers/win32/trees.h"

#include "ftp/protocol/listing.h"
#include "ftp/protocol/win32/cancellation.h"
#include "ftp/protocol/win32/control.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/local_pane.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/window_thread.h"
#include "ftp/workers/win32/remote_pane.h"
#include "ftp/workers/win32/transfers.h"

#include <algorithm>
#include <set>
#include <vector>

namespace vorp {
namespace {

// A link that points back up the tree makes it endless.
constexpr int deepest_level = 32;

struct Subdirectory {
    std::wstring name;
    bool isLink = false;
};

using Subdirectories = std::vector<Subdirectory>;
using NameSet = std::set<std::wstring>;

enum class Entry { Entered, Skipped, LevelStops };

struct Walk {
    // Creates a directory on the receiving side, and changes into it on both.
    Entry (*enter)(Walk& walk, const std::wstring& name);
    // Moves the files of the current directory, and gives the directories to go on with; nothing if the level stops.
    std::optional<Subdirectories> (*moveFiles)(Walk& walk);

    std::vector<std::wstring> remoteAbove{};  // Where the walk began, and the remote directories that it is in.
    bool loopSeen = false;
    bool incomplete = false;
    bool stopped = false;  // A file failed as the next would fail too.
};

struct Place {
    std::wstring local = CurrentLocalDirectory();
    std::wstring remote = remoteDirectory;
};

// In one task, so that an Abort cannot come between the change and the listing: the pane would then offer the old
// directory's names for deletion in the new one.
bool EnterLocal(const std::wstring& name)
{
    bool entered = false;
    WithWindow([&] { entered = ChangeLocalDirectory(name); });
    transferDirectory = CurrentLocalDirectory();
    return entered;
}

bool EnterRemote(const std::wstring& name)
{
    if (DoCwd(name) != Reply::Complete) {
        LogMessage(IDS_CWD_FAILED);
        return false;
    }
    DoRemoteDirList();
    return true;
}

bool ReturnTo(const Place& place)
{
    const bool local_is_back = EnterLocal(place.local);
    return EnterRemote(place.remote) && local_is_back;
}

// Tells whether the walk may go on at this level.
bool CreateRemoteDirectory(const std::wstring& name)
{
    const Reply reply = DoMkd(name);
    if (reply == Reply::PermanentFailure) {
        LogMessage(IDS_MKDIR_FAILED, {static_cast<int>(reply)});
        return false;
    }
    const bool created = reply == Reply::Complete;
    totals.dirCount += created;
    LogMessage(created ? IDS_CREATED_REMOTE : IDS_MKDIR_WARNING, {name});
    return true;
}

Entry EnterToSend(Walk&, const std::wstring& name)
{
    if (!CreateRemoteDirectory(name) || !EnterRemote(name))
        return Entry::LevelStops;
    return EnterLocal(name) ? Entry::Entered : Entry::Skipped;
}

// A link can lead back to a directory that the walk is in, and would have it go round until the depth limit. A server
// that does not tell where it is leaves only that limit.
bool LeadsBackUp(const Walk& walk)
{
    return remoteDirectory != LoadText(IDS_UNDECIPHERABLE) &&
           std::ranges::count(walk.remoteAbove, remoteDirectory) != 0;
}

// A directory of the name that is there already is entered. A file of the name, or a name that the local file system
// does not take, has the directory take a numbered one.
std::wstring MakeReceivedDirectory(const std::wstring& remote_name)
{
    bool created = false;
    const auto unusable = [&created](const std::wstring& name) {
        const std::wstring path = PathFrom(transferDirectory, name);
        if (const DWORD attributes = GetFileAttributesW(path.c_str()); attributes != INVALID_FILE_ATTRIBUTES)
            return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        created = CreateDirectoryW(path.c_str(), nullptr);
        return !created;
    };
    const std::wstring name = MakeLocalDirectoryName(remote_name, unusable);
    if (name.empty()) {
        LogMessage(IDS_NO_UNIQUE_NAME, {remote_name});
        return name;
    }
    if (name != MakeLocalDirectoryName(remote_name, [](const std::wstring&) { return false; }))
        LogMessage(IDS_DIRECTORY_RENAMED, {remote_name, name});
    if (created) {
        LogMessage(IDS_CREATED_LOCAL, {name});
        ++totals.dirCount;
    }
    return name;
}

// The remote directory is entered first, so that no local one is made for a directory that is skipped.
Entry EnterToReceive(Walk& walk, const std::wstring& name)
{
    if (!EnterRemote(name))
        return Entry::LevelStops;
    if (LeadsBackUp(walk)) {
        LogMessage(IDS_LOOP_SKIPPED, {name, remoteDirectory});
        return Entry::Skipped;
    }
    const std::wstring local_name = MakeReceivedDirectory(name);
    return !local_name.empty() && EnterLocal(local_name) ? Entry::Entered : Entry::Skipped;
}

Subdirectories SubdirectoriesAmong(int list, const Names& names)
{
    Subdirectories directories;
    for (const std::wstring& name : names) {
        if (name != parent_directory && !(list == IDC_LOCAL_DIRS && DriveOfEntry(name)))
            directories.push_back({name});
    }
    return directories;
}

bool IsLocalLink(const std::wstring& name)
{
    return (GetFileAttributesW(name.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// A file that fails is counted, and the walk goes on without it while it can.
void CountFailures(Walk& walk, int failed)
{
    totals.failedCount += failed;
    walk.incomplete |= failed > 0;
    walk.stopped |= failed > 0 && !MayGoOnAfterFailure();
}

std::optional<Subdirectories> SendLevel(Walk& walk)
{
    const std::optional<Names> files = SelectAll(IDC_LOCAL_FILES);
    if (!files) {
        LogMessage(IDS_LOCAL_SELECTION_FAILED);
        return std::nullopt;
    }
    CountFailures(walk, SendSelectedFiles(*files));

    Subdirectories below = SubdirectoriesAmong(IDC_LOCAL_DIRS, SelectAll(IDC_LOCAL_DIRS).value_or(Names{}));
    for (Subdirectory& directory : below)
        directory.isLink = IsLocalLink(directory.name);
    return below;
}

// Gives the names that arrived. A link is listed both as a file and as a directory, so its failure as a file only
// shows which of the two it is, and counts for nothing.
NameSet ReceiveFiles(Walk& walk, const Names& files, const NameSet& directories)
{
    NameSet received;
    int failed = 0;
    for (std::size_t index = 0; index < files.size() && !walk.stopped; ++index) {
        const FileOutcome outcome = ReceiveFile(files, index);
        if (outcome == FileOutcome::Moved)
            received.insert(files[index]);
        else if (outcome == FileOutcome::Failed && !directories.contains(files[index]))
            ++failed;
        walk.stopped |= outcome == FileOutcome::Failed && !MayGoOnAfterFailure();
    }
    CountFailures(walk, failed);
    return received;
}

std::optional<Subdirectories> ReceiveLevel(Walk& walk)
{
    const std::optional<Names> files = SelectAll(IDC_REMOTE_FILES);
    if (!files) {
        LogMessage(IDS_REMOTE_SELECTION_FAILED);
        return std::nullopt;
    }
    const Names directories = SelectAll(IDC_REMOTE_DIRS).value_or(Names{});
    const NameSet received = ReceiveFiles(walk, *files, {directories.begin(), directories.end()});
    const NameSet listed_as_files{files->begin(), files->end()};

    Subdirectories below = SubdirectoriesAmong(IDC_REMOTE_DIRS, directories);
    std::erase_if(below, [&](const Subdirectory& directory) { return received.contains(directory.name); });
    for (Subdirectory& directory : below)
        directory.isLink = listed_as_files.contains(directory.name);
    return below;
}

void WalkLevel(Walk& walk, const Subdirectories& directories, int level);

Entry Visit(Walk& walk, const std::wstring& name, int level)
{
    if (const Entry entry = walk.enter(walk, name); entry != Entry::Entered)
        return entry;
    const std::optional<Subdirectories> below = walk.moveFiles(walk);
    if (!below)
        return Entry::LevelStops;
    WalkLevel(walk, *below, level + 1);
    return Entry::Entered;
}

void WalkDirectories(Walk& walk, const Subdirectories& directories, int level, const Place& here)
{
    for (const Subdirectory& directory : directories) {
        // Two loops would branch at every level, and take for ever to reach the limit everywhere.
        if (WorkerStopped() || walk.stopped)
            return;
        if (directory.isLink && walk.loopSeen)
            continue;
        const Entry entry = Visit(walk, directory.name, level);
        const bool back = ReturnTo(here);
        walk.incomplete |= entry != Entry::Entered || !back;
        if (entry == Entry::LevelStops || !back)
            return;
    }
}

void WalkLevel(Walk& walk, const Subdirectories& directories, int level)
{
    if (level > deepest_level && !directories.empty()) {
        LogMessage(IDS_TOO_DEEP, {deepest_level});
        walk.loopSeen = walk.incomplete = true;
        return;
    }

    const Place here;
    walk.remoteAbove.push_back(here.remote);
    WalkDirectories(walk, directories, level, here);
    walk.remoteAbove.pop_back();
}

void WalkSelection(Walk& walk, int list)
{
    const Subdirectories directories = SubdirectoriesAmong(list, SelectedNames(list));
    totals = {};
    HidePanes();
    ReadRemoteDirectory();  // An aborted walk may have left the server elsewhere than the pane shows.
    WalkLevel(walk, directories, 1);
}

void LogTotals(unsigned rate_message)
{
    if (totals.failedCount > 0)
        LogMessage(IDS_TOTAL_FILES_FAILED, {totals.fileCount, totals.failedCount, totals.dirCount});
    else if (totals.fileCount > 0)
        LogMessage(IDS_TOTAL_FILES, {totals.fileCount, totals.dirCount});
    if (totals.amount.seconds > 0)
        LogMessage(rate_message, KilobyteRateInserts(totals.amount));
}

}  // namespace

void SendDirsThread()
{
    Walk walk{EnterToSend, SendLevel};
    WalkSelection(walk, IDC_LOCAL_DIRS);
    LogTotals(walk.incomplete ? IDS_LARGE_SEND_FAILED : IDS_LARGE_SEND_SUCCEEDED);
}

void RecvDirsThread()
{
    Walk walk{EnterToReceive, ReceiveLevel};
    WalkSelection(walk, IDC_REMOTE_DIRS);
    LogTotals(IDS_TOTAL_RECEIVED);
}

}  // namespace vorp
