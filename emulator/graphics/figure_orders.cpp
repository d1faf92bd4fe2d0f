/*
 * Makes figures from the operands of drawing orders and adds them to the picture with the
 * attributes then in effect. The order code in the parser tells whether a figure names its start
 * or begins at the current position. Lines and fillets move the current position to their last
 * point; markers, strings, arcs and images leave it alone. An image takes several orders: it is
 * begun, given rows and ended, and is kept in the session between them.
 */
#include "emulator/graphics/figure_orders.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/body_reader.h"
#include "emulator/graphics/geometry/text_placement.h"
#include "emulator/graphics/picture.h"

#include <cmath>

namespace {

constexpr std::size_t offset_size = 2;
// The multiplier is a word with the whole part in its high byte and the fraction in its low byte:
// 0x0180 is 384 / 256 = 1.5.
constexpr double arc_fraction_unit = 256;

/// Relative lines could wander on until a coordinate overflows. No absolute point lies this far out.
constexpr int max_coordinate = 1 << 16;

bool order_has(const lu* session, std::uint8_t bit)
{
    return (session->grcb.parser.order_code & bit) != 0;
}

void trace_order(const lu* session, const char* routine)
{
    trace(Trace::Graphics, "%s: lu: %x, order: 0x%.2x\n", routine, trace_id(session), session->grcb.parser.order_code);
}

// Takes a point off the operand only if the order names one, so it has to run before anything else
// is read.
PixelPoint read_start(const lu* session, Operand& operand)
{
    return order_has(session, figure_bit::position_given) ? read_point(session->grcb, operand) : session->grcb.current;
}

// The result has at least the start, so callers may use its last point. The operand is a copy,
// which leaves the caller's at full length for the trace. With 8 bytes, order 0xC1 gives two
// points and 0x81 three, the current position being the first. Bytes too few for a point are
// ignored.
PixelPath read_points(const lu* session, Operand operand)
{
    PixelPath points{read_start(session, operand)};
    while (operand.has(point_size))
        points.push_back(read_point(session->grcb, operand));
    return points;
}

PixelPath read_offsets(const lu* session, Operand operand)
{
    PixelPath points{read_start(session, operand)};
    while (operand.has(offset_size)) {
        // Each offset counts from the point before it, after that one was clamped. Offsets grow
        // upwards and pixel rows downwards, hence the minus for y: from (100, 50), the offset (5,
        // 3) leads to (105, 47).
        const int x = std::clamp(points.back().x + operand.signed_byte(), -max_coordinate, max_coordinate);
        const int y = std::clamp(points.back().y - operand.signed_byte(), -max_coordinate, max_coordinate);
        points.push_back({x, y});
    }
    return points;
}

void trace_line(const lu* session, const PixelPath& points, int length)
{
    const int count = static_cast<int>(points.size());
    // The name is spelled out because `__func__` would give this helper's.
    trace(Trace::Graphics, "%s: num points: %d, length: %d, rel: %d, cp: %d\n", "gr_line", count, length,
          order_has(session, figure_bit::relative), !order_has(session, figure_bit::position_given));
    for (int index = 0; index < count; ++index)
        trace(Trace::Graphics, "pt[%d]: %d %d\n", index, points[index].x, points[index].y);
}

}  // namespace

void gr_line(lu* session, Operand operand)
{
    grcb& graphics = session->grcb;
    trace(Trace::Graphics, "%s: lu: %x, order: 0x%.2x, current: %d, %d\n", __func__, trace_id(session),
          graphics.parser.order_code, graphics.current.x, graphics.current.y);
    const bool relative = order_has(session, figure_bit::relative);
    LineFigure line{relative ? read_offsets(session, operand) : read_points(session, operand)};
    trace_line(session, line.points, static_cast<int>(operand.rest().size()));
    // Has to come before the move, which gives the points away.
    graphics.current = line.points.back();
    gr_add_object(session, std::move(line));
}

void gr_fillet(lu* session, Operand operand)
{
    trace_order(session, __func__);
    FilletFigure fillet{read_points(session, operand)};
    trace(Trace::Graphics, "%s: num points: %d, length: %d, cp: %d\n", __func__, static_cast<int>(fillet.points.size()),
          static_cast<int>(operand.rest().size()), !order_has(session, figure_bit::position_given));
    session->grcb.current = fillet.points.back();
    gr_add_object(session, std::move(fillet));
}

