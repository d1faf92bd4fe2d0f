// The requests of the host's IND$FILE program, as they are laid out in its structured fields.
#pragma once

#include "emulator/engine/transfer/choices.h"
#include "emulator/engine/types.h"

#include <optional>

/// The first byte of a request, and of the reply to it.
enum class RequestType : std::uint8_t { Open = 0x00, Close = 0x41, SetCursor = 0x45, Get = 0x46, Insert = 0x47 };

/// The second byte of an insert that announces a data block; any other insert carries one.
constexpr std::uint8_t insert_header_subtype = 0x11;

enum class RequestKind : std::uint8_t { OpenData, OpenMessage, Close, SetCursor, Get, InsertHeader, InsertData };

/// The length that stands before a block's data counts itself and the three bytes before it, in both directions.
constexpr std::size_t data_length_overhead = 5;

struct TransferRequest {
    RequestType type;
    RequestKind kind;
    std::optional<Direction> direction{};  ///< Of an open, when it names one.
    ByteSpan data{};                       ///< Of a data block.
};

/// Decodes a structured field from the byte after its identifier on. None when it is malformed.
std::optional<TransferRequest> ft_check_request(ByteSpan field);
