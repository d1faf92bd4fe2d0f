#include "ftp/ui/win32/local_pane.h"

#include "common/handles.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/short_paths.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/lists.h"
#include "ftp/ui/win32/log.h"

#include <direct.h>

namespace vorp {
namespace {

constexpr const wchar_t* everything = L"*.*";
constexpr int least_directory_extent = 45;

enum class Kind { Directory, File };

Names FindEntries(const std::wstring& pattern, Kind kind)
{
    Names names;
    WIN32_FIND_DATAW entry;
    const UniqueFind search{null_if_invalid(FindFirstFileW(pattern.c_str(), &entry))};
    for (bool found = search != nullptr; found; found = FindNextFileW(search.get(), &entry)) {
        const Kind found_kind = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::Directory : Kind::File;
        if (found_kind == kind && std::wstring_view{entry.cFileName} != L".")
            names.emplace_back(entry.cFileName);
    }
    return names;
}

}  // namespace

void DoLocalDirList()
{
    const std::wstring mask = GetLocalMask();
    SetControlText(IDC_LOCAL_PATH, ShortenLocalPath(CurrentLocalDirectory(), caption_length));
    FillList(IDC_LOCAL_DIRS, FindEntries(everything, Kind::Directory), least_directory_extent);
    AddDrives(IDC_LOCAL_DIRS);
    FillList(IDC_LOCAL_FILES, FindEntries(mask.empty() ? everything : mask, Kind::File));
    MarkMaskApplied(IDC_LOCAL_MASK);
}

std::wstring CurrentLocalDirectory()
{
    std::wstring path(GetCurrentDirectoryW(0, nullptr), L'\0');
    path.resize(GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data()));
    return path;
}

bool ChangeLocalDirectory(const std::wstring& name)
{
    // Unlike SetCurrentDirectory, this lets each drive remember its own directory.
    if (!CheckLocalCall(_wchdir(name.c_str()) == 0, IDS_CANNOT_CHANGE_DIRECTORY, name))
        return false;
    DoLocalDirList();
    return true;
}

std::optional<wchar_t> DriveOfEntry(const std::wstring& entry)
{
    constexpr std::wstring_view pattern = L"[-c-]";
    if (entry.size() == pattern.size() && entry.starts_with(L"[-") && entry.ends_with(L"-]"))
        return entry[pattern.find(L'c')];
    return std::nullopt;
}

bool CheckLocalCall(bool succeeded, unsigned message, const std::wstring& name, const std::wstring& other_name)
{
    if (const DWORD error = GetLastError(); !succeeded) {
        LogMessage(message, {name, other_name});
        LogMessage(IDS_REASON, {ErrorText(error)});
    }
    return succeeded;
}

}  // namespace vorp
