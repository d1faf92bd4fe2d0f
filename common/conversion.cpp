#include "common/conversion.h"

#include <cstring>

UniqueHeap<wchar_t> AnsiToWideAlloc(const char* text)
{
    constexpr auto invalid_sequence = static_cast<std::size_t>(-1);
    const std::size_t capacity = std::strlen(text) + 1;
    UniqueHeap<wchar_t> wide = allocate_zeroed<wchar_t>(capacity);
    if (wide && std::mbstowcs(wide.get(), text, capacity) == invalid_sequence)
        return null_because(ERROR_NO_UNICODE_TRANSLATION);
    return wide;
}

UniqueHeap<char> WideToAnsiAlloc(const wchar_t* text)
{
    const std::wstring_view wide{text};
    UniqueHeap<char> ansi = allocate_zeroed<char>(wide.size() * MB_CUR_MAX + 1);
    if (!ansi)
        return nullptr;

    char* end = ansi.get();
    for (const wchar_t character : wide) {
        const int length = std::wctomb(end, character);
        if (length > 0)
            end += length;
        else
            *end++ = '?';
    }
    *end = '\0';
    return ansi;
}
