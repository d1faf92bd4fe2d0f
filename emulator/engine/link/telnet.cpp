#include "emulator/engine/link/telnet.h"

#include "emulator/engine/display/frames.h"
#include "emulator/engine/link/buffers.h"
#include "emulator/engine/link/negotiation.h"
#include "emulator/engine/link/network.h"
#include "emulator/engine/link/telnet_codes.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/records.h"

#include <utility>

using telnet::module_name;

namespace {

// A read fills at most one record buffer: it adds the byte held from the read before, but holds back its own last.
constexpr std::size_t receive_area_size = big_buffer_size;

// A full buffer with every byte doubled, and IAC EOR.
constexpr std::size_t send_area_size = 2 * big_buffer_size + 2;

// Only the first two bytes are ever looked at; what exceeds this is dropped.
constexpr std::size_t longest_subnegotiation = 1024;

/// The work on the bytes of one read.
struct Input {
    lu* session;
    ByteSpan unread;
    buf* record = nullptr;  ///< Being filled.
};

buf* take_inbound_buffer(lu* session, pool* from, std::uint8_t frame_bits)
{
    buf* buffer = get_empty_buffer(from, session, frame_bits);
    if (!buffer) {
        diagnostic("%s:%d No more buffers!!\n", module_name, __LINE__);
        end_session(session, ExitFailure);
    }
    return buffer;
}

void store_held_byte(Input& input)
{
    TelnetState& state = input.session->telnet;
    if (!state.held_byte)
        return;
    if (!input.record) {
        const bool first = std::exchange(state.tn_flags.at_record_start, false);
        input.record = take_inbound_buffer(input.session, &big_pool, first ? frame::begins_record : 0);
    }
    if (input.record)
        append_byte(input.record, *state.held_byte);
    state.held_byte.reset();
}

void accept_data(Input& input, std::uint8_t byte)
{
    TelnetState& state = input.session->telnet;
    if (std::exchange(state.tn_flags.negotiation_unchecked, false))
        check_negotiation(input.session);
    store_held_byte(input);
    state.held_byte = byte;
}

void deliver_record_buffer(Input& input, std::uint8_t frame_bits)
{
    buf* buffer = std::exchange(input.record, nullptr);
    if (!buffer)
        return;
    if (input.session->closed)
        return free_buffer(buffer);
    buffer->frame |= frame_bits;
    buffer->data = buffer->area.data();
    parse_ds(buffer);
}

void end_record(Input& input)
{
    if (!input.unread.empty() && tracing(Trace::Telnet)) {
        diagnostic("%s:%d Bytes found after EOR (%d).\n", module_name, __LINE__, static_cast<int>(input.unread.size()));
        dump_hex("hex_dump", input.unread);
    }
    store_held_byte(input);
    deliver_record_buffer(input, frame::ends_record);
    input.session->telnet.tn_flags.at_record_start = true;
    if (input.session->closed)
        return;
    if (buf* notice = take_inbound_buffer(input.session, &small_pool, frame::end_notice))
        parse_ds(notice);
}

TelnetReceive accept_command(Input& input, std::uint8_t command)
{
    switch (command) {
    case telnet::will:
        return TelnetReceive::AfterWill;
    case telnet::wont:
        return TelnetReceive::AfterWont;
    case telnet::do_:
        return TelnetReceive::AfterDo;
    case telnet::dont:
        return TelnetReceive::AfterDont;
    case telnet::sb:
        input.session->telnet.sb_buf.clear();
        return TelnetReceive::Subnegotiation;
    case telnet::eor:
        end_record(input);
        break;
    case telnet::iac:
        accept_data(input, command);
        break;
    default:
        break;
    }
    return TelnetReceive::Data;
}

/// Gives the state for the next byte.
TelnetReceive accept_byte(Input& input, std::uint8_t byte)
{
    lu* session = input.session;
    switch (session->telnet.tn_state) {
    case TelnetReceive::Data:
        if (byte == telnet::iac)
            return TelnetReceive::AfterIac;
        accept_data(input, byte);
        break;
    case TelnetReceive::AfterIac:
        return accept_command(input, byte);
    case TelnetReceive::AfterWill:
        host_says_will(session, byte);
        break;
    case TelnetReceive::AfterWont:
        host_says_wont(session, byte);
        break;
    case TelnetReceive::AfterDo:
        host_says_do(session, byte);
        break;
    case TelnetReceive::AfterDont:
        host_says_dont(session, byte);
        break;
    case TelnetReceive::Subnegotiation:
        if (byte == telnet::iac)
            return TelnetReceive::SubnegotiationAfterIac;
        if (session->telnet.sb_buf.size() < longest_subnegotiation)
            session->telnet.sb_buf.push_back(byte);
        return TelnetReceive::Subnegotiation;
    case TelnetReceive::SubnegotiationAfterIac:
        if (byte != telnet::se)
            return TelnetReceive::Subnegotiation;
        end_subnegotiation(session);
        break;
    }
    return TelnetReceive::Data;
}

void accept_read(lu* session, ByteSpan bytes)
{
    if (tracing(Trace::Telnet)) {
        diagnostic("fd: %d\n", static_cast<int>(session->sock));
        dump_hex("read from net", bytes);
    }
    Input input{session, bytes};
    while (!input.unread.empty() && !session->closed) {
        const std::uint8_t byte = input.unread.front();
        input.unread = input.unread.subspan(1);
        session->telnet.tn_state = accept_byte(input, byte);
    }
    deliver_record_buffer(input, 0);
}

}  // namespace

