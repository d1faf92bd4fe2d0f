#include "emulator/shell/profile_record.h"

#include "emulator/shell/names.h"

namespace {

void terminate_texts(profile& record)
{
    for (ProfileText* text :
         {&record.name,          &record.cursor_name,      &record.title,         &record.icon_name,
          &record.icon_file,     &record.fonts.sl_symbols, &record.charmap,       &record.ftgetmap,
          &record.ftputmap,      &record.keyboard,         &record.eimap,         &record.iemap,
          &record.printermap,    &record.altmodmask,       &record.ctrlmodmask,   &record.charset,
          &record.comm.sna_host, &record.comm.telnet_host, &record.comm.sna_pipe, &record.comm.lu_list})
        text->terminate();
    record.model.terminate();
    record.cursor_color.terminate();
    for (StoredFont& font : record.fonts.font)
        font.face_name.terminate();
}

void clear_runtime_slots(profile& record)
{
    for (RuntimeSlot* slot :
         {&record.new_wnd, &record.sub_wnd, &record.cursor_wnd, &record.caret_wnd, &record.window_wnd, &record.icon_wnd,
          &record.fonts.font_wnd, &record.color_wnd, &record.mapping_wnd, &record.keyboard_wnd, &record.comm.comm_wnd})
        *slot = 0;
}

struct Sources {
    const Options& options;
    const profile& user;  ///< The machine's default again, for a user who has none.
    const profile& system;
};

template <std::size_t Size>
std::string_view choose_text(const TextOption& option, const FixedText<Size>& user, const FixedText<Size>& system)
{
    if (option)
        return *option;
    return user.empty() ? system.view() : user.view();
}

template <typename Number>
Number choose_number(int option, Number user, Number system)
{
    if (option != number_not_set)
        return static_cast<Number>(option);
    return user != number_not_set ? user : system;
}

ProfileFlag choose_flag(std::optional<bool> option, ProfileFlag user)
{
    return option ? *option : user;
}

Origin choose_origin(Origin option, Origin user, Origin system)
{
    if (option.x != origin_not_set)
        return option;
    return user.x != origin_not_set ? user : system;
}

void choose_connection(CommArea& comm, const Options& options, const CommArea& user, const CommArea& system)
{
    comm.telnet_host = choose_text(options.telnet_host, user.telnet_host, system.telnet_host);
    comm.telnet_port = choose_number(options.telnet_port, user.telnet_port, system.telnet_port);
    comm.sna_host = choose_text(options.sna_host, user.sna_host, system.sna_host);
    comm.sna_port = choose_number(options.sna_port, user.sna_port, system.sna_port);
    comm.sna_pipe = choose_text(options.sna_pipe, user.sna_pipe, system.sna_pipe);
    comm.lu_list = choose_text(options.lu_list, user.lu_list, system.lu_list);
    comm.controller = choose_number(options.controller, user.controller, system.controller);
}

void choose_terminal(profile& record, const Sources& sources)
{
    const auto& [options, user, system] = sources;
    record.model = options.model ? model_name(*options.model) : choose_text({}, user.model, system.model);
    record.charset = choose_text(options.charset, user.charset, system.charset);
    record.monochrome = choose_flag(options.monochrome, user.monochrome);
    record.extended = choose_flag(options.extended, user.extended);
    record.numlock = choose_flag(options.numlock, user.numlock);
    record.bell = choose_flag(options.bell, user.bell);
    record.caret_rowcol = user.caret_rowcol;
    record.caret_blink = user.caret_blink;
    record.caret_block = user.caret_block;
}

void choose_window(profile& record, const Sources& sources)
{
    const auto& [options, user, system] = sources;
    record.title = choose_text(options.title, user.title, system.title);
    record.icon_file = choose_text({}, user.icon_file, system.icon_file);
    record.minimized = options.iconic || user.minimized || system.minimized;

    const Origin window =
        choose_origin(options.origin, {user.origin_x, user.origin_y}, {system.origin_x, system.origin_y});
    record.origin_x = window.x;
    record.origin_y = window.y;

    const Origin icon = choose_origin(options.icon_origin, {user.icon_x, user.icon_y}, {system.icon_x, system.icon_y});
    record.icon_x = icon.x;
    record.icon_y = icon.y;
}

struct MapFileRow {
    ProfileText profile::*field;
    TextOption Options::*option;
};

constexpr MapFileRow map_file_rows[] = {
    {&profile::charmap, &Options::charmap},       {&profile::ftgetmap, &Options::ftgetmap},
    {&profile::ftputmap, &Options::ftputmap},     {&profile::keyboard, &Options::keyboard},
    {&profile::eimap, &Options::eimap},           {&profile::iemap, &Options::iemap},
    {&profile::printermap, &Options::printermap},
};

void choose_map_files(profile& record, const Sources& sources)
{
    const auto& [options, user, system] = sources;
    for (const auto [field, option] : map_file_rows)
        record.*field = choose_text(options.*option, user.*field, system.*field);
}

void choose_colors(profile& record, const Sources& sources)
{
    const auto& [options, user, system] = sources;
    for (int color = 0; color < ColorCount; ++color) {
        const profile& fallback = user.colors[color].set ? user : system;
        record.colors[color].rgbResult = options.colors[color].value_or(fallback.colors[color].rgbResult);
        record.colors[color].set = true;
    }
}

void choose_fonts(FontArea& fonts, const Options& options, const FontArea& user, const FontArea& system)
{
    for (int use = 0; use < FontCount; ++use) {
        const FontArea& source = user.font_chosen[use] ? user : system;
        fonts.font[use] = source.font[use];
        fonts.font_chooser[use] = source.font_chooser[use];
        fonts.font_chosen[use] = true;
    }
    fonts.sl_symbols = choose_text(options.sl_symbols, user.sl_symbols, system.sl_symbols);
}

}  // namespace

void normalize_profile(profile& record)
{
    terminate_texts(record);
    clear_runtime_slots(record);
    record.comm.sna = false;
    record.comm.telnet = true;
}

profile profile_from_options(const Options& options, const std::optional<profile>& user, const profile& system)
{
    const Sources sources{options, user ? *user : system, system};
    profile record{};
    choose_connection(record.comm, options, sources.user.comm, system.comm);
    choose_terminal(record, sources);
    choose_window(record, sources);
    choose_map_files(record, sources);
    choose_colors(record, sources);
    choose_fonts(record.fonts, options, sources.user.fonts, system.fonts);
    normalize_profile(record);
    return record;
}
