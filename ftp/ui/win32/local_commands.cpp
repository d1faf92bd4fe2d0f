#include "ftp/ui/win32/local_commands.h"

#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/text.h"
#include "ftp/ui/win32/local_pane.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/prompts.h"
#include "ftp/ui/win32/viewer.h"

namespace vorp {
namespace {

// The name is what the user chose, for the log.
bool ChangeDrive(wchar_t letter, const std::wstring& name)
{
    const wchar_t drive[]{letter, L':', L'\0'};
    return CheckLocalCall(SetCurrentDirectoryW(drive), IDS_CANNOT_CHANGE_DRIVE, name);
}

void GoTo(const std::wstring& name)
{
    if (const std::optional<wchar_t> drive = DriveOfEntry(name)) {
        ChangeDrive(*drive, name);
        return DoLocalDirList();
    }

    const bool names_drive = From(name, 1).starts_with(L':');
    if (names_drive && !ChangeDrive(name.front(), name))
        return;
    // The pane must not go on showing a directory that is no longer the current one.
    if (!ChangeLocalDirectory(name) && names_drive)
        DoLocalDirList();
}

void DeleteConfirmed(const Names& names, BOOL(WINAPI* remove)(const wchar_t*), unsigned failure_message)
{
    bool deleted = false;
    for (const std::wstring& name : names)
        deleted |= ConfirmDelete(name) && CheckLocalCall(remove(name.c_str()), failure_message, name);
    if (deleted)
        DoLocalDirList();
}

}  // namespace

void LocalGoTo()
{
    const Names names = SelectedOrAsked(IDC_LOCAL_DIRS, IDS_TITLE_GOTO_LOCAL, IDS_ASK_LOCAL_DIRECTORY);
    if (names.size() > 1)
        LogMessage(IDS_ONE_LOCAL_DIRECTORY);
    else if (!names.empty())
        GoTo(names.front());
}

void LocalCreate()
{
    const std::wstring name = AskFor(IDS_TITLE_CREATE_LOCAL, IDS_ASK_LOCAL_DIRECTORY);
    if (!name.empty() && CheckLocalCall(CreateDirectoryW(name.c_str(), nullptr), IDS_CANNOT_CREATE, name))
        DoLocalDirList();
}

void LocalRemove()
{
    DeleteConfirmed(SelectedOrAsked(IDC_LOCAL_DIRS, IDS_TITLE_REMOVE_LOCAL, IDS_ASK_LOCAL_DIRECTORY), RemoveDirectoryW,
                    IDS_CANNOT_REMOVE);
}

void LocalView()
{
    if (const Names names = SelectedOrAsked(IDC_LOCAL_FILES, IDS_VIEW, IDS_ASK_LOCAL_FILE); names.size() == 1)
        StartViewer(names.front());
}

void LocalRename()
{
    bool renamed = false;
    for (const std::wstring& name : SelectedOrAsked(IDC_LOCAL_FILES, IDS_TITLE_RENAME_LOCAL, IDS_ASK_LOCAL_FILE)) {
        const std::wstring new_name = AskFor(IDS_TITLE_RENAME_LOCAL, IDS_ASK_NEW_NAME, {name});
        if (new_name.empty())
            break;
        renamed |= CheckLocalCall(MoveFileW(name.c_str(), new_name.c_str()), IDS_CANNOT_RENAME, name, new_name);
    }
    if (renamed)
        DoLocalDirList();
}

void LocalDelete()
{
    DeleteConfirmed(SelectedOrAsked(IDC_LOCAL_FILES, IDS_DELETE, IDS_ASK_LOCAL_FILE), DeleteFileW, IDS_CANNOT_DELETE);
}

}  // namespace vorp
