// The pieces from which tests write a host's graphics and programmed symbols.
#pragma once

#include "tests/support/engine/bytes.h"

/// A pair of the host's coordinates.
inline Bytes xy(int x, int y)
{
    return word(x) + word(y);
}

/// A drawing order or procedure instruction that has a length.
inline Bytes order(std::uint8_t code, const Bytes& operand)
{
    return Bytes{code, low_byte(static_cast<int>(operand.size()))} + operand;
}

inline Bytes line(int x1, int y1, int x2, int y2)
{
    return order(0xC1, xy(x1, y1) + xy(x2, y2));
}

// Structures: a header and a body.

inline Bytes segment(const Bytes& orders, int identifier = 1)
{
    return hex("70 0C") + xy(0, identifier) + hex("0000") + word(static_cast<int>(orders.size())) + Bytes(4) + orders;
}

inline Bytes procedure(const Bytes& instructions)
{
    return hex("30 0A 00000000 0000") + word(static_cast<int>(instructions.size())) + Bytes(2) + instructions;
}

inline Bytes data_unit(const Bytes& block)
{
    return hex("40 08 00000000 0000") + word(static_cast<int>(block.size())) + block;
}

// Records of one structured field that is both the first and the last piece.

inline Bytes drawing(const Bytes& orders, int identifier = 1)
{
    return wsf(hex("0F10 00C000") + segment(orders, identifier));
}

inline Bytes instructions(const Bytes& body)
{
    return wsf(hex("0F11 00C000") + procedure(body));
}

/// Loads symbols of a given size and colour, row by row, from code point 0x41 on.
inline Bytes sized_symbols(std::uint8_t lcid, std::uint8_t slot, std::uint8_t width, std::uint8_t height,
                           std::uint8_t color, const Bytes& data)
{
    return wsf(Bytes{0x06, 0x83, lcid, 0x41, slot, 6, 0, width, height, 0, color} + data);
}
