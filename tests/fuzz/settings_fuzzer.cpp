// All that Quelby reads on its own machine: map, symbol and bitmap files, stored profiles and the command line.
// An input's first byte chooses the reader, and the rest is what that is given.
#include "common/argument_scan.h"
#include "emulator/engine/display/dib.h"
#include "emulator/engine/session/host_charset.h"
#include "emulator/engine/session/map_files.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/status/symbol_file.h"
#include "emulator/engine/symbols/pixels.h"
#include "emulator/engine/transfer/screen_print.h"
#include "emulator/shell/map_listings.h"
#include "emulator/shell/names.h"
#include "emulator/shell/profile_record.h"
#include "tests/fuzz/drawing.h"
#include "tests/fuzz/harness.h"
#include "tests/support/engine/terminal.h"

#include <cstring>

namespace {

constexpr FontMetrics font{10, 15, 5};

/// The files that a record names are left out: they could be any on this machine.
profile without_files(profile record)
{
    // These are pointers into the by-value copy, so the caller's record keeps its names.
    for (ProfileText* name : {&record.keyboard, &record.eimap, &record.iemap, &record.printermap})
        *name = "";
    return record;
}

/// Opens a session, and puts its tables and settings to use.
void hold_session(const profile& settings)
{
    // The session pointer is borrowed from this object, so the terminal has to stay in scope until
    // the last check.
    Terminal terminal{settings};
    lu* session = terminal.session;
    IbmCharSet_to_int(settings.charset.c_str(), host_charset);
    prepare_display(session, font);
    terminal.host_sends(wsf(hex("01 FF 03 80")));
    // The field starts at 0 and its text at 1, where the cursor is also put, so the typed "aB2"
    // goes over "Ab1". Without the keyboard restore the typing could be refused.
    terminal.host_sends(erase_write_alternate(restore_keyboard) + field(0, unprotected) + ebcdic("Ab1") + cursor_at(1));
    terminal.type("aB2");
    terminal.press(Key::Enter);
    draw_text(session);
    require(!session->closed, "no setting ends a session");
}

// The result is dropped: the parser only has to come through any text.
void read_map(const std::string& text)
{
    parse_map_file(text, "map");
}

// One text serves as keyboard, eimap and iemap in a session, and is then listed as a keyboard and
// as a printer map. The scratch file has the same path for each input and is overwritten.
void use_map(const std::string& text)
{
    const std::string path = scratch_file("map", text);
    profile settings = test_profile();
    settings.keyboard = settings.eimap = settings.iemap = path;
    hold_session(settings);

    Options options;
    options.keyboard = options.printermap = path;
    show_map("keyboard", options);
    show_map("printermap", options);
}

void read_printer_map(const std::string& text)
{
    // Parsing starts from the defaults, so the check below covers the entries that the text leaves
    // alone as well.
    PrintSequences table = default_print_sequences();
    parse_printer_map(text, "printer map", table);
    for (const PrintSequence& sequence : table)
        require(sequence.count <= sequence.bytes.size(), "a print sequence fits its entry");
}

void read_symbol_file(const std::string& text)
{
    parse_symbol_file(text);
}

void read_bitmap(const std::string& text)
{
    // A block of its own, without a terminator, so that reading one byte too far is noticed.
    const Bytes file(text.begin(), text.end());
    Dib dib;
    if (parse_bitmap_file(file, dib) != BitmapFileResult::Loaded)
        return;
    require(dib.width > 0 && dib.height > 0 && dib.colors.size() == 2, "a bitmap has a size and two colours");
    // An exact match, so surplus bytes fail as missing ones do.
    require(dib.bits.size() == dib.height * dib_row_bytes(dib.width, 1), "a bitmap holds all its rows");
}

template <std::size_t Size>
bool is_terminated(const FixedText<Size>& text)
{
    // The search ends at Size, so a text without a terminator isn't read past its array. An empty
    // text passes.
    return std::memchr(text.chars, '\0', Size) != nullptr;
}

void read_profile(const std::string& bytes)
{
    profile record{};
    // A short input sets only the front of the record, and the rest keeps its initial values;
    // bytes beyond the record are ignored. The texts may lack terminators until normalize_profile
    // has run.
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    normalize_profile(record);
    require(is_terminated(record.name) && is_terminated(record.model) && is_terminated(record.title) &&
                is_terminated(record.icon_file) && is_terminated(record.comm.telnet_host) &&
                is_terminated(record.fonts.font[StatusFont].face_name),
            "a profile's texts are terminated");
    hold_session(without_files(profile_from_options({}, record, record)));
}

Arguments split(const std::string& text)
{
    // Ends at the first zero byte: "ab\0cd" is split as "ab".
    const std::string_view terminated = text.c_str();
    std::wstring line(terminated.begin(), terminated.end());
    // The count sizes the list that locate_arguments fills with pointers into line, so line must
    // not be changed or moved while they are in use.
    std::vector<wchar_t*> starts(terminate_arguments(line));
    locate_arguments(line, starts);

    Arguments arguments;
    for (const std::wstring_view argument : starts) {
        // Checked before the quotes come off, so an argument of just two quotes passes.
        require(!argument.empty(), "no argument is empty");
        arguments.push_back(without_quotes(std::string(argument.begin(), argument.end())));
    }
    return arguments;
}

void read_command_line(const std::string& text)
{
    Arguments arguments = split(text);
    const std::optional<StartupOptions> startup = take_startup_options(arguments);
    // Runs even if the startup options were refused, so both parsers meet every command line.
    const std::optional<Options> options = parse_options(arguments);
    if (!startup || !options)
        return usage("Quelby");
    if (startup->show_ft_map)
        show_ft_map({});
    if (startup->show_map)
        show_map(*startup->show_map, {});
    require(options->profiles.size() <= max_sessions, "no more profiles are listed than there are sessions");
    // The file names are blanked last, so those given on the command line go too.
    hold_session(without_files(profile_from_options(*options, std::nullopt, test_profile())));
}

// seeds.py knows these by their places.
constexpr std::array readers{read_map,    use_map,      read_printer_map, read_symbol_file,
                             read_bitmap, read_profile, read_command_line};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input{data, size};
    // Takes the byte off the input, so it has to come before the rest is read. With seven readers,
    // 9 gives 9 % 7 = 2, read_printer_map; an empty input gives read_map an empty text.
    const auto read = pick(readers, next_byte(input));
    // Inputs share one process, so what an earlier one left in platform is cleared first.
    platform = {};
    read({input.begin(), input.end()});
    return 0;
}
