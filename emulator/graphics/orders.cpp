/*
 * Carries out the drawing orders in a segment's body. gr_order gives parse_body three callbacks,
 * called as bytes arrive: begin_order looks at the code, run_short_order at the byte after it, and
 * run_long_order at the collected operand. The last two find their order through the code kept in
 * the session's parser, the long ones and the one-byte attributes by way of a table. Handlers
 * either change the attributes and current position in grcb, which later figures are drawn with,
 * or pass the operand on to the figure and area functions.
 */
#include "emulator/graphics/orders.h"

#include "emulator/engine/session/trace.h"
#include "emulator/graphics/body_reader.h"
#include "emulator/graphics/figure_orders.h"
#include "emulator/graphics/graphics_cursor.h"
#include "emulator/graphics/picture.h"

namespace {

constexpr const char* routine = "gr_order";

/// The fraction of a character cell's size that stands for a whole pixel.
constexpr double cell_fraction_unit = 65535;

// One order whose single byte goes straight into an attribute. Where traced_as is null, the change
// isn't traced.
struct AttributeOrder {
    DrawingOrder code;
    ByteAttribute attribute;
    const char* traced_as = nullptr;
};

// An order missing from this table makes run_attribute_order return false, so its second byte is
// then taken for a length instead of a value.
constexpr AttributeOrder attribute_orders[] = {
    {DrawingOrder::SetPatternSet, ByteAttribute::PatternSet},
    {DrawingOrder::SetColor, ByteAttribute::Color},
    {DrawingOrder::SetMix, ByteAttribute::Mix},
    {DrawingOrder::SetBackgroundMix, ByteAttribute::BackgroundMix},
    {DrawingOrder::SetLineType, ByteAttribute::LineType},
    {DrawingOrder::SetLineWidth, ByteAttribute::LineWidth},
    {DrawingOrder::SetPatternSymbol, ByteAttribute::PatternSymbol, "pattern_symbol"},
    {DrawingOrder::SetMarkerSymbol, ByteAttribute::MarkerSymbol},
    {DrawingOrder::SetCharacterSet, ByteAttribute::CharacterSet, "char_set"},
    {DrawingOrder::SetCharacterPrecision, ByteAttribute::CharacterPrecision, "char_prec"},
    {DrawingOrder::SetCharacterDirection, ByteAttribute::CharacterDirection, "char_dir"},
    {DrawingOrder::SetMarkerPrecision, ByteAttribute::MarkerPrecision},
    {DrawingOrder::SetMarkerSet, ByteAttribute::MarkerSet},
};

void show_comment(lu* /*session*/, Operand operand)
{
    dump_hex("gr_order: comment", operand.rest());
}

void show_characteristics(lu* /*session*/, Operand operand)
{
    dump_hex("gr_order: seg char's", operand.rest());
}

void set_current_position(lu* session, Operand operand)
{
    // read_point moves the pair to the origin and turns y over: with the origin at (100, 200), the
    // words 10 and 20 give the pixel (110, 180).
    session->grcb.current = read_point(session->grcb, operand);
}

void set_arc_parameters(lu* session, Operand operand)
{
    ArcParameters& arc = session->grcb.attributes.arc;
    // The list fixes the order in which the words are read: p, q, r, s. The table entry asks for
    // all four words, since a missing one would be read as zero.
    for (int* parameter : {&arc.p, &arc.q, &arc.r, &arc.s})
        *parameter = operand.signed_word();
}

void set_extended_color(lu* session, Operand operand)
{
    // Just the low byte counts: 0x00f2 and 0xfff2 set the same colour.
    session->grcb.attributes.extended_color = graphics_color(low_byte(operand.word()));
}

void set_character_cell(lu* session, Operand operand)
{
    DrawingAttributes& attributes = session->grcb.attributes;
    // Both whole parts come before both fractions, so width and height can't each be read in one
    // go. The words 9, 16, 32768, 0 give a width of about 9.5 and a height of 16.
    attributes.char_width = operand.signed_word();
    attributes.char_height = operand.signed_word();
    attributes.char_width += operand.word() / cell_fraction_unit;
    attributes.char_height += operand.word() / cell_fraction_unit;
    trace(Trace::Graphics, "char_width: %lf, char_height: %lf\n", attributes.char_width, attributes.char_height);
}

void set_character_angle(lu* session, Operand operand)
{
    session->grcb.attributes.char_angle = read_angle(operand);
    trace(Trace::Graphics, "char_angle: %lf\n", session->grcb.attributes.char_angle);
}

void set_character_shear(lu* session, Operand operand)
{
    session->grcb.attributes.char_shear = read_angle(operand);
    trace(Trace::Graphics, "char_shear: %lf\n", session->grcb.attributes.char_shear);
}

void set_marker_cell(lu* session, Operand operand)
{
    read_marker_cell(session->grcb.attributes, operand);
}

// least_size is a minimum in bytes, checked before run is called; a longer operand still reaches
// the handler whole. Zero admits an empty operand, which such a handler has to cope with.
struct LongOrder {
    DrawingOrder code;
    std::size_t least_size;
    void (*run)(lu* session, Operand operand);
};

// Orders with and without "Here" share a handler and differ in the least size: the plain form
// starts with a point, so it needs point_size, four bytes, more. Handlers for figures must
// therefore tell the two forms apart themselves.
constexpr LongOrder long_orders[] = {
    {DrawingOrder::Comment, 0, show_comment},
    {DrawingOrder::SegmentCharacteristics, 0, show_characteristics},
    {DrawingOrder::SetCurrentPosition, point_size, set_current_position},
    {DrawingOrder::SetArcParameters, 4 * word_size, set_arc_parameters},
    {DrawingOrder::SetExtendedColor, word_size, set_extended_color},
    {DrawingOrder::SetCharacterCell, 4 * word_size, set_character_cell},
    {DrawingOrder::SetCharacterAngle, point_size, set_character_angle},
    {DrawingOrder::SetCharacterShear, point_size, set_character_shear},
    {DrawingOrder::SetMarkerCell, point_size, set_marker_cell},
    {DrawingOrder::EndArea, 0, gr_end_area},
    {DrawingOrder::LineHere, 0, gr_line},
    {DrawingOrder::Line, point_size, gr_line},
    {DrawingOrder::RelativeLineHere, 0, gr_line},
    {DrawingOrder::RelativeLine, point_size, gr_line},
    {DrawingOrder::MarkersHere, 0, gr_marker},
    {DrawingOrder::Markers, point_size, gr_marker},
    {DrawingOrder::StringHere, 0, gr_string},
    {DrawingOrder::String, point_size, gr_string},
    {DrawingOrder::FilletHere, 0, gr_fillet},
    {DrawingOrder::Fillet, point_size, gr_fillet},
    {DrawingOrder::ArcHere, arc_multiplier_size, gr_arc},
    {DrawingOrder::Arc, point_size + arc_multiplier_size, gr_arc},
    {DrawingOrder::BeginImageHere, image_description_size, gr_begin_image},
    {DrawingOrder::BeginImage, point_size + image_description_size, gr_begin_image},
    {DrawingOrder::ImageData, 0, gr_image_data},
    {DrawingOrder::EndImage, 0, gr_end_image},
};

// The code is read back from the parser because an order's bytes may be spread over several calls
// of gr_order.
DrawingOrder current_order(const lu* session)
{
    return DrawingOrder{session->grcb.parser.order_code};
}

// False means that the code stands alone, with no length or value after it. Unknown codes pass
// here and are refused in run_long_order.
bool begin_order(std::uint8_t code)
{
    trace(Trace::Graphics, "gr_order: order: 0x%x\n", code);
    return DrawingOrder{code} != DrawingOrder::NoOperation && DrawingOrder{code} != DrawingOrder::Filler;
}

void run_long_order(lu* session, Operand operand)
{
    const auto* order = std::ranges::find(long_orders, current_order(session), &LongOrder::code);
    if (order == std::end(long_orders))
        return gr_protocol_error(session, routine);
    // This needs a name: an unnamed object would be destroyed at once, and the cursor would be
    // back before the order draws. It comes after the lookup, so an unknown code leaves the cursor
    // alone.
    const HiddenGraphicsCursor hidden{session};
    if (require_operand(session, operand, order->least_size))
        order->run(session, operand);
}

bool run_attribute_order(lu* session, std::uint8_t value)
{
    const auto* order = std::ranges::find(attribute_orders, current_order(session), &AttributeOrder::code);
    if (order == std::end(attribute_orders))
        return false;
    // The trace shows what set_byte_attribute returns, not the byte that came in.
    const std::uint8_t in_effect = set_byte_attribute(session->grcb.attributes, order->attribute, value);
    if (order->traced_as)
        trace(Trace::Graphics, "%s: 0x%.2x\n", order->traced_as, in_effect);
    return true;
}

// Returns true when the byte was a value and the order is finished, false when it was a length.
bool run_short_order(lu* session, std::uint8_t value)
{
    switch (current_order(session)) {
    case DrawingOrder::EndProlog:
    case DrawingOrder::EndSegment:
        return true;
    case DrawingOrder::BeginArea:
        gr_begin_area(session, value);
        return true;
    case DrawingOrder::EndArea:
    case DrawingOrder::EndImage:
        // These take a length, but unlike the other long orders they act without an operand too.
        if (value == 0)
            run_long_order(session, Operand{{}});
        // False even when the order has just run, since the zero was still a length. With a length
        // of 3, nothing runs here and the order waits for its operand.
        return false;
    default:
        return run_attribute_order(session, value);
    }
}

}  // namespace

void gr_order(buf* buffer)
{
    trace(Trace::Graphics, "%s: buf: 0x%x\n", routine, trace_id(buffer));
    parse_body(buffer, {begin_order, run_short_order, run_long_order});
}
