/*
 * Builds the bytes of a host's records from small pieces that tests join with +. A record starts
 * with a command, such as erase_write, and goes on with orders, most of which build on at and so
 * on address. Structured fields go through wsf instead. framed comes last, as it escapes and ends
 * a whole record.
 */
#include "tests/support/engine/bytes.h"

#include "emulator/engine/link/telnet_codes.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/stream/presentation_space.h"

#include <iomanip>

Bytes& Bytes::operator+=(ByteSpan more)
{
    insert(end(), more.begin(), more.end());
    return *this;
}

Bytes operator+(Bytes first, const Bytes& second)
{
    return first += second;
}

std::ostream& operator<<(std::ostream& out, const Bytes& bytes)
{
    // Taken as int, since a uint8_t would print as a character. The width applies to one output
    // only and is set again for each byte.
    for (const int byte : bytes)
        out << std::hex << std::uppercase << std::setw(2) << std::setfill('0') << byte << ' ';
    return out << std::dec;
}

Bytes hex(std::string_view digits)
{
    std::string packed{digits};
    std::erase(packed, ' ');
    Bytes bytes;
    for (std::size_t index = 0; index < packed.size(); index += 2)
        bytes.push_back(std::stoi(packed.substr(index, 2), nullptr, 16));
    return bytes;
}

Bytes ebcdic(std::string_view text)
{
    Bytes bytes;
    // The table leads from EBCDIC to Latin-1, so the code sought is the index at which the
    // character stands.
    for (const std::uint8_t character : text)
        bytes.push_back(std::find(ebcdic_to_latin1.begin(), ebcdic_to_latin1.end(), character) -
                        ebcdic_to_latin1.begin());
    return bytes;
}

Bytes word(int value)
{
    return {high_byte(value), low_byte(value)};
}

Bytes plain_write(std::uint8_t wcc)
{
    return {byte_of(Command::Write), wcc};
}

Bytes erase_write(std::uint8_t wcc)
{
    return {byte_of(Command::EraseWrite), wcc};
}

Bytes erase_write_alternate(std::uint8_t wcc)
{
    return {byte_of(Command::EraseWriteAlternate), wcc};
}

Bytes address(int position)
{
    // Six bits go into each byte: position 80 splits into 1 and 16. Two bytes reach up to position
    // 4095.
    return {code_six_bits(position / 64), code_six_bits(position % 64)};
}

Bytes at(int position)
{
    return Bytes{byte_of(Order::SetBufferAddress)} + address(position);
}

Bytes field(int position, std::uint8_t attribute)
{
    return at(position) + Bytes{byte_of(Order::StartField), code_six_bits(attribute)};
}

Bytes cursor_at(int position)
{
    return at(position) + Bytes{byte_of(Order::InsertCursor)};
}

Bytes colored_field(int position, int color, Highlighting highlighting, std::uint8_t attribute)
{
    // Must equal the number of type and value pairs that follow.
    constexpr std::uint8_t pairs = 3;
    constexpr int color_values = 0xF0;
    constexpr std::array<std::uint8_t, 4> highlighting_values{0x00, 0xF1, 0xF2, 0xF4};
    return at(position) + Bytes{byte_of(Order::StartFieldExtended), pairs} +
           Bytes{byte_of(AttributeType::Field), code_six_bits(attribute)} +
           Bytes{byte_of(AttributeType::Color), low_byte(color_values + color)} +
           Bytes{byte_of(AttributeType::Highlighting), highlighting_values[byte_of(highlighting)]};
}

Bytes structured_field(const Bytes& content)
{
    // The length includes its own two bytes, so three bytes of content give 00 05.
    return word(static_cast<int>(content.size()) + 2) + content;
}

Bytes wsf(const Bytes& content)
{
    return Bytes{byte_of(Command::WriteStructuredField)} + structured_field(content);
}

Bytes framed(const Bytes& record)
{
    Bytes wire;
    for (const std::uint8_t byte : record)
        wire.insert(wire.end(), byte == telnet::iac ? 2 : 1, byte);
    // This IAC is added after the doubling, since a doubled one would be read as data and not as a
    // command.
    return wire + Bytes{telnet::iac, telnet::eor};
}
