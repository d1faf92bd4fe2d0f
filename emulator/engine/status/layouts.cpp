#include "emulator/engine/status/layouts.h"

#include "emulator/engine/display/colors.h"

#include <cstdio>

namespace {

using Message = StatusMessage;
using Symbol = StatusSymbol;
using Style = ItemStyle;
using Value = ItemValue;

constexpr std::size_t longest_item_text = 8;

/// In place of a colour: the message shows `indicator_color`.
constexpr int indicated = -1;

constexpr std::array<std::uint8_t, 7> accents{0x27, 0x60, 0xB0, 0x7E, 0x5E, 0xA8, 0x2C};

/// Every input-inhibit message begins with this.
constexpr StatusItem x_mark{Symbol::DoNotEnter};

constexpr StatusItem check_number{"%3d", Value::CheckNumber};
constexpr StatusItem comm_number{"%3d", Value::CommNumber};
constexpr StatusItem printer_number{"%2d", Value::PrinterNumber};
constexpr StatusItem reversed_a{"a", Style::Reverse};
constexpr StatusItem boxed_a{"a", Style::Box};
constexpr StatusItem underlined_a{"a", Style::Underline};
constexpr StatusItem blinking_a{"a", Style::Blink};

constexpr StatusLayout symbol_set(Message first, int slot, const char* name, StatusItem mark = {})
{
    return {symbol_set_message(first, slot), 30, 4, Blue, {name, mark}};
}

constexpr StatusLayout layouts[]{
    {Message::Ready, 0, 1, Blue, {"S"}},
    {Message::ControllerReady, 0, 1, Blue, {Symbol::Ready3274}},
    {Message::OnlineNonSna, 1, 1, Blue, {Symbol::OnlineNonSna}},
    {Message::OnlineSna, 1, 1, Blue, {Symbol::OnlineSna}},
    {Message::MyJob, 2, 1, Blue, {Symbol::MyJob}},
    {Message::SystemOperator, 2, 1, Blue, {Symbol::SystemOperator}},
    {Message::Unowned, 2, 1, Blue, {Symbol::Unowned}},
    {Message::Test, 2, 4, Blue, {"TEST"}},

    {Message::MachineCheck, 8, 9, Yellow, {x_mark, Symbol::MachineCheck, check_number}},
    {Message::CommunicationCheck, 8, 9, Yellow, {x_mark, Symbol::CommCheck, comm_number}},
    {Message::ProgramCheck, 8, 9, Yellow, {x_mark, {"PROG%3d", Value::CheckNumber}}},
    {Message::PrinterNotWorking, 8, 9, Yellow, {x_mark, Symbol::Printer, Symbol::MachineCheck}},
    {Message::PrinterBusy, 8, 9, Yellow, {x_mark, Symbol::Printer, Symbol::PrinterBusy, Symbol::Wait}},
    {Message::PrinterVeryBusy,
     8,
     9,
     Yellow,
     {x_mark, Symbol::Printer, Symbol::PrinterBusy, Symbol::Wait, Symbol::Wait}},
    {Message::SystemBusy, 8, 9, White, {x_mark, Symbol::Wait}},
    {Message::What, 8, 9, Red, {x_mark, "?+"}},
    {Message::FunctionUnavailable, 8, 9, Red, {x_mark, "-f"}},
    {Message::InvalidAccent, 8, 9, Red, {x_mark, Symbol::Operator, {"%c+?", Value::Accent}}},
    {Message::InvalidNumber, 8, 9, Red, {x_mark, Symbol::Operator, "#?"}},
    {Message::OperatorUnauthorized, 8, 9, Red, {x_mark, "-f", Symbol::Operator, x_mark}},
    {Message::SymbolUnavailable, 8, 9, Red, {x_mark, "-S"}},
    {Message::NoRoom, 8, 9, Red, {x_mark, Symbol::Operator, ">"}},
    {Message::TooLittle, 8, 9, Red, {x_mark, Symbol::Operator, "<"}},
    {Message::GoElsewhere, 8, 9, Red, {x_mark, Symbol::ElsewhereLeft, Symbol::Operator, Symbol::ElsewhereRight}},
    {Message::OperatorError, 8, 9, Red, {x_mark, Symbol::Operator, x_mark}},
    {Message::NumericOnly, 8, 9, Red, {x_mark, Symbol::Operator, "NUM"}},
    {Message::SystemLock, 8, 9, White, {x_mark, "SYSTEM"}},

    {Message::CommunicationReminder, 18, 8, Blue, {Symbol::CommCheck, comm_number}},
    {Message::Clock, 18, 8, White, {Symbol::Wait, ":"}},
    {Message::ResponseSeconds, 18, 8, White, {Symbol::Wait, {"%2d:%1d", Value::Time}}},
    {Message::ResponseMinutes, 18, 8, White, {Symbol::Wait, {"%2d:%2d", Value::Time}}},
    {Message::ResponseUnknown, 18, 8, White, {Symbol::Wait, ":??.?"}},

    {Message::TransparencyPlain, 27, 2, Blue, {reversed_a}},
    {Message::NoTransparencyPlain, 27, 2, Blue, {boxed_a}},
    {Message::TransparencyInherited, 27, 5, Blue, {boxed_a, Symbol::Operator}},
    {Message::NoTransparencyInherited, 27, 2, Blue, {reversed_a, Symbol::FieldInherit}},
    {Message::TransparencyOwn, 27, 2, Blue, {boxed_a, Symbol::FieldInherit}},

    symbol_set(Message::SymbolSetPlain, 2, "PSA"),
    symbol_set(Message::SymbolSetPlain, 3, "PSB"),
    symbol_set(Message::SymbolSetPlain, 4, "PSC"),
    symbol_set(Message::SymbolSetPlain, 5, "PSD"),
    symbol_set(Message::SymbolSetPlain, 6, "PSE"),
    symbol_set(Message::SymbolSetPlain, 7, "PSF"),
    {Message::BaseSet, 30, 4, Blue, {"S0", Symbol::FieldInherit}},
    symbol_set(Message::SymbolSetInherited, 2, "PSA", Symbol::FieldInherit),
    symbol_set(Message::SymbolSetInherited, 3, "PSB", Symbol::FieldInherit),
    symbol_set(Message::SymbolSetInherited, 4, "PSC", Symbol::FieldInherit),
    symbol_set(Message::SymbolSetInherited, 5, "PSD", Symbol::FieldInherit),
    symbol_set(Message::SymbolSetInherited, 6, "PSE", Symbol::FieldInherit),
    symbol_set(Message::SymbolSetInherited, 7, "PSF", Symbol::FieldInherit),
    symbol_set(Message::SymbolSetOwn, 2, "PSA", Symbol::Operator),
    symbol_set(Message::SymbolSetOwn, 3, "PSB", Symbol::Operator),
    symbol_set(Message::SymbolSetOwn, 4, "PSC", Symbol::Operator),
    symbol_set(Message::SymbolSetOwn, 5, "PSD", Symbol::Operator),
    symbol_set(Message::SymbolSetOwn, 6, "PSE", Symbol::Operator),
    symbol_set(Message::SymbolSetOwn, 7, "PSF", Symbol::Operator),

    {Message::Alpha, 35, 5, Blue, {"ALPHA"}},
    {Message::Katakana, 35, 5, Blue, {Symbol::Katakana}},
    {Message::Apl, 35, 5, Blue, {"APL"}},

    {Message::Upshift, 41, 3, Blue, {Symbol::Upshift}},
    {Message::NumericField, 41, 3, Blue, {"NUM"}},

    {Message::NoHighlightingPlain, 45, 2, Blue, {"a"}},
    {Message::BlinkPlain, 45, 2, Blue, {blinking_a}},
    {Message::ReversePlain, 45, 2, Blue, {reversed_a}},
    {Message::UnderscorePlain, 45, 2, Blue, {underlined_a}},
    {Message::NoHighlightingInherited, 45, 2, Blue, {boxed_a, Symbol::FieldInherit}},
    {Message::BlinkInherited, 45, 2, Blue, {blinking_a, Symbol::FieldInherit}},
    {Message::ReverseInherited, 45, 2, Blue, {reversed_a, Symbol::FieldInherit}},
    {Message::UnderscoreInherited, 45, 2, Blue, {underlined_a, Symbol::FieldInherit}},
    {Message::BlinkOwn, 45, 2, Blue, {blinking_a, Symbol::Operator}},
    {Message::ReverseOwn, 45, 2, Blue, {reversed_a, Symbol::Operator}},
    {Message::UnderscoreOwn, 45, 2, Blue, {underlined_a, Symbol::Operator}},

    {Message::ColorPlain, 48, 2, indicated, {Symbol::MyJob}},
    {Message::NoColorPlain, 48, 2, Green, {"0"}},
    {Message::ColorInherited, 48, 2, indicated, {Symbol::MyJob, Symbol::FieldInherit}},
    {Message::ColorOwn, 48, 2, indicated, {Symbol::MyJob, Symbol::Operator}},
    {Message::NoColorInherited, 48, 2, Green, {"0", Symbol::FieldInherit}},

    {Message::InsertMode, 51, 3, Blue, {Symbol::Insert}},
    {Message::GraphicsCursor, 51, 3, Blue, {"+Cr"}},
    {Message::Extended, 51, 3, White, {Symbol::Extended}},

    {Message::PrinterAssigning, 60, 5, White, {Symbol::Printer, Symbol::PrinterBusy}},
    {Message::Printing, 60, 5, White, {Symbol::Printer, Symbol::Printing, printer_number}},
    {Message::PrinterFailure, 60, 5, Yellow, {Symbol::Printer, Symbol::PrinterFailed, printer_number}},
    {Message::PrinterUnknown, 60, 5, Yellow, {Symbol::Printer, Symbol::PrinterBusy, "??"}},
    {Message::PrinterAssigned, 60, 5, Blue, {Symbol::Printer, Symbol::PrinterBusy, printer_number}},

    {Message::DocumentMode, 66, 5, Blue, {"DOC"}},
    {Message::WordWrap, 69, 5, Blue, {Symbol::WordWrap}},

    {Message::CursorPosition, 75, 10, White, {{{"%d/%d", Value::CursorPosition}}}},
};

std::array<int, 2> numbers_of(Value value, const slcb& status)
{
    switch (value) {
    case Value::CheckNumber:
        return {status.check_number};
    case Value::CommNumber:
        return {status.comm_number};
    case Value::PrinterNumber:
        return {status.printer_number};
    case Value::Accent:
        return {accents[status.accent % accents.size()]};
    case Value::Time:
        return {status.time_a, status.time_b};
    case Value::CursorPosition:
        return {status.cursor_row, status.cursor_col};
    case Value::None:
        break;
    }
    return {};
}

}  // namespace

const StatusLayout* layout_of(StatusMessage message)
{
    const StatusLayout* layout = std::ranges::find(layouts, message, &StatusLayout::message);
    return layout == std::end(layouts) ? nullptr : layout;
}

int message_color(const StatusLayout& layout, const slcb& status)
{
    const int color = layout.color == indicated ? std::clamp<int>(status.indicator_color, Black, White) : layout.color;
    const bool blinks = std::ranges::count(layout.items, Style::Blink, &StatusItem::style) != 0;
    return blinks ? blinking_colors + color : color;
}

std::string item_text(const StatusItem& item, const slcb& status)
{
    const auto [first, second] = numbers_of(item.value, status);
    char text[longest_item_text + 1];
    std::snprintf(text, sizeof text, item.text, first, second);
    return text;
}
