#include "emulator/engine/link/negotiation.h"

#include "emulator/engine/display/frames.h"
#include "emulator/engine/link/telnet_codes.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/presentation_space.h"

using telnet::module_name;

namespace {

// clang-format off
constexpr std::array option_names{
    "BINARY", "ECHO", "RCP", "SUPPRESS GO AHEAD", "NAME", "STATUS", "TIMING MARK", "RCTE", "NAOL", "NAOP", "NAOCRD",
    "NAOHTS", "NAOHTD", "NAOFFD", "NAOVTS", "NAOVTD", "NAOLFD", "EXTEND ASCII", "LOGOUT", "BYTE MACRO",
    "DATA ENTRY TERMINAL", "SUPDUP", "SUPDUP OUTPUT", "SEND LOCATION", "TERMINAL TYPE", "END OF RECORD"};
// clang-format on

std::string option_name(std::uint8_t option)
{
    return option < option_names.size() ? option_names[option] : std::to_string(option);
}

bool is_needed(std::uint8_t option)
{
    return option == telnet::binary || option == telnet::terminal_type || option == telnet::end_of_record;
}

void doubt_the_host()
{
    diagnostic("%s:%d Are you sure it's an IBM?\n", module_name, __LINE__);
}

// A host that asks without ever reading would otherwise stop all sessions for the time limit of each answer in turn.
void send_or_close(lu* session, ByteSpan answer)
{
    bring_screen_up_to_date(session);
    const std::size_t sent = send_bytes(session->sock, answer);
    if (sent == answer.size())
        return;
    diagnostic("attempted: %d, wrote: %d\n", static_cast<int>(answer.size()), static_cast<int>(sent));
    end_session(session, ExitFatal);
}

void send_answer(lu* session, const char* title, ByteSpan answer)
{
    if (tracing(Trace::Telnet))
        dump_hex(title, answer);
    send_or_close(session, answer);
}

/// One direction of an option: the host's WILL, or its DO.
struct Request {
    const char* name;
    const char* dump_title;
    std::uint8_t consent;
    std::uint8_t refusal;
};

void answer_request(lu* session, const Request& request, std::bitset<256>& agreed, std::uint8_t option)
{
    if (!is_needed(option)) {
        trace(Trace::Telnet, "%s:%d Refusing host telnet request of '%s %s'.\n", module_name, __LINE__, request.name,
              option_name(option).c_str());
        trace(Trace::Telnet, "%s:%d Warning, it may not be an IBM.\n", module_name, __LINE__);
        send_or_close(session, std::array{telnet::iac, request.refusal, option});
    }
    // Answering a repeated request could start an endless exchange.
    else if (!agreed[option]) {
        agreed[option] = true;
        send_answer(session, request.dump_title, std::array{telnet::iac, request.consent, option});
    }
}

// Only needed options are ever agreed, so the withdrawal of any other changes nothing.
void accept_withdrawal(lu* session, const char* verb, std::uint8_t option)
{
    if (!is_needed(option))
        return;
    diagnostic("%s:%d Remote host says '%s %s'.\n", module_name, __LINE__, verb, option_name(option).c_str());
    doubt_the_host();
    end_session(session, ExitFailure);
}

void send_terminal_type(lu* session)
{
    if (session->telnet.tn_flags.terminal_type_sent && tracing(Trace::Telnet)) {
        diagnostic("%s:%d Remote host wants a different terminal type.\n", module_name, __LINE__);
        doubt_the_host();
    }
    session->telnet.tn_flags.terminal_type_sent = true;

    const std::string name =
        std::string{model_traits(session->model).terminal_type} + (session->profile.extended ? "-E" : "");
    std::vector<std::uint8_t> answer{telnet::iac, telnet::sb, telnet::terminal_type, telnet::is};
    for (const char character : name)
        answer.push_back(character);
    answer.push_back(telnet::iac);
    answer.push_back(telnet::se);
    send_answer(session, "term type", answer);
}

}  // namespace

void host_says_will(lu* session, std::uint8_t option)
{
    answer_request(session, {"WILL", "WILL Response", telnet::do_, telnet::dont}, session->telnet.tn_remote, option);
}

void host_says_wont(lu* session, std::uint8_t option)
{
    accept_withdrawal(session, "WONT", option);
}

void host_says_do(lu* session, std::uint8_t option)
{
    answer_request(session, {"DO", "DO Response", telnet::will, telnet::wont}, session->telnet.tn_local, option);
}

void host_says_dont(lu* session, std::uint8_t option)
{
    accept_withdrawal(session, "DONT", option);
}

void end_subnegotiation(lu* session)
{
    const auto& request = session->telnet.sb_buf;
    if (request.size() >= 2 && request[0] == telnet::terminal_type && request[1] == telnet::send)
        send_terminal_type(session);
}

void check_negotiation(lu* session)
{
    const auto& remote = session->telnet.tn_remote;
    const auto& local = session->telnet.tn_local;
    if (remote[telnet::binary] && remote[telnet::end_of_record] && local[telnet::binary] &&
        local[telnet::end_of_record] && local[telnet::terminal_type])
        return;
    diagnostic("%s:%d Unsuccessful negotiation of necessary telnet options.\n", module_name, __LINE__);
    doubt_the_host();
    end_session(session, ExitFailure);
}
