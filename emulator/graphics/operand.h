// Reads the numbers of an order, an instruction or a request block from the bytes collected for it.
#pragma once

#include "emulator/engine/types.h"

constexpr std::size_t word_size = 2;
constexpr std::size_t point_size = 2 * word_size;

/// Callers check `has` before they read. Should one fail to, it gets zeros, never what lies beyond the bytes.
class Operand {
public:
    explicit Operand(ByteSpan bytes) : rest_{bytes} {}

    bool has(std::size_t count) const { return rest_.size() >= count; }
    ByteSpan rest() const { return rest_; }
    void skip(std::size_t count) { rest_ = rest_.subspan(std::min(count, rest_.size())); }

    std::uint8_t byte()
    {
        const std::uint8_t value = rest_.empty() ? 0 : rest_.front();
        skip(1);
        return value;
    }

    std::uint16_t word()
    {
        const std::uint8_t high = byte();
        return make_word(high, byte());
    }

    std::int8_t signed_byte() { return static_cast<std::int8_t>(byte()); }
    std::int16_t signed_word() { return static_cast<std::int16_t>(word()); }

private:
    ByteSpan rest_;
};
