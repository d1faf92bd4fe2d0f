/*
 * Turns a password into hexadecimal digits and back, by adding to each byte an offset that depends
 * on its position and later taking it off again.
 */
#include "ftp/settings/scramble.h"

#include <cstdint>

namespace vorp {
namespace {

constexpr std::string_view hex_digits = "0123456789ABCDEF";
constexpr int hex_base = 16;

// Changing these makes every stored password unreadable.
constexpr std::size_t first_offset = 0x5B;
constexpr std::size_t offset_increase = 0x2F;

std::uint8_t OffsetAt(std::size_t position)
{
    // Wraps at 256: position 4 gives 91 + 4 * 47 = 279, which becomes 23.
    return static_cast<std::uint8_t>(first_offset + position * offset_increase);
}

int HexDigitValue(char digit)
{
    return digit >= '0' && digit <= '9' ? digit - '0' : digit - 'A' + 10;
}

}  // namespace

std::string ScramblePassword(std::wstring_view user, std::string_view password)
{
    if (user == anonymous_user)
        return std::string{password};

    std::string stored;
    for (std::size_t position = 0; position < password.size(); ++position) {
        // The sum wraps too: 'A' (0x41) at position 0 gives 0x9C, and 'z' (0x7A) at position 1
        // gives 0x104, stored as "04".
        const auto byte = static_cast<std::uint8_t>(password[position] + OffsetAt(position));
        stored += {hex_digits[byte / hex_base], hex_digits[byte % hex_base]};
    }
    return stored;
}

std::string UnscramblePassword(std::wstring_view user, std::string_view stored)
{
    if (user == anonymous_user)
        return std::string{stored};

    std::string password;
    // An odd digit at the end is dropped.
    for (; stored.size() >= 2; stored.remove_prefix(2)) {
        const int byte = HexDigitValue(stored[0]) * hex_base + HexDigitValue(stored[1]);
        // The length so far is the position of this byte, and the cast undoes the wrap: 0x04 -
        // 0x8A gives 0x7A again.
        password += static_cast<char>(byte - OffsetAt(password.size()));
    }
    return password;
}

}  // namespace vorp
