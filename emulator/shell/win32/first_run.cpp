#include "emulator/shell/win32/first_run.h"

#include "emulator/engine/session/trace.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/settings_dialogs.h"
#include "emulator/shell/names.h"
#include "emulator/shell/profile_record.h"
#include "emulator/shell/win32/application.h"
#include "emulator/shell/win32/error_box.h"

#include <winsock.h>

namespace {

constexpr const char* module_name = "dialogs";

/// By `ColorNumber`.
constexpr std::array<Color, ColorCount> default_colors{
    RGB(0, 0, 0),     RGB(0, 0, 255),   RGB(255, 0, 0),     RGB(255, 0, 255), RGB(0, 255, 0),
    RGB(0, 255, 255), RGB(255, 255, 0), RGB(255, 255, 255), RGB(0, 255, 0),
};

/// 0 when the system does not know the service.
std::uint16_t service_port(const char* name)
{
    if (const servent* service = getservbyname(name, "tcp"))
        return ntohs(service->s_port);
    diagnostic("%s:%d %s service not found, check services file\n", module_name, __LINE__, name);
    return 0;
}

/// A value that the installation may have left. Empty when it has not, or when the value is too long.
ProfileText installed_text(const char* name)
{
    ProfileText text;
    DWORD size = sizeof text.chars;
    if (RegQueryValueExA(hk_params, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text.chars), &size))
        return {};
    text.terminate();
    return text;
}

CommArea initial_connection()
{
    CommArea comm{};
    comm.sna_pipe = "/usr/tq32/ibm/adm/sna/ZRUL";
    comm.sna_port = service_port("snaqrvd");
    comm.sna_host = installed_text("SnaHost");
    comm.telnet = true;
    comm.telnet_port = service_port("telnet");
    comm.telnet_host = installed_text("TelnetHost");
    return comm;
}

profile initial_profile()
{
    profile record{};
    record.name = system_default_name;
    record.model = model_traits(Model::Ibm3179G).name;
    record.extended = true;
    record.charset = default_charset_name;
    record.numlock = true;
    record.caret_rowcol = true;
    record.origin_x = record.origin_y = record.icon_x = record.icon_y = origin_not_set;
    for (int color = 0; color < ColorCount; ++color)
        record.colors[color].rgbResult = default_colors[color];
    record.comm = initial_connection();
    return record;
}

bool ask_for_default_host()
{
    for (;;) {
        stop_box(resource_string(IDS_DEFINE_SYSTEM_COMM));
        if (!run_comm_dialog(nullptr, nullptr))
            return false;
        if (!sys_profile.comm.telnet_host.empty())
            return true;
        stop_box(resource_string(IDS_HOST_REQUIRED));
    }
}

bool ask_for_default_fonts()
{
    while (std::ranges::count(sys_profile.fonts.font_chosen, 0) > 0) {
        stop_box(resource_string(IDS_DEFINE_SYSTEM_FONTS));
        if (!run_font_dialog(nullptr, nullptr))
            return false;
    }
    return true;
}

}  // namespace

bool create_default_sys()
{
    sys_profile = initial_profile();
    return ask_for_default_host() && ask_for_default_fonts();
}
