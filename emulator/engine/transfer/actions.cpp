#include "emulator/engine/transfer/actions.h"

#include "emulator/engine/session/map_files.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/transfer/host_command.h"
#include "emulator/engine/transfer/outcome.h"

#include <charconv>
#include <utility>

namespace {

/// An empty text is 0. Any other must begin with a number, and what follows that is ignored.
bool read_number(std::string_view text, int& number)
{
    if (text.empty())
        return true;
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{} && number >= 0;
}

/// A map file that is named must be sound, though only text goes through it.
bool load_map(const TransferChoices& choices, TranslationTable& table)
{
    if (choices.map_name.empty())
        return true;
    const std::vector<MapPair> pairs = read_map_file(choices.map_name.c_str());
    if (choices.file_type == FileType::Ascii) {
        for (const MapPair& pair : pairs)
            table[pair.from] = pair.to;
    }
    return !pairs.empty();
}

void remember(ftcb& block, const TransferChoices& choices)
{
    block.options = static_cast<const TransferOptions&>(choices);
    map_name(block) = choices.map_name;
}

}  // namespace

std::optional<std::string> ft_start_transfer(lu* session, const TransferChoices& choices)
{
    remember(session->ftcb, choices);
    // A running transfer keeps the keyboard locked, so a stray OK leaves it alone.
    if (session->flags.input_inhibited)
        return "communications are locked";
    ft_end_transfer(session, "a new transfer began");
    session->ftcb.transfer = {};

    if (choices.dataset.empty())
        return "data set name not specified";
    if (choices.local_file.empty())
        return "file name not specified";
    std::string open_error;
    std::optional<LocalFile> file = prepare_local_file(choices, open_error);
    if (!file)
        return open_error;

    DataSetNumbers numbers;
    if (!read_number(choices.blksize_text, numbers.blksize))
        return "invalid block size";
    if (!read_number(choices.lrecl_text, numbers.lrecl))
        return "invalid logical record length";
    if (!load_map(choices, file->table))
        return "error in map file";
    if (!read_number(choices.size_text, numbers.space))
        return "invalid data set size";
    if (!read_number(choices.incr_text, numbers.increment))
        return "invalid data set increment";

    session->ftcb.transfer.ft = std::move(file);
    session->ftcb.transfer.state = TransferState::DataOpen;
    set_transfer_status(session, "");
    ft_send_command(session, choices, numbers);
    return std::nullopt;
}

void ft_dialog_abort(lu* session)
{
    // Once a transfer has ended, its outcome stays on show.
    if (session->ftcb.transfer.state == TransferState::Idle)
        return;
    set_transfer_status(session, "Transfer interrupted<");
    session->ftcb.transfer.flags.abort_requested = true;
    restart_reply_time(session);
}

void ft_dialog_cancel(lu* session)
{
    Transfer& transfer = session->ftcb.transfer;
    if (std::exchange(transfer.flags.abort_requested, false))
        transfer.reply_due.reset();
}
