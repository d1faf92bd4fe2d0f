#include "emulator/engine/status/status_line.h"

#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/session/trace.h"

#include <utility>

using enum StatusMessage;

namespace {

/// Messages by number, both ends included.
struct MessageRange {
    StatusMessage first;
    StatusMessage last;

    constexpr bool holds(StatusMessage message) const { return message >= first && message <= last; }
};

constexpr MessageRange range_before(StatusMessage first, StatusMessage next)
{
    return {first, static_cast<StatusMessage>(number_of(next) - 1)};
}

constexpr MessageRange inhibit_messages{InhibitedSilently, SystemLock};

/// By `StatusGroup`.
constexpr std::array<MessageRange, 13> groups{{
    {Ready, Test},
    inhibit_messages,
    {CommunicationReminder, ResponseUnknown},
    {TransparencyPlain, TransparencyOwn},
    range_before(SymbolSetPlain, Alpha),
    {Alpha, Apl},
    {Upshift, NumericField},
    {NoHighlightingPlain, UnderscoreOwn},
    {ColorPlain, NoColorInherited},
    {InsertMode, Extended},
    {PrinterAssigning, PrinterAssigned},
    {DocumentMode, WordWrap},
    {CursorPosition, CursorPosition},
}};

/// The readiness group has a place for each of these.
constexpr std::array<MessageRange, 3> readiness_places{{
    range_before(Ready, OnlineNonSna),
    {OnlineNonSna, OnlineSna},
    {MyJob, Unowned},
}};

/// The groups from reminders to printer show one message at a time.
constexpr MessageRange exclusive_groups{CommunicationReminder, PrinterAssigned};

void clear_bits(slcb& status, MessageRange range)
{
    for (int number = number_of(range.first); number <= number_of(range.last); ++number)
        status.messages[number] = false;
}

void clear_range_holding(slcb& status, std::span<const MessageRange> ranges, StatusMessage message)
{
    for (const MessageRange& range : ranges) {
        if (range.holds(message))
            clear_bits(status, range);
    }
}

/// Positive when `a` is the more important, 0 when both are equally so.
int compare_inhibit_priority(StatusMessage a, StatusMessage b)
{
    const auto rank = [](StatusMessage message) {
        static constexpr std::array ranking{InhibitedSilently, MachineCheck, CommunicationCheck, ProgramCheck,   What,
                                            PrinterNotWorking, SystemBusy,   PrinterBusy,        PrinterVeryBusy};
        // The operator's errors rank together after these, and the system lock comes last.
        const auto place = std::find(ranking.begin(), ranking.end(), message) - ranking.begin();
        return static_cast<int>(place) + (message == SystemLock ? 1 : 0);
    };
    return rank(b) - rank(a);
}

void sound_inhibit_alarm(const lu* session, StatusMessage message)
{
    const bool is_waiting = MessageRange{PrinterBusy, SystemBusy}.holds(message) || message == SystemLock;
    if (session->profile.bell && !is_waiting)
        beep();
}

void stack_inhibit_message(lu* session, InhibitMessage next)
{
    auto& current = session->slcb.inhibit_current;
    auto& pending = session->slcb.inhibit_pending;
    session->flags.input_inhibited = true;

    if (!current || compare_inhibit_priority(next.message, current->message) >= 0) {
        sound_inhibit_alarm(session, next.message);
        if (current && current->message != next.message)
            pending = current;
        current = next;
    }
    else if (!pending || compare_inhibit_priority(next.message, pending->message) >= 0) {
        if (!pending || pending->message != next.message)
            sound_inhibit_alarm(session, next.message);
        if (pending)
            session->slcb.messages[number_of(pending->message)] = false;
        pending = next;
    }
}

// Bits are cleared without drawing: the message that replaces them blanks their place first.
void prepare_sl_group(lu* session, StatusMessage message, int value)
{
    if (inhibit_messages.holds(message))
        stack_inhibit_message(session, {message, value});
    else if (exclusive_groups.holds(message))
        clear_range_holding(session->slcb, groups, message);
    else
        clear_range_holding(session->slcb, readiness_places, message);
}

void keep_value(lu* session, StatusMessage message, int value, int value2)
{
    slcb& status = session->slcb;
    switch (message) {
    case MachineCheck:
    case ProgramCheck:
        status.check_number = value;
        break;
    case CommunicationCheck:
    case CommunicationReminder:
        status.comm_number = value;
        break;
    case ResponseSeconds:
    case ResponseMinutes:
        status.time_a = value;
        status.time_b = value2;
        break;
    case ColorPlain:
    case ColorInherited:
    case ColorOwn:
        status.indicator_color = value;
        break;
    case Printing:
    case PrinterFailure:
    case PrinterAssigned:
        status.printer_number = value;
        break;
    case CursorPosition:
        status.cursor_row = value / session->col + 1;
        status.cursor_col = value % session->col + 1;
        break;
    default:
        break;
    }
}

void clear_each(lu* session, std::initializer_list<StatusMessage> messages)
{
    for (const StatusMessage message : messages)
        clear_status(session, message);
}

}  // namespace

void status_line(lu* session, StatusMessage message, int value, int value2, bool set)
{
    const int number = number_of(message);
    if (number < 0 || number >= status_message_count)
        return diagnostic("%s: invalid status line message number: %d\n", "status_line", number);

    if (set) {
        prepare_sl_group(session, message, value);
        keep_value(session, message, value, value2);
    }
    session->slcb.messages[number] = set;
    draw_sl_symbol(session, message, set);
}

void restore_inhibit_message(lu* session)
{
    slcb& status = session->slcb;
    if (status.inhibit_current)
        clear_status(session, status.inhibit_current->message);

    status.inhibit_current = std::exchange(status.inhibit_pending, std::nullopt);
    if (status.inhibit_current) {
        set_status(session, status.inhibit_current->message, status.inhibit_current->value);
    }
    else {
        session->flags.input_inhibited = false;
        // Messages that were neither current nor pending would come back with the next redraw.
        clear_bits(status, inhibit_messages);
    }
}

void clear_sl_group(lu* session, StatusGroup group)
{
    const MessageRange range = groups[byte_of(group)];
    // Clearing one message blanks the whole place that it shares with others.
    switch (group) {
    case StatusGroup::InputInhibited:
        restore_inhibit_message(session);
        restore_inhibit_message(session);
        break;
    case StatusGroup::Readiness:
        clear_each(session, {ControllerReady, OnlineSna, Test});
        break;
    case StatusGroup::Mode:
        clear_each(session, {InsertMode, GraphicsCursor, Extended});
        break;
    case StatusGroup::Document:
        clear_each(session, {DocumentMode, WordWrap});
        break;
    default:
        clear_status(session, range.first);
        break;
    }
    clear_bits(session->slcb, range);
}
