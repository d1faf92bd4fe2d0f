// How the parsers of procedures, segments and data units take the bytes of a structure's body, and report errors.
#pragma once

#include "emulator/engine/stream/reader.h"

inline bool more_body_bytes(const buf* buffer)
{
    return more_bytes(buffer) && buffer->lu->grcb.parser.body_length > 0;
}

/// Only after `more_body_bytes`.
inline std::uint8_t take_body_byte(buf* buffer)
{
    --buffer->lu->grcb.parser.body_length;
    return take_byte(buffer);
}

/// Orders and instructions are both a code, then a byte that is a value or a length, then as many bytes as the length
/// says. The functions find the code in the parser.
struct BodyGrammar {
    /// False for a code that stands alone.
    bool (*begin)(std::uint8_t code);

    /// Carries out a code that takes a value; false for one that takes a length.
    bool (*run_short)(lu* session, std::uint8_t value);

    void (*run_long)(lu* session, Operand operand);
};

void parse_body(buf* buffer, const BodyGrammar& grammar);

/// An error after which the rest of the record can't be understood.
void gr_protocol_error(lu* session, const char* routine, const char* kind = "protocol error");

/// An error within one order or instruction. The others of the field still act, so it is reported at the field's end:
/// were the record marked faulty at once, it would depend on the buffers how many of them do.
inline void gr_refuse_order(lu* session)
{
    session->grcb.parser.order_refused = true;
}

/// Whether an operand holds `size` more bytes. If not, its order is refused.
bool require_operand(lu* session, const Operand& operand, std::size_t size);
