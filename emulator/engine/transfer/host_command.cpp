#include "emulator/engine/transfer/host_command.h"

#include "emulator/engine/keyboard/attention.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/reply.h"

namespace {

// By RecordFormat and by SpaceUnits. The defaults go without saying.
constexpr std::array recfm_options{"", " recfm(F)", " recfm(V)", " recfm(U)"};
constexpr std::array unit_options{"", " cylinders", " tracks"};

std::string conversion_options(const TransferChoices& choices)
{
    if (choices.file_type != FileType::Ascii)
        return "";
    return choices.line_control == LineControl::CrLf ? " ascii crlf" : " ascii";
}

std::string allocation_options(const TransferChoices& choices, const DataSetNumbers& numbers)
{
    std::string text = recfm_options[byte_of(choices.recfm)];
    if (numbers.lrecl != 0)
        text += " lrecl(" + std::to_string(numbers.lrecl) + ")";
    if (numbers.blksize != 0)
        text += " blksize(" + std::to_string(numbers.blksize) + ")";
    if (numbers.space != 0 || numbers.increment != 0 || choices.units != SpaceUnits::Blocks)
        text += " space(" + std::to_string(numbers.space) + "," + std::to_string(numbers.increment) + ")";
    return text + unit_options[byte_of(choices.units)];
}

std::string command_text(const TransferChoices& choices, const DataSetNumbers& numbers)
{
    const bool put = choices.direction == Direction::Put;
    // A member of a partitioned data set, NAME(MEMBER), has the layout of the whole.
    const bool member = choices.dataset.find('(') != std::string::npos;

    std::string text = (put ? "IND$FILE PUT " : "IND$FILE GET ") + choices.dataset;
    if (!choices.password.empty())
        text += "/" + choices.password;
    if (choices.host != HostApplication::Tso)
        text += " (";
    text += conversion_options(choices);
    if (put && choices.position == FilePosition::Append)
        text += " append";
    if (!member)
        text += allocation_options(choices, numbers);
    if (choices.host == HostApplication::Cics)
        text += ")";
    if (!choices.host_params.empty())
        text += " " + choices.host_params;
    return text;
}

void queue_as_typed(lu* session, std::string_view text)
{
    const int attribute = find_fa(session, session->kbcb.cursor);
    Reply reply{session, &big_pool};
    reply.put(Aid::Enter);
    reply.put_address(session->kbcb.cursor);
    reply.put_sba(attribute == no_position ? 0 : next_position(session, attribute));
    for (const unsigned char character : text)
        reply.put(session->dscb.ietab[session->kbcb.key_table[character]]);
}

}  // namespace

void ft_send_command(lu* session, const TransferChoices& choices, const DataSetNumbers& numbers)
{
    diagnostic("enqueue, ftcb=0x%x,ftcb->ft=0x%x\n", trace_id(&session->ftcb), trace_id(&session->ftcb.transfer.ft));
    queue_as_typed(session, command_text(choices, numbers));
    send_aid(session, Aid::AlreadyQueued);
}
