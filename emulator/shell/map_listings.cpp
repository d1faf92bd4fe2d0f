#include "emulator/shell/map_listings.h"

#include "emulator/engine/session/map_files.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/session/text_scan.h"
#include "emulator/engine/session/trace.h"

namespace {

constexpr int codes_per_row = 16;
constexpr TranslationTable identity = identity_table();

TranslationTable changed_by_index(const TranslationTable& defaults, const TextOption& file)
{
    return with_map_file(defaults, file.value_or("").c_str());
}

/// Here the first of a pair names an entry by its default value.
TranslationTable changed_by_value(const TranslationTable& defaults, const TextOption& file)
{
    TranslationTable table = defaults;
    if (!file)
        return table;
    for (const auto [from, to] : read_map_file(file->c_str())) {
        if (const auto entry = std::ranges::find(defaults, from); entry != defaults.end())
            table[entry - defaults.begin()] = to;
    }
    return table;
}

struct ListedTable {
    std::string_view name;
    const TranslationTable* defaults;
    TextOption Options::*file;
    TranslationTable (*changed)(const TranslationTable&, const TextOption&);
};

constexpr ListedTable listed_tables[] = {
    {"ftputmap", &identity, &Options::ftputmap, changed_by_index},
    {"ftgetmap", &identity, &Options::ftgetmap, changed_by_index},
    {"charmap", &default_character_map, &Options::charmap, changed_by_index},
    {"eimap", &default_eitab, &Options::eimap, changed_by_index},
    {"iemap", &default_ietab, &Options::iemap, changed_by_index},
    {"keyboard", &default_keyboard_table, &Options::keyboard, changed_by_value},
};

void print_bytes(ByteSpan bytes)
{
    for (const std::uint8_t byte : bytes)
        diagnostic("%.2x ", byte);
    diagnostic("\n");
}

void print_table(const std::string& title, const TranslationTable& table)
{
    diagnostic("\n%s:\n\n", title.c_str());
    diagnostic("     00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f\n");
    diagnostic("     ------------------------------------------------\n");
    for (int row = 0; row < std::ssize(table) / codes_per_row; ++row) {
        diagnostic("%.2x | ", row);
        print_bytes(ByteSpan{table}.subspan(row * codes_per_row, codes_per_row));
    }
}

Listing show_printer_map(const TextOption& file)
{
    PrintSequences table = default_print_sequences();
    if (file && printer_map(file->c_str(), table) != 0)
        return Listing::PrinterMapUnreadable;

    diagnostic("\nEffective printer map:\n\n");
    for (int code = 0; code < std::ssize(table); ++code) {
        const auto& [count, bytes] = table[code];
        diagnostic("map[%.2x] (%d): ", code, count);
        print_bytes(ByteSpan{bytes}.first(count));
    }
    diagnostic("\n");
    return Listing::Printed;
}

}  // namespace

void show_ft_map(const Options& options)
{
    print_table("character translation table, workstation -> IBM", changed_by_index(identity, options.ftputmap));
    print_table("character translation table, IBM -> workstation", changed_by_index(identity, options.ftgetmap));
}

Listing show_map(std::string_view name, const Options& options)
{
    const std::string wanted = lower_case(name);
    if (wanted == "printermap")
        return show_printer_map(options.printermap);

    const auto listed = std::ranges::find(listed_tables, std::string_view{wanted}, &ListedTable::name);
    if (listed == std::end(listed_tables)) {
        diagnostic("%s: unknown map name: %s\n", program_name, wanted.c_str());
        return Listing::UnknownName;
    }
    print_table("Effective translation table, " + wanted, listed->changed(*listed->defaults, options.*listed->file));
    diagnostic("\n");
    return Listing::Printed;
}
