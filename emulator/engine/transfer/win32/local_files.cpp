// What a GET needs of Windows to put its file in place.
#include "common/handles.h"
#include "emulator/engine/platform.h"

namespace {

/// One for most files; more for a file that other names share.
DWORD link_count(const std::string& name)
{
    const UniqueHandle file{null_if_invalid(CreateFileA(name.c_str(), FILE_READ_ATTRIBUTES,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                        OPEN_EXISTING, 0, nullptr))};
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file || !GetFileInformationByHandle(file.get(), &information))
        return 0;
    return information.nNumberOfLinks;
}

/// Wine's replacement keeps neither the older file's attributes nor its creation time, which Windows keeps.
void restore(const std::string& name, const WIN32_FILE_ATTRIBUTE_DATA& older)
{
    SetFileAttributesA(name.c_str(), older.dwFileAttributes);
    const UniqueHandle file{null_if_invalid(CreateFileA(name.c_str(), FILE_WRITE_ATTRIBUTES,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                        OPEN_EXISTING, 0, nullptr))};
    if (file)
        SetFileTime(file.get(), &older.ftCreationTime, nullptr, nullptr);
}

}  // namespace

bool replace_file(const std::string& from, const std::string& to)
{
    WIN32_FILE_ATTRIBUTE_DATA older{};
    if (!GetFileAttributesExA(to.c_str(), GetFileExInfoStandard, &older)) {
        // Write-through, so that the file is there once we say so.
        return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH) != 0;
    }
    // A file that other names share would be parted from them: the caller writes into it instead.
    if (link_count(to) != 1)
        return false;
    // Wine refuses the write-through flag here. The call fails when the file is held open without sharing its removal,
    // or when no file may be made in its folder, and then leaves both files as they were.
    if (!ReplaceFileA(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return false;
    restore(to, older);
    return true;
}
