#include "common/messages.h"

#include "common/allocation.h"
#include "common/either_width.h"

#include <tchar.h>

namespace {

UniqueLocal<TCHAR> format_message(DWORD flags, const void* source, DWORD message_id, LANGID language,
                                  const DWORD_PTR* arguments)
{
    flags |= FORMAT_MESSAGE_ALLOCATE_BUFFER | (arguments ? FORMAT_MESSAGE_ARGUMENT_ARRAY : 0);
    // With these flags FormatMessage takes the address of a pointer as its buffer, and an array as its va_list.
    TCHAR* text = nullptr;
    const DWORD length = FormatMessage(flags, source, message_id, language, reinterpret_cast<TCHAR*>(&text), 0,
                                       reinterpret_cast<va_list*>(const_cast<DWORD_PTR*>(arguments)));
    return UniqueLocal<TCHAR>{length > 0 ? text : nullptr};
}

int show_box(HWND owner, const UniqueLocal<TCHAR>& text, const TCHAR* caption, UINT type, LANGID language)
{
    return text ? MessageBoxEx(owner, text.get(), caption, type, language) : 0;
}

}  // namespace

UniqueLocal<TCHAR> AW(LoadStringAlloc)(HMODULE module, UINT string_id)
{
    for (int capacity = growth_step;; capacity += growth_step) {
        UniqueLocal<TCHAR> text{static_cast<TCHAR*>(LocalAlloc(LPTR, capacity * sizeof(TCHAR)))};
        const int length = text ? LoadString(module, string_id, text.get(), capacity) : 0;
        if (length == 0)
            return null_because(ERROR_NOT_ENOUGH_MEMORY);
        // LoadString cuts without saying so: only room to spare shows that the text is whole.
        if (length < capacity - 1)
            return text;
    }
}

UniqueLocal<TCHAR> AW(FormatModuleMessageAlloc)(HMODULE module, const DWORD_PTR* arguments, DWORD message_id,
                                                LANGID language, DWORD flags)
{
    return format_message(flags | FORMAT_MESSAGE_FROM_HMODULE, module, message_id, language, arguments);
}

UniqueLocal<TCHAR> AW(FormatResourceStringAlloc)(HMODULE module, const DWORD_PTR* arguments, UINT string_id,
                                                 DWORD flags)
{
    const UniqueLocal<TCHAR> format = AW(LoadStringAlloc)(module, string_id);
    return format ? AW(FormatStringAlloc)(format.get(), arguments, flags) : nullptr;
}

UniqueLocal<TCHAR> AW(FormatStringAlloc)(const TCHAR* format, const DWORD_PTR* arguments, DWORD flags)
{
    return format_message(flags | FORMAT_MESSAGE_FROM_STRING, format, 0, LANG_NEUTRAL, arguments);
}

UniqueLocal<TCHAR> AW(FormatLastErrorAlloc)(LANGID language, DWORD flags)
{
    return format_message(flags | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, GetLastError(), language, nullptr);
}

int AW(ModuleMessageBox)(HWND owner, HMODULE module, const DWORD_PTR* arguments, DWORD message_id, LANGID language,
                         const TCHAR* caption, DWORD flags, UINT type)
{
    const UniqueLocal<TCHAR> text = AW(FormatModuleMessageAlloc)(module, arguments, message_id, language, flags);
    return show_box(owner, text, caption, type, language);
}

int AW(ResourceStringMessageBox)(HWND owner, HMODULE module, const DWORD_PTR* arguments, UINT string_id,
                                 LANGID language, const TCHAR* caption, DWORD flags, UINT type)
{
    return show_box(owner, AW(FormatResourceStringAlloc)(module, arguments, string_id, flags), caption, type, language);
}

int AW(FormatStringMessageBox)(HWND owner, const TCHAR* format, const DWORD_PTR* arguments, LANGID language,
                               const TCHAR* caption, DWORD flags, UINT type)
{
    return show_box(owner, AW(FormatStringAlloc)(format, arguments, flags), caption, type, language);
}

int AW(LastErrorMessageBox)(HWND owner, LANGID language, const TCHAR* caption, DWORD flags, UINT type)
{
    return show_box(owner, AW(FormatLastErrorAlloc)(language, flags), caption, type, language);
}

void AW(PrintLastError)(std::FILE* stream, LANGID language, DWORD flags)
{
    if (const UniqueLocal<TCHAR> text = AW(FormatLastErrorAlloc)(language, flags)) {
        _fputts(text.get(), stream);
        _fputts(TEXT("\n"), stream);
    }
}
