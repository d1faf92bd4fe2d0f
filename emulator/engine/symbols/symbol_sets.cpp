#include "emulator/engine/symbols/symbol_sets.h"

#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/reader.h"

namespace {

/// The data stream also writes colour k as this plus k.
constexpr std::uint8_t color_code_base = 0xF0;

constexpr int rows_kept_by_skip = 12;

std::uint8_t color_index(std::uint8_t clr)
{
    if (clr == 0)
        return White;
    const int number = clr >= color_code_base ? clr - color_code_base : clr;
    return number <= White ? low_byte(number) : byte_of(Black);
}

Dib fitted_to_cell(const dcb& display, const ps& set, Dib symbol)
{
    if (set.rws > last_text_symbol_slot || (symbol.width == display.def_col && symbol.height == display.def_char_row))
        return symbol;
    diagnostic("resize the pixmap data before storing it\n");
    const bool skips = set.flags.skip && set.type == SymbolFormat::Sliced;
    const int rows = skips ? std::min(rows_kept_by_skip, symbol.height) : symbol.height;
    return scaled_dib(symbol, rows, display.def_col, display.def_char_row);
}

void store_monochrome(ps& set, int n, Dib symbol)
{
    std::vector<std::uint8_t> drawn = pixel_bytes(symbol);
    set.chars[n] = ProgrammedSymbol{std::move(symbol), std::move(drawn)};
}

/// A host builds a symbol of several colours from one load for each. Loads of different sizes can't be combined.
void store_colored(ps& set, int n, const Dib& symbol)
{
    auto& entry = set.chars[n];
    if (!entry || entry->pixels.width != symbol.width || entry->pixels.height != symbol.height)
        entry = ProgrammedSymbol{blank_dib(symbol.width, symbol.height, PixelDepth::Colored), {}};
    const std::uint8_t color = color_index(set.clr);
    for (int row = 0; row < symbol.height; ++row) {
        for (int x = 0; x < symbol.width; ++x) {
            if (dib_pixel(symbol, x, row) != 0)
                merge_pixel(entry->pixels, x, row, color);
        }
    }
    entry->drawn = pixel_bytes(entry->pixels);
}

void store_ps(lu* session, int code_point, Dib symbol, ps& set)
{
    const int n = code_point - first_symbol_code_point;
    if (n < 0 || n >= symbols_per_set) {
        diagnostic("%s: invalid PS id: 0x%.2x, rws: %d\n", __func__, code_point, set.rws);
        return stream_error(session, Prog::BadStructuredField);
    }
    symbol = fitted_to_cell(session->dcb, set, std::move(symbol));
    if (is_color_slot(set.rws))
        store_colored(set, n, symbol);
    else
        store_monochrome(set, n, std::move(symbol));
    trace(Trace::SymbolStore, "pixmap for id: 0x%.2x, rws: %d\n", n, set.rws);
}

void clear_ps(ps& set)
{
    set.chars.fill(std::nullopt);
}

void remove_namesakes(lu* session, const SymbolSetHeader& header)
{
    if (header.flags.multi_lcid)
        diagnostic("load rws forloop 2\n");
    for (const auto& other : session->dcb.ps) {
        if (other && other->rws != header.rws && other->lcid == header.lcid &&
            !(header.flags.multi_lcid && other->flags.multi_lcid))
            free_ps(session, other->rws);
    }
}

void reuse_set(lu* session, ps& set, const SymbolSetHeader& header)
{
    diagnostic("load rws=%d, same ps=0x%x\n", header.rws, trace_id(&set));
    if (header.flags.clear) {
        diagnostic("load rws, call clear_ps\n");
        clear_ps(set);
    }
    if (set.lcid != header.lcid) {
        diagnostic("lcid don'g match, calloc new chars\n");
        set = ps{header};
    }
    remove_namesakes(session, header);
}

}  // namespace

int rws_for_lcid(const lu* session, std::uint8_t lcid)
{
    if (lcid == 0 || (lcid >= first_base_lcid && lcid <= last_base_lcid))
        return 0;
    for (const auto& set : session->dcb.ps) {
        if (set && set->lcid == lcid)
            return set->rws;
    }
    return no_rws;
}

std::uint8_t lcid_of_rws(const lu* session, int rws)
{
    const ps* set = symbol_set_in(session, rws);
    return set ? set->lcid : no_lcid;
}

const ps* symbol_set_in(const lu* session, int rws)
{
    return rws < symbol_slot_count ? session->dcb.ps[rws].get() : nullptr;
}

const ProgrammedSymbol* find_symbol(const ps& set, int n)
{
    return n >= 0 && n < symbols_per_set && set.chars[n] ? &*set.chars[n] : nullptr;
}

void load_rws(lu* session)
{
    const SymbolSetHeader& header = session->dscb.lps;
    auto& set = session->dcb.ps[header.rws];
    if (set) {
        reuse_set(session, *set, header);
    }
    else {
        set = std::make_unique<ps>(ps{header});
        diagnostic("load rws=%d,new_ps=0x%x\n", header.rws, trace_id(set.get()));
    }

    // No load can name the blank's code point.
    if (!set->chars.front()) {
        diagnostic("load rwd store id 0,ps=0x%x\n", trace_id(set.get()));
        const dcb& display = session->dcb;
        store_ps(session, first_symbol_code_point,
                 blank_dib(display.def_col, display.def_char_row, PixelDepth::Monochrome), *set);
    }
}

void convert_lps_symbols(lu* session)
{
    const SymbolSetHeader& header = session->dscb.lps;
    ps& set = *session->dcb.ps[header.rws];
    set.clr = header.clr;

    const std::size_t size = symbol_data_size(header.dsw, header.dsh);
    int code_point = header.start;
    for (ByteSpan data = session->work; data.size() >= size; data = data.subspan(size))
        store_ps(session, code_point++, decode_symbol(header.type, header.dsw, header.dsh, data.first(size)), set);
}

void free_ps(lu* session, int rws)
{
    session->dcb.ps[rws].reset();
}

void blank_color_symbols(lu* session)
{
    for (const auto& set : session->dcb.ps) {
        if (!set || !is_color_slot(set->rws))
            continue;
        for (auto& symbol : set->chars) {
            if (symbol) {
                std::ranges::fill(symbol->pixels.bits, 0);
                std::ranges::fill(symbol->drawn, 0);
            }
        }
    }
}
