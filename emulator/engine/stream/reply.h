// Builds one record for the host in pool buffers, and queues them on `out_queue`.
#pragma once

#include "emulator/engine/link/buffers.h"
#include "emulator/engine/stream/codes.h"

#include <initializer_list>

/// The record is complete, and its last buffer queued, when the object goes out of scope. When the pool runs dry the
/// session is closed with a machine check, and whatever is put after that is dropped.
class Reply {
public:
    Reply(lu* session, pool* from);
    ~Reply();
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;

    lu* session() const { return session_; }

    /// The buffer being filled, for traces.
    const buf* buffer() const { return buffer_; }

    /// Goes on in a new buffer unless this one has room for an item of that size.
    void make_room(int size);

    void put(std::uint8_t byte);
    void put(ByteSpan bytes);
    void put(std::initializer_list<std::uint8_t> bytes) { put(ByteSpan{bytes.begin(), bytes.size()}); }
    void put(Aid aid) { put(byte_of(aid)); }

    /// The low 16 bits, high byte first.
    void put_word(int value) { put({high_byte(value), low_byte(value)}); }

    /// The coded address of a buffer position.
    void put_address(int position);

    /// A Set Buffer Address order.
    void put_sba(int position);

private:
    void take_buffer(std::uint8_t frame_bits);

    lu* session_;
    pool* pool_;
    buf* buffer_ = nullptr;
};
