// The symbols of the status line.
#pragma once

#include "emulator/resources/resource_ids.h"

#include <array>
#include <cstdint>

enum class StatusSymbol : std::uint8_t {
    Ready3179,
    Ready3274,
    CommCheck,
    DoNotEnter,
    ElsewhereLeft,
    ElsewhereRight,
    Extended,
    FieldInherit,
    Insert,
    Katakana,
    MachineCheck,
    MyJob,
    OnlineNonSna,
    OnlineSna,
    Operator,
    Printer,
    PrinterBusy,
    PrinterFailed,
    Printing,
    SystemOperator,
    Unowned,
    Upshift,
    Wait,
    WordWrap,
};

struct StatusSymbolTraits {
    const char* name;      ///< In an slSymbols file.
    const char* resource;  ///< The built-in bitmap.
    int cells;
};

/// In the order of `StatusSymbol`.
inline constexpr std::array<StatusSymbolTraits, 24> status_symbols{{
    {"3179_ready", IDB_3179_READY, 1},
    {"3274_ready", IDB_3274_READY, 1},
    {"comm_check", IDB_COMM_CHECK, 3},
    {"do_not_enter", IDB_DO_NOT_ENTER, 1},
    {"elsewhere_left", IDB_ELSEWHERE_LEFT, 1},
    {"elsewhere_right", IDB_ELSEWHERE_RIGHT, 1},
    {"extended", IDB_EXTENDED, 1},
    {"field_inherit", IDB_FIELD_INHERIT, 1},
    {"insert", IDB_INSERT, 1},
    {"katakana", IDB_KATAKANA, 2},
    {"machine_check", IDB_MACHINE_CHECK, 1},
    {"my_job", IDB_MY_JOB, 1},
    {"online_nonsna", IDB_ONLINE_NONSNA, 1},
    {"online_sna", IDB_ONLINE_SNA, 1},
    {"operator", IDB_OPERATOR, 1},
    {"printer", IDB_PRINTER, 2},
    {"printer_busy", IDB_PRINTER_BUSY, 1},
    {"printer_failed", IDB_PRINTER_FAILED, 1},
    {"printing", IDB_PRINTING, 1},
    {"system_operator", IDB_SYSTEM_OPERATOR, 1},
    {"unowned", IDB_UNOWNED, 1},
    {"upshift", IDB_UPSHIFT, 1},
    {"wait", IDB_WAIT, 2},
    {"word_wrap", IDB_WORD_WRAP, 1},
}};
