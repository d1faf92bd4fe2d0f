/*
 * Goes through the steps of redrawing a session without a screen and requires that what would be
 * painted stays inside its bitmap. Text comes from the ranges recorded in platform.drawn, the
 * status line from the session's messages and the picture from its display list. Symbols from
 * symbol sets are checked wherever text or a picture string uses them. Call prepare_display first:
 * it sets the cell sizes, character map and colours used here.
 */
#include "tests/fuzz/drawing.h"

#include "emulator/engine/display/blink_list.h"
#include "emulator/engine/display/colors.h"
#include "emulator/engine/display/text_runs.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/status/attribute_indicators.h"
#include "emulator/engine/status/layouts.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/geometry/area_fill.h"
#include "emulator/graphics/geometry/clipping.h"
#include "emulator/graphics/geometry/curves.h"
#include "emulator/graphics/rendering/figure_painting.h"
#include "emulator/graphics/rendering/images.h"
#include "tests/fuzz/harness.h"
#include "tests/support/engine/recording_platform.h"

#include <utility>

namespace {

// Right and bottom lie one past the last pixel, so they may equal the bitmap's own edges.
bool lies_in_bitmap(const lu* session, const PixelRect& rect)
{
    const PixelRect bitmap = whole_bitmap(session);
    return rect.left >= 0 && rect.top >= 0 && rect.right <= bitmap.right && rect.bottom <= bitmap.bottom;
}

void draw_pixels(const Dib& dib)
{
    // The size must match exactly, with rows measured by dib_row_bytes, which takes the bits per
    // pixel into account.
    require(dib.width > 0 && dib.height > 0 &&
                dib.bits.size() == dib.height * dib_row_bytes(dib.width, dib.bits_per_pixel),
            "a bitmap holds all its rows");
}

void draw_symbol(lu* session, int slot, int number)
{
    const ps* set = symbol_set_in(session, slot);
    // A slot without a set, or a set without this number, is no failure: nothing is drawn.
    if (const ProgrammedSymbol* symbol = set ? find_symbol(*set, number) : nullptr) {
        draw_pixels(symbol->pixels);
        // The drawn form has one entry per pixel, unlike the packed rows. The cast makes the
        // product a size_t, so it cannot overflow an int.
        require(symbol->drawn.size() == static_cast<std::size_t>(symbol->pixels.width) * symbol->pixels.height,
                "a symbol is ready to be drawn");
    }
}

void draw_run(lu* session, const TextRun& run)
{
    require(lies_in_bitmap(session, cells_rect(session, run.position, run.length())), "text lies in the bitmap");
    // The colour is not used; the call is there to run the lookup for this appearance.
    color_of(run.appearance);
    // Character set 0 has no symbols to fetch, so the loop is skipped for it.
    for (int cell = 0; run.appearance.character_set != 0 && cell < run.length(); ++cell)
        draw_symbol(session, run.appearance.character_set, session->screen[run.position + cell]);

    const blink area{text_rect(session, run.position, run.length())};
    // The area is dropped before it is added again, so redrawing does not pile up entries and text
    // that has stopped blinking leaves the list.
    drop_from_blink_list(session, area);
    if (run.appearance.highlighting == Highlighting::Blink)
        session->blink_list.push_back(area);
}

/// A bitmap's memory, of the session's size, into which figures are painted as they would be on screen.
PixelPlane plane_of(const lu* session)
{
    // The memory is shared by all calls: a plane is good only until the next call, which may
    // resize and so move the pixels.
    static std::vector<std::uint32_t> pixels;
    const PixelRect bitmap = whole_bitmap(session);
    pixels.resize(static_cast<std::size_t>(bitmap.width()) * bitmap.height());
    return {pixels.data(), bitmap.width(), bitmap.height()};
}

/// Checks what the painters of a redraw clip, before they paint each figure.
struct ClipChecks {
    lu* session;

    // A point is tested as a rectangle without width or height, so x may equal the right edge and
    // y the bottom edge.
    void check_path(const PixelPath& path) const
    {
        for (const PixelPath& run : visible_runs(path, whole_bitmap(session))) {
            for (const auto [x, y] : run)
                require(lies_in_bitmap(session, {x, y, x, y}), "a clipped line lies in its box");
        }
    }

    void operator()(const LineFigure& line) const { check_path(line.points); }

    void operator()(const ArcFigure& arc) const
    {
        // The pieces made from the arc are clipped again as ordinary lines, so both steps are
        // tested.
        for (const PixelPath& path : arc_points(arc, whole_bitmap(session)))
            check_path(path);
    }

