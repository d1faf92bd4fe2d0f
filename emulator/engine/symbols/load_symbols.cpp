#include "emulator/engine/symbols/load_symbols.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/reader.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/graphics.h"

namespace {

/// What the next byte is, in the order of the field.
enum class LoadState : std::uint8_t {
    Flags = first_wsf_state,
    Lcid,
    Start,
    Rws,
    ExtensionLength,
    ExtensionFlags,
    Width,
    Height,
    Subsection,
    Color,
    StartingSubsection,
    RestOfExtension,
    Data,
};

namespace load_bit {
constexpr std::uint8_t extended = 0x80;
constexpr std::uint8_t clear = 0x40;
constexpr std::uint8_t skip = 0x20;
constexpr std::uint8_t format = 0x1F;
}  // namespace load_bit

constexpr std::uint8_t multi_lcid_bit = 0x10;

void require(lu* session, bool sound)
{
    if (!sound)
        stream_error(session, Prog::BadStructuredField);
}

void begin_load(lu* session, std::uint8_t flags)
{
    SymbolSetHeader& header = session->dscb.lps;
    header = {};
    header.flags.extended = flags & load_bit::extended;
    header.flags.clear = flags & load_bit::clear;
    header.flags.skip = flags & load_bit::skip;
    header.type = static_cast<SymbolFormat>(flags & load_bit::format);
    session->work.clear();
    require(session, is_valid_format(header.type));
}

/// A load into a slot that is in use goes on as its set began.
void choose_slot(lu* session, std::uint8_t rws)
{
    SymbolSetHeader& header = session->dscb.lps;
    header.rws = rws;
    require(session, rws >= first_loadable_slot && rws < symbol_slot_count);
    if (const ps* set = symbol_set_in(session, rws)) {
        header.dsw = set->dsw;
        header.dsh = set->dsh;
        header.flags.skip |= set->flags.skip;
    }
}

void take_item(lu* session, LoadState state, std::uint8_t byte)
{
    SymbolSetHeader& header = session->dscb.lps;
    switch (state) {
    case LoadState::Flags:
        return begin_load(session, byte);
    case LoadState::Lcid:
        header.lcid = byte;
        return;
    case LoadState::Start:
        header.start = byte;
        return require(session, byte > first_symbol_code_point && byte < first_symbol_code_point + symbols_per_set);
    case LoadState::Rws:
        return choose_slot(session, byte);
    case LoadState::ExtensionLength:
        header.length = byte;
        return require(session, byte != 0);  // It counts itself.
    case LoadState::ExtensionFlags:
        header.flags.multi_lcid = byte & multi_lcid_bit;
        return;
    case LoadState::Width:
        header.dsw = byte != 0 ? byte : header.dsw;
        return;
    case LoadState::Height:
        header.dsh = byte != 0 ? byte : header.dsh;
        return;
    case LoadState::Subsection:
    case LoadState::StartingSubsection:
        return require(session, byte == 0);
    case LoadState::Color:
        header.clr = byte;
        return;
    case LoadState::RestOfExtension:
        return;
    case LoadState::Data:
        return collect_byte(session, byte);
    }
    machine_check(session, "wsf_lps:  invalid dscb->wsf_state\n");
}

/// Counts off a byte of the extension, which may end after any of its items.
LoadState state_after(LoadState state, SymbolSetHeader& header)
{
    if (state == LoadState::Data || (state == LoadState::Rws && !header.flags.extended))
        return LoadState::Data;
    if (state >= LoadState::ExtensionLength && --header.length == 0)
        return LoadState::Data;
    return std::min(static_cast<LoadState>(byte_of(state) + 1), LoadState::RestOfExtension);
}

void finish_load(lu* session)
{
    const SymbolSetHeader& header = session->dscb.lps;
    if (session->dscb.wsf_state <= byte_of(LoadState::Rws))
        return stream_error(session, Prog::BadStructuredField);
    if (header.lcid == no_lcid)
        return free_ps(session, header.rws);
    if (is_sliced(header.type) && (header.dsw != standard_symbol_width || header.dsh != standard_symbol_height))
        return stream_error(session, Prog::BadStructuredField);
    load_rws(session);
    convert_lps_symbols(session);
}

}  // namespace

void wsf_lps(buf* buffer)
{
    trace(Trace::Graphics, "wsf_lps: buf 0x%x\n", trace_id(buffer));
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    while (more_bytes(buffer)) {
        const auto state = static_cast<LoadState>(stream.wsf_state);
        take_item(session, state, take_byte(buffer));
        stream.wsf_state = byte_of(state_after(state, stream.lps));
    }
    if (field_complete(session)) {
        finish_load(session);
        gr_symbols_changed(session);
    }
}
