#include "common/system_queries.h"

#include "common/either_width.h"
#include "common/platform.h"
#include "common/separators.h"
#include "common/text_copies.h"

namespace {

constexpr DWORD text_capacity = MAX_PATH;
constexpr DWORD path_capacity = MAX_PATH + 1;
constexpr const TCHAR* default_temp_prefix = TEXT("~QZ");

// A profile call that had to cut its text returns the capacity less the terminators that it wrote.
constexpr DWORD value_terminators = 1;
constexpr DWORD list_terminators = 2;

// Calls query(buffer, capacity) with ever larger buffers until the text fits. The query returns 0 for a failure, and
// at least the capacity when there was too little room.
template <typename Query>
UniqueHeap<TCHAR> query_growing(DWORD capacity, Query query)
{
    for (;; capacity += growth_step) {
        UniqueHeap<TCHAR> buffer = allocate_zeroed<TCHAR>(capacity);
        if (!buffer)
            return nullptr;
        const DWORD length = query(buffer.get(), capacity);
        if (length == 0)
            return nullptr;
        if (length < capacity)
            return buffer;
    }
}

template <typename Query>
UniqueHeap<TCHAR> query_profile(const TCHAR* file, DWORD terminators, DWORD& length, Query query)
{
    length = 0;
    if (GetFileAttributes(file) == INVALID_FILE_ATTRIBUTES)
        return nullptr;

    DWORD count = 0;
    UniqueHeap<TCHAR> text = query_growing(text_capacity, [&](TCHAR* buffer, DWORD capacity) -> DWORD {
        count = query(buffer, capacity);
        if (count == 0)
            SetLastError(ERROR_INVALID_PARAMETER);
        return count == 0 ? 0 : count + terminators;
    });
    if (text)
        length = count + 1;
    return text;
}

UniqueHeap<TCHAR> directory_of_kind(DirectoryKind kind)
{
    switch (kind) {
    case DirectoryKind::Current:
        return AW(GetCurrentDirectoryAlloc)();
    case DirectoryKind::System:
        return query_growing(path_capacity, GetSystemDirectory);
    case DirectoryKind::Windows:
        return query_growing(path_capacity, GetWindowsDirectory);
    }
    return null_because(ERROR_INVALID_PARAMETER);
}

// A null directory is one that could not be found out; the last error says why.
UniqueHeap<TCHAR> create_temp_file_in(const TCHAR* directory, const TCHAR* prefix)
{
    constexpr UINT any_unused_number = 0;
    const UniqueHeap<TCHAR> full_path = directory ? AW(GetFullPathNameAlloc)(directory, nullptr) : nullptr;
    TCHAR name[MAX_PATH]{};
    if (!full_path || GetTempFileName(full_path.get(), prefix, any_unused_number, name) == 0)
        return nullptr;
    return AW(DuplicateStringAlloc)(name);
}

}  // namespace

UniqueHeap<TCHAR> AW(GetEnvironmentVariableAlloc)(const TCHAR* name)
{
    return query_growing(text_capacity,
                         [&](TCHAR* buffer, DWORD capacity) { return GetEnvironmentVariable(name, buffer, capacity); });
}

UniqueHeap<TCHAR> AW(GetProfileSectionAlloc)(const TCHAR* section, const TCHAR* file, DWORD& length)
{
    return query_profile(file, list_terminators, length, [&](TCHAR* buffer, DWORD capacity) {
        return GetPrivateProfileSection(section, buffer, capacity, file);
    });
}

UniqueHeap<TCHAR> AW(GetProfileStringAlloc)(const TCHAR* section, const TCHAR* key, const TCHAR* file, DWORD& length)
{
    const DWORD terminators = section && key ? value_terminators : list_terminators;
    return query_profile(file, terminators, length, [&](TCHAR* buffer, DWORD capacity) {
        return GetPrivateProfileString(section, key, TEXT(""), buffer, capacity, file);
    });
}

UniqueHeap<TCHAR> AW(GetModuleFileNameAlloc)(HMODULE module)
{
    return query_growing(text_capacity,
                         [&](TCHAR* buffer, DWORD capacity) { return GetModuleFileName(module, buffer, capacity); });
}

UniqueHeap<TCHAR> AW(GetCurrentDirectoryAlloc)()
{
    return query_growing(path_capacity,
                         [](TCHAR* buffer, DWORD capacity) { return GetCurrentDirectory(capacity, buffer); });
}

UniqueHeap<TCHAR> AW(GetDirectoryAlloc)(DirectoryKind kind)
{
    const UniqueHeap<TCHAR> directory = directory_of_kind(kind);
    return directory ? AW(AppendTrailingChar)(directory.get(), L'\\') : nullptr;
}

UniqueHeap<TCHAR> AW(GetFullPathNameAlloc)(const TCHAR* name, TCHAR** file_part)
{
    TCHAR* last_name = nullptr;
    UniqueHeap<TCHAR> path = query_growing(path_capacity, [&](TCHAR* buffer, DWORD capacity) {
        return GetFullPathName(name, capacity, buffer, &last_name);
    });
    store_if_wanted(file_part, path ? last_name : nullptr);
    return path;
}

UniqueHeap<TCHAR> AW(GetTempPathAlloc)()
{
    return query_growing(path_capacity, [](TCHAR* buffer, DWORD capacity) { return GetTempPath(capacity, buffer); });
}

UniqueHeap<TCHAR> AW(CreateTempFileNameAlloc)(DWORD places, const TCHAR* directory, const TCHAR* prefix)
{
    UniqueHeap<TCHAR> name;
    DWORD first_error = ERROR_SUCCESS;
    const auto try_in = [&](const TCHAR* candidate) {
        name = create_temp_file_in(candidate, prefix ? prefix : default_temp_prefix);
        if (!name && first_error == ERROR_SUCCESS)
            first_error = GetLastError();
    };

    if (directory)
        try_in(directory);
    if (!name && (places & TempInTmpDirectory))
        try_in(AW(GetEnvironmentVariableAlloc)(TEXT("TMP")).get());
    if (!name && (places & TempInDriveRoot))
        try_in(TEXT("\\"));
    if (!name && (places & TempInCurrentDirectory))
        try_in(AW(GetCurrentDirectoryAlloc)().get());
    if (!name)
        return null_because(first_error != ERROR_SUCCESS ? first_error : ERROR_INVALID_PARAMETER);
    return name;
}

UniqueHeap<TCHAR> AW(GetShortPathNameAlloc)(const TCHAR* path)
{
    if (!has_short_names(GetPlatformCode()))
        return AW(DuplicateStringAlloc)(path);

    // Looked up by name, because a program that imported it would not load on the platforms that lack it.
    const UniqueResource<HMODULE, FreeLibrary> kernel{LoadLibrary(TEXT("kernel32.dll"))};
    const FARPROC address = kernel ? GetProcAddress(kernel.get(), "GetShortPathName" AW_SUFFIX) : nullptr;
    if (!address)
        return nullptr;
    const auto shorten = reinterpret_cast<decltype(&GetShortPathName)>(reinterpret_cast<void*>(address));
    return query_growing(path_capacity, [&](TCHAR* buffer, DWORD capacity) { return shorten(path, buffer, capacity); });
}
