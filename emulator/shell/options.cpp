#include "emulator/shell/options.h"

#include "emulator/engine/session/session.h"
#include "emulator/engine/session/text_scan.h"
#include "emulator/engine/session/trace.h"
#include "emulator/shell/names.h"
#include "emulator/shell/profile_record.h"

#include <cstring>
#include <variant>

namespace {

/// The arguments that have not been read yet.
using Remaining = std::span<const std::string>;

constexpr const char* default_session_set = "session.sna";

/// Older command lines hold options that no longer do anything.
struct IgnoredFlag {};
struct IgnoredValue {};
struct SessionSet {};
struct ProfileList {};
struct ModelName {};

/// Where an option goes. The kind of place says how the option is read.
using Target = std::variant<bool Options::*, int Options::*, TextOption Options::*, Origin Options::*, ColorNumber,
                            SessionSet, ProfileList, ModelName, IgnoredFlag, IgnoredValue>;

struct OptionRow {
    std::string_view name;
    Target target;
};

constexpr OptionRow option_rows[] = {
    {"-new", &Options::new_dialog},
    {"-session", SessionSet{}},
    {"-profile", ProfileList{}},
    {"-buffers", &Options::buffers},
    {"-charmap", &Options::charmap},
    {"-eimap", &Options::eimap},
    {"-iemap", &Options::iemap},
    {"-keyboard", &Options::keyboard},
    {"-ftputmap", &Options::ftputmap},
    {"-ftgetmap", &Options::ftgetmap},
    {"-slsymbols", &Options::sl_symbols},
    {"printermap", &Options::printermap},
    {"-charset", &Options::charset},
    {"-color", &Options::color_dialog},
    {"-font", &Options::font_dialog},
    {"-controller", &Options::controller},
    {"-port", &Options::sna_port},
    {"-lulist", &Options::lu_list},
    {"-snahost", &Options::sna_host},
    {"-snapipe", &Options::sna_pipe},
    {"-model", ModelName{}},
    {"-telnethost", &Options::telnet_host},
    {"-telnetport", &Options::telnet_port},
    {"-title", &Options::title},
    {"-geometry", &Options::origin},
    {"-icongeometry", &Options::icon_origin},
    {"-iconic", &Options::iconic},
    {"-black", Black},
    {"-blue", Blue},
    {"-red", Red},
    {"-pink", Pink},
    {"-green", Green},
    {"-turquoise", Turquoise},
    {"-yellow", Yellow},
    {"-white", White},
    {"-hilite", Highlight},
    {"-telnet", IgnoredFlag{}},
    {"-altmodmask", IgnoredValue{}},
    {"-ctrlmodmask", IgnoredValue{}},
    {"-ignoremask", IgnoredValue{}},
    {"-keysymmap", IgnoredValue{}},
    {"-iconname", IgnoredValue{}},
    {"-cursorcolor", IgnoredValue{}},
};

/// An option that is switched on by a leading "+" and off by a leading "-".
struct SwitchRow {
    std::string_view name;
    std::optional<bool> Options::*target;  ///< None for one that no longer does anything.
};

constexpr SwitchRow switch_rows[] = {
    {"monochrome", &Options::monochrome}, {"bell", &Options::bell}, {"extended", &Options::extended},
    {"numericlock", &Options::numlock},   {"mix", nullptr},
};

struct UsageRow {
    const char* option;
    const char* explanation;
};

constexpr UsageRow usage_rows[] = {
    {"-new", "Start with presentation of New dialog box"},
    {"-profile <profile>", "Initialize session using <profile> parameters"},
    {"-session <session>", "Initialize sessions defined in <session>"},
};

constexpr int usage_option_width = 30;

const std::string& take(Remaining& remaining)
{
    const std::string& argument = remaining.front();
    remaining = remaining.subspan(1);
    return argument;
}

bool name_follows(Remaining remaining)
{
    return !remaining.empty() && !remaining.front().starts_with('-');
}

void report_missing_value(const std::string& option)
{
    diagnostic("%s: value missing\n ", option.c_str());
}

/// A text that is no number leaves the field as it was.
bool take_decimal(std::string_view& text, int& field)
{
    const std::optional<std::int64_t> number = take_number(text, Base::Decimal);
    if (number)
        field = static_cast<int>(*number);
    return number.has_value();
}

// ---- Options that need a value

void store(Options& options, int Options::*field, std::string_view value)
{
    take_decimal(value, options.*field);
}

void store(Options& options, TextOption Options::*field, std::string_view value)
{
    options.*field = value;
}

void store(Options& options, Origin Options::*field, std::string_view value)
{
    if (take_decimal(value, (options.*field).x))
        take_decimal(value, (options.*field).y);
}

void store(Options& options, ColorNumber color, std::string_view value)
{
    if (const std::optional<std::int64_t> number = take_number(value, Base::Hexadecimal))
        options.colors[color] = static_cast<Color>(*number);
}

void store(Options& options, ModelName, const std::string& value)
{
    IbmModel_to_int(value.c_str(), options.model.emplace());
}

void store(Options&, IgnoredValue, std::string_view) {}

template <typename Place>
bool read_option(Options& options, Place place, Remaining& remaining)
{
    if (remaining.empty())
        return false;
    store(options, place, take(remaining));
    return true;
}

// ---- Options that can do without one

bool read_option(Options& options, bool Options::*field, Remaining&)
{
    options.*field = true;
    return true;
}

bool read_option(Options& options, SessionSet, Remaining& remaining)
{
    options.session_set = name_follows(remaining) ? take(remaining) : default_session_set;
    return true;
}

bool read_option(Options& options, ProfileList, Remaining& remaining)
{
    options.profiles.clear();
    while (name_follows(remaining))
        options.profiles.push_back(take(remaining));
    if (options.profiles.empty())
        options.profiles.emplace_back(system_default_name);
    if (options.profiles.size() > max_sessions)
        options.profiles.resize(max_sessions);
    return true;
}

bool read_option(Options&, IgnoredFlag, Remaining&)
{
    return true;
}

/// False when the argument is no switch.
bool read_switch(Options& options, std::string_view argument)
{
    if (argument.empty())
        return false;
    const auto row = std::ranges::find(switch_rows, argument.substr(1), &SwitchRow::name);
    if (row == std::end(switch_rows))
        return false;
    if (row->target && (argument.starts_with('+') || argument.starts_with('-')))
        options.*row->target = argument.starts_with('+');
    return true;
}

bool read_next_option(Options& options, Remaining& remaining)
{
    const std::string argument = lower_case(take(remaining));
    if (read_switch(options, argument))
        return true;

    const auto row = std::ranges::find(option_rows, std::string_view{argument}, &OptionRow::name);
    if (row == std::end(option_rows)) {
        diagnostic("%s: invalid argument\n ", argument.c_str());
        return false;
    }
    if (!std::visit([&](auto place) { return read_option(options, place, remaining); }, row->target)) {
        report_missing_value(argument);
        return false;
    }
    return true;
}

Remaining after_program_name(const Arguments& arguments)
{
    return Remaining{arguments}.subspan(arguments.empty() ? 0 : 1);
}

/// None when there is no value, which is reported.
TextOption take_value_of(const std::string& option, Remaining& remaining)
{
    if (remaining.empty()) {
        report_missing_value(option);
        return std::nullopt;
    }
    return take(remaining);
}

}  // namespace

