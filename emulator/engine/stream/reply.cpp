/*
 * Fills pool buffers with one outgoing record and queues each as it becomes full. The constructor
 * marks the first buffer of the chain and the destructor the last, so a short record has both
 * marks on one buffer.
 */
#include "emulator/engine/stream/reply.h"

#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/reader.h"

#include <utility>

Reply::Reply(lu* session, pool* from) : session_{session}, pool_{from}
{
    take_buffer(frame::first_of_chain);
}

Reply::~Reply()
{
    if (!buffer_)
        return;
    buffer_->frame |= frame::last_of_chain;
    enqueue_buffer(buffer_, &out_queue);
}

void Reply::take_buffer(std::uint8_t frame_bits)
{
    if (session_->closed)
        return;
    buffer_ = get_empty_buffer(pool_, session_, frame_bits);
    if (buffer_)
        buffer_->cset = 1;
    else
        machine_check(session_, "no free buffers\n");
}

// With a limit of 256 and 254 bytes used, 2 more fit but a 3-byte order moves whole to a new
// buffer. `buffer_` is emptied first, so a failed `take_buffer` leaves no pointer to a queued
// buffer.
void Reply::make_room(int size)
{
    if (!buffer_ || buffer_->count + size <= std::min(pool_->size, session_->dscb.ru_out))
        return;
    enqueue_buffer(std::exchange(buffer_, nullptr), &out_queue);
    take_buffer(0);
}

void Reply::put(std::uint8_t byte)
{
    make_room(1);
    if (buffer_)
        append_byte(buffer_, byte);
}

void Reply::put(ByteSpan bytes)
{
    for (const std::uint8_t byte : bytes)
        put(byte);
}

void Reply::put_address(int position)
{
    put_word(get_addr(session_, position));
}

void Reply::put_sba(int position)
{
    constexpr int sba_size = 3;
    make_room(sba_size);
    put(byte_of(Order::SetBufferAddress));
    put_address(position);
}
