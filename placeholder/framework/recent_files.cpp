#include "placeholder/framework/recent_files.h"

#include "common/registry.h"
#include "placeholder/framework/resource_ids.h"

#include <optional>

namespace framework {
namespace {

constexpr std::size_t command_count = CMD_RECENT_4 - CMD_RECENT_1 + 1;

std::wstring value_name(std::size_t index)
{
    return L"File" + std::to_wstring(index + 1);
}

std::wstring menu_label(std::size_t index, const std::wstring& path)
{
    std::wstring label = L'&' + std::to_wstring(index + 1) + L' ';
    // A single ampersand would underline the next character instead of being shown.
    for (const wchar_t character : path)
        label.append(character == L'&' ? 2 : 1, character);
    return label;
}

std::optional<UINT> position_of(HMENU menu, UINT command)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (GetMenuItemID(menu, position) == command)
            return position;
    }
    return std::nullopt;
}

std::wstring label_of(HMENU menu, UINT command)
{
    std::wstring label(GetMenuString(menu, command, nullptr, 0, MF_BYCOMMAND), L'\0');
    GetMenuString(menu, command, label.data(), static_cast<int>(label.size() + 1), MF_BYCOMMAND);
    return label;
}

}  // namespace

void RecentFiles::load(std::wstring key, std::size_t capacity)
{
    key_ = std::move(key);
    capacity_ = std::min(capacity, command_count);
    paths_.clear();
    for (std::size_t index = 0; index < capacity_; ++index) {
        DWORD type = REG_NONE;
        const UniqueHeap<BYTE> data =
            QueryRegistryValueAllocW(HKEY_CURRENT_USER, key_.c_str(), value_name(index).c_str(), &type, nullptr);
        const auto* path = reinterpret_cast<const wchar_t*>(data.get());
        if (path && type == REG_SZ && *path)
            paths_.emplace_back(path);
    }
}

void RecentFiles::add(const std::wstring& path)
{
    erase(path);
    paths_.insert(paths_.begin(), path);
    paths_.resize(std::min(paths_.size(), capacity_));
    store();
}

void RecentFiles::remove(const std::wstring& path)
{
    erase(path);
    store();
}

void RecentFiles::show_in(HMENU menu)
{
    const std::optional<UINT> first = position_of(menu, CMD_RECENT_1);
    if (!first)
        return;
    // The first time, the item is still the one from the menu resource.
    if (empty_label_.empty())
        empty_label_ = label_of(menu, CMD_RECENT_1);

    for (UINT command = CMD_RECENT_1; command <= CMD_RECENT_4; ++command)
        DeleteMenu(menu, command, MF_BYCOMMAND);
    if (paths_.empty())
        InsertMenu(menu, *first, MF_BYPOSITION | MF_GRAYED, CMD_RECENT_1, empty_label_.c_str());
    for (UINT index = 0; index < paths_.size(); ++index)
        InsertMenu(menu, *first + index, MF_BYPOSITION, CMD_RECENT_1 + index, menu_label(index, paths_[index]).c_str());
}

void RecentFiles::erase(const std::wstring& path)
{
    std::erase_if(paths_, [&](const std::wstring& known) { return lstrcmpi(known.c_str(), path.c_str()) == 0; });
}

// The list is a convenience: a user whose registry cannot be written is not troubled with that.
void RecentFiles::store() const
{
    for (std::size_t index = 0; index < capacity_; ++index) {
        const std::wstring name = value_name(index);
        if (index < paths_.size()) {
            const auto size = static_cast<DWORD>((paths_[index].size() + 1) * sizeof(wchar_t));
            SetRegistryValueW(HKEY_CURRENT_USER, key_.c_str(), name.c_str(), paths_[index].c_str(), REG_SZ, size,
                              KEY_SET_VALUE, nullptr, nullptr);
        }
        else {
            DeleteRegistryValueW(HKEY_CURRENT_USER, key_.c_str(), name.c_str());
        }
    }
}

}  // namespace framework
