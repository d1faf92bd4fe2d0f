/*
 * Turns the session's screen into text and writes it either to the configured file or to a
 * temporary one that is handed to the configured command. Both ways share printable_screen, which
 * blanks hidden fields, and write_print_file, which puts the busy and printing messages on the
 * status line. Those messages outlast the write, so print_screen must take them back on success
 * and show_failure on failure.
 */
#include "emulator/engine/transfer/screen_print.h"

#include "emulator/engine/platform.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/presentation_space.h"

#include <cstdio>
#include <fstream>

namespace {

/// The status line wants a printer's number, and there is only this one.
constexpr int printer_number = 99;

constexpr const char* preferred_temporary_directory = "\\TEMP";
constexpr const char* temporary_prefix = "qrv";

/// These end a word, or mean something else, to the command processor.
constexpr const char* command_metacharacters = " \t&()[]{}^=;!'+,`";

/// The screen in display codes, with a line end before the first row and after each. Secrets are left blank.
std::vector<std::uint8_t> printable_screen(lu* session)
{
    // The field that covers the first cell may begin near the end of the screen and wrap around,
    // so its attribute must be known before the loop. Without any attribute the screen has no
    // fields, and nothing is hidden.
    const int first_attribute = find_fa(session, 0);
    bool hidden = first_attribute != no_position && is_nondisplay(session->screen[first_attribute]);

    std::vector<std::uint8_t> codes{display_code::new_line};
    for (int position = 0; position < session->bufsize; ++position) {
        const std::uint8_t cell = session->screen[position];
        if (is_field_attribute(cell))
            hidden = is_nondisplay(cell);
        // An attribute takes up a cell, so it prints as a blank to keep the columns in line. A
        // screen of 24 rows by 80 gives 1 + 1920 + 24 = 1945 codes.
        codes.push_back(hidden || is_field_attribute(cell) ? display_code::blank : cell);
        if ((position + 1) % session->col == 0)
            codes.push_back(display_code::new_line);
    }
    return codes;
}

std::string text_for_file(lu* session)
{
    std::string text;
    for (const std::uint8_t code : printable_screen(session))
        text += static_cast<char>(default_printer_map[code]);
    return text;
}

std::string text_for_command(lu* session)
{
    std::string text;
    for (const std::uint8_t code : printable_screen(session)) {
        // Unlike the fixed map used for a file, the session's own table may give several bytes for
        // one code, or none. Only the first count bytes belong to the sequence.
        const PrintSequence& sequence = session->kbcb.print_seqs[code];
        text.append(sequence.bytes.begin(), sequence.bytes.begin() + sequence.count);
    }
    return text;
}

bool write_print_file(lu* session, const char* path, const std::string& text)
{
    // Opening empties an existing file, so a new print replaces the previous one. The status line
    // is left alone until the file is open.
    std::ofstream file{path};
    if (!file)
        return false;

    set_status(session, StatusMessage::PrinterBusy);
    set_status(session, StatusMessage::Printing, printer_number);
    file << text;
    // Closing before the test writes out what is still buffered, so a disk that fills up at the
    // last moment counts as a failure too.
    file.close();
    return file.good();
}

std::string quoted_if_needed(const std::string& path)
{
    return path.find_first_of(command_metacharacters) == std::string::npos ? path : '"' + path + '"';
}

bool print_through_command(lu* session)
{
    std::string path = create_temporary_file(preferred_temporary_directory, temporary_prefix);
    if (path.empty())
        path = create_temporary_file(system_temporary_directory(), temporary_prefix);
    if (path.empty())
        return false;

    // If the text could not be written, the command is not run.
    const bool printed = write_print_file(session, path.c_str(), text_for_command(session)) &&
                         run_command(std::string{session->prcb.command.view()} + ' ' + quoted_if_needed(path));
    // create_temporary_file has already made the file on disk, so it has to go even when nothing
    // was printed. run_command waits for the command processor, which therefore has finished by
    // now.
    std::remove(path.c_str());
    return printed;
}

void show_failure(lu* session)
{
    // Left in charge, "busy" would come back when the operator resets the failure.
    const auto& current = session->slcb.inhibit_current;
    if (current && current->message == StatusMessage::PrinterBusy)
        restore_inhibit_message(session);
    clear_status(session, StatusMessage::PrinterBusy);
    clear_status(session, StatusMessage::Printing);
    set_status(session, StatusMessage::PrinterNotWorking);
}

}  // namespace

PrintResult print_screen(lu* session)
{
    const prcb& settings = session->prcb;
    const bool to_file = session->flags.print_to_file;
    // The flag alone picks the destination: an empty one is reported before the status line
    // changes, and the other is not tried instead.
    if (to_file ? settings.file.empty() : settings.command.empty())
        return PrintResult::NoDestination;

    const bool printed = to_file ? write_print_file(session, settings.file.c_str(), text_for_file(session))
                                 : print_through_command(session);
    if (!printed) {
        show_failure(session);
        return PrintResult::Failed;
    }

    show_printer_assignment(session);
    clear_status(session, StatusMessage::PrinterBusy);
    return PrintResult::Printed;
}

void print_screen_and_report(lu* session)
{
    switch (print_screen(session)) {
    case PrintResult::Printed:
        return restore_inhibit_message(session);
    case PrintResult::NoDestination:
        return set_status(session, StatusMessage::FunctionUnavailable);
    case PrintResult::Failed:
        // show_failure has already cleared the busy state and shown the printer as not working;
        // this adds the message for the operator.
        return set_status(session, StatusMessage::PrinterFailure, printer_number);
    }
}

void show_printer_assignment(lu* session)
{
    // Either destination is enough here, whichever of them print_to_file selects.
    if (session->prcb.command.empty() && session->prcb.file.empty())
        clear_sl_group(session, StatusGroup::Printer);
    else
        set_status(session, StatusMessage::PrinterAssigned, printer_number);
}