int telnet_connect(lu* session)
{
    if (const int result = connect_socket(session); result < 0) {
        end_session(session, ExitFailure);
        return result;
    }
    session->dscb.ru_out = big_buffer_size;
    session->state = SessionState::InSession;
    for (const auto message : {StatusMessage::Ready, StatusMessage::OnlineNonSna, StatusMessage::MyJob})
        set_status(session, message);
    return 0;
}

void net_input(SocketHandle sock)
{
    lu* session = find_session_lu(sock);
    if (!session) {
        diagnostic("%s:%d No lu found for fd %d.\n", module_name, __LINE__, static_cast<int>(sock));
        exit_program(ExitFailure);
    }

    std::array<std::uint8_t, receive_area_size> area;
    const int count = receive_bytes(sock, area);
    if (count > 0) {
        accept_read(session, ByteSpan{area}.first(count));
        // Half a record is not shown: the screen is drawn once it has ended.
        if (!input_waiting(sock) && session->dscb.command == Command::None)
            bring_screen_up_to_date(session);
    }
    else if (count == receive_closed) {
        trace(Trace::Telnet, "%s:%d Warning: read 0 bytes from network!\n", module_name, __LINE__);
        end_session(session, ExitNormal);
    }
    else if (count == receive_failed) {
        diagnostic("%s:%d Error in reading network!\n", module_name, __LINE__);
        end_session(session, ExitFailure);
    }
}

void telnet_write(const buf* buffer)
{
    std::array<std::uint8_t, send_area_size> area;
    std::size_t length = 0;
    for (const std::uint8_t byte : contents(buffer)) {
        area[length++] = byte;
        if (byte == telnet::iac)
            area[length++] = byte;
    }
    if (has_frame(buffer, frame::last_of_chain)) {
        area[length++] = telnet::iac;
        area[length++] = telnet::eor;
    }

    const ByteSpan framed = ByteSpan{area}.first(length);
    if (tracing(Trace::Telnet))
        dump_hex("net write", framed);
    bring_screen_up_to_date(buffer->lu);
    if (send_bytes(buffer->lu->sock, framed) != length) {
        diagnostic("%s:%d Error writing to network, error: %d\n", module_name, __LINE__, last_socket_error());
        end_session(buffer->lu, ExitFatal);
    }
}

void telnet_break(lu* session)
{
    constexpr std::array command{telnet::iac, telnet::brk};
    if (tracing(Trace::Telnet))
        dump_hex("Telnet break", command);
    bring_screen_up_to_date(session);
    send_bytes(session->sock, command);
}
