#include "ftp/workers/win32/trees.h"

#include "ftp/protocol/listing.h"
#include "ftp/protocol/win32/cancellation.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/control.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/local_pane.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/window_thread.h"
#include "ftp/workers/win32/remote_pane.h"
#include "ftp/workers/win32/stopping.h"
#include "ftp/workers/win32/summary.h"
#include "ftp/workers/win32/transfers.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace vorp {
namespace {

// A link that points back up the tree makes it endless.
constexpr int deepest_level = 32;

struct Subdirectory {
    std::wstring name;
    bool isLink = false;
    bool failedAsFile = false;  // A link that was listed as a file too, and failed as one: it counts as that file.
};

using Subdirectories = std::vector<Subdirectory>;
using NameSet = std::set<std::wstring>;

// A directory that fails moves nothing, and the walk goes on with the rest of its level.
enum class Entry { Entered, Skipped, Failed };

struct Walk {
    // Creates a directory on the receiving side, and changes into it on both.
    Entry (*enter)(Walk& walk, const std::wstring& name);
    // Moves the files of the current directory, and gives the directories to go on with; nothing if it cannot.
    std::optional<Subdirectories> (*moveFiles)(Walk& walk);

    std::vector<std::wstring> remoteAbove{};  // Where the walk began, and the remote directories that it is in.
    bool loopSeen = false;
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

enum class Entered { Yes, NotEntered, NotListed };

Entered EnterRemote(const std::wstring& name)
{
    if (DoCwd(name) != Reply::Complete)
        return Entered::NotEntered;
    return DoRemoteDirList() ? Entered::Yes : Entered::NotListed;
}

bool ReturnTo(const Place& place)
{
    const bool local_is_back = EnterLocal(place.local);
    if (DoCwd(place.remote) != Reply::Complete) {
        if (ReasonToStop(false) == 0)
            LogMessage(IDS_CWD_FAILED);
        return false;
    }
    DoRemoteDirList();
    return local_is_back;
}

Entry FailFolder(unsigned message, const Inserts& inserts)
{
    LogMessage(message, inserts);
    return Entry::Failed;
}

Entry EnterToSend(Walk&, const std::wstring& name)
{
    const Reply made = DoMkd(name);
    if (made == Reply::PermanentFailure)
        return FailFolder(IDS_FOLDER_NOT_MADE, {name, connection.lastReplyCode});
    totals.dirCount += made == Reply::Complete;
    LogMessage(made == Reply::Complete ? IDS_CREATED_REMOTE : IDS_MKDIR_WARNING, {name});

    // What the server lists here says nothing of what is sent.
    if (EnterRemote(name) == Entered::NotEntered)
        return FailFolder(IDS_FOLDER_NOT_ENTERED, {name});
    return EnterLocal(name) ? Entry::Entered : FailFolder(IDS_FOLDER_NOT_READ, {name});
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
        if (!created)
            NoteLocalFailure(GetLastError());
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

// The remote directory is entered and listed first, so that no local one is made for a directory that is skipped or
// whose files cannot be known.
Entry EnterToReceive(Walk& walk, const std::wstring& name)
{
    if (const Entered entered = EnterRemote(name); entered != Entered::Yes)
        return FailFolder(entered == Entered::NotEntered ? IDS_FOLDER_NOT_ENTERED : IDS_FOLDER_NOT_LISTED, {name});
    if (LeadsBackUp(walk)) {
        LogMessage(IDS_LOOP_SKIPPED, {name, remoteDirectory});
        return Entry::Skipped;
    }
    const std::wstring local_name = MakeReceivedDirectory(name);
    if (local_name.empty() || !EnterLocal(local_name))
        return FailFolder(IDS_CANNOT_CREATE, {name});
    return Entry::Entered;
}

// A listing may name a directory more than once; it is visited once.
Subdirectories SubdirectoriesAmong(int list, const Names& names)
{
    Subdirectories directories;
    NameSet seen;
    for (const std::wstring& name : names) {
        if (name != parent_directory && !(list == IDC_LOCAL_DIRS && DriveOfEntry(name)) && seen.insert(name).second)
            directories.push_back({name});
    }
    return directories;
}

Names WithoutRepeats(const Names& names)
{
    Names once;
    NameSet seen;
    std::ranges::copy_if(names, std::back_inserter(once),
                         [&](const std::wstring& name) { return seen.insert(name).second; });
    return once;
}

bool IsLocalLink(const std::wstring& name)
{
    return (GetFileAttributesW(name.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::optional<Subdirectories> SendLevel(Walk&)
{
    const std::optional<Names> files = SelectAll(IDC_LOCAL_FILES);
    if (!files) {
        LogMessage(IDS_LOCAL_SELECTION_FAILED);
        return std::nullopt;
    }
    SendSelectedFiles(*files);

    Subdirectories below = SubdirectoriesAmong(IDC_LOCAL_DIRS, SelectAll(IDC_LOCAL_DIRS).value_or(Names{}));
    for (Subdirectory& directory : below)
        directory.isLink = IsLocalLink(directory.name);
    return below;
}

// A link is one entry, though it is listed both as a file and as a directory. It is tried as a file first, and as a
// directory only when it does not come as a file.
struct LevelFiles {
    NameSet received;
    NameSet linksLeft;    // Links that were tried as files, and did not come.
    NameSet failedLinks;  // Those of them that failed.
};

LevelFiles ReceiveFiles(const Names& files, const NameSet& links)
{
    LevelFiles level;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::wstring& name = files[index];
        const FileOutcome outcome = ReceiveFile(files, index);
        if (outcome == FileOutcome::Moved)
            level.received.insert(name);
        else if (links.contains(name))
            level.linksLeft.insert(name);
        if (outcome != FileOutcome::Failed)
            continue;
        // A link's failure counts once its directory has been tried too.
        if (links.contains(name))
            level.failedLinks.insert(name);
        else
            ++totals.failedCount;
        const unsigned reason = ReasonToStop(false);
        RecordStop(reason);
        if (reason != 0) {
            NoteNotTried(files.size() - index - 1, 0);
            break;
        }
    }
    return level;
}

std::optional<Subdirectories> ReceiveLevel(Walk&)
{
    const std::optional<Names> listed = SelectAll(IDC_REMOTE_FILES);
    if (!listed) {
        LogMessage(IDS_REMOTE_SELECTION_FAILED);
        return std::nullopt;
    }
    const NameSet links{remoteLinks.begin(), remoteLinks.end()};
    const Names directories = SelectAll(IDC_REMOTE_DIRS).value_or(Names{});
    const LevelFiles level = ReceiveFiles(WithoutRepeats(*listed), links);

    // A link that came as a file, or that a stop left untried, has had its count. A name that two lines list, one as a
    // file and one as a directory, is two entries, and the directory takes a local name of its own.
    Subdirectories below = SubdirectoriesAmong(IDC_REMOTE_DIRS, directories);
    std::erase_if(below, [&](const Subdirectory& directory) {
        return links.contains(directory.name) && !level.linksLeft.contains(directory.name);
    });
    for (Subdirectory& directory : below) {
        directory.isLink = links.contains(directory.name);
        directory.failedAsFile = level.failedLinks.contains(directory.name);
    }
    return below;
}

void WalkLevel(Walk& walk, const Subdirectories& directories, int level);

// An entry that was listed as a file counts as one, whatever became of it as a directory.
void CountFailed(const Subdirectory& directory)
{
    ++(directory.failedAsFile ? totals.failedCount : totals.foldersFailed);
}

void CountNotTried(const Subdirectory& directory)
{
    if (directory.failedAsFile)
        ++totals.failedCount;
    else
        NoteNotTried(0, 1);
}

void CountNotTried(const Subdirectories& directories, std::size_t first)
{
    std::for_each(directories.begin() + static_cast<std::ptrdiff_t>(first), directories.end(),
                  [](const Subdirectory& directory) { CountNotTried(directory); });
}

Entry Visit(Walk& walk, const std::wstring& name, int level)
{
    NoteCurrent(name);
    if (const Entry entry = walk.enter(walk, name); entry != Entry::Entered)
        return entry;
    const std::optional<Subdirectories> below = walk.moveFiles(walk);
    if (!below)
        return Entry::Failed;
    WalkLevel(walk, *below, level + 1);
    return Entry::Entered;
}

void WalkDirectories(Walk& walk, const Subdirectories& directories, int level, const Place& here)
{
    for (std::size_t index = 0; index < directories.size(); ++index) {
        const Subdirectory& directory = directories[index];
        const unsigned reason = ReasonToStop(false);
        RecordStop(reason);
        if (reason != 0)
            return CountNotTried(directories, index);
        // Two loops would branch at every level, and take for ever to reach the limit everywhere.
        if (directory.isLink && walk.loopSeen) {
            CountNotTried(directory);
            continue;
        }

        // A directory that an Abort or the time-out cuts off as it is entered was not tried; the stop names it.
        const Entry entry = Visit(walk, directory.name, level);
        RecordStop(ReasonToStop(false));
        if (entry == Entry::Failed) {
            if (WorkerStopped())
                CountNotTried(directory);
            else
                CountFailed(directory);
        }
        // Where the way back fails, the rest of this level would go to the wrong place.
        if (!ReturnTo(here))
            return CountNotTried(directories, index + 1);
    }
}

void WalkLevel(Walk& walk, const Subdirectories& directories, int level)
{
    const unsigned reason = ReasonToStop(false);
    RecordStop(reason);
    if (reason != 0)
        return CountNotTried(directories, 0);
    if (level > deepest_level && !directories.empty()) {
        LogMessage(IDS_TOO_DEEP, {deepest_level});
        walk.loopSeen = true;
        return CountNotTried(directories, 0);
    }

    const Place here;
    walk.remoteAbove.push_back(here.remote);
    WalkDirectories(walk, directories, level, here);
    walk.remoteAbove.pop_back();
}

void WalkSelection(Walk& walk, int list)
{
    const Subdirectories directories = SubdirectoriesAmong(list, SelectedNames(list));
    BeginSummary();
    HidePanes();
    ReadRemoteDirectory();  // An aborted walk may have left the server elsewhere than the pane shows.
    WalkLevel(walk, directories, 1);
}

}  // namespace

void SendDirsThread()
{
    Walk walk{EnterToSend, SendLevel};
    WalkSelection(walk, IDC_LOCAL_DIRS);
    LogSummary(Operation::SendingTree);
}

void RecvDirsThread()
{
    Walk walk{EnterToReceive, ReceiveLevel};
    WalkSelection(walk, IDC_REMOTE_DIRS);
    LogSummary(Operation::ReceivingTree);
}

}  // namespace vorp
