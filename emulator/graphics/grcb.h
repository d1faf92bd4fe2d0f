// The graphics control block: parser states, drawing attributes, the graphics cursor and the display list.
#pragma once

#include "emulator/graphics/display_list.h"
#include "emulator/graphics/drawing_attributes.h"
#include "emulator/graphics/rendering/raster.h"

/// What the next byte of a graphics structured field is.
enum class GraphicsFieldState : std::uint8_t { Partition, PieceFlags, Reserved, Type, Structure };

/// What the next byte of a body is.
enum class GraphicsOrderState : std::uint8_t { Code, LengthOrValue, Operand };

struct GraphicsParser {
    // The structured field
    GraphicsFieldState field_state = GraphicsFieldState::Partition;
    bool first_piece = false;
    bool last_piece = false;
    bool order_refused = false;  ///< An error that is reported when the field has been read to its end.

    // The structure, which may go on in later fields
    StructureType structure_type = StructureType::None;
    int header_index = 0;
    int body_length = 0;
    std::uint32_t identifier = 0;

    // The order or instruction
    GraphicsOrderState order_state = GraphicsOrderState::Code;
    std::uint8_t order_code = 0;
    std::size_t operand_length = 0;

    /// Not the session's work area, which other structured fields may use between two pieces of a structure.
    std::vector<std::uint8_t> operand;
};

/// It has no picture: only its state and position are kept.
struct GraphicsCursor {
    bool attached = false;
    bool shown = false;
    bool alternate_shape = false;
    PixelPoint position;
};

/// Collects the figures of an area until it ends.
struct OpenArea {
    ObjectHead head;
    AreaFigure figure;
    bool draws_boundary = false;
};

struct grcb {
    GraphicsParser parser;
    DrawingAttributes attributes;
    PixelPoint current;
    std::optional<OpenArea> area;
    std::optional<ImageFigure> image;  ///< Between its begin and its end.

    DisplayList display_list;

    GraphicsCursor cursor;
    bool input_armed = false;  ///< The next read reports the graphics cursor.

    // The graphics area, and where the origin of the host's coordinates lies in it, in pixels.
    int width = 0;
    int height = 0;
    int origin_x = 0;
    int origin_y = 0;

    std::array<std::optional<FillPattern>, pattern_symbol::solid + 1> patterns;  ///< Empty where one failed to load.
};

/// Takes a pair of the host's coordinates, whose y grows upwards.
inline PixelPoint read_point(const grcb& graphics, Operand& operand)
{
    const int x = graphics.origin_x + operand.signed_word();
    return {x, graphics.origin_y - operand.signed_word()};
}

/// The pattern that fills an area; none when it names none, or when its pattern failed to load.
inline std::optional<FillPattern> area_pattern(const grcb& graphics, const AreaFigure& area)
{
    return area.pattern ? graphics.patterns[*area.pattern] : std::nullopt;
}
