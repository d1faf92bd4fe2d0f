// The files that were last opened or saved, newest first: kept in the user's registry, and shown in the File menu.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace framework {

class RecentFiles {
public:
    /// Reads the list from the key below HKEY_CURRENT_USER, to which every change is then written at once.
    void load(std::wstring key, std::size_t capacity);

    const std::vector<std::wstring>& paths() const { return paths_; }
    void add(const std::wstring& path);
    void remove(const std::wstring& path);

    /// Puts the list in place of the menu's item CMD_RECENT_1, if it has one. For an empty list that item is grey.
    void show_in(HMENU menu);

private:
    void erase(const std::wstring& path);
    void store() const;

    std::wstring key_;
    std::size_t capacity_ = 0;
    std::vector<std::wstring> paths_;
    std::wstring empty_label_;
};

}  // namespace framework
