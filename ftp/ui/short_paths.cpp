#include "ftp/ui/short_paths.h"

#include "ftp/text.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr std::wstring_view ellipsis = L"...";
constexpr std::size_t drive_length = 3;        // C:\ at the start of a local path
constexpr std::size_t vms_opening_length = 2;  // :[ behind a device

// The head, an ellipsis, and the longest end that fits and begins with a separator at or behind `from`.
std::wstring Shorten(std::wstring_view path, std::size_t max_length, std::wstring_view head, std::size_t from,
                     std::wstring_view separators)
{
    if (path.size() < max_length)
        return std::wstring{path};
    const std::size_t cut = path.find_first_of(separators, std::max(from, path.size() - max_length));
    if (cut == not_found)
        return std::wstring{path};
    return std::wstring{head}.append(ellipsis).append(path.substr(cut));
}

}  // namespace

std::wstring ShortenLocalPath(std::wstring_view path, std::size_t max_length)
{
    return Shorten(path, max_length, path.substr(0, drive_length), drive_length, L"\\");
}

std::wstring ShortenRemotePath(std::wstring_view path, std::size_t max_length)
{
    return Shorten(path, max_length, {}, 0, L"/\\");
}

std::wstring ShortenVmsPath(std::wstring_view path, std::size_t max_length)
{
    if (path.size() < max_length)
        return std::wstring{path};

    const std::size_t colon = Before(path, L":").size();
    const std::size_t kept = colon > max_length ? 0 : colon;
    if (colon == path.size() || kept + vms_opening_length + ellipsis.size() >= max_length)
        return std::wstring{path.substr(0, kept)};

    const std::wstring_view head = path.substr(colon - kept, kept + vms_opening_length);
    return Shorten(path, max_length, head, colon + vms_opening_length, L".");
}

}  // namespace vorp
