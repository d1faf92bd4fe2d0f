/*
 * Moves files one after another, in either direction, and keeps count of how it goes. The workers
 * gather the names, let ForEachFile run SendAs or ReceiveFile on each index, and then list the
 * pane on the receiving side. The outcome steers the loop: a failure is counted and may end it,
 * while a skipped file is passed over like one that was moved. SendSelectedFiles and ReceiveFile
 * begin and log no summary, which leaves that to their callers.
 */
#include "ftp/workers/win32/transfers.h"

#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/data_connection.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/text.h"
#include "ftp/ui/win32/local_pane.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/prompts.h"
#include "ftp/workers/win32/remote_pane.h"
#include "ftp/workers/win32/stopping.h"
#include "ftp/workers/win32/summary.h"

namespace vorp {
namespace {

// With the Prompt option the user may change the name, or empty it to skip the file.
std::wstring ConfirmName(const std::wstring& proposal, unsigned title, unsigned question, const std::wstring& source)
{
    // Cancelling gives no text and so falls back on the proposal, whereas an emptied box gives an
    // empty name, which both callers take as a skip.
    return CurrentOptions().prompt ? InputBox(proposal, title, question, {source}).value_or(proposal) : proposal;
}

FileOutcome OutcomeOf(Reply reply)
{
    return reply == Reply::Complete ? FileOutcome::Moved : FileOutcome::Failed;
}

FileOutcome SendAs(const Names& paths, std::size_t index, const std::wstring& proposal)
{
    // Noted before the question, so that a stop from here on names this file.
    NoteCurrent(paths[index]);
    const std::wstring remote_name = ConfirmName(proposal, IDS_TITLE_SEND, IDS_ASK_REMOTE_NAME_FOR, proposal);
    if (remote_name.empty())
        return FileOutcome::Skipped;
    ShowProgress(IDS_SENDING, {paths[index], remote_name, index + 1, paths.size()});
    return OutcomeOf(SendFile(L"STOR " + remote_name, paths[index], CurrentOptions().transferType));
}

// Counts the files that fail, and those that are not tried once a failure stops the operation.
void TransferEach(const Names& names, bool any_failure_stops, const std::function<FileOutcome(std::size_t)>& transfer)
{
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (transfer(index) != FileOutcome::Failed)
            continue;
        ++totals.failedCount;
        // With `any_failure_stops` set there is a reason after every failure. Without it, a file
        // that the server refuses is counted and the next one tried, until the connection, the
        // disk or the user puts an end to it.
        if (const unsigned reason = ReasonToStop(any_failure_stops); reason != 0) {
            RecordStop(reason);
            // If the second of five names fails, index is 1 and 5 - 1 - 1 = 3 files were not
            // tried; the failed one is in `failedCount` instead.
            return NoteNotTried(names.size() - index - 1, 0);
        }
    }
}

// The first file that fails ends a series. A series of more than one file ends with a summary.
void ForEachFile(const Names& names, const std::function<FileOutcome(std::size_t)>& transfer)
{
    BeginSummary();
    TransferEach(names, true, transfer);
    if (names.size() > 1)
        LogSummary(Operation::Series);
}

std::wstring DroppedFileName(const std::wstring& path)
{
    std::wstring name{BehindLast(path, L"\\")};
    // Lowers the letters in place, so that "C:\Docs\README.TXT" is offered to the server as
    // "readme.txt".
    CharLowerW(name.data());
    return name;
}

// Only a binary file keeps its size on the way: in ASCII the line ends may change.
std::optional<std::int64_t> ListedSize(const std::wstring& remote_name, TransferType type)
{
    // Knows just the files of the pane's current listing; a name that the user typed may have no
    // size there.
    const auto listed = remoteSizes.find(remote_name);
    if (type == TransferType::Ascii || listed == remoteSizes.end())
        return std::nullopt;
    return listed->second;
}

bool ExistsLocally(const std::wstring& name)
{
    // A directory of that name counts as well, since it has attributes too.
    return GetFileAttributesW(PathFrom(transferDirectory, name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

void SendFilesThread()
{
    const Names names = SelectedOrAsked(IDC_LOCAL_FILES, IDS_TITLE_SEND, IDS_ASK_LOCAL_FILE);
    if (names.empty())
        return;
    ForEachFile(names, [&](std::size_t index) { return SendAs(names, index, names[index]); });
    // Listed after a failure too, because earlier files of the series may have arrived.
    DoRemoteDirList();
}

void RecvFilesThread()
{
    const Names names = SelectedOrAsked(IDC_REMOTE_FILES, IDS_TITLE_RECEIVE, IDS_ASK_REMOTE_FILE);
    if (names.empty())
        return;
    ForEachFile(names, [&](std::size_t index) { return ReceiveFile(names, index); });
    DoLocalDirList();
}

void DropSendThread(const Names& paths)
{
    if (!connection.connected)
        return LogMessage(IDS_DROP_NOT_CONNECTED);
    // Both refusals come before ForEachFile, which would reset the shared totals.
    if (connection.commandsInProgress != 0)
        return LogMessage(IDS_DROP_BUSY);

    ForEachFile(paths, [&](std::size_t index) {
        const std::wstring& path = paths[index];
        // A dropped file comes with its full path; an entry without a backslash is passed over.
        return Contains(path, L"\\") ? SendAs(paths, index, DroppedFileName(path)) : FileOutcome::Skipped;
    });
    DoRemoteDirList();
}

void SendSelectedFiles(const Names& names)
{
    // Passes false, so that one refused file does not end the whole operation, and adds to totals
    // that the caller has begun.
    TransferEach(names, false, [&](std::size_t index) { return SendAs(names, index, names[index]); });
}

FileOutcome ReceiveFile(const Names& names, std::size_t index)
{
    const std::wstring& remote_name = names[index];
    NoteCurrent(remote_name);
    const std::optional<LocalNames> local = ChooseLocalNames(remote_name);
    // Counts as a failure and not as a skip, so that a series stops here and its summary tells of
    // it.
    if (!local)
        return FileOutcome::Failed;
    // The answer replaces the long name alone; the short name stays as it was chosen.
    const std::wstring name = ConfirmName(local->longName.name, IDS_TITLE_RECEIVE, IDS_ASK_LOCAL_NAME_FOR, remote_name);
    if (name.empty())
        return FileOutcome::Skipped;

    LogMessage(IDS_RECEIVING, {remote_name, name, index + 1, names.size()});
    // Read once, so that the transfer and the expected size go by the same type even if the
    // options change in between.
    const TransferType type = CurrentOptions().transferType;
    const Reply reply =
        RetrieveFile(L"RETR " + remote_name, name, local->shortName.name, type, ListedSize(remote_name, type));
    // Shows the file at once, while the rest of a series is still on its way.
    if (reply == Reply::Complete)
        AddToList(IDC_LOCAL_FILES, name);
    return OutcomeOf(reply);
}

std::optional<LocalNames> ChooseLocalNames(const std::wstring& remote_name)
{
    const bool unique = CurrentOptions().receiveUnique;
    // Files from before the operation are in the way only with the unique option; without it they
    // may be replaced. Files that this operation wrote are avoided in either case, or a later file
    // would overwrite an earlier one.
    const NameTest there_before = [unique](const std::wstring& name) { return unique && ExistsLocally(name); };
    // Local names are shorter, so that two files of one series can come to the same one.
    const LocalNames names = MakeLocalName(
        remote_name, [&](const std::wstring& name) { return there_before(name) || WrittenByThisOperation(name); });
    if (unique) {
        for (const LocalName& name : {names.shortName, names.longName})
            LogMessage(IDS_UNIQUE_NAME, {name.base, name.extension, name.name});
    }
    // An empty long name means that no free name was found, and the remote file is then not
    // fetched.
    if (names.longName.name.empty()) {
        LogMessage(IDS_NO_UNIQUE_NAME, {remote_name});
        return std::nullopt;
    }
    // Chooses once more without regard to this operation's own files. A different result can
    // therefore only come from a clash within the series: if "a.txt" would have been usual but was
    // already written, the user is told of the other name.
    if (const LocalName usual = MakeLocalName(remote_name, there_before).longName; usual.name != names.longName.name)
        LogMessage(IDS_RENAMED_IN_SERIES, {remote_name, names.longName.name, usual.name});
    return names;
}

}  // namespace vorp
