/*
 * Hands out buffers from two pools that are filled once, and links them into queues. A pool is
 * itself a queue of its free buffers, so taking, freeing and queueing all come down to append and
 * dequeue_buffer. A buffer is in at most one queue at a time, which its free flag guards.
 */
#include "emulator/engine/link/buffers.h"

#include "emulator/engine/session/trace.h"

pool big_pool;
pool small_pool;
queue out_queue;

namespace {

// Both pools then take 143 MB.
constexpr int most_buffers_per_pool = 32767;

void append(buf* buffer, queue* to)
{
    // The flag is set in every queue, not just in a pool, so it also catches a buffer that is
    // enqueued twice.
    buffer->free = true;
    buffer->next = nullptr;
    buffer->previous = to->tail;
    (to->tail ? to->tail->next : to->head) = buffer;
    to->tail = buffer;
    ++to->count;
}

void fill_pool(pool* target, int size, int count)
{
    *target = {};
    target->size = size;
    for (int made = 0; made < count; ++made) {
        buf* buffer = target->buffers.emplace_back(std::make_unique<buf>()).get();
        // The pool must be set before free_buffer, which checks it and uses it to find the queue.
        buffer->pool = target;
        buffer->area.resize(size);
        free_buffer(buffer);
    }
}

}  // namespace

int init_buffer_pool(int buffers_per_pool)
{
    // A refused count leaves the existing pools and the queue untouched.
    if (buffers_per_pool < 1 || buffers_per_pool > most_buffers_per_pool)
        return -2;
    // Refilling the pools destroys their old buffers, so the queue must not go on pointing to
    // them.
    out_queue = {};
    fill_pool(&big_pool, big_buffer_size, buffers_per_pool);
    fill_pool(&small_pool, small_buffer_size, buffers_per_pool);
    return 0;
}

buf* get_buffer(pool* from)
{
    buf* buffer = dequeue_buffer(from);
    // append_byte moves data along, so it is put back to the start for each new use.
    if (buffer)
        buffer->data = buffer->area.data();
    return buffer;
}

void free_buffer(buf* buffer)
{
    if (buffer->pool != &big_pool && buffer->pool != &small_pool) {
        diagnostic("Tried to free an invalid buffer pointer.");
    }
    else if (buffer->free) {
        diagnostic("Buffer was freed twice or enqueued on another queueu.\n");
    }
    else {
        append(buffer, buffer->pool);
        // A buffer from get_buffer therefore comes with count at full size; get_empty_buffer sets
        // it to 0 for appending.
        buffer->count = buffer->pool->size;
    }
}

void enqueue_buffer(buf* buffer, queue* to)
{
    if (buffer->free)
        diagnostic("Trying to enqueue a buffer that is not dequeued or is free.\n");
    else
        append(buffer, to);
}

buf* dequeue_buffer(queue* from)
{
    buf* buffer = from->head;
    if (!buffer)
        return nullptr;
    // When the last buffer leaves, tail is cleared as well, or the next append would link to a
    // buffer no longer in the queue.
    from->head = buffer->next;
    (from->head ? from->head->previous : from->tail) = nullptr;
    --from->count;
    buffer->next = nullptr;
    buffer->free = false;
    return buffer;
}

buf* get_empty_buffer(pool* from, lu* session, std::uint8_t frame_bits)
{
    buf* buffer = get_buffer(from);
    if (buffer) {
        buffer->lu = session;
        buffer->frame = frame_bits;
        buffer->cset = 0;
        buffer->count = 0;
    }
    return buffer;
}

void append_byte(buf* buffer, std::uint8_t byte)
{
    // count is the index of the next byte, and data keeps pace with it.
    buffer->area[buffer->count++] = byte;
    ++buffer->data;
}

ByteSpan contents(const buf* buffer)
{
    // Measured from the start of the area, not from data, which append_byte leaves behind the last
    // byte.
    return ByteSpan{buffer->area}.first(buffer->count);
}
