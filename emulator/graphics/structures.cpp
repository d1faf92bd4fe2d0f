// Takes the graphics structured fields apart: their prefix, and the headers of the structures in them.
#include "emulator/engine/display/frames.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/graphics/body_reader.h"
#include "emulator/graphics/graphic_input.h"
#include "emulator/graphics/graphics.h"
#include "emulator/graphics/instructions.h"
#include "emulator/graphics/orders.h"
#include "emulator/graphics/picture.h"

#include <utility>

namespace {

// Ties the code that opens a structure to the one structured field that may carry it and to the
// parser of its body.
struct Structure {
    StructureType type;
    FieldId field;
    std::uint8_t header_length;  ///< Of what follows the header's own length byte.
    const char* name;
    // Must take bytes from the buffer and count the parser's body length down, because the loop
    // that calls it does neither.
    void (*parse_body)(buf* buffer);
};

constexpr std::array<Structure, 3> structures{{
    {StructureType::Procedure, FieldId::GraphicsProcedure, 0x0A, "gr_procedure", gr_proc_instr},
    {StructureType::Segment, FieldId::GraphicsSegment, 0x0C, "gr_segment", gr_order},
    {StructureType::DataUnit, FieldId::GraphicsDataUnit, 0x08, "gr_data_unit", gr_request_block_hdr},
}};

/// Where the items of a header begin. Its flags, and what follows the body length, mean nothing to this terminal.
namespace header_at {
constexpr int type = 0;
constexpr int length = 1;
constexpr int identifier = 2;
constexpr int flags = 6;
constexpr int body_length = 8;
}  // namespace header_at

bool in_body(const GraphicsParser& parser, const Structure& structure)
{
    // The index counts the header bytes taken, with the type and length bytes among them. A length
    // of 0x0A fills indexes 0 to 11, so the body begins once the index is 12.
    return parser.header_index > header_at::length + structure.header_length;
}

void take_header_byte(lu* session, const Structure& structure, std::uint8_t byte)
{
    GraphicsParser& parser = session->grcb.parser;
    const int index = parser.header_index;
    if ((index == header_at::type && byte != byte_of(structure.type)) ||
        (index == header_at::length && byte != structure.header_length))
        return gr_protocol_error(session, structure.name, "protocol error2");

    // The identifier fills indexes 2 to 5, highest byte first.
    if (index >= header_at::identifier && index < header_at::flags)
        parser.identifier = parser.identifier << 8 | byte;
    else if (index == header_at::body_length || index == header_at::body_length + 1)
        parser.body_length = make_word(low_byte(parser.body_length), byte);
    ++parser.header_index;
    // The body must start at an order code, not in the middle of an order that the previous
    // structure left unfinished.
    parser.order_state = GraphicsOrderState::Code;
    parser.operand.clear();
}

// Runs until the buffer is empty. The position is kept in the session's parser, so a header or a
// body may be split between buffers.
void parse_structures(buf* buffer)
{
    lu* session = buffer->lu;
    GraphicsParser& parser = session->grcb.parser;
    // The type comes from the prefix of the field's first piece and holds for all that follows:
    // each further header must repeat it.
    const auto structure = std::ranges::find(structures, parser.structure_type, &Structure::type);
    if (structure == structures.end())
        return gr_protocol_error(session, "wsf_graphics");
    trace(Trace::Graphics, "%s: buf: %x\n", structure->name, trace_id(buffer));
    if (session->dscb.sfid != structure->field)
        return gr_protocol_error(session, structure->name, "protocol error1");

    while (more_bytes(buffer)) {
        if (in_body(parser, *structure))
            structure->parse_body(buffer);
        else
            take_header_byte(session, *structure, take_byte(buffer));
        // Checked after header bytes as well, so that a structure with an empty body ends with its
        // header. The length counts only within the body: during the next header it is still 0
        // from the body just finished, and would start the header again at each byte.
        if (in_body(parser, *structure) && parser.body_length == 0)
            parser.header_index = header_at::type;
    }
}

void take_piece_flags(grcb& graphics, std::uint8_t flags)
{
    GraphicsParser& parser = graphics.parser;
    parser.first_piece = flags & piece_bit::first;
    parser.last_piece = flags & piece_bit::last;
    // A later piece keeps the area and the header index, and so goes on where the piece before it
    // stopped.
    if (parser.first_piece) {
        graphics.area.reset();
        parser.header_index = header_at::length;  // The type is read with the prefix.
    }
}

// Returns the state for the next byte. A first piece has four prefix bytes, the last being the
// type; a later piece has three and keeps the stored type. The values of the partition and
// reserved bytes are not looked at.
GraphicsFieldState take_prefix_byte(grcb& graphics, std::uint8_t byte)
{
    GraphicsParser& parser = graphics.parser;
    switch (parser.field_state) {
    case GraphicsFieldState::Partition:
        return GraphicsFieldState::PieceFlags;
    case GraphicsFieldState::PieceFlags:
        take_piece_flags(graphics, byte);
        return GraphicsFieldState::Reserved;
    case GraphicsFieldState::Reserved:
        return parser.first_piece ? GraphicsFieldState::Type : GraphicsFieldState::Structure;
    default:
        parser.structure_type = StructureType{byte};
        return GraphicsFieldState::Structure;
    }
}

void end_field(lu* session)
{
    grcb& graphics = session->grcb;
    // The screen change is noted once, with the last piece of a segment, and not for procedures or
    // data units.
    if (session->dscb.sfid == FieldId::GraphicsSegment && graphics.parser.last_piece)
        screen_changed(session);
    if (graphics.parser.order_refused)
        stream_error(session, Prog::BadStructuredField);
}

}  // namespace

void gr_begin_field(lu* session)
{
    gr_begin_field_additions(session);
    // Only the state of a single field is reset. The structure type, header index and body length
    // must survive for a field that continues an earlier one.
    GraphicsParser& parser = session->grcb.parser;
    parser.field_state = GraphicsFieldState::Partition;
    parser.last_piece = false;
    parser.order_refused = false;
}

void wsf_graphics(buf* buffer)
{
    trace(Trace::Graphics, "%s: buf: %x\n", __func__, trace_id(buffer));
    lu* session = buffer->lu;
    GraphicsParser& parser = session->grcb.parser;
    while (more_bytes(buffer)) {
        // Once the prefix is read, this state lasts until the next field begins, so a further
        // buffer of the same field goes straight to the structures.
        if (parser.field_state == GraphicsFieldState::Structure)
            parse_structures(buffer);
        else
            parser.field_state = take_prefix_byte(session->grcb, take_byte(buffer));
    }
    if (field_complete(session))
        end_field(session);
}
