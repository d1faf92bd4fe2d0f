// The built-in translation tables. A session works with copies of them, changed by its profile's map files.
#pragma once

#include "emulator/engine/types.h"

/// Internal display code to font code. Field attributes and unused codes show as a blank.
extern const TranslationTable default_character_map;

/// Typed character to internal display code; 0 for a character that can't be typed.
extern const TranslationTable default_keyboard_table;

/// Internal display code to code page 437, for printing.
extern const TranslationTable default_printer_map;

/// EBCDIC to internal display code, and back. A code without a counterpart becomes a minus sign.
extern const TranslationTable default_eitab;
extern const TranslationTable default_ietab;

/// For showing host data in traces.
extern const TranslationTable ebcdic_to_latin1;

/// The default of both file-transfer maps.
constexpr TranslationTable identity_table()
{
    TranslationTable table{};
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = static_cast<std::uint8_t>(code);
    return table;
}
