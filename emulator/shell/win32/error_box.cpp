#include "emulator/shell/win32/error_box.h"

#include "common/messages.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/win32/application.h"

namespace {

constexpr int longest_string = 199;
constexpr const char* fallback_caption = "Quelby Application";

std::string load_string(HMODULE module, UINT id)
{
    char text[longest_string + 1];
    return {text, static_cast<std::size_t>(LoadStringA(module, id, text, sizeof text))};
}

std::string caption()
{
    std::string text = resource_string(IDS_ERROR_CAPTION);
    if (text.empty())
        text = program_string(IDS_ERROR_CAPTION);
    return text.empty() ? fallback_caption : text;
}

std::string message(DWORD system_code, UINT string_id)
{
    const std::string reason = system_text(system_code);

    // A translated library may bring a message table, whose texts have a place for the reason.
    const DWORD_PTR inserts[] = {reinterpret_cast<DWORD_PTR>(reason.c_str())};
    if (const UniqueLocal<char> text = FormatModuleMessageAllocA(res_inst, inserts, string_id, user_language(), 0))
        return text.get();

    if (system_code == 0)
        return resource_string(string_id);
    return "Internal Error: " + std::to_string(string_id) + ", " + std::to_string(static_cast<int>(system_code)) +
           " (" + reason + ")";
}

}  // namespace

std::string resource_string(UINT id)
{
    return res_inst ? load_string(res_inst, id) : std::string{};
}

std::string program_string(UINT id)
{
    return load_string(GetModuleHandleA(nullptr), id);
}

std::string system_text(DWORD system_code)
{
    if (system_code == 0)
        return {};
    SetLastError(system_code);
    const UniqueLocal<char> found = FormatLastErrorAllocA(LANG_USER_DEFAULT, FORMAT_MESSAGE_IGNORE_INSERTS);
    std::string text = found ? found.get() : "";
    text.erase(text.find_last_not_of("\r\n") + 1);
    return text;
}

void error_box(DWORD system_code, UINT string_id, bool fatal)
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxA(nullptr, message(system_code, string_id).c_str(), caption().c_str(), MB_ICONEXCLAMATION | MB_OK);
    if (fatal)
        exit_program(ExitFatal);
}

void stop_box(const std::string& text)
{
    MessageBoxA(nullptr, text.c_str(), nullptr, MB_ICONSTOP | MB_SETFOREGROUND);
}
