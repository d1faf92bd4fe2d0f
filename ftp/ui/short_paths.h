// Shortens a directory's path for the caption of a pane, keeping its end. A path shorter than `max_length` stays as it
// is, and so does one that has no separator to cut at.
#pragma once

#include <string>
#include <string_view>

namespace vorp {

constexpr std::size_t caption_length = 20;

/// D:\Program Files\Long Directory\Sub becomes D:\...\Long Directory\Sub.
std::wstring ShortenLocalPath(std::wstring_view path, std::size_t max_length);

/// /usr/local/share/doc/packages becomes .../share/doc/packages.
std::wstring ShortenRemotePath(std::wstring_view path, std::size_t max_length);

/// DISK:[USERS.ENGINEERING.SMITH.MAIL] becomes DISK:[....SMITH.MAIL].
std::wstring ShortenVmsPath(std::wstring_view path, std::size_t max_length);

}  // namespace vorp