void gr_marker(lu* session, Operand operand)
{
    trace_order(session, __func__);
    const DrawingAttributes& attributes = session->grcb.attributes;
    // The corners hold the centres of the markers until the loop below shifts them.
    MarkerFigure markers{read_points(session, operand), std::min(attributes.marker_width, max_marker_side),
                         std::min(attributes.marker_height, max_marker_side), attributes.marker_symbol};
    // Uses the limited size, so that a marker whose cell was cut down stays centred. A cell of 9
    // by 16 at (100, 50) gets the corner (96, 42).
    for (PixelPoint& point : markers.corners)
        point = {point.x - markers.width / 2, point.y - markers.height / 2};
    gr_add_object(session, std::move(markers));
}

void gr_string(lu* session, Operand operand)
{
    trace_order(session, __func__);
    const DrawingAttributes& attributes = session->grcb.attributes;
    // A set for which no slot is found refuses the order before anything is read or added.
    const int rws = rws_for_lcid(session, attributes.char_set);
    if (rws == no_rws)
        return gr_refuse_order(session);

    const bool symbols = rws >= first_loadable_slot;
    // Members of a braced list are initialized in order and `position` consumes its bytes here, so
    // what the loop below finds in the operand is only text.
    StringFigure text{.characters = {},
                      .char_set = symbols ? attributes.char_set : std::uint8_t{0},
                      .position = read_start(session, operand),
                      .width = rounded(attributes.char_width),
                      .height = rounded(attributes.char_height),
                      .char_angle = attributes.char_angle,
                      .char_shear = attributes.char_shear};
    for (const std::uint8_t code : operand.rest())
        text.characters += static_cast<char>(symbols ? code : session->dcb.dtab[session->dscb.eitab[code]]);
    trace(Trace::Graphics, "gr_string, len: %d, '%s'\n", static_cast<int>(text.characters.size()),
          text.characters.c_str());
    gr_load_text(session->dcb, text);
    gr_add_object(session, std::move(text));
}

void gr_arc(lu* session, Operand operand)
{
    trace_order(session, __func__);
    // The radii are the lengths of the vectors (p, s) and (q, r), scaled and cut to whole numbers;
    // the rotation is the direction of the first. With p = 3, s = 4 and a multiplier of 1.5, the
    // major radius is 7.5, kept as 7. A quarter turn is 5760 units.
    const auto [p, q, r, s] = session->grcb.attributes.arc;
    const PixelPoint centre = read_start(session, operand);
    const double multiplier = operand.word() / arc_fraction_unit;
    gr_add_object(session,
                  ArcFigure{.centre = centre,
                            .major_radius = static_cast<int>(std::hypot(p, s) * multiplier),
                            .minor_radius = static_cast<int>(std::hypot(q, r) * multiplier),
                            .rotation = static_cast<int>(direction_of(p, s) / full_turn * arc_units_per_turn)});
}

void gr_begin_image(lu* session, Operand operand)
{
    const PixelPoint position = read_start(session, operand);
    operand.skip(word_size);  // The format: there is only one.
    const int width = operand.word();
    const int height = operand.word();
    trace(Trace::Graphics, "begin_image: %s, w: %d, h: %d, x: %d, y: %d\n",
          order_has(session, figure_bit::position_given) ? "given" : "current", width, height, position.x, position.y);
    // Drops an image that was never ended. Doing so before the size check also means that after a
    // refused begin, the data and end orders that follow find no image and do nothing.
    session->grcb.image.reset();
    if (width > max_image_side || height > max_image_side)
        return gr_refuse_order(session);
    session->grcb.image = ImageFigure{position, width, height};
}

void gr_image_data(lu* session, Operand operand)
{
    trace(Trace::Graphics, "%s: lu: %x\n", __func__, trace_id(session));
    auto& image = session->grcb.image;
    // Rows beyond the stated height are ignored without an error, which keeps the host from
    // growing the image past it. A row is stored at the length it came in, whatever the width.
    if (image && std::ssize(image->rows) < image->height)
        image->rows.emplace_back(operand.rest().begin(), operand.rest().end());
}

void gr_end_image(lu* session, Operand /*operand*/)
{
    trace(Trace::Graphics, "%s: lu: %x\n", __func__, trace_id(session));
    auto& image = session->grcb.image;
    // An image with fewer rows than its height is added as it is.
    if (image)
        gr_add_object(session, std::move(*image));
    // Moving from the image does not empty the optional. Without the reset, a second end order
    // would add another figure.
    image.reset();
}