std::string without_quotes(std::string_view argument)
{
    std::string bare{argument};
    std::erase(bare, '"');
    return bare;
}

std::optional<StartupOptions> take_startup_options(Arguments& arguments)
{
    StartupOptions options;
    Remaining remaining = after_program_name(arguments);
    Arguments others(arguments.begin(), arguments.end() - remaining.size());
    while (!remaining.empty() && !options.help) {
        const std::string& argument = take(remaining);
        if (argument == "-help" || argument == "-?") {
            options.help = true;
        }
        else if (argument == "-showFTMap") {
            options.show_ft_map = true;
        }
        else if (argument == "-showMap") {
            options.show_map = take_value_of(argument, remaining);
            if (!options.show_map)
                return std::nullopt;
        }
        else if (argument == "-!" && !remaining.empty() && remaining.front() == "-ds_debug") {
            const TextOption mask = take_value_of(take(remaining), remaining);
            if (!mask)
                return std::nullopt;
            std::string_view digits = *mask;
            options.trace_mask = static_cast<std::uint32_t>(take_number(digits, Base::Prefixed).value_or(0));
        }
        else {
            others.push_back(argument);
        }
    }
    arguments = std::move(others);
    return options;
}

std::optional<Options> parse_options(const Arguments& arguments)
{
    Options options;
    for (Remaining remaining = after_program_name(arguments); !remaining.empty();) {
        if (!read_next_option(options, remaining))
            return std::nullopt;
    }
    return options;
}

void usage(const char* program)
{
    diagnostic("usage:\n        %s [-options ...]\n\n", program);
    for (const auto [option, explanation] : usage_rows) {
        const int padding = usage_option_width - static_cast<int>(std::strlen(option));
        diagnostic("  %s %*s %s\n", option, padding, "", explanation);
    }
}
