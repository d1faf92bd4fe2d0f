// The About box, whose texts come from the version resource of the program's own file.
#include "common/system_queries.h"
#include "emulator/engine/session/session.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/controls.h"
#include "emulator/shell/dialogs/win32/dialogs.h"
#include "emulator/shell/dialogs/win32/modal_dialog.h"

namespace {

struct VersionLine {
    int id;
    const char* key;
};

constexpr VersionLine version_lines[] = {
    {IDC_ABOUT_COMPANY, "CompanyName"},        {IDC_ABOUT_DESCRIPTION, "FileDescription"},
    {IDC_ABOUT_VERSION, "ProductVersion"},     {IDC_ABOUT_COPYRIGHT, "LegalCopyright"},
    {IDC_ABOUT_TRADEMARKS, "LegalTrademarks"},
};

/// US English in code page 1252.
constexpr const char* string_table_path = "\\StringFileInfo\\040904E4\\";

constexpr int font_height = 14;

/// In the order of `version_lines`.
std::array<FixedText<256>, std::size(version_lines)> version_strings;

/// Empty when the file has none.
std::vector<BYTE> own_version_resource()
{
    const auto path = GetModuleFileNameAllocA(nullptr);
    if (!path)
        return {};
    std::vector<BYTE> block(GetFileVersionInfoSizeA(path.get(), nullptr));
    if (block.empty() || !GetFileVersionInfoA(path.get(), 0, static_cast<DWORD>(block.size()), block.data()))
        return {};
    return block;
}

std::string_view version_value(const std::vector<BYTE>& block, const char* key)
{
    const std::string path = std::string{string_table_path} + key;
    void* value = nullptr;
    UINT length = 0;
    if (block.empty() || !VerQueryValueA(block.data(), path.c_str(), &value, &length) || !value)
        return {};
    return {static_cast<const char*>(value), length};
}

void show_version(HWND dialog, const UniqueFont& font)
{
    for (std::size_t line = 0; line < version_strings.size(); ++line) {
        const int id = version_lines[line].id;
        set_control_text(dialog, id, version_strings[line].view());
        SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }
}

constexpr DialogProc<const UniqueFont> about_dlg_proc{show_version};

}  // namespace

void read_version_strings()
{
    const std::vector<BYTE> block = own_version_resource();
    for (std::size_t line = 0; line < version_strings.size(); ++line)
        version_strings[line] = version_value(block, version_lines[line].key);
}

void run_about_dialog(lu* session)
{
    LOGFONTA description{};
    description.lfHeight = font_height;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = ANSI_CHARSET;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const UniqueFont font{CreateFontIndirectA(&description)};
    run_modal({IDD_ABOUT}, session->hwnd, about_dlg_proc, font);
}
