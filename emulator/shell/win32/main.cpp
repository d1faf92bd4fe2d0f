// Quelby's start-up: from the registry and the command line to the first sessions.
#include "common/command_line.h"
#include "common/conversion.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/dialogs.h"
#include "emulator/shell/map_listings.h"
#include "emulator/shell/profile_record.h"
#include "emulator/shell/win32/application.h"
#include "emulator/shell/win32/error_box.h"
#include "emulator/shell/win32/first_run.h"
#include "emulator/shell/win32/main_loop.h"
#include "emulator/shell/win32/open_session.h"
#include "emulator/shell/win32/profile_resolution.h"
#include "emulator/shell/win32/profile_store.h"
#include "emulator/shell/win32/terminal_window.h"

#include <winsock.h>

#include <clocale>

namespace {

constexpr WORD sockets_version = MAKEWORD(1, 1);

void prepare_system()
{
    load_installation();
    if (!std::setlocale(LC_ALL, ""))
        error_box(0, IDS_SET_LOCALE_FAILED, true);
    open_settings_keys();

    WSADATA sockets;
    if (const int status = WSAStartup(sockets_version, &sockets))
        error_box(status, IDS_SOCKETS_FAILED, true);
}

[[noreturn]] void give_up_on_command_line()
{
    diagnostic("%s: unable to read the command line, error %lu\n", program_name, GetLastError());
    exit_program(ExitFailure);
}

/// Never empty.
Arguments read_command_line()
{
    const UniqueHeap<wchar_t> line = AnsiToWideAlloc(GetCommandLineA());
    int count = 0;
    UniqueHeap<wchar_t*> words;
    if (!line || !SplitCommandLineW(line.get(), count, words))
        give_up_on_command_line();

    Arguments arguments;
    for (const wchar_t* word : std::span(words.get(), count)) {
        const UniqueHeap<char> argument = WideToAnsiAlloc(word);
        if (!argument)
            give_up_on_command_line();
        arguments.push_back(without_quotes(argument.get()));
    }
    if (arguments.empty())
        arguments.emplace_back(program_name);
    return arguments;
}

[[noreturn]] void end_with_usage(const Arguments& arguments, ExitStatus status)
{
    usage(arguments.front().c_str());
    exit_program(status);
}

/// Reads the machine's default profile, which the user has to make on the first run.
void init_globals()
{
    if (read_profile(hk_sys_profiles, system_default_name, sys_profile) == ERROR_SUCCESS)
        return;
    diagnostic("Unable to query registry for system default profile\n");
    if (!create_default_sys())
        exit_program(ExitFatal);
    normalize_profile(sys_profile);
    if (write_profile(hk_sys_profiles, system_default_name, sys_profile) != ERROR_SUCCESS)
        error_box(0, IDS_DEFAULT_PROFILE_FAILED, true);
}

/// Ends the program when it was started only to print a table.
void print_requested_tables(const StartupOptions& startup)
{
    if (startup.show_ft_map) {
        show_ft_map(opts);
        exit_program(ExitNormal);
    }
    if (startup.show_map) {
        const Listing listing = show_map(*startup.show_map, opts);
        if (listing == Listing::PrinterMapUnreadable)
            error_box(0, IDS_PRINTER_MAP_FAILED, true);
        exit_program(listing == Listing::Printed ? ExitNormal : ExitFailure);
    }
}

/// A session set has no known length: it ends where it gives no more sessions.
bool wants_another_session(std::size_t tried)
{
    if (!opts.profiles.empty())
        return tried < opts.profiles.size();
    return opts.session_set || !std::ranges::all_of(profile_names, &std::string::empty);
}

void open_further_sessions()
{
    for (std::size_t tried = 1; tried < max_sessions && wants_another_session(tried); ++tried) {
        lu* const session = init_3179(nullptr, take_profile_name());
        if (!session && opts.session_set)
            return;
        if (!session || !connect_and_show(session))
            error_box(0, IDS_ADDITIONAL_SESSIONS_FAILED, false);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE previous_instance, LPSTR, int)
{
    if (previous_instance)
        return ExitNormal;
    prepare_system();

    Arguments arguments = read_command_line();
    const std::optional<StartupOptions> startup = take_startup_options(arguments);
    if (!startup || startup->help)
        end_with_usage(arguments, startup ? ExitNormal : ExitFailure);
    trace_mask = startup->trace_mask;

    if (!register_term_class(terminal_class_name))
        return ExitFailure;
    init_globals();
    const std::optional<Options> options = parse_options(arguments);
    if (!options)
        end_with_usage(arguments, ExitFailure);
    opts = *options;
    print_requested_tables(*startup);

    if (init_buffer_pool(opts.buffers) != 0)
        error_box(0, IDS_BUFFER_POOL_FAILED, true);

    // Neither call returns from a failure, since no other session is open.
    connect_and_show(init_3179(nullptr, take_profile_name()));
    read_version_strings();
    open_further_sessions();
    run_main_loop();
}
