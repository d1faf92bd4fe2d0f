// The data stream control block: all that the parsers remember between two buffers and between two records.
#pragma once

#include "emulator/engine/stream/attributes.h"
#include "emulator/engine/stream/codes.h"
#include "emulator/engine/symbols/ps.h"
#include "emulator/engine/types.h"

/// The number that the status line shows for a faulty record.
enum class Prog : int {
    None = 0,
    MachineCheck = 242,
    UnknownCommand = 401,
    BadAddress = 402,
    DataAfterCommand = 403,
    UnfinishedOrder = 404,
    UnknownOrder = 470,
    BadStructuredField = 471,
    PrintNotLast = 475,
    PrintFailed = 645,
    BadCharacterSet = 751,
    BadAttribute = 753,
    UnexpectedData = 759,
    BadReplyAttribute = 760,
};

/// The attribute types that the host has selected for character reply mode.
struct ReplyAttributes {
    bool highlighting = false;
    bool color = false;
    bool character_set = false;
    bool transparency = false;
};

struct StreamFlags {
    bool error = false;              ///< The rest of the record is passed over.
    bool after_data = false;         ///< The last item written was a character.
    bool field_set_unknown = false;  ///< `field_character_set` must be looked up before the next character.
    bool wrote_in_field = false;     ///< An Outbound 3270DS field of the record has carried a write.
    bool query_answered = false;     ///< The record has held a query, which must be its last field.
};

enum class WriteState : std::uint8_t { Command, Wcc, Data };
enum class FieldPrefixState : std::uint8_t { Command, LengthHigh, LengthLow, Identifier, SecondIdentifier, Body };

/// Every handler of a structured field numbers its own states, from this one.
constexpr std::uint8_t first_wsf_state = 1;

struct dscb {
    StreamFlags flags;
    Prog prog = Prog::None;
    Command command = Command::None;
    int remaining = 0;  ///< Bytes to come of the structured field; for other records, of the buffer.

    // Writes
    WriteState write_state = WriteState::Command;
    std::uint8_t wcc_byte = 0;
    int cba = 0;  ///< The current buffer address.
    int iba = 0;  ///< Where the current run of characters began, for the trace.
    Attributes sa_attr;
    std::uint8_t field_character_set = 0;
    Order order = Order::None;
    int order_state = 0;  ///< Bytes of the order taken so far.
    std::array<std::uint8_t, 2> addr{};
    int stop_address = 0;  ///< Of a Repeat to Address whose character is still to come.
    std::uint8_t pair_count = 0;
    AttributeType attr_type = AttributeType::All;

    // Structured fields
    FieldPrefixState command_state = FieldPrefixState::Command;
    std::uint8_t length_high = 0;
    FieldId sfid = FieldId::None;
    std::uint8_t wsf_state = first_wsf_state;
    Command ods_command = Command::None;
    std::uint32_t query_mask = 0;
    SymbolSetHeader lps;

    // Replies
    Aid aid = Aid::None;
    ReplyMode reply_mode = ReplyMode::Field;
    ReplyAttributes reply_attributes;
    int ru_out = 0;  ///< The most that one reply buffer may hold.

    TranslationTable eitab{};  ///< EBCDIC to internal display code.
    TranslationTable ietab{};  ///< And back.
};
