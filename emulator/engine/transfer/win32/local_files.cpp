// What a GET needs of Windows to put its file in place.
#include "common/handles.h"
#include "emulator/engine/platform.h"

namespace {

/// Whether the file may be replaced now: nobody holds it without sharing its removal, and no other name shares it,
/// which replacing would part from it. Wine's replacement of a file that is held open fails, but leaves a file of its
/// own in the folder, so it is not tried.
bool may_be_replaced(const std::string& name)
{
    const UniqueHandle file{null_if_invalid(CreateFileA(name.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                        OPEN_EXISTING, 0, nullptr))};
    BY_HANDLE_FILE_INFORMATION information{};
    return file && GetFileInformationByHandle(file.get(), &information) && information.nNumberOfLinks == 1;
}

}  // namespace

bool replace_file(const std::string& from, const std::string& to)
{
    WIN32_FILE_ATTRIBUTE_DATA older{};
    if (!GetFileAttributesExA(to.c_str(), GetFileExInfoStandard, &older)) {
        // Write-through, so that the file is there once we say so.
        return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH) != 0;
    }
    // Otherwise the caller writes into the file itself.
    if (!may_be_replaced(to))
        return false;
    // Wine refuses the write-through flag here. The call also fails when no file may be made in the folder, and then
    // leaves both files as they were.
    if (!ReplaceFileA(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return false;
    // Wine's replacement has the new file's attributes, where Windows keeps the older file's.
    SetFileAttributesA(to.c_str(), older.dwFileAttributes);
    return true;
}
