/*
 * Turns the user's map files into changes to the translation tables. Both kinds of file go through
 * `read_or_report` and `data_lines`, and `take_value` reads their numbers and quoted characters,
 * so they share one notation. They differ in how they fail. A map file is collected as pairs
 * before `with_map_file` touches its table, so one bad line means no change at all. A printer map
 * is written into the caller's table line by line, so the entries before a bad line stay.
 */
#include "emulator/engine/session/map_files.h"

#include "emulator/engine/session/files.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/session/text_scan.h"
#include "emulator/engine/session/trace.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* module_name = "utility";
constexpr std::size_t longest_token = 31;

std::optional<std::string> read_or_report(const char* file_name, const char* kind)
{
    std::optional<std::string> text = read_whole_file(file_name);
    if (!text) {
        // Saved at once, because the first diagnostic may change `errno` before `strerror` gets to
        // use it.
        const int reason = errno;
        diagnostic("%s:%d unable to open %s file: %s\n", module_name, __LINE__, kind, file_name);
        diagnostic("%s: %s\n", file_name, std::strerror(reason));
    }
    return text;
}

/// Takes a character in single quotes, or a number.
std::optional<std::int64_t> take_value(std::string_view& text)
{
    constexpr std::size_t quoted_length = 3;
    if (!text.starts_with('\''))
        return take_number(text, Base::Prefixed);
    // The closing quote is looked for only at the third place, so ''' is a valid quote character,
    // 39.
    if (text.size() < quoted_length || text[quoted_length - 1] != '\'')
        return std::nullopt;
    // By way of an unsigned byte, since a character above 127 would turn negative where `char` is
    // signed, and `take_printer_entry` rejects negative codes.
    const auto character = static_cast<std::uint8_t>(text[1]);
    text.remove_prefix(quoted_length);
    return character;
}

/// A number must make up the whole token, whereas anything may follow a character.
std::optional<std::uint8_t> token_value(std::string_view token)
{
    if (token.size() > longest_token)
        return std::nullopt;
    // Noted before `take_value` removes the quote from the token.
    const bool is_character = token.starts_with('\'');
    const std::optional<std::int64_t> value = take_value(token);
    if (!value || (!is_character && !token.empty()))
        return std::nullopt;
    // Keeps the low eight bits: 0x141 gives 65, and -1 gives 255.
    return static_cast<std::uint8_t>(*value);
}

bool at_end_of_list(std::string_view line)
{
    return line.empty() || line.starts_with('#');
}

// Makes sure that a value in a list ends where it seems to: 12 followed by a blank, a tab, a # or
// the end is accepted, 12x is not.
bool at_end_of_value(std::string_view line)
{
    return at_end_of_list(line) || line.starts_with(' ') || line.starts_with('\t');
}

// Replaces the sequence rather than adding to it. With room for two, "27 0x41 # note" gives a
// count of 2 and the bytes 27 and 65; an empty list gives a count of 0. After a failure the values
// read so far remain in the sequence.
bool take_sequence(std::string_view& line, PrintSequence& sequence)
{
    sequence = {};
    for (skip_blanks(line); !at_end_of_list(line); skip_blanks(line)) {
        // Tested only when another value follows, so a list that fills the array exactly is
        // accepted.
        if (sequence.count == sequence.bytes.size()) {
            diagnostic("printer_map: too much data, maximum of %d characters\n", sequence.count);
            return false;
        }
        const std::optional<std::int64_t> value = take_value(line);
        if (!value || !at_end_of_value(line))
            return false;
        sequence.bytes[sequence.count++] = static_cast<std::uint8_t>(*value);
    }
    return true;
}

/// After a failure `line` is what was not read.
bool take_printer_entry(std::string_view& line, PrintSequences& table)
{
    // Works on a copy, so that a line with a bad code or no colon is reported whole.
    std::string_view after_code = line;
    const std::optional<std::int64_t> code = take_value(after_code);
    // Searched for behind the code, or the quoted colon in "':': 58" would pass for the separator.
    const std::size_t colon = after_code.find(':');
    // The code becomes an index below, so it must lie within the table. `std::ssize` is signed, as
    // the code is.
    if (!code || *code < 0 || *code >= std::ssize(table) || colon == after_code.npos)
        return false;
    line = after_code.substr(colon + 1);
    return take_sequence(line, table[static_cast<std::size_t>(*code)]);
}

}  // namespace

std::vector<MapPair> parse_map_file(std::string_view text, const char* file_name)
{
    std::vector<MapPair> pairs;
    // `line` is a copy of the view, which `take_token` shortens. Words after the second are
    // ignored, and a missing one is an empty token, which `token_value` rejects.
    for (auto [number, line] : data_lines(text)) {
        const std::string first{take_token(line)};
        const std::string second{take_token(line)};
        const std::optional<std::uint8_t> from = token_value(first);
        const std::optional<std::uint8_t> to = token_value(second);
        if (!from || !to) {
            diagnostic("%s:%d syntax error in map file: %s, line %d\n", module_name, __LINE__, file_name, number);
            diagnostic("     '%s %s'\n", first.c_str(), second.c_str());
            return {};
        }
        pairs.push_back({*from, *to});
    }
    return pairs;
}

std::vector<MapPair> read_map_file(const char* file_name)
{
    // An unreadable file counts as empty text, so it is reported once and gives no pairs.
    return parse_map_file(read_or_report(file_name, "map").value_or(""), file_name);
}

TranslationTable with_map_file(TranslationTable table, const char* file_name)
{
    // Without this test an empty name would be reported as a file that can't be opened.
    if (*file_name == '\0')
        return table;
    // Of two pairs with the same `from`, the later one wins.
    for (const auto [from, to] : read_map_file(file_name))
        table[from] = to;
    return table;
}

PrintSequences default_print_sequences()
{
    PrintSequences table;
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = {1, {default_printer_map[code]}};
    return table;
}

int parse_printer_map(std::string_view text, const char* file_name, PrintSequences& table)
{
    for (auto [number, line] : data_lines(text)) {
        // Reading stops at the first bad line, whose own entry may by then be partly replaced.
        if (!take_printer_entry(line, table)) {
            diagnostic("printer_map: syntax error in file: %s\nstring: %s, line: %d\n", file_name,
                       std::string{line}.c_str(), number);
            return -1;
        }
    }
    return 0;
}

int printer_map(const char* file_name, PrintSequences& table)
{
    const std::optional<std::string> text = read_or_report(file_name, "printer map");
    return text ? parse_printer_map(*text, file_name, table) : -1;
}
