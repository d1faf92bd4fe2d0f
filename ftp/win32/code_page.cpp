#include "ftp/win32/code_page.h"

#include <windows.h>

namespace vorp {

std::wstring ToWide(std::string_view bytes)
{
    const int size = static_cast<int>(bytes.size());
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), size));
    return text;
}

std::string ToBytes(std::wstring_view text)
{
    // A "best fit" would turn a look-alike of '/' in a file's name into the separator itself.
    const auto convert = [text](char* bytes, int size) {
        return WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), bytes,
                                   size, nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

}  // namespace vorp
