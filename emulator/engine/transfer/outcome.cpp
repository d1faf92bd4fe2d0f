#include "emulator/engine/transfer/outcome.h"

#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/session/trace.h"

#include <charconv>

namespace {

// The host's message is a prefix and a number, and then a text for the operator.
constexpr std::string_view message_prefix = "TRANS";
constexpr unsigned message_complete = 3;
constexpr unsigned message_complete_with_split_records = 4;

constexpr std::string_view incomplete = "Transfer incomplete";

bool reports_completion(std::string_view message)
{
    if (!message.starts_with(message_prefix))
        return false;
    message.remove_prefix(message_prefix.size());
    unsigned number = 0;
    const char* digits_end = std::from_chars(message.data(), message.data() + message.size(), number).ptr;
    return digits_end != message.data() &&
           (number == message_complete || number == message_complete_with_split_records);
}

/// What became of the local file, once a GET has failed.
std::string what_is_left(const std::string& name)
{
    return local_file_exists(name) ? "The older " + name + " is kept" : "No file " + name + " is made";
}

/// The reason, and for a GET what it left on disk.
std::string failure_text(const Transfer& transfer, std::string_view reason)
{
    std::string text{reason};
    if (transfer.ft && transfer.ft->direction == Direction::Get)
        text += (text.ends_with('.') ? " " : ". ") + what_is_left(transfer.ft->name);
    return text;
}

/// The first failure that the status field showed stays the reason.
std::string_view failure_reason(lu* session, std::string_view host_reason)
{
    return session->ftcb.transfer.flags.outcome_shown ? std::string_view{session->ftcb.status} : host_reason;
}

/// Every check that a complete transfer must have passed.
bool all_stored(const Transfer& transfer)
{
    const TransferFlags& flags = transfer.flags;
    return transfer.ft && flags.host_began && flags.data_closed && flags.data_complete && !flags.outcome_shown;
}

/// Puts a GET's data in place. A PUT has nothing left to do. None on success, else what the operator is told.
std::optional<std::string> keep_local_file(LocalFile& file)
{
    if (file.direction == Direction::Put)
        return std::nullopt;
    const Placement placement = file.partial.put_in_place(file.name, file.position);
    if (placement.placed)
        return std::nullopt;
    const std::string left = placement.target_intact ? what_is_left(file.name) : file.name + " may be incomplete";
    return "Error writing " + file.name + ": " + placement.why + ". " + left + ", and the data received are kept in " +
           file.partial.path();
}

/// Lets the local file go. What has not been put in place goes with it; an abort of which the host has not heard yet
/// stays, for the host's next request.
void end_transfer(Transfer& transfer)
{
    const bool abort_owed = transfer.flags.abort_requested;
    transfer = {};
    transfer.flags.abort_requested = abort_owed;
}

}  // namespace

void set_transfer_status(lu* session, std::string_view text)
{
    session->ftcb.status = text;
    show_transfer_status(session, text);
}

void conclude_transfer(lu* session, std::string_view message)
{
    Transfer& transfer = session->ftcb.transfer;
    if (!reports_completion(message))
        set_transfer_status(session,
                            failure_text(transfer, failure_reason(session, message.empty() ? incomplete : message)));
    else if (!all_stored(transfer))
        set_transfer_status(session, failure_text(transfer, failure_reason(session, incomplete)));
    else if (const std::optional<std::string> failure = keep_local_file(*transfer.ft))
        set_transfer_status(session, *failure);
    else
        set_transfer_status(session, "Transfer complete");
    end_transfer(transfer);
}

std::string ft_end_transfer(lu* session, std::string_view why)
{
    Transfer& transfer = session->ftcb.transfer;
    if (!transfer.ft)
        return {};
    const std::string status = failure_text(transfer, "Transfer cut short: " + std::string{why});
    const std::string told =
        std::string{"IND$FILE "} + (transfer.ft->direction == Direction::Put ? "PUT" : "GET") + ": " + status;
    diagnostic("%s: %s\n", program_name, told.c_str());
    set_transfer_status(session, status);
    end_transfer(transfer);
    return told;
}

void ft_screen_written(lu* session)
{
    if (session->ftcb.transfer.flags.host_began)
        ft_end_transfer(session, "the host wrote the screen");
}

void ft_check_reply_time(lu* session, std::chrono::steady_clock::time_point now)
{
    const auto& due = session->ftcb.transfer.reply_due;
    if (due && now >= *due)
        ft_end_transfer(session, "the host did not answer");
}

void restart_reply_time(lu* session)
{
    Transfer& transfer = session->ftcb.transfer;
    if (transfer.ft)
        transfer.reply_due = std::chrono::steady_clock::now() + reply_time;
}
