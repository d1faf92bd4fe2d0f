#include "tests/support/engine/terminal.h"

#include "emulator/engine/display/geometry.h"
#include "emulator/engine/link/network.h"
#include "emulator/engine/link/telnet_codes.h"
#include "emulator/engine/session/host_charset.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/records.h"

#include <utility>

namespace {

int terminals = 0;

void start_program()
{
    platform = {};
    trace_mask = 0;
    host_charset = charset_us;
    init_buffer_pool(default_buffers_per_pool);
}

// What the window's sizing does, for a font of 9 by 16 pixels, and without its diagnostics.
void size_display(lu* session)
{
    constexpr FontMetrics font{.width = 9, .ascent = 11, .descent = 3};
    const std::string diagnostics = platform.diagnostics;
    lay_out_cells(session, {font, font, font});
    session->dcb.dtab = default_character_map;
    platform.diagnostics = diagnostics;
}

lu* open_session(const profile& settings)
{
    if (terminals++ == 0)
        start_program();
    lu* session = allocate_session();
    session->profile = settings;
    select_model(session);
    size_display(session);
    load_session_maps(session);
    init_3270ds(session);
    OpenSession(session);
    return session;
}

}  // namespace

profile test_profile(const char* model)
{
    profile settings{};
    settings.model = model;
    settings.extended = true;
    settings.numlock = true;
    settings.bell = true;
    return settings;
}

Terminal::Terminal(const profile& settings, Negotiation negotiation)
    : session{open_session(settings)}, sock_{session->sock}
{
    if (negotiation == Negotiation::Done) {
        arrives(hex("FFFD18 FFFA1801FFF0 FFFD19 FFFB19 FFFD00 FFFB00"));
        wire();
    }
}

Terminal::~Terminal()
{
    run([this] { end_session(session, ExitNormal); });
    if (--terminals == 0)
        free_closed_sessions();
}

void Terminal::host_sends(const Bytes& record)
{
    arrives(framed(record));
}

void Terminal::host_sends_cut(const Bytes& record, std::size_t cut)
{
    const Bytes bytes = framed(record);
    arrives(ByteSpan{bytes}.first(cut));
    arrives(ByteSpan{bytes}.subspan(cut));
}

void Terminal::arrives(ByteSpan wire)
{
    connection().incoming += wire;
    while (!connection().incoming.empty() && !session->closed)
        run([this] { Network(sock_); });
}

void Terminal::host_hangs_up()
{
    run([this] { Network(sock_); });
}

RecordedConnection& Terminal::connection()
{
    return platform.connections.at(sock_);
}

Bytes Terminal::wire()
{
    return std::exchange(connection().outgoing, {});
}

std::vector<Bytes> Terminal::sent_records()
{
    std::vector<Bytes> records;
    Bytes record;
    const Bytes bytes = wire();
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (bytes[index] != telnet::iac || bytes.at(++index) == telnet::iac)
            record.push_back(bytes[index]);
        else if (bytes[index] == telnet::eor)
            records.push_back(std::exchange(record, {}));
    }
    return records;
}

Bytes Terminal::sent()
{
    Bytes joined;
    for (const Bytes& record : sent_records())
        joined += record;
    return joined;
}

std::string Terminal::text(int position, int count) const
{
    std::string shown;
    for (int index = 0; index < count; ++index) {
        const std::uint8_t cell = session->screen[(position + index) % session->bufsize];
        if (is_field_attribute(cell))
            shown += '|';
        else
            shown += cell == display_code::null ? '.' : static_cast<char>(default_character_map[cell]);
    }
    return shown;
}

int Terminal::prog() const
{
    return shows(StatusMessage::ProgramCheck) ? session->slcb.check_number : 0;
}

void Terminal::run(const std::function<void()>& call)
{
    try {
        call();
    }
    catch (const ProgramExit& exit) {
        exit_status = exit_status.value_or(exit.status);
    }
}
