// The settings of one session. The record is stored in the registry byte for byte, so its layout is a file format:
// that of 32-bit Windows, in every build.
#pragma once

#include "emulator/engine/types.h"

#include <type_traits>

using ProfileText = FixedText<100>;

/// A flag: 0 or not.
using ProfileFlag = std::int32_t;

/// A window handle or pointer of a running program. It means nothing in a stored record.
using RuntimeSlot = std::uint32_t;

/// A window or icon coordinate that was not chosen.
constexpr std::int32_t origin_not_set = -2000;

/// LOGFONTA
struct StoredFont {
    std::int32_t height, width, escapement, orientation, weight;
    std::uint8_t italic, underline, strike_out, character_set, output_precision, clip_precision, quality;
    std::uint8_t pitch_and_family;
    FixedText<32> face_name;
};

/// CHOOSEFONTA. Only the flags, point size, colour and font type are results of a choice.
struct StoredFontChooser {
    std::uint32_t size;
    RuntimeSlot owner, device_context, font;
    std::int32_t point_size;
    std::uint32_t flags;
    Color color;
    RuntimeSlot custom_data, hook, template_name, instance, style;
    std::uint16_t font_type, padding;
    std::int32_t minimum_size, maximum_size;
};

/// A flag and a CHOOSECOLORA, of which only the result matters.
struct ColorEntry {
    ProfileFlag set;  ///< Chosen in the Color dialog.
    std::uint32_t size;
    RuntimeSlot owner, instance;
    Color rgbResult;
    RuntimeSlot custom_colors;
    std::uint32_t flags;
    RuntimeSlot custom_data, hook, template_name;
};

/// Indexes of `colors`. The first eight are also the colour numbers of the data stream and of the colour map.
enum ColorNumber : std::uint8_t { Black, Blue, Red, Pink, Green, Turquoise, Yellow, White, Highlight, ColorCount };

/// Indexes of `font_chosen`, `font` and `font_chooser`.
enum FontUse : std::uint8_t { DisplayFont, AlternateFont, StatusFont, FontCount };

/// All that the Font dialog edits.
struct FontArea {
    std::array<ProfileFlag, FontCount> font_chosen;
    std::uint8_t reserved[4];
    std::array<StoredFont, FontCount> font;
    std::array<StoredFontChooser, FontCount> font_chooser;
    ProfileText sl_symbols;
    RuntimeSlot font_wnd;
};

/// All that the Comm dialog edits. Of the gateway's fields none is used; they keep their places.
struct CommArea {
    ProfileText sna_host;
    ProfileText telnet_host;
    std::uint16_t telnet_port;  ///< 0 for the port of the telnet service.
    std::uint16_t sna_port;
    ProfileText sna_pipe;
    std::int32_t controller;
    ProfileText lu_list;
    ProfileFlag sna;
    ProfileFlag telnet;
    RuntimeSlot comm_wnd;
};

struct profile {
    ProfileText name;
    FixedText<36> model;
    ProfileFlag monochrome;
    ProfileFlag extended;  ///< Colour and highlighting are offered to the host.
    RuntimeSlot new_wnd;
    RuntimeSlot sub_wnd;
    std::uint8_t reserved_general[140];

    ProfileText cursor_name;
    FixedText<10> cursor_color;
    std::uint8_t reserved_cursor[2];
    RuntimeSlot cursor_wnd;

    ProfileFlag caret_blink;
    ProfileFlag caret_block;
    ProfileFlag caret_rowcol;
    RuntimeSlot caret_wnd;

    ProfileText title;
    std::int32_t origin_x;
    std::int32_t origin_y;
    RuntimeSlot window_wnd;

    ProfileText icon_name;
    ProfileText icon_file;
    std::int32_t icon_x;
    std::int32_t icon_y;
    ProfileFlag minimized;
    RuntimeSlot icon_wnd;

    FontArea fonts;

    std::array<ColorEntry, ColorCount> colors;
    std::uint8_t reserved_color[4];
    RuntimeSlot color_wnd;

    ProfileText charmap;
    ProfileText ftgetmap;
    ProfileText ftputmap;
    ProfileText keyboard;
    ProfileText eimap;
    ProfileText iemap;
    ProfileText printermap;
    std::uint8_t reserved_mapping[100];
    RuntimeSlot mapping_wnd;

    ProfileText altmodmask;
    ProfileText ctrlmodmask;
    ProfileText charset;
    ProfileFlag ignore;
    ProfileFlag numlock;  ///< Numeric fields accept only numeric input.
    ProfileFlag bell;
    RuntimeSlot keyboard_wnd;

    CommArea comm;
};

static_assert(std::is_trivially_copyable_v<profile> && sizeof(profile) == 3140);
static_assert(sizeof(StoredFont) == 60 && sizeof(StoredFontChooser) == 60 && sizeof(ColorEntry) == 40);
static_assert(offsetof(profile, cursor_name) == 292 && offsetof(profile, caret_blink) == 408);
static_assert(offsetof(profile, title) == 424 && offsetof(profile, icon_name) == 536);
static_assert(offsetof(profile, fonts) == 752 && offsetof(profile, colors) == 1232);
static_assert(offsetof(profile, charmap) == 1600 && offsetof(profile, altmodmask) == 2404);
static_assert(offsetof(profile, comm) == 2720);
