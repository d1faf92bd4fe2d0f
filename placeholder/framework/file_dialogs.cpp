#include "placeholder/framework/file_dialogs.h"

#include "placeholder/framework/resource_ids.h"
#include "placeholder/framework/texts.h"

#include <commdlg.h>

namespace framework {
namespace {

std::optional<std::wstring> ask_file(decltype(&GetOpenFileName) show, HWND owner, std::wstring path, DWORD flags)
{
    // A description and a pattern, each terminated; the string's own terminator ends the list.
    const std::wstring filter = load_text(IDS_ALL_FILES) + L'\0' + L"*.*" + L'\0';
    path.resize(path.size() + MAX_PATH);

    OPENFILENAME request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter.c_str();
    request.lpstrFile = path.data();
    request.nMaxFile = static_cast<DWORD>(path.size());
    request.Flags = flags | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!show(&request))
        return std::nullopt;
    return request.lpstrFile;
}

}  // namespace

std::optional<std::wstring> ask_file_to_open(HWND owner)
{
    return ask_file(GetOpenFileName, owner, {}, OFN_FILEMUSTEXIST);
}

std::optional<std::wstring> ask_file_to_save(HWND owner, const std::wstring& suggestion)
{
    return ask_file(GetSaveFileName, owner, suggestion, OFN_OVERWRITEPROMPT);
}

}  // namespace framework
