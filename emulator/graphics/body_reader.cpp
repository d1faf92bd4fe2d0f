/*
 * Splits the body of a graphics structure into orders and hands them to the functions of a
 * BodyGrammar. An order is a code, perhaps followed by one byte that is either its value or the
 * length of an operand. The state is kept in the session's parser and not in local variables, so
 * an order may be cut off at the end of one buffer and go on in the next.
 */
#include "emulator/graphics/body_reader.h"

#include "emulator/engine/session/trace.h"

namespace {

void take_code(GraphicsParser& parser, const BodyGrammar& grammar, std::uint8_t code)
{
    parser.operand.clear();
    parser.order_code = code;
    // When begin returns false the code is the whole order, and the state stays at Code for the
    // next byte.
    if (grammar.begin(code))
        parser.order_state = GraphicsOrderState::LengthOrValue;
}

void take_length_or_value(lu* session, const BodyGrammar& grammar, std::uint8_t byte)
{
    GraphicsParser& parser = session->grcb.parser;
    // run_short sees the byte first and returns true if that completes the order. A zero length
    // must end the order here, since the Operand state would take one more byte before it compared
    // sizes.
    const bool complete = grammar.run_short(session, byte) || byte == 0;
    parser.operand_length = complete ? 0 : byte;
    parser.order_state = complete ? GraphicsOrderState::Code : GraphicsOrderState::Operand;
}

void take_operand_byte(lu* session, const BodyGrammar& grammar, std::uint8_t byte)
{
    GraphicsParser& parser = session->grcb.parser;
    parser.operand.push_back(byte);
    if (parser.operand.size() < parser.operand_length)
        return;
    // With a length of 3, the third byte gets here. The state is reset before run_long, so
    // whatever the handler does to it is not overwritten.
    parser.order_state = GraphicsOrderState::Code;
    grammar.run_long(session, Operand{parser.operand});
}

}  // namespace

void parse_body(buf* buffer, const BodyGrammar& grammar)
{
    lu* session = buffer->lu;
    while (more_body_bytes(buffer)) {
        const std::uint8_t byte = take_body_byte(buffer);
        switch (session->grcb.parser.order_state) {
        case GraphicsOrderState::Code:
            take_code(session->grcb.parser, grammar, byte);
            break;
        case GraphicsOrderState::LengthOrValue:
            take_length_or_value(session, grammar, byte);
            break;
        case GraphicsOrderState::Operand:
            take_operand_byte(session, grammar, byte);
            break;
        }
    }
}

void gr_protocol_error(lu* session, const char* routine, const char* kind)
{
    trace(Trace::GraphicsErrors, "%s: %s: 0x%.2x\n", routine, kind, byte_of(session->grcb.parser.structure_type));
    stream_error(session, Prog::BadStructuredField);
}

// A false result means that the order has already been refused, so the caller has nothing left to
// report.
bool require_operand(lu* session, const Operand& operand, std::size_t size)
{
    if (operand.has(size))
        return true;
    trace(Trace::GraphicsErrors, "%s: operand too short: 0x%.2x\n", __func__, session->grcb.parser.order_code);
    gr_refuse_order(session);
    return false;
}
