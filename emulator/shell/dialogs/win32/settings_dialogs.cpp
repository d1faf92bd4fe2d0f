// The settings dialogs that consist of fields and check boxes. Each is a table that binds controls to the profile.
#include "emulator/shell/dialogs/win32/settings_dialogs.h"

#include "emulator/engine/session/files.h"
#include "emulator/engine/session/host_charset.h"
#include "emulator/engine/session/session.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/controls.h"
#include "emulator/shell/dialogs/win32/modal_dialog.h"
#include "emulator/shell/names.h"
#include "emulator/shell/profile_record.h"
#include "emulator/shell/win32/error_box.h"
#include "emulator/shell/win32/open_session.h"

namespace {

template <typename Field>
struct Binding {
    int id;
    Field profile::*field;
};

using TextBinding = Binding<ProfileText>;
using NumberBinding = Binding<std::int32_t>;
using CheckBinding = Binding<ProfileFlag>;

struct SettingsDialog;

struct SettingsPage {
    DialogForm form;
    std::span<const TextBinding> texts{};
    std::span<const NumberBinding> numbers{};
    std::span<const CheckBinding> checks{};

    // What the bindings can't say. Each runs after them.
    void (*after_showing)(HWND dialog, const SettingsDialog& state) = nullptr;
    bool (*after_reading)(HWND dialog, profile& draft) = nullptr;  ///< False keeps the dialog open.
};

struct SettingsDialog {
    const SettingsPage& page;
    const lu* session;
    profile draft;
};

void show_settings(HWND dialog, SettingsDialog& state)
{
    for (const auto [id, field] : state.page.texts)
        show_text_field(dialog, id, state.draft.*field);
    for (const auto [id, field] : state.page.numbers)
        set_control_number(dialog, id, state.draft.*field);
    for (const auto [id, field] : state.page.checks)
        set_checked(dialog, id, state.draft.*field);
    if (state.page.after_showing)
        state.page.after_showing(dialog, state);
}

bool read_settings(HWND dialog, SettingsDialog& state)
{
    for (const auto [id, field] : state.page.texts)
        state.draft.*field = control_text(dialog, id);
    for (const auto [id, field] : state.page.numbers)
        state.draft.*field = control_number(dialog, id);
    for (const auto [id, field] : state.page.checks)
        state.draft.*field = is_checked(dialog, id);
    return !state.page.after_reading || state.page.after_reading(dialog, state.draft);
}

constexpr DialogProc<SettingsDialog> SettingsDlgProc{show_settings, read_settings};

bool run_page(const SettingsPage& page, HWND owner, lu* session)
{
    profile& record = session ? session->work_profile : sys_profile;
    SettingsDialog state{page, session, record};
    if (!run_modal(page.form, owner, SettingsDlgProc, state))
        return false;
    record = state.draft;
    return true;
}

// ---- Icon and Window

WINDOWPLACEMENT placement_of(const lu* session)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(session->hwnd, &placement);
    return placement;
}

void offer_present_icon_origin(HWND dialog, const SettingsDialog& state)
{
    if (state.draft.icon_x != origin_not_set || state.draft.icon_y != origin_not_set)
        return;
    const POINT present = placement_of(state.session).ptMinPosition;
    set_control_number(dialog, IDC_ICON_X, present.x);
    set_control_number(dialog, IDC_ICON_Y, present.y);
}

void offer_present_title_and_origin(HWND dialog, const SettingsDialog& state)
{
    if (state.draft.title.empty())
        set_control_text(dialog, IDC_WINDOW_TITLE, default_title);
    if (state.draft.origin_x != origin_not_set || state.draft.origin_y != origin_not_set)
        return;
    const RECT present = placement_of(state.session).rcNormalPosition;
    set_control_number(dialog, IDC_WINDOW_X, present.left);
    set_control_number(dialog, IDC_WINDOW_Y, present.top);
}

constexpr TextBinding icon_texts[] = {{IDC_ICON_NAME, &profile::icon_name}, {IDC_ICON_FILE, &profile::icon_file}};
constexpr NumberBinding icon_numbers[] = {{IDC_ICON_X, &profile::icon_x}, {IDC_ICON_Y, &profile::icon_y}};
constexpr CheckBinding icon_checks[] = {{IDC_ICON_MINIMIZED, &profile::minimized}};

constexpr SettingsPage icon_page{
    .form = {IDD_ICON, HelpContext::Icon},
    .texts = icon_texts,
    .numbers = icon_numbers,
    .checks = icon_checks,
    .after_showing = offer_present_icon_origin,
};

constexpr TextBinding window_texts[] = {{IDC_WINDOW_TITLE, &profile::title}};
constexpr NumberBinding window_numbers[] = {{IDC_WINDOW_X, &profile::origin_x}, {IDC_WINDOW_Y, &profile::origin_y}};

constexpr SettingsPage window_page{
    .form = {IDD_WINDOW, HelpContext::Window},
    .texts = window_texts,
    .numbers = window_numbers,
    .after_showing = offer_present_title_and_origin,
};

// ---- Cursor and Caret

// The colour has a shorter field than the texts that can be bound.
void show_cursor_color(HWND dialog, const SettingsDialog& state)
{
    show_text_field(dialog, IDC_CURSOR_COLOR, state.draft.cursor_color);
}

bool read_cursor_color(HWND dialog, profile& draft)
{
    draft.cursor_color = control_text(dialog, IDC_CURSOR_COLOR);
    return true;
}

constexpr TextBinding cursor_texts[] = {{IDC_CURSOR_NAME, &profile::cursor_name}};

