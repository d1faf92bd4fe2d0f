/*
 * Reads, writes, deletes and lists the values and subkeys of one program key under
 * HKEY_CURRENT_USER. Callers give only a subkey's name, which FullPath puts behind the program
 * key, and each call opens and closes its own handles, so nothing is kept between calls. Reading
 * goes through OpenKey and fails silently, while writing data goes through CreateKey, which makes
 * missing keys and reports a failure itself.
 */
#include "ftp/settings/win32/registry.h"

#include "common/handles.h"
#include "ftp/resources/string_ids.h"
#include "ftp/text.h"
#include "ftp/ui/win32/prompts.h"

#include <array>

namespace vorp {
namespace {

constexpr const wchar_t* program_key = L"Software\\Corvalenta\\vorp";
constexpr std::size_t longest_number = 255;

std::wstring FullPath(const std::wstring& subkey)
{
    return program_key + (L'\\' + subkey);
}

UniqueKey OpenKey(const std::wstring& path, REGSAM access)
{
    HKEY key = nullptr;
    return UniqueKey{RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr};
}

UniqueKey CreateKey(const std::wstring& path, REGSAM access, unsigned failure_message)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, access, nullptr, &key, nullptr) ==
        ERROR_SUCCESS)
        return UniqueKey{key};
    ShowError(failure_message, {path});
    return nullptr;
}

void SetValue(const std::wstring& subkey, const wchar_t* name, const std::wstring& data)
{
    // Asked for on its own, so that a failure here gets its own message; the handle is closed at
    // once, as the next call starts from the root again.
    if (!CreateKey(program_key, KEY_READ, IDS_NO_PROGRAM_KEY))
        return;
    const UniqueKey key = CreateKey(FullPath(subkey), KEY_WRITE, IDS_CANNOT_CREATE_KEY);
    const auto* bytes = reinterpret_cast<const BYTE*>(data.c_str());
    // The size is in bytes and includes the terminator: L"ab" gives (2 + 1) * 2 = 6.
    const auto size = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
    if (key && RegSetValueExW(key.get(), name, 0, REG_SZ, bytes, size) != ERROR_SUCCESS)
        ShowError(IDS_CANNOT_WRITE_VALUE, {data});
}

}  // namespace

std::optional<std::wstring> RegReadString(const std::wstring& subkey, const wchar_t* name, std::size_t longest)
{
    // The registry does not promise a terminator, so the buffer keeps one of its own beyond what it offers.
    std::vector<wchar_t> text(longest + 2);
    // With `longest` at 255 this offers 512 bytes out of 257 characters. A value that needs more
    // makes the query fail.
    auto size = static_cast<DWORD>((longest + 1) * sizeof(wchar_t));
    const UniqueKey key = OpenKey(FullPath(subkey), KEY_READ);
    auto* bytes = reinterpret_cast<BYTE*>(text.data());
    if (!key || RegQueryValueExW(key.get(), name, nullptr, nullptr, bytes, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return text.data();
}

unsigned RegReadInt(const std::wstring& subkey, const wchar_t* name, unsigned fallback)
{
    const std::optional<std::wstring> text = RegReadString(subkey, name, longest_number);
    // The fallback serves only when the value cannot be read. Text without a number gives 0, and
    // "-1" becomes 4294967295.
    return text ? static_cast<unsigned>(LeadingNumber(*text)) : fallback;
}

void RegWriteValue(const std::wstring& subkey, const wchar_t* name, const std::optional<std::wstring>& data)
{
    // An empty string is still data and gets stored. Deleting opens the key instead of creating
    // it, so a missing key stays missing.
    if (data)
        SetValue(subkey, name, *data);
    else if (const UniqueKey key = OpenKey(FullPath(subkey), KEY_WRITE))
        RegDeleteValueW(key.get(), name);
}

void RegRemoveSubkey(const std::wstring& subkey)
{
    // The result is ignored, so removing a missing subkey does nothing. A key that has subkeys of
    // its own is not removed.
    RegDeleteKeyW(HKEY_CURRENT_USER, FullPath(subkey).c_str());
}

std::vector<std::wstring> RegListSubkeys()
{
    std::vector<std::wstring> names;
    const UniqueKey key = CreateKey(program_key, KEY_READ, IDS_CANNOT_CREATE_KEY);
    if (!key)
        return names;

    std::array<wchar_t, MAX_PATH> name;
    LSTATUS status;
    // The count of names so far is also the index of the next subkey. After an error the names
    // found until then are still returned.
    while ((status = RegEnumKeyW(key.get(), static_cast<DWORD>(names.size()), name.data(), MAX_PATH)) == ERROR_SUCCESS)
        names.emplace_back(name.data());
    if (status != ERROR_NO_MORE_ITEMS)
        ShowError(IDS_CANNOT_LIST_PROFILES);
    return names;
}

}  // namespace vorp
