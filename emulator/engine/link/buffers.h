// The buffers in which all 3270 data crosses the link, their two pools, and the queue of replies that wait to be sent.
#pragma once

#include "emulator/engine/types.h"

#include <vector>

struct pool;

/// The bits of a buffer's `frame`.
namespace frame {
constexpr std::uint8_t last_of_chain = 0x01;
constexpr std::uint8_t first_of_chain = 0x02;
constexpr std::uint8_t ends_record = 0x10 | last_of_chain;
constexpr std::uint8_t begins_record = 0x20 | first_of_chain;
constexpr std::uint8_t end_notice = 0x80;  ///< An empty buffer that follows each record from the host.
}  // namespace frame

struct buf {
    buf* next = nullptr;
    buf* previous = nullptr;
    struct pool* pool = nullptr;
    struct lu* lu = nullptr;
    bool free = false;  ///< In a pool or queue, and so held by nobody.
    std::uint8_t frame = 0;
    std::uint8_t type = 0;
    std::uint8_t cset = 0;  ///< 1 in a reply.
    std::uint8_t ack = 0;
    int count = 0;                 ///< Bytes still to be read, or bytes written so far.
    std::uint8_t* data = nullptr;  ///< Where reading or writing goes on in `area`.
    std::vector<std::uint8_t> area;
};

struct queue {
    buf* head = nullptr;
    buf* tail = nullptr;
    int count = 0;
};

/// The queue of its free buffers.
struct pool : queue {
    int size = 0;
    std::vector<std::unique_ptr<buf>> buffers;
};

constexpr int big_buffer_size = 4096;
constexpr int small_buffer_size = 265;
constexpr int default_buffers_per_pool = 40;

extern pool big_pool;
extern pool small_pool;

/// Replies of all sessions, in the order in which they were made.
extern queue out_queue;

constexpr bool has_frame(const buf* buffer, std::uint8_t bits)
{
    return (buffer->frame & bits) == bits;
}

/// Fills both pools anew. Non-zero when that many buffers can't be had.
int init_buffer_pool(int buffers_per_pool);

/// None when the pool is exhausted.
buf* get_buffer(pool* from);
void free_buffer(buf* buffer);

void enqueue_buffer(buf* buffer, queue* to);

/// None when the queue is empty.
buf* dequeue_buffer(queue* from);

/// Takes a buffer to be filled for a session; none when the pool is exhausted.
buf* get_empty_buffer(pool* from, lu* session, std::uint8_t frame_bits);
void append_byte(buf* buffer, std::uint8_t byte);

/// All that has been written into a buffer.
ByteSpan contents(const buf* buffer);
