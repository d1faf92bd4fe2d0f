#include "emulator/engine/transfer/protocol.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/reader.h"
#include "emulator/engine/transfer/outcome.h"
#include "emulator/engine/transfer/replies.h"

#include <utility>

namespace {

using State = TransferState;

constexpr std::uint8_t collecting_state = first_wsf_state + 1;

// The host's message ends at its last dollar sign, for the text may name IND$FILE.
constexpr char message_end = '$';

// ---- The status field

void show_status(lu* session, const std::string& text)
{
    if (!session->ftcb.transfer.flags.outcome_shown)
        set_transfer_status(session, text);
}

void show_progress(lu* session, const std::string& action)
{
    const Transfer& transfer = session->ftcb.transfer;
    show_status(session,
                action + " block: " + std::to_string(transfer.block) + ", bytes: " + std::to_string(transfer.bytes));
}

void show_local_error(lu* session, const std::string& text)
{
    show_status(session, text);
    session->ftcb.transfer.flags.outcome_shown = true;
}

// ---- Failures

void refuse(lu* session, RequestType type, TransferError code)
{
    ft_error_reply(session, type, code);
    session->ftcb.transfer.flags.error = true;
}

/// The local file has failed us: all that the host may still do with it is close it.
void give_up(lu* session, RequestType type, TransferError code, const std::string& text)
{
    Transfer& transfer = session->ftcb.transfer;
    show_local_error(session, text);
    transfer.ft->partial = {};
    transfer.flags.data_complete = false;
    transfer.state = State::Close;
    refuse(session, type, code);
}

/// Only a transfer that runs may begin anew: outside one there is nothing to open.
void await_new_open(Transfer& transfer)
{
    if (transfer.state != State::Idle)
        transfer.state = State::DataOpen;
    transfer.flags.data_complete = false;
}

void refuse_malformed(lu* session, ByteSpan field)
{
    dump_hex("DDM protocol error", field);
    await_new_open(session->ftcb.transfer);
    refuse(session, RequestType{field.front()}, TransferError::Malformed);
}

void refuse_out_of_sequence(lu* session, const TransferRequest& request)
{
    if (request.kind == RequestKind::InsertData)
        session->ftcb.transfer.flags.data_complete = false;
    refuse(session, request.type, TransferError::OutOfSequence);
}

void report_abort(lu* session)
{
    TransferFlags& flags = session->ftcb.transfer.flags;
    flags.abort_requested = false;
    flags.data_complete = false;
    flags.outcome_shown = true;
    ft_error_reply(session, RequestType::Close, TransferError::Aborted);
}

/// Until the host closes the data, an open after an error begins them anew; from then on the local file is let go.
bool in_data_phase(State state)
{
    switch (state) {
    case State::DataOpen:
    case State::DataHeader:
    case State::DataBlock:
    case State::Close:
    case State::SetCursor:
    case State::Get:
        return true;
    default:
        return false;
    }
}

// ---- The requests

void open_data(lu* session, const TransferRequest& request)
{
    Transfer& transfer = session->ftcb.transfer;
    const Direction direction = transfer.ft->direction;
    if (request.direction.value_or(direction) != direction)
        return refuse(session, request.type, TransferError::WrongDirection);
    if (!begin_local_file(*transfer.ft))
        return give_up(session, request.type, TransferError::WriteFailed, open_error_text(transfer.ft->name));

    transfer.block = 1;
    transfer.bytes = 0;
    transfer.flags.host_began = true;
    transfer.flags.data_closed = false;
    transfer.flags.data_complete = direction == Direction::Get;  // Only the host knows where its file ends.
    transfer.state = direction == Direction::Put ? State::SetCursor : State::DataHeader;
    ft_open_ack(session);
}

void receive_block(lu* session, const TransferRequest& request)
{
    Transfer& transfer = session->ftcb.transfer;
    if (!write_local_file(*transfer.ft, request.data)) {
        return give_up(session, request.type, TransferError::WriteFailed,
                       "error writing block: " + std::to_string(transfer.block));
    }
    transfer.bytes += request.data.size();
    show_progress(session, "Received");
    transfer.state = State::DataHeader;
    ft_block_ack(session, transfer.block++);
}

void ft_send_block(lu* session, const TransferRequest& request)
{
    Transfer& transfer = session->ftcb.transfer;
    const auto data = read_local_file(*transfer.ft, max_block_data);
    if (!data) {
        return give_up(session, request.type, TransferError::ReadFailed,
                       "error reading block: " + std::to_string(transfer.block));
    }
    transfer.flags.data_complete = data->size() < max_block_data;
    if (data->empty()) {
        transfer.state = State::Close;
        return ft_error_reply(session, request.type, TransferError::EndOfFile);
    }
    transfer.bytes += data->size();
    show_progress(session, "Sending");
    transfer.state = State::SetCursor;
    ft_block_reply(session, transfer.block++, *data);
}

void close_data(lu* session, const TransferRequest&)
{
    Transfer& transfer = session->ftcb.transfer;
    if (transfer.ft) {
        transfer.flags.data_closed = close_local_file(*transfer.ft);
        if (!transfer.flags.data_closed)
            show_local_error(session, "error closing file");
    }
    transfer.state = State::MessageOpen;
    ft_close_ack(session);
}

/// The data may still be open, if the host skipped its close: the message then fails the transfer.
void open_message(lu* session)
{
    session->ftcb.transfer.block = 1;
    session->ftcb.transfer.state = State::MessageHeader;
    ft_open_ack(session);
}

void receive_message(lu* session, const TransferRequest& request)
{
    ft_block_ack(session, session->ftcb.transfer.block);
    const std::string_view text{reinterpret_cast<const char*>(request.data.data()), request.data.size()};
    conclude_transfer(session, text.substr(0, text.rfind(message_end)));
}

/// For a request that only announces the next one, and gets no reply.
template <State Next>
void advance(lu* session, const TransferRequest&)
{
    session->ftcb.transfer.state = Next;
}

struct Transition {
    State state;
    RequestKind kind;
    void (*handle)(lu*, const TransferRequest&);
};

constexpr Transition transitions[] = {
    {State::DataOpen, RequestKind::OpenData, open_data},
    {State::DataHeader, RequestKind::InsertHeader, advance<State::DataBlock>},
    {State::DataHeader, RequestKind::Close, close_data},
    {State::DataBlock, RequestKind::InsertData, receive_block},
    {State::DataBlock, RequestKind::Close, close_data},
    {State::SetCursor, RequestKind::SetCursor, advance<State::Get>},
    {State::Get, RequestKind::Get, ft_send_block},
    {State::Close, RequestKind::Close, close_data},
    {State::MessageHeader, RequestKind::InsertHeader, advance<State::MessageBlock>},
    {State::MessageHeader, RequestKind::Close, close_data},
    {State::MessageBlock, RequestKind::InsertData, receive_message},
    {State::MessageBlock, RequestKind::Close, close_data},
};

void ft_process_request(lu* session, const TransferRequest& request)
{
    Transfer& transfer = session->ftcb.transfer;
    if (transfer.reply_due)
        restart_reply_time(session);
    if (std::exchange(transfer.flags.error, false) && request.kind == RequestKind::OpenData &&
        in_data_phase(transfer.state))
        await_new_open(transfer);

    // An abort is owed to the host even when the transfer has ended on our side while it was silent.
    if (transfer.flags.abort_requested)
        return report_abort(session);
    if (transfer.state == State::Idle)
        return refuse_out_of_sequence(session, request);
    if (request.kind == RequestKind::OpenMessage)
        return open_message(session);

    for (const Transition& transition : transitions) {
        if (transition.state == transfer.state && transition.kind == request.kind)
            return transition.handle(session, request);
    }
    refuse_out_of_sequence(session, request);
}

// The host sends a header with each data block, and a set cursor with each get, and reads one reply for the two. A
// first request that has been answered, whatever the answer, leaves the second without one.
bool opens_pair(ByteSpan field)
{
    return field[0] == byte_of(RequestType::SetCursor) ||
           (field[0] == byte_of(RequestType::Insert) && field.size() > 1 && field[1] == insert_header_subtype);
}

bool closes_pair(ByteSpan field)
{
    return field[0] == byte_of(RequestType::Get) ||
           (field[0] == byte_of(RequestType::Insert) && (field.size() < 2 || field[1] != insert_header_subtype));
}

void answer(lu* session, ByteSpan field)
{
    ftcb& block = session->ftcb;
    if (std::exchange(block.pair_answered, false) && closes_pair(field))
        return;
    const std::uint32_t replies_before = block.replies;
    if (const auto request = ft_check_request(field))
        ft_process_request(session, *request);
    else
        refuse_malformed(session, field);
    block.pair_answered = opens_pair(field) && block.replies != replies_before;
}

}  // namespace

void wsf_ft(buf* buffer)
{
    trace(Trace::Stream, "wsf_ft:  buf %x\n", trace_id(buffer));
    lu* session = buffer->lu;
    if (std::exchange(session->dscb.wsf_state, collecting_state) == first_wsf_state)
        session->work.clear();
    while (more_bytes(buffer))
        collect_byte(session, take_byte(buffer));
    if (!field_complete(session))
        return;

    answer(session, session->work);
}
