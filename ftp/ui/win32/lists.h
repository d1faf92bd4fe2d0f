// The four list boxes of the two panes, each named by its control number. Either thread may call these.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorp {

using Names = std::vector<std::wstring>;

/// Replaces a list's entries. The list sorts them, and can be scrolled sideways as far as the widest reaches, or at
/// least to `least_extent` pixels.
void FillList(int list, const Names& names, int least_extent = 0);

void AddToList(int list, const std::wstring& name);

/// Adds an entry such as "[-c-]" for each drive.
void AddDrives(int list);

bool HasSelection(int list);

/// In the list's order.
Names SelectedNames(int list);

/// Selects all entries and gives them; nothing when that fails.
std::optional<Names> SelectAll(int list);

}  // namespace vorp