    void operator()(const FilletFigure& fillet) const
    {
        for (const PixelPath& path : fillet_pieces(fillet, whole_bitmap(session)))
            check_path(path);
    }

    // Nothing is clipped here; the symbols of a string are checked by the draw_string callback in
    // draw_picture.
    void operator()(const StringFigure&) const {}

    void operator()(const ImageFigure& image) const
    {
        // The reach is worked out for opaque and for transparent painting, as it may differ. An
        // empty reach is accepted, for an image that has nothing to show in the bitmap.
        for (const bool opaque : {false, true}) {
            const PixelRect reach = image_reach(image, whole_bitmap(session), opaque);
            require(reach.empty() || lies_in_bitmap(session, reach), "a clipped image lies in its box");
        }
    }

    void operator()(const MarkerFigure&) const {}

    void operator()(const AreaFigure& area) const
    {
        // An area without a pattern counts as pattern 0, so even then the session must have at
        // least one pattern.
        require(area.pattern.value_or(0) < session->grcb.patterns.size(), "an area's pattern exists");
        // A span is one row high, hence the bottom edge at y + 1.
        for (const PixelSpan& span : area_spans(area.outline, whole_bitmap(session)))
            require(lies_in_bitmap(session, {span.left, span.y, span.right, span.y + 1}), "an area lies in its box");
    }
};

}  // namespace

void prepare_display(lu* session, FontMetrics font)
{
    // One font stands in for all three sizes, so cell sizes do not differ by font.
    lay_out_cells(session, {font, font, font});
    session->dcb.dtab = default_character_map;
    use_standard_cells(session->grcb.attributes, session->dcb);
    fill_colormap(session);
}

void draw_text(lu* session)
{
    // Taking the ranges empties the record, so the next call sees only what was drawn since, and
    // the loop below walks a list that nothing else changes.
    std::vector<DrawnRange> ranges = std::exchange(platform.drawn, {});
    // Only neighbouring repeats go: A A B A becomes A B A. A range drawn again later is still
    // redrawn in its turn.
    ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
    select_cell_size(session);
    for (const auto [start, count] : ranges) {
        for (const TextRun& run : cut_into_runs(session, start, count))
            draw_run(session, run);
    }
    // This has to follow the loop, because draw_run is what updates the blink list.
    require(lies_in_bitmap(session, blinking_bounds(session, false)), "what blinks lies in the bitmap");
    require(lies_in_bitmap(session, cursor_rect(session, session->kbcb.cursor)), "the cursor lies in the bitmap");
    cursor_color(session, session->kbcb.cursor);
}

void draw_status_line(lu* session)
{
    sl_ext_attr(session, session->kbcb.cursor);
    for (int number = 0; number < status_message_count; ++number) {
        // A message number of 0 means nothing is shown in that place, so no layout is looked up.
        const StatusLayout* layout = session->slcb.messages[number] ? layout_of(StatusMessage(number)) : nullptr;
        if (!layout)
            continue;
        require(message_color(*layout, session->slcb) < std::ssize(colormap), "a message's colour exists");
        for (const StatusItem& item : layout->items) {
            // The text itself is dropped; building it exercises the reading of the status fields.
            // Items without text are passed over.
            if (item.text)
                item_text(item, session->slcb);
        }
    }
}

void draw_picture(lu* session)
{
    // Every area has a pattern of gaps and dots, so that each is painted whatever the resources hold.
    const PictureSetting setting{
        .background = 0,
        .pattern_background = 2,
        .pattern_of = [](const AreaFigure&) { return std::optional{FillPattern{{0x5A}}}; },
        .draw_string =
            [&](const ObjectHead&, const StringFigure& text) {
                // Symbols are numbered from first_symbol_code_point, so that code point asks for
                // symbol 0. The string's character set is first translated to the slot draw_symbol
                // expects.
                for (const std::uint8_t code_point : text.characters)
                    draw_symbol(session, rws_for_lcid(session, text.char_set), code_point - first_symbol_code_point);
            },
    };
    // The callback checks an object's colour, then std::visit picks the ClipChecks overload for
    // its kind of figure. A new kind without an overload would not compile.
    replay_picture(plane_of(session), session->grcb.display_list, setting, [&](const DisplayObject& object) {
        require(object.head.color < colormap.size(), "an object's colour exists");
        std::visit(ClipChecks{session}, object.figure);
    });
}
