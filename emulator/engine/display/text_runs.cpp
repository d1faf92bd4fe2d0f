/*
 * Walks the buffer cell by cell, works out how each cell looks and which font code it shows, and
 * joins neighbours in a row that look alike. The walk carries the governing field attribute along
 * with it, so the buffer is searched for a field just once, at the start.
 */
#include "emulator/engine/display/text_runs.h"

#include "emulator/engine/display/colors.h"
#include "emulator/engine/stream/presentation_space.h"

namespace {

struct DrawnCell {
    Attributes appearance;
    std::uint8_t font_code = ' ';
    bool overlined = false;
};

DrawnCell drawn_cell(const lu* session, int position, int field)
{
    const std::uint8_t code = session->screen[position];
    DrawnCell cell{cell_appearance(session, position, field)};
    if (position == field && session->flags.extended_attributes) {
        // A field's highlighting and symbols begin behind its attribute.
        cell.appearance = {.color = cell.appearance.color};
    }
    else if (field != no_position && is_nondisplay(session->screen[field])) {
        // Text of a nondisplay field becomes blanks here, so a run never carries it; set 0 keeps
        // its programmed symbols from being drawn too.
        cell.appearance.character_set = 0;
        cell.font_code = session->dcb.dtab[display_code::blank];
    }
    else if (cell.appearance.character_set == 0) {
        cell.font_code = session->dcb.dtab[code];
        cell.overlined = code == display_code::duplicate || code == display_code::field_mark;
    }
    return cell;
}

}  // namespace

std::vector<TextRun> cut_into_runs(lu* session, int start, int count)
{
    std::vector<TextRun> runs;
    int position = wrap_position(session, start);
    int field = find_fa(session, position);
    // At most one turn round the buffer, so no cell is cut twice.
    for (int left = std::min(count, session->bufsize); left > 0; --left) {
        if (is_field_attribute(session->screen[position]))
            field = position;
        const DrawnCell cell = drawn_cell(session, position, field);
        // A row's first cell opens a run even if it looks like the cell before: with 80 columns,
        // position 80 never joins 79. This also splits a run where the walk wraps to 0.
        if (runs.empty() || runs.back().appearance != cell.appearance || position % session->col == 0)
            runs.push_back({position, cell.appearance, {}, {}});
        runs.back().text += static_cast<char>(cell.font_code);
        if (cell.overlined)
            runs.back().overlined.push_back(position);
        position = next_position(session, position);
    }
    return runs;
}
