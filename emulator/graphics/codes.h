// The codes of the graphics data stream.
#pragma once

#include <cstdint>

enum class StructureType : std::uint8_t { None = 0x00, Procedure = 0x30, DataUnit = 0x40, Segment = 0x70 };

/// A structure may be spread over several structured fields, each of which says which piece it is.
namespace piece_bit {
constexpr std::uint8_t first = 0x80;
constexpr std::uint8_t last = 0x40;
}  // namespace piece_bit

enum class Instruction : std::uint8_t {
    NoOperation = 0x00,
    Comment = 0x01,
    AttachCursor = 0x08,
    DetachCursor = 0x09,
    Erase = 0x0A,
    Ignored = 0x0F,
    SetDefaults = 0x21,
    SetCursorPosition = 0x31,
};

/// The figures that end in "Here" start at the current position; their counterparts name a position first.
enum class DrawingOrder : std::uint8_t {
    NoOperation = 0x00,
    Comment = 0x01,
    SegmentCharacteristics = 0x04,
    SetPatternSet = 0x08,
    SetColor = 0x0A,
    SetMix = 0x0C,
    SetBackgroundMix = 0x0D,
    SetLineType = 0x18,
    SetLineWidth = 0x19,
    SetCurrentPosition = 0x21,
    SetArcParameters = 0x22,
    SetExtendedColor = 0x26,
    SetPatternSymbol = 0x28,
    SetMarkerSymbol = 0x29,
    SetCharacterCell = 0x33,
    SetCharacterAngle = 0x34,
    SetCharacterShear = 0x35,
    SetMarkerCell = 0x37,
    SetCharacterSet = 0x38,
    SetCharacterPrecision = 0x39,
    SetCharacterDirection = 0x3A,
    SetMarkerPrecision = 0x3B,
    SetMarkerSet = 0x3C,
    EndProlog = 0x3E,
    EndArea = 0x60,
    BeginArea = 0x68,
    EndSegment = 0x71,
    LineHere = 0x81,
    MarkersHere = 0x82,
    StringHere = 0x83,
    FilletHere = 0x85,
    ArcHere = 0x87,
    BeginImageHere = 0x91,
    ImageData = 0x92,
    EndImage = 0x93,
    RelativeLineHere = 0xA1,
    Line = 0xC1,
    Markers = 0xC2,
    String = 0xC3,
    Fillet = 0xC5,
    Arc = 0xC7,
    BeginImage = 0xD1,
    RelativeLine = 0xE1,
    Filler = 0xFF,
};

/// The bits of a figure's order code.
namespace figure_bit {
constexpr std::uint8_t position_given = 0x40;
constexpr std::uint8_t relative = 0x20;
}  // namespace figure_bit

/// How a figure combines with what is there. Any other value overpaints.
enum class Mix : std::uint8_t { Or = 1, Overpaint, Underpaint, Xor, LeaveAlone };

/// The types from 1 to 6 are dashed.
namespace line_type {
constexpr std::uint8_t solid = 7;
constexpr std::uint8_t invisible = 8;
}  // namespace line_type

/// The patterns from 1 to 16 are built in.
namespace pattern_symbol {
constexpr std::uint8_t solid = 16;
constexpr std::uint8_t blank = 0x40;
}  // namespace pattern_symbol

enum class MarkerSymbol : std::uint8_t {
    Default,
    Cross,
    Plus,
    Diamond,
    Square,
    SixPointStar,
    EightPointStar,
    FilledDiamond,
    FilledSquare,
    Dot,
    Circle,
    Blank = 0x40,
};

/// The symbols from the default one up to this one have shapes. Those after it and before the blank one do not exist,
/// and those after the blank one draw nothing.
constexpr MarkerSymbol last_shaped_symbol = MarkerSymbol::Circle;
