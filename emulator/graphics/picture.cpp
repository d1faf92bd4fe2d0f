#include "emulator/graphics/picture.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/body_reader.h"
#include "emulator/graphics/graphics.h"

#include <utility>

namespace {

constexpr std::uint8_t draws_boundary_bit = 0x40;

/// False for a figure that can't bound an area.
bool add_to_boundary(AreaFigure& area, const Figure& figure)
{
    if (const auto* line = std::get_if<LineFigure>(&figure))
        area.outline.insert(area.outline.end(), line->points.begin(), line->points.end());
    else if (std::holds_alternative<ArcFigure>(figure) || std::holds_alternative<FilletFigure>(figure))
        area.curve_types.push_back(static_cast<int>(figure.index()));
    else
        return false;
    return true;
}

std::optional<std::uint8_t> choose_pattern(const lu* session)
{
    constexpr const char* routine = "gr_begin_area";
    const std::uint8_t symbol = session->grcb.attributes.pattern_symbol;
    const std::uint8_t set = session->grcb.attributes.pattern_set;
    if (symbol <= pattern_symbol::solid)
        return symbol;
    if (symbol == pattern_symbol::blank)
        return std::nullopt;

    // Programmed symbols don't serve as patterns.
    if (rws_for_lcid(session, set) == no_rws)
        diagnostic("%s: %s: pattern set not loaded: 0x%x\n", program_name, routine, set);
    else
        diagnostic("%s: %s: Unable to create pixmap: 0x%x, set: 0x%x\n", program_name, routine, symbol, set);
    return std::nullopt;
}

}  // namespace

void gr_add_object(lu* session, Figure figure)
{
    grcb& graphics = session->grcb;
    if (graphics.area && add_to_boundary(graphics.area->figure, figure) && !graphics.area->draws_boundary)
        return;
    add_to_segment(graphics.display_list, graphics.parser.identifier, {graphics.attributes.head, std::move(figure)});
}

void gr_begin_area(lu* session, std::uint8_t flags)
{
    grcb& graphics = session->grcb;
    if (graphics.area) {
        trace(Trace::GraphicsErrors, "%s: nested areas: 0x%.2x\n", __func__, byte_of(graphics.parser.structure_type));
        graphics.area.reset();
        return gr_refuse_order(session);
    }
    graphics.area = OpenArea{graphics.attributes.head, {choose_pattern(session)}, (flags & draws_boundary_bit) != 0};
}

void gr_end_area(lu* session, Operand operand)
{
    trace(Trace::Graphics, "%s: lu: %x\n", __func__, trace_id(session));
    grcb& graphics = session->grcb;
    std::optional<OpenArea> area = std::exchange(graphics.area, std::nullopt);
    const bool dropped = std::ranges::any_of(operand.rest(), [](std::uint8_t byte) { return byte != 0; });
    if (area && !dropped && !(area->figure.outline.empty() && area->figure.curve_types.empty()))
        add_to_segment(graphics.display_list, graphics.parser.identifier, {area->head, std::move(area->figure)});
}

void gr_erase_graphics(lu* session)
{
    if (!is_graphics_model(session->model))
        return;
    trace(Trace::Graphics, "%s: lu %x\n", __func__, trace_id(session));
    grcb& graphics = session->grcb;
    graphics.display_list = {};
    reset_attributes(graphics.attributes, session->dcb);

    // An area stays open, but what it has collected belonged to the picture.
    if (graphics.area)
        graphics.area->figure = {graphics.area->figure.pattern};
}
