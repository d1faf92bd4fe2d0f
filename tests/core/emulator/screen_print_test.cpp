/*
 * Checks printing of the screen to a file or through a command, started by the Print Screen key or
 * by the host. The fixture puts a form on the terminal and installs a command processor that
 * records each command line and reads the temporary file while it still exists. Tests choose the
 * destination through the settings, print, and then compare the text, the commands and the status
 * messages. Failures come from missing directories, a device that refuses writes, and a command
 * processor that is not there.
 */
#include "emulator/engine/transfer/screen_print.h"
#include "tests/core/emulator/forms.h"
#include "tests/support/engine/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// On Linux this device can be opened, but writing to it fails as if no space were left.
constexpr const char* full_disk = "/dev/full";

/// A printed 24 by 80 screen with only its first row in use.
std::string page(std::string first_row)
{
    first_row.resize(80, ' ');
    std::string text = '\n' + first_row + '\n';
    for (int row = 1; row < 24; ++row)
        text += std::string(80, ' ') + '\n';
    return text;
}

class ScreenPrint : public testing::Test {
protected:
    ScreenPrint()
    {
        terminal.host_sends(form());
        platform.command_processor = [this](const std::string& line) {
            commands.push_back(line);
            // Read during the command, because the file is removed once the print is over.
            printed = file_content(temporary_file);
        };
    }

    // Has to be called before the print key. It turns off printing to a file and makes the
    // platform supply the given temporary file for that directory alone.
    void print_through_command(const std::string& directory, const char* file_name)
    {
        settings.command = "print /d:lpt1";
        terminal.session->flags.print_to_file = false;
        temporary_file = folder / file_name;
        platform.temporary_files[directory] = temporary_file;
    }

    void expect_failure_that_one_reset_ends()
    {
        terminal.press(Key::PrintScreen);
        EXPECT_TRUE(terminal.shows(StatusMessage::PrinterNotWorking) && terminal.shows(StatusMessage::PrinterFailure));
        terminal.press(Key::Escape);
        EXPECT_FALSE(terminal.locked() || terminal.shows(StatusMessage::PrinterBusy));
        EXPECT_TRUE(terminal.shows(StatusMessage::PrinterAssigned));
    }

    Terminal terminal{test_profile("3278-5")};
    // Refers into the terminal's session, so the terminal must be declared before it. In the same
    // way, scratch has to come before folder.
    prcb& settings = terminal.session->prcb;
    ScratchFolder scratch;
    fs::path folder = scratch.path();
    std::string temporary_file;
    std::vector<std::string> commands;
    std::string printed;
};

TEST_F(ScreenPrint, ReplacesTheFileAndLeavesSecretsOut)
{
    settings.file = (folder / "screen.txt").string();
    terminal.press(Key::PrintScreen);
    EXPECT_EQ(file_content(settings.file.c_str()), page(" NAME"));

    // The nondisplay field at 1915 wraps round to the start of the screen, so it hides "end" as
    // well as "pass". What remains is "A" in column 4 and 4A, printed as 9B, and the shorter page
    // shows that the file is replaced and not extended.
    terminal.host_sends(erase_write(restore_keyboard) + ebcdic("end") + field(3, unprotected) + hex("C1 4A") +
                        field(1915, field_bit::nondisplay) + ebcdic("pass"));
    terminal.press(Key::PrintScreen);
    EXPECT_EQ(file_content(settings.file.c_str()), page("    A\x9B"));
    EXPECT_TRUE(terminal.shows(StatusMessage::PrinterAssigned));
    EXPECT_FALSE(terminal.locked());
}

TEST_F(ScreenPrint, NeedsTheChosenDestination)
{
    // Printing to a file is still chosen here and no file is named, so setting a command is not
    // enough.
    settings.command = "print";
    terminal.press(Key::PrintScreen);
    EXPECT_TRUE(terminal.shows(StatusMessage::FunctionUnavailable));
    EXPECT_TRUE(commands.empty());
}

