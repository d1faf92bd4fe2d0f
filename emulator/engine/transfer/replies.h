// The terminal's answers to IND$FILE. Each is one record, queued to leave when the host's record ends.
#pragma once

#include "emulator/engine/transfer/requests.h"

enum class TransferError : std::uint8_t {
    WrongDirection = 0x01,
    OutOfSequence = 0x02,
    EndOfFile = 0x22,
    ReadFailed = 0x3E,
    WriteFailed = 0x47,
    Aborted = 0x5D,
    Malformed = 0x60,
};

/// The host's transfer buffer holds 2000 bytes, of which a block's framing takes 19.
constexpr std::size_t max_block_data = 2000 - 19;

void ft_open_ack(lu* session);
void ft_close_ack(lu* session);
void ft_block_ack(lu* session, std::uint32_t block);
void ft_block_reply(lu* session, std::uint32_t block, ByteSpan data);
void ft_error_reply(lu* session, RequestType type, TransferError code);
