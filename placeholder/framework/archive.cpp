#include "placeholder/framework/archive.h"

namespace framework {

std::optional<Archive> Archive::open(const std::wstring& path, Mode mode)
{
    const DWORD access = mode == Mode::Store ? GENERIC_WRITE : GENERIC_READ;
    const DWORD creation = mode == Mode::Store ? CREATE_ALWAYS : OPEN_EXISTING;
    UniqueHandle file{null_if_invalid(
        CreateFile(path.c_str(), access, FILE_SHARE_READ, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr))};
    if (!file)
        return std::nullopt;
    return Archive{std::move(file), mode};
}

}  // namespace framework
