// Byte strings for tests, and the pieces from which they write a host's records.
#pragma once

#include "emulator/engine/stream/attributes.h"
#include "emulator/engine/stream/codes.h"
#include "emulator/engine/types.h"

#include <ostream>
#include <string>
#include <vector>

struct Bytes : std::vector<std::uint8_t> {
    using vector::vector;

    Bytes& operator+=(ByteSpan more);
};

Bytes operator+(Bytes first, const Bytes& second);
std::ostream& operator<<(std::ostream& out, const Bytes& bytes);

/// Keeps GoogleTest from printing bytes as a list of characters.
inline void PrintTo(const Bytes& bytes, std::ostream* out)
{
    *out << bytes;
}

/// From pairs of hexadecimal digits, with any blanks between them.
Bytes hex(std::string_view digits);
Bytes ebcdic(std::string_view text);

/// Two bytes, the high one first.
Bytes word(int value);

// Write control characters
using wcc_bit::restore_keyboard;

// Field attributes
constexpr std::uint8_t unprotected = 0;
constexpr std::uint8_t protected_field = field_bit::protect;

Bytes plain_write(std::uint8_t wcc);
Bytes erase_write(std::uint8_t wcc);
Bytes erase_write_alternate(std::uint8_t wcc);

/// The 12-bit coded form of a position.
Bytes address(int position);

/// Set Buffer Address.
Bytes at(int position);
Bytes field(int position, std::uint8_t attribute);
Bytes cursor_at(int position);

/// Starts an extended field with a `ColorNumber`.
Bytes colored_field(int position, int color, Highlighting highlighting = Highlighting::Default,
                    std::uint8_t attribute = unprotected);

/// A structured field: its length, then the identifier and body given.
Bytes structured_field(const Bytes& content);

/// A Write Structured Field record that holds one field.
Bytes wsf(const Bytes& content);

/// A record as it travels: every 0xFF doubled, and IAC EOR at the end.
Bytes framed(const Bytes& record);
