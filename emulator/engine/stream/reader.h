// How every parser takes bytes from a host record, and reports that they are wrong. A record may be cut into buffers
// at any byte: a parser takes bytes while there are some, and keeps its place in the session for the next buffer.
#pragma once

#include "emulator/engine/link/buffers.h"
#include "emulator/engine/session/session.h"

/// Whether the record is still sound and this buffer holds another byte of the current field or write.
inline bool more_bytes(const buf* buffer)
{
    const dscb& stream = buffer->lu->dscb;
    return !stream.flags.error && buffer->count > 0 && stream.remaining > 0;
}

inline std::uint8_t peek_byte(const buf* buffer)
{
    return *buffer->data;
}

/// For the command and the lengths of structured fields, which count for no field.
inline std::uint8_t take_byte_between_fields(buf* buffer)
{
    --buffer->count;
    return *buffer->data++;
}

/// Only after `more_bytes`.
inline std::uint8_t take_byte(buf* buffer)
{
    --buffer->lu->dscb.remaining;
    return take_byte_between_fields(buffer);
}

/// Whether the last byte of the structured field has been taken without an error.
inline bool field_complete(const lu* session)
{
    return !session->dscb.flags.error && session->dscb.remaining == 0;
}

/// Whether the last byte of the whole record has been taken.
inline bool record_complete(const buf* buffer)
{
    return buffer->count == 0 && has_frame(buffer, frame::ends_record);
}

/// Marks the record as faulty: the rest of it is passed over and the status line shows the number.
inline void stream_error(lu* session, Prog prog)
{
    session->dscb.flags.error = true;
    session->dscb.prog = prog;
}

/// A field of length 0 has no bound of its own. This one is far above what any length can state (65535), and above a
/// whole set of the largest symbols (191 of 255 by 255 pixels).
constexpr std::size_t max_collected_bytes = std::size_t{2} * 1024 * 1024;

/// Appends a byte to the session's `work` area; one too many is a data stream error.
inline void collect_byte(lu* session, std::uint8_t byte)
{
    if (session->work.size() < max_collected_bytes)
        session->work.push_back(byte);
    else
        stream_error(session, Prog::BadStructuredField);
}

/// Closes the session for an internal inconsistency. The record counts as faulty, so that every parser returns.
void machine_check(lu* session, const char* text);