constexpr SettingsPage cursor_page{
    .form = {IDD_CURSOR, HelpContext::Cursor},
    .texts = cursor_texts,
    .after_showing = show_cursor_color,
    .after_reading = read_cursor_color,
};

constexpr CheckBinding caret_checks[] = {
    {IDC_CARET_BLINK, &profile::caret_blink},
    {IDC_CARET_BLOCK, &profile::caret_block},
    {IDC_CARET_ROWCOL, &profile::caret_rowcol},
};

constexpr SettingsPage caret_page{.form = {IDD_CARET, HelpContext::Caret}, .checks = caret_checks};

// ---- Mapping

constexpr TextBinding mapping_texts[] = {
    {IDC_MAPPING_CHARMAP, &profile::charmap},       {IDC_MAPPING_FTGETMAP, &profile::ftgetmap},
    {IDC_MAPPING_FTPUTMAP, &profile::ftputmap},     {IDC_MAPPING_KEYBOARD, &profile::keyboard},
    {IDC_MAPPING_EIMAP, &profile::eimap},           {IDC_MAPPING_IEMAP, &profile::iemap},
    {IDC_MAPPING_PRINTERMAP, &profile::printermap},
};

/// The names are kept all the same: the files may be there by the time that the profile is used.
bool report_unreadable_maps(HWND, profile& draft)
{
    for (const TextBinding& binding : mapping_texts) {
        const ProfileText& file = draft.*binding.field;
        if (!file.empty() && !read_whole_file(file.c_str()))
            stop_box(resource_string(IDS_MAPPING_FILE_FAILED) + file.c_str());
    }
    return true;
}

constexpr SettingsPage mapping_page{
    .form = {IDD_MAPPING, HelpContext::Mapping},
    .texts = mapping_texts,
    .after_reading = report_unreadable_maps,
};

// ---- Keyboard

void lock_charset_once_connected(HWND dialog, const SettingsDialog&)
{
    set_read_only(dialog, IDC_KEYBOARD_CHARSET, connection_mode_set);
}

bool check_charset(HWND dialog, profile& draft)
{
    if (IbmCharSet_to_int(draft.charset.c_str(), host_charset))
        return true;
    if (MessageBoxA(dialog, "Invalid Character Set, US English will be used or you may retry", nullptr,
                    MB_ICONINFORMATION | MB_RETRYCANCEL) == IDRETRY)
        return false;
    draft.charset = default_charset_name;
    return true;
}

constexpr TextBinding keyboard_texts[] = {
    {IDC_KEYBOARD_ALTMODMASK, &profile::altmodmask},
    {IDC_KEYBOARD_CTRLMODMASK, &profile::ctrlmodmask},
    {IDC_KEYBOARD_CHARSET, &profile::charset},
};

constexpr CheckBinding keyboard_checks[] = {
    {IDC_KEYBOARD_IGNORE, &profile::ignore},
    {IDC_KEYBOARD_NUMLOCK, &profile::numlock},
    {IDC_KEYBOARD_BELL, &profile::bell},
};

constexpr SettingsPage keyboard_page{
    .form = {IDD_KEYBOARD, HelpContext::Keyboard},
    .texts = keyboard_texts,
    .checks = keyboard_checks,
    .after_showing = lock_charset_once_connected,
    .after_reading = check_charset,
};

// ---- Comm

void show_connection(HWND dialog, const SettingsDialog& state)
{
    set_control_number(dialog, IDC_COMM_PORT, state.draft.comm.telnet_port);
    show_text_field(dialog, IDC_COMM_HOST, state.draft.comm.telnet_host);
    for (const int id : {IDC_COMM_PORT, IDC_COMM_HOST})
        set_read_only(dialog, id, state.session && connection_mode_set);
}

/// So the further sessions that start-up builds from the options go to the same host.
void take_into_options(const CommArea& comm)
{
    opts.telnet_host = comm.telnet_host.c_str();
    opts.telnet_port = comm.telnet_port;
    opts.sna_host = comm.sna_host.c_str();
    opts.sna_port = comm.sna_port;
    opts.controller = comm.controller;
}

/// The gateway's fields have no controls, and become empty.
bool read_connection(HWND dialog, profile& draft)
{
    draft.comm = {};
    draft.comm.telnet = true;
    draft.comm.telnet_port = static_cast<std::uint16_t>(control_number(dialog, IDC_COMM_PORT));
    draft.comm.telnet_host = control_text(dialog, IDC_COMM_HOST);
    take_into_options(draft.comm);
    return true;
}

constexpr SettingsPage comm_page{
    .form = {IDD_COMM, HelpContext::Comm},
    .after_showing = show_connection,
    .after_reading = read_connection,
};

}  // namespace

bool run_icon_dialog(HWND owner, lu* session)
{
    return run_page(icon_page, owner, session);
}

bool run_window_dialog(HWND owner, lu* session)
{
    return run_page(window_page, owner, session);
}

bool run_cursor_dialog(HWND owner, lu* session)
{
    return run_page(cursor_page, owner, session);
}

bool run_caret_dialog(HWND owner, lu* session)
{
    return run_page(caret_page, owner, session);
}

bool run_mapping_dialog(HWND owner, lu* session)
{
    return run_page(mapping_page, owner, session);
}

bool run_keyboard_dialog(HWND owner, lu* session)
{
    return run_page(keyboard_page, owner, session);
}

bool run_comm_dialog(HWND owner, lu* session)
{
    return run_page(comm_page, owner, session);
}
