/*
 * Keeps no symbol sets and draws no graphics; both structured-field handlers answer with an
 * unknown command.
 */
#include "emulator/engine/stream/reader.h"
#include "emulator/engine/symbols/load_symbols.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/graphics.h"

int rws_for_lcid(const lu*, std::uint8_t lcid)
{
    // The condition covers the whole "or": 0 and 0xF0 to 0xF7 give set 0, while 0x40 gives no_rws.
    return lcid == 0 || (lcid >= 0xF0 && lcid <= 0xF7) ? 0 : no_rws;
}
std::uint8_t lcid_of_rws(const lu*, int)
{
    return no_lcid;
}
void blank_color_symbols(lu*) {}
void wsf_lps(buf* buffer)
{
    stream_error(buffer->lu, Prog::UnknownCommand);
}
void gr_begin_field(lu*) {}
void wsf_graphics(buf* buffer)
{
    stream_error(buffer->lu, Prog::UnknownCommand);
}
void gr_erase_graphics(lu*) {}
void gr_detach_cursor(lu*) {}
void gr_draw_cursor(lu*, bool) {}
void gr_format_gd(Reply&) {}
