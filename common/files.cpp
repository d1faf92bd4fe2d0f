#include "common/files.h"

#include "common/either_width.h"
#include "common/joined_path.h"
#include "common/system_queries.h"

namespace {

constexpr DWORD protecting_attributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// Calls visit(name, is_directory) for all but "." and "..". False when the search fails or a visit returns false.
template <typename Visit>
bool for_each_entry(const TCHAR* directory, wchar_t separator, Visit visit)
{
    const UniqueHeap<TCHAR> pattern = joined_path(directory, separator, TEXT("*.*"));
    WIN32_FIND_DATA entry{};
    const UniqueFind search{pattern ? null_if_invalid(FindFirstFile(pattern.get(), &entry)) : nullptr};
    if (!search)
        return false;
    do {
        const TextView name{entry.cFileName};
        const bool is_directory = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        if (name != TEXT(".") && name != TEXT("..") && !visit(entry.cFileName, is_directory))
            return false;
    } while (FindNextFile(search.get(), &entry));
    return GetLastError() == ERROR_NO_MORE_FILES;
}

// Asked about "link\", the system may describe the link's target.
DWORD own_attributes(const TCHAR* path)
{
    const UniqueHeap<TCHAR> full_path = AW(GetFullPathNameAlloc)(path, nullptr);
    const UniqueHeap<TCHAR> bare_path = full_path ? AW(StripTrailingChar)(full_path.get(), L'\\') : nullptr;
    return bare_path ? GetFileAttributes(bare_path.get()) : INVALID_FILE_ATTRIBUTES;
}

bool remove_entries(const TCHAR* directory, wchar_t separator)
{
    return for_each_entry(directory, separator, [&](const TCHAR* name, bool is_directory) {
        const UniqueHeap<TCHAR> path = joined_path(directory, separator, name);
        if (!path)
            return FALSE;
        return is_directory ? AW(RemoveDirectoryTree)(path.get(), separator) : AW(DeleteFileForce)(path.get(), true);
    });
}

}  // namespace

BOOL AW(DeleteFileForce)(const TCHAR* name, bool force)
{
    if (!force)
        return DeleteFile(name);
    const DWORD attributes = GetFileAttributes(name);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    if (!(attributes & protecting_attributes))
        return DeleteFile(name);

    // FILE_ATTRIBUTE_NORMAL stands for "none" when no other is left, and is ignored otherwise.
    if (!SetFileAttributes(name, (attributes & ~protecting_attributes) | FILE_ATTRIBUTE_NORMAL))
        return FALSE;
    if (DeleteFile(name))
        return TRUE;
    const DWORD error = GetLastError();
    SetFileAttributes(name, attributes);
    return false_because(error);
}

BOOL AW(RemoveDirectoryTree)(const TCHAR* path, wchar_t separator)
{
    // Searching an empty path would find the entries of the current directory.
    if (!path || !*path)
        return false_because(ERROR_INVALID_PARAMETER);
    const DWORD attributes = own_attributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FALSE;

    const bool is_link = attributes & FILE_ATTRIBUTE_REPARSE_POINT;
    return (is_link || remove_entries(path, separator)) && RemoveDirectory(path);
}

BOOL AW(CountDirectoryEntries)(const TCHAR* path, wchar_t separator, DWORD* directories, DWORD* files)
{
    DWORD directory_count = 0;
    DWORD file_count = 0;
    const auto count = [&](const TCHAR*, bool is_directory) {
        ++(is_directory ? directory_count : file_count);
        return true;
    };
    if (!for_each_entry(path, separator, count))
        return FALSE;
    store_if_wanted(directories, directory_count);
    store_if_wanted(files, file_count);
    return TRUE;
}
