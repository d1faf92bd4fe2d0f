/*
 * Builds the terminal's replies to the host's transfer requests. A reply starts with put_heading,
 * which is told the length of the parameters in advance, and the caller then puts exactly that
 * many bytes. The count that put_heading raises is read by answer in protocol.cpp, which compares
 * it before and after a request to learn whether the second request of a pair still needs a reply.
 */
#include "emulator/engine/transfer/replies.h"

#include "emulator/engine/session/session.h"
#include "emulator/engine/stream/reply.h"

namespace {

/// The second byte of a reply.
enum class ReplyKind : std::uint8_t { Block = 0x05, Error = 0x08, Acknowledgement = 0x09 };

// A reply's parameters begin with a tag and their length, which counts both.
constexpr std::uint8_t block_number_tag = 0x63;
constexpr std::uint8_t block_number_length = 6;
constexpr std::uint8_t error_tag = 0x69;
constexpr std::uint8_t error_length = 4;
constexpr std::array<std::uint8_t, 3> uncompressed_data_tag{0xC0, 0x80, 0x61};

/// The field's length and identifier, the request type and the kind of reply.
constexpr int heading_length = 5;

void put_heading(Reply& reply, RequestType type, ReplyKind kind, int parameters_length)
{
    ++reply.session()->ftcb.replies;
    reply.put(Aid::StructuredField);
    reply.put_word(heading_length + parameters_length);
    reply.put({byte_of(FieldId::FileTransfer), byte_of(type), byte_of(kind)});
}

// The number goes out as two words, the high one first: block 70000 (0x11170) is sent as 0x0001
// and 0x1170. With the tag and length bytes that makes the six of block_number_length.
void put_block_number(Reply& reply, std::uint32_t block)
{
    reply.put({block_number_tag, block_number_length});
    reply.put_word(static_cast<std::uint16_t>(block >> 16));
    reply.put_word(static_cast<std::uint16_t>(block));
}

void acknowledge(lu* session, RequestType type)
{
    Reply reply{session, &small_pool};
    put_heading(reply, type, ReplyKind::Acknowledgement, 0);
}

}  // namespace

void ft_open_ack(lu* session)
{
    acknowledge(session, RequestType::Open);
}

void ft_close_ack(lu* session)
{
    acknowledge(session, RequestType::Close);
}

void ft_block_ack(lu* session, std::uint32_t block)
{
    Reply reply{session, &small_pool};
    put_heading(reply, RequestType::Insert, ReplyKind::Block, block_number_length);
    put_block_number(reply, block);
}

void ft_block_reply(lu* session, std::uint32_t block, ByteSpan data)
{
    // The overhead is the three tag bytes and the length word itself. A full block of 1981 bytes
    // gives 1986 here, and 5 + 6 + 1986 = 1997 in the heading.
    const int data_length = static_cast<int>(data.size() + data_length_overhead);
    Reply reply{session, &big_pool};
    put_heading(reply, RequestType::Get, ReplyKind::Block, block_number_length + data_length);
    put_block_number(reply, block);
    reply.put(uncompressed_data_tag);
    reply.put_word(data_length);
    reply.put(data);
}

void ft_error_reply(lu* session, RequestType type, TransferError code)
{
    Reply reply{session, &small_pool};
    put_heading(reply, type, ReplyKind::Error, error_length);
    reply.put({error_tag, error_length, byte_of(code), 0});
}
