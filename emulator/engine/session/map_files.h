// Reads the text files with which a user changes the built-in translation tables.
#pragma once

#include "emulator/engine/keyboard/kbcb.h"

#include <vector>

struct MapPair {
    std::uint8_t from;
    std::uint8_t to;
};

/// The pairs of a map file, in order. A file that can't be read or has a syntax error is reported, and gives none.
std::vector<MapPair> read_map_file(const char* file_name);

/// The same for a file's text. The name is only for the report.
std::vector<MapPair> parse_map_file(std::string_view text, const char* file_name);

/// A table with the pairs of a map file put in. An empty name changes nothing.
TranslationTable with_map_file(TranslationTable table, const char* file_name);

/// One byte for each code: that of the built-in printer map.
PrintSequences default_print_sequences();

/// Replaces the entries that a printer map file names. -1 when it can't be read to its end.
int printer_map(const char* file_name, PrintSequences& table);

/// The same for a file's text. The name is only for the report.
int parse_printer_map(std::string_view text, const char* file_name, PrintSequences& table);
