// The codes of the 3270 data stream.
#pragma once

#include <array>
#include <cstdint>

/// Each command has a code for SNA hosts and, but for one, another for locally attached terminals.
enum class Command : std::uint8_t {
    None = 0x00,
    Write = 0xF1,
    EraseWrite = 0xF5,
    EraseWriteAlternate = 0x7E,
    ReadBuffer = 0xF2,
    ReadModified = 0xF6,
    ReadModifiedAll = 0x6E,
    EraseAllUnprotected = 0x6F,
    WriteStructuredField = 0xF3,
    LocalWrite = 0x01,
    LocalEraseWrite = 0x05,
    LocalEraseWriteAlternate = 0x0D,
    LocalReadBuffer = 0x02,
    LocalReadModified = 0x06,
    LocalEraseAllUnprotected = 0x0F,
    LocalWriteStructuredField = 0x11,
};

/// The bits of the write control character.
namespace wcc_bit {
constexpr std::uint8_t reset = 0x40;
constexpr std::uint8_t start_print = 0x08;
constexpr std::uint8_t sound_alarm = 0x04;
constexpr std::uint8_t restore_keyboard = 0x02;
constexpr std::uint8_t reset_modified = 0x01;
}  // namespace wcc_bit

enum class Order : std::uint8_t {
    None = 0x00,
    ProgramTab = 0x05,
    SetBufferAddress = 0x11,
    EraseUnprotectedToAddress = 0x12,
    InsertCursor = 0x13,
    StartField = 0x1D,
    SetAttribute = 0x28,
    StartFieldExtended = 0x29,
    ModifyField = 0x2C,
    RepeatToAddress = 0x3C,
};

enum class AttributeType : std::uint8_t {
    All = 0x00,
    Highlighting = 0x41,
    Color = 0x42,
    CharacterSet = 0x43,
    Transparency = 0x46,
    Field = 0xC0,
};

/// The values of `AttributeType::Highlighting`, in the order of `Highlighting`.
inline constexpr std::array<std::uint8_t, 4> highlighting_values{0x00, 0xF1, 0xF2, 0xF4};

/// The value of `AttributeType::Color` for a colour number.
constexpr std::uint8_t color_value(std::uint8_t color)
{
    return color == 0 ? 0x00 : 0xF0 + color;
}

constexpr std::uint8_t transparency_value(bool transparency)
{
    return transparency ? 0xFF : 0x00;
}

enum class FieldId : std::uint16_t {
    None = 0x00,
    ReadPartition = 0x01,
    EraseReset = 0x03,
    LoadProgrammedSymbols = 0x06,
    SetReplyMode = 0x09,
    TwoBytes = 0x0F,
    Outbound3270DS = 0x40,
    Inbound3270DS = 0x80,
    QueryReply = 0x81,
    FileTransfer = 0xD0,
    GraphicsDataUnit = 0x0F0F,
    GraphicsSegment = 0x0F10,
    GraphicsProcedure = 0x0F11,
};

enum class ReplyMode : std::uint8_t { Field, ExtendedField, Character };

/// Attention identifiers. Those of the PF keys belong to the keyboard.
enum class Aid : std::uint8_t {
    AlreadyQueued = 0x01,  ///< Never sent: the caller of `process_read` has built the record itself.
    None = 0x60,
    Pa3 = 0x6B,
    Pa1 = 0x6C,
    Clear = 0x6D,
    Pa2 = 0x6E,
    Enter = 0x7D,
    CursorSelect = 0x7E,
    StructuredField = 0x88,
    TestRequest = 0xF0,
};
