// The vocabulary of the status line: its messages by number, and the groups whose members share one place.
#pragma once

#include "emulator/engine/symbols/slots.h"

#include <cstdint>

enum class StatusMessage : int {
    // Readiness
    Ready = 0,
    ControllerReady = 1,
    OnlineNonSna = 4,
    OnlineSna = 5,
    MyJob = 6,
    SystemOperator = 7,
    Unowned = 8,
    Test = 9,

    // Input inhibited
    InhibitedSilently = 10,
    MachineCheck = 11,
    CommunicationCheck = 12,
    ProgramCheck = 13,
    PrinterNotWorking = 14,
    PrinterBusy = 15,
    PrinterVeryBusy = 16,
    SystemBusy = 17,
    What = 18,
    FunctionUnavailable = 19,
    InvalidAccent = 20,
    InvalidNumber = 21,
    OperatorUnauthorized = 22,
    SymbolUnavailable = 23,
    NoRoom = 24,
    TooLittle = 25,
    GoElsewhere = 26,
    OperatorError = 27,
    NumericOnly = 28,
    SystemLock = 29,

    // Reminders
    CommunicationReminder = 30,
    Clock = 31,
    ResponseSeconds = 32,
    ResponseMinutes = 33,
    ResponseUnknown = 34,

    // An attribute is Plain unless the host has selected its type for character reply mode; then it is Inherited
    // from the field, or the cell's Own.
    TransparencyPlain = 35,
    NoTransparencyPlain = 36,
    TransparencyInherited = 37,
    NoTransparencyInherited = 38,
    TransparencyOwn = 39,

    SymbolSetPlain = 40,  ///< The first of six, as are the two below: see `symbol_set_message`.
    BaseSet = 46,
    SymbolSetInherited = 47,
    SymbolSetOwn = 53,

    Alpha = 59,
    Katakana = 60,
    Apl = 61,

    Upshift = 62,
    NumericField = 63,

    NoHighlightingPlain = 64,
    BlinkPlain = 65,
    ReversePlain = 66,
    UnderscorePlain = 67,
    NoHighlightingInherited = 68,
    BlinkInherited = 69,
    ReverseInherited = 70,
    UnderscoreInherited = 71,
    BlinkOwn = 72,
    ReverseOwn = 73,
    UnderscoreOwn = 74,

    ColorPlain = 75,
    NoColorPlain = 76,
    ColorInherited = 77,
    ColorOwn = 78,
    NoColorInherited = 79,

    InsertMode = 80,
    GraphicsCursor = 81,
    Extended = 82,

    PrinterAssigning = 83,
    Printing = 84,
    PrinterFailure = 85,
    PrinterUnknown = 86,
    PrinterAssigned = 87,

    DocumentMode = 88,
    WordWrap = 89,

    CursorPosition = 90,
};

constexpr int status_message_count = 91;

enum class StatusGroup : std::uint8_t {
    Readiness,
    InputInhibited,
    Reminder,
    Transparency,
    CharacterSet,
    Language,
    Shift,
    Highlighting,
    Color,
    Mode,
    Printer,
    Document,
    CursorPosition,
};

constexpr int number_of(StatusMessage message)
{
    return static_cast<int>(message);
}

/// Of the six messages that begin at `first`, the one for the symbol set in a slot (2-7).
constexpr StatusMessage symbol_set_message(StatusMessage first, int slot)
{
    return static_cast<StatusMessage>(number_of(first) + slot - first_loadable_slot);
}
