#include "common/registry.h"

#include "common/either_width.h"
#include "common/joined_path.h"

namespace {

constexpr REGSAM read_and_write = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

// Nothing makes the writer of a value store its terminators, and a list of strings needs two.
constexpr std::size_t terminator_room = 2 * sizeof(TCHAR);

// The registry's calls return their error instead of recording it.
BOOL succeeded(LSTATUS status)
{
    return status == ERROR_SUCCESS ? TRUE : false_because(status);
}

UniqueKey open_key(HKEY root, const TCHAR* path, REGSAM access)
{
    HKEY key = nullptr;
    return UniqueKey{succeeded(RegOpenKeyEx(root, path, 0, access, &key)) ? key : nullptr};
}

// The registry ignores stray backslashes, so a name made of nothing else means the parent as an empty one does.
bool names_a_subkey(const TCHAR* name)
{
    return name && TextView{name}.find_first_not_of(TEXT('\\')) != TextView::npos;
}

BOOL delete_subkeys(HKEY root, const TCHAR* path, wchar_t separator)
{
    const UniqueKey key = open_key(root, path, read_and_write);
    DWORD longest_name = 0;
    if (!key || !succeeded(RegQueryInfoKey(key.get(), nullptr, nullptr, nullptr, nullptr, &longest_name, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr)))
        return FALSE;
    // The length is in characters, each of which may take two bytes in the ANSI code page.
    const DWORD capacity = 2 * longest_name + 1;
    const UniqueHeap<TCHAR> name = allocate_zeroed<TCHAR>(capacity);
    if (!name)
        return FALSE;

    // Each deletion renumbers the remaining subkeys, so the next one is always the first.
    for (;;) {
        const LSTATUS status = RegEnumKey(key.get(), 0, name.get(), capacity);
        if (status == ERROR_NO_MORE_ITEMS)
            return TRUE;
        if (!succeeded(status) || !AW(DeleteRegistryKeyTree)(root, path, name.get(), separator))
            return FALSE;
    }
}

}  // namespace

UniqueHeap<BYTE> AW(QueryRegistryValueAlloc)(HKEY root, const TCHAR* path, const TCHAR* name, DWORD* type, DWORD* size)
{
    const UniqueKey key = open_key(root, path, KEY_QUERY_VALUE);
    DWORD data_size = 0;
    if (!key || !succeeded(RegQueryValueEx(key.get(), name, nullptr, type, nullptr, &data_size)))
        return nullptr;

    // Another program may make the value longer between two calls.
    for (;;) {
        UniqueHeap<BYTE> data = allocate_zeroed<BYTE>(data_size + terminator_room);
        if (!data)
            return nullptr;
        const LSTATUS status = RegQueryValueEx(key.get(), name, nullptr, type, data.get(), &data_size);
        if (status == ERROR_SUCCESS) {
            store_if_wanted(size, data_size);
            return data;
        }
        if (status != ERROR_MORE_DATA)
            return null_because(status);
    }
}

BOOL AW(DeleteRegistryKeyTree)(HKEY root, const TCHAR* parent, const TCHAR* name, wchar_t separator)
{
    if (!names_a_subkey(name))
        return false_because(ERROR_INVALID_PARAMETER);
    const UniqueHeap<TCHAR> path = joined_path(parent, separator, name);
    if (!path || !delete_subkeys(root, path.get(), separator))
        return FALSE;
    const UniqueKey parent_key = open_key(root, parent, read_and_write);
    return parent_key && succeeded(RegDeleteKey(parent_key.get(), name));
}

BOOL AW(CountRegistryKeyEntries)(HKEY root, const TCHAR* path, DWORD /*reserved*/, DWORD* subkeys, DWORD* values)
{
    const UniqueKey key = open_key(root, path, read_and_write);
    if (!key)
        return FALSE;
    store_if_wanted(subkeys, 0);
    store_if_wanted(values, 0);
    const LSTATUS status = RegQueryInfoKey(key.get(), nullptr, nullptr, nullptr, subkeys, nullptr, nullptr, values,
                                           nullptr, nullptr, nullptr, nullptr);
    // "More data" is about the key's class name, which was not asked for.
    return status == ERROR_MORE_DATA || succeeded(status);
}

BOOL AW(SetRegistryValue)(HKEY root, const TCHAR* path, const TCHAR* name, const void* data, DWORD type, DWORD size,
                          REGSAM access, SECURITY_ATTRIBUTES* security, DWORD* disposition)
{
    HKEY created = nullptr;
    if (!succeeded(
            RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, security, &created, disposition)))
        return FALSE;
    const UniqueKey key{created};
    return succeeded(RegSetValueEx(key.get(), name, 0, type, static_cast<const BYTE*>(data), size));
}

BOOL AW(DeleteRegistryValue)(HKEY root, const TCHAR* path, const TCHAR* name)
{
    const UniqueKey key = open_key(root, path, KEY_SET_VALUE);
    return key && succeeded(RegDeleteValue(key.get(), name));
}
