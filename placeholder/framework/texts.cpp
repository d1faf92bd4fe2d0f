#include "placeholder/framework/texts.h"

#include "common/messages.h"

namespace framework {
namespace {

std::wstring or_empty(const UniqueLocal<wchar_t>& text)
{
    return text ? text.get() : L"";
}

}  // namespace

std::wstring load_text(UINT string_id)
{
    return or_empty(LoadStringAllocW(GetModuleHandle(nullptr), string_id));
}

std::wstring text_about_file(UINT string_id, const std::wstring& path)
{
    constexpr DWORD plain_line = FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    const std::wstring reason = or_empty(FormatLastErrorAllocW(LANG_NEUTRAL, plain_line));
    const DWORD_PTR inserts[] = {reinterpret_cast<DWORD_PTR>(path.c_str()),
                                 reinterpret_cast<DWORD_PTR>(reason.c_str())};
    return or_empty(FormatResourceStringAllocW(GetModuleHandle(nullptr), inserts, string_id, 0));
}

}  // namespace framework
