// The command line: the start-up options that are acted on at once, and the options from which sessions are built.
#pragma once

#include "emulator/engine/link/buffers.h"
#include "emulator/engine/session/profile.h"

#include <optional>
#include <string>
#include <vector>

/// The program's name comes first.
using Arguments = std::vector<std::string>;

/// A port or controller number that was not chosen, in the options and in the user's default profile.
constexpr int number_not_set = 255;

struct Origin {
    int x = origin_not_set;
    int y = origin_not_set;
};

using TextOption = std::optional<std::string>;

struct Options {
    // Only the first session sees these: it clears them.
    bool new_dialog = false;
    bool color_dialog = false;
    bool font_dialog = false;

    TextOption session_set;
    std::vector<std::string> profiles;  ///< Of the first sessions, in order.
    int buffers = default_buffers_per_pool;

    TextOption telnet_host;
    int telnet_port = number_not_set;
    TextOption sna_host, sna_pipe, lu_list;
    int sna_port = number_not_set;
    int controller = number_not_set;

    std::optional<int> model;
    TextOption charset;
    std::optional<bool> monochrome, extended, numlock, bell;

    TextOption title;
    Origin origin, icon_origin;
    bool iconic = false;
    std::array<std::optional<Color>, ColorCount> colors;

    TextOption charmap, eimap, iemap, keyboard, ftputmap, ftgetmap, printermap, sl_symbols;
};

inline Options opts;

struct StartupOptions {
    bool help = false;
    std::uint32_t trace_mask = 0;
    bool show_ft_map = false;
    TextOption show_map;
};

/// An argument without the double quotes that kept its blanks together.
std::string without_quotes(std::string_view argument);

/// Removes the start-up options from the arguments. None when one lacks its value, which is reported.
std::optional<StartupOptions> take_startup_options(Arguments& arguments);

/// Reads the arguments that remain. None when one is invalid or lacks its value, which is reported.
std::optional<Options> parse_options(const Arguments& arguments);

void usage(const char* program);
