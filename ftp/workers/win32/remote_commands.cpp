/*
 * Each worker here gets its names from the pane's selection or from the user, sends the commands
 * for them, and lists the directory again when the server's replies call for it. A cancelled
 * question yields no name, and then no command is sent. The questions about deleting and the RNFR
 * and RNTO pair are shared helpers, which report back whether a new listing is due.
 */
#include "ftp/workers/win32/remote_commands.h"

#include "ftp/protocol/win32/control.h"
#include "ftp/protocol/win32/data_connection.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/lists.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/prompts.h"
#include "ftp/ui/win32/viewer.h"
#include "ftp/win32/program.h"
#include "ftp/workers/win32/remote_pane.h"

namespace vorp {
namespace {

void RefreshAfter(Reply reply)
{
    if (reply == Reply::Complete)
        DoRemoteDirList();
}

// Tells whether any was deleted.
bool DeleteConfirmed(const Names& names, Reply (*remove)(const std::wstring&))
{
    bool deleted = false;
    // `|=` does not short-circuit, so each name is still asked about after one was deleted, while
    // `&&` spares a declined name. Of three names with just the second confirmed and removed, the
    // result is true.
    for (const std::wstring& name : names)
        deleted |= ConfirmDelete(name) && remove(name) == Reply::Complete;
    return deleted;
}

Reply Rename(const std::wstring& old_name, const std::wstring& new_name)
{
    const Reply reply = FtpCommand(L"RNFR " + old_name);
    // RNTO is valid only straight after an RNFR that the server answered with an intermediate
    // reply; otherwise the reply to RNFR is the outcome.
    return reply == Reply::Intermediate ? FtpCommand(L"RNTO " + new_name) : reply;
}

}  // namespace

void RemoteCwdThread()
{
    const Names names = SelectedOrAsked(IDC_REMOTE_DIRS, IDS_TITLE_GOTO_REMOTE, IDS_ASK_REMOTE_DIRECTORY);
    if (names.size() > 1)
        LogMessage(IDS_ONE_REMOTE_DIRECTORY);
    else if (!names.empty())
        RefreshAfter(DoCwd(names.front()));
}

void RemoteMkdirThread()
{
    if (const std::wstring name = AskFor(IDS_TITLE_CREATE_REMOTE, IDS_ASK_REMOTE_DIRECTORY); !name.empty())
        RefreshAfter(DoMkd(name));
}

void RemoteRmdirThread()
{
    if (DeleteConfirmed(SelectedOrAsked(IDC_REMOTE_DIRS, IDS_TITLE_REMOVE_REMOTE, IDS_ASK_REMOTE_DIRECTORY), DoRmd))
        DoRemoteDirList();
}

void RemoteRenameThread()
{
    // Stays None when no name was chosen or no new name given, and then nothing is listed.
    Reply last = Reply::None;
    for (const std::wstring& name : SelectedOrAsked(IDC_REMOTE_FILES, IDS_TITLE_RENAME_REMOTE, IDS_ASK_REMOTE_FILE)) {
        if (const std::wstring new_name = AskFor(IDS_TITLE_RENAME_REMOTE, IDS_ASK_NEW_NAME, {name}); !new_name.empty())
            last = Rename(name, new_name);
    }
    RefreshAfter(last);
}

void RemoteDeleteThread()
{
    const bool from_selection = HasSelection(IDC_REMOTE_FILES);
    // DeleteConfirmed must stand on the left: the other way round, a selection would short-circuit
    // the deletions. With a selection the pane is listed again even if nothing was deleted, with a
    // typed name only after a success.
    if (DeleteConfirmed(SelectedOrAsked(IDC_REMOTE_FILES, IDS_DELETE, IDS_ASK_REMOTE_FILE), DoDele) || from_selection)
        DoRemoteDirList();
}

void ViewThread()
{
    const Names names = SelectedOrAsked(IDC_REMOTE_FILES, IDS_VIEW, IDS_ASK_REMOTE_FILE);
    // Several selected files are not viewed at all. The transfer is ASCII whatever the options
    // say, and the one temporary file serves as both long and short name, so each view overwrites
    // the last.
    if (names.size() == 1 && RetrieveFile(L"RETR " + names.front(), program.viewFile, program.viewFile,
                                          TransferType::Ascii) == Reply::Complete)
        StartViewer(program.viewFile);
}

void RefreshThread()
{
    DoRemoteDirList(Refresh::AsOperation);
}

}  // namespace vorp