TEST_F(ScreenPrint, RunsTheCommandOncePerPressOnAFileThatThenGoes)
{
    print_through_command("\\TEMP", "qrv1.tmp");
    // Both directories can supply a file, and the command line below shows that \TEMP is
    // preferred.
    platform.temporary_files[recorded_temporary_directory] = folder / "unused";
    terminal.press(Key::PrintScreen);
    EXPECT_EQ(commands, std::vector{"print /d:lpt1 " + temporary_file});
    EXPECT_EQ(printed, page(" NAME"));
    EXPECT_FALSE(fs::exists(temporary_file));

    // Wine reports the press as well, and repeats it.
    for (int repeat = 0; repeat < 2; ++repeat)
        terminal.post({input_message::key_down, static_cast<std::uint32_t>(Key::PrintScreen), 0});
    terminal.release(Key::PrintScreen);
    // Two reported presses and the release add one run to the earlier one, not two or three.
    EXPECT_EQ(commands.size(), 2u);
}

TEST_F(ScreenPrint, FallsBackOnTheSystemsTemporaryDirectory)
{
    // \TEMP supplies nothing here, so the system's directory is used. The blank and the "&" in the
    // name call for the quotation marks that plain names do without.
    print_through_command(recorded_temporary_directory, "R&D files.tmp");
    terminal.press(Key::PrintScreen);
    EXPECT_EQ(commands, std::vector{"print /d:lpt1 \"" + temporary_file + '"'});
}

TEST_F(ScreenPrint, GivesTheCommandTheSequencesOfThePrinterMap)
{
    print_through_command("\\TEMP", "qrv1.tmp");
    PrintSequences& sequences = terminal.session->kbcb.print_seqs;
    sequences[display_code::null] = {8, {'1', '2', '3', '4', '5', '6', '7', '8'}};
    sequences[display_code::new_line] = {2, {'<', '>'}};
    terminal.host_sends(erase_write_alternate(restore_keyboard));
    terminal.press(Key::PrintScreen);
    // An empty 27 by 132 screen is all nulls, printed as eight digits each. The length is the
    // leading two-byte line end plus 27 rows of 132 * 8 + 2 bytes.
    EXPECT_EQ(printed.size(), 2 + 27 * (132 * 8 + 2));
    // The first row starts at 2 and so ends at 1058. Offset 1056 shows the last two digits of a
    // cell, the line end and the start of the next row.
    EXPECT_EQ(printed.substr(132 * 8, 6), "78<>12");
}

TEST_F(ScreenPrint, ReportsAFileThatCannotBeOpenedOrWritten)
{
    // The first path cannot be opened, while the second opens and fails on writing. The reset
    // inside the helper lets the second print start afresh.
    for (const fs::path& path : {folder / "missing" / "screen.txt", fs::path{full_disk}}) {
        settings.file = path.string();
        expect_failure_that_one_reset_ends();
    }
}

TEST_F(ScreenPrint, RunsNoCommandWithoutACompleteFile)
{
    print_through_command("\\TEMP", "qrv1.tmp");
    // The link makes the temporary file open normally and then fail when written. Checking for the
    // link itself afterwards shows that the file is removed after a failure too.
    fs::create_symlink(full_disk, temporary_file);
    expect_failure_that_one_reset_ends();
    EXPECT_FALSE(fs::is_symlink(temporary_file));

    // Now no directory supplies a temporary file, and the last check covers both failures.
    platform.temporary_files.clear();
    expect_failure_that_one_reset_ends();
    EXPECT_TRUE(commands.empty());
}

TEST_F(ScreenPrint, ReportsACommandProcessorThatCannotBeStarted)
{
    print_through_command("\\TEMP", "qrv1.tmp");
    platform.command_processor = nullptr;
    expect_failure_that_one_reset_ends();
}

TEST_F(ScreenPrint, AtTheHostsRequest)
{
    const Bytes request = erase_write(restore_keyboard | wcc_bit::start_print) + ebcdic("BILL");
    settings.file = (folder / "screen.txt").string();
    terminal.host_sends(request);
    EXPECT_EQ(file_content(settings.file.c_str()), page("BILL"));
    EXPECT_FALSE(terminal.locked());

    settings.file = full_disk;
    terminal.host_sends(request);
    // When the host asked for the print, the failure is reported as program check 645.
    EXPECT_EQ(terminal.prog(), 645);
}

}  // namespace
