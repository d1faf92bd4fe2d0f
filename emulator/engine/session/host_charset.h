// The national character sets that a session can report to its host.
#pragma once

#include <array>
#include <cstdint>

struct HostCharset {
    const char* name;
    std::uint16_t graphic_set;  ///< GCSGID
    std::uint16_t code_page;    ///< CPGID
};

/// By character-set number.
inline constexpr std::array<HostCharset, 19> host_charsets{{
    {"austrian-german", 265, 273},
    {"old-belgian", 269, 274},
    {"canadian-french", 684, 37},
    {"danish", 281, 277},
    {"finnish-swedish", 285, 278},
    {"french", 682, 297},
    {"italian", 293, 280},
    {"japanese", 332, 290},
    {"norwegian", 281, 277},
    {"old-portuguese", 301, 282},
    {"spanish", 650, 284},
    {"spanish-speaking", 309, 284},
    {"swiss-french", 908, 500},
    {"swiss-german", 908, 500},
    {"uk", 313, 285},
    {"new-belgian", 1114, 500},
    {"new-portuguese", 1114, 37},
    {"us", 101, 37},
    {"apl", 963, 310},
}};

constexpr std::uint8_t charset_japanese = 7;
constexpr std::uint8_t charset_us = 17;
constexpr std::uint8_t charset_apl = 18;

/// The character set of the session that was opened last.
inline std::uint8_t host_charset = charset_us;
