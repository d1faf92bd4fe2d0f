// The file-transfer block: the operator's choices, and where the transfer stands.
#pragma once

#include "emulator/engine/transfer/choices.h"
#include "emulator/engine/transfer/local_file.h"

#include <chrono>

/// Named after the request that the host is to send next. `Idle` is before the operator's OK and after the end of a
/// transfer, however it ended: nothing is expected, and every request is refused.
enum class TransferState : std::uint8_t {
    Idle,
    DataOpen,
    DataHeader,
    DataBlock,
    Close,
    SetCursor,
    Get,
    MessageOpen,
    MessageHeader,
    MessageBlock,
};

struct TransferFlags {
    bool error = false;            ///< The last request was refused, so an open may begin anew.
    bool abort_requested = false;  ///< The host is told at its next request, even once the transfer has ended.
    bool data_complete = false;    ///< Nothing is missing, should the host end the transfer here.
    bool data_closed = false;      ///< The host has closed its side of the data, and ours is stored.
    bool host_began = false;       ///< The host has opened its side, and so is in the middle of the transfer.
    bool outcome_shown = false;    ///< An abort or a local error is in the status field, and stays there.
};

/// One transfer. It has its own copy of what it needs, for the dialog can be changed while it runs.
struct Transfer {
    TransferState state = TransferState::Idle;
    TransferFlags flags;
    std::uint32_t block = 0;  ///< The number of the next one.
    std::uint64_t bytes = 0;
    std::optional<LocalFile> ft;  ///< From the operator's OK until the transfer has ended.
    /// After an Abort, when the host's silence ends the transfer on our side.
    std::optional<std::chrono::steady_clock::time_point> reply_due;
};

struct ftcb {
    TransferOptions options;
    std::string put_map;
    std::string get_map;
    Transfer transfer;
    std::uint32_t replies = 0;   ///< Counts every reply given, so that a request can tell whether it was answered.
    bool pair_answered = false;  ///< The first of two requests that share one reply has had it.
    std::string status;          ///< What the Transfer dialog shows, kept for when it is opened again.
};

/// The name of the map file for the direction that was chosen last.
inline std::string& map_name(ftcb& block)
{
    return block.options.direction == Direction::Put ? block.put_map : block.get_map;
}
