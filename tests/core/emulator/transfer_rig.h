// A terminal with a folder for its local files, and the requests and replies of an IND$FILE conversation.
#pragma once

#include "emulator/engine/transfer/actions.h"
#include "tests/support/engine/scratch_folder.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ind_file {

inline Bytes ascii(std::string_view text)
{
    return {text.begin(), text.end()};
}

inline Bytes request(const Bytes& body)
{
    return structured_field(hex("D0") + body);
}

inline Bytes open_body(std::string_view name, Direction direction)
{
    return hex("00 12 01 06 01 01 04 03 0A 0A 00") + hex(direction == Direction::Put ? "01" : "00") +
           hex("00 00 11 01 01 00 50 05 52 03 F0 03 09") + ascii(name);
}

inline Bytes data_body(std::string_view data)
{
    // The length counts its own two bytes and the three before it as well as the text, so "abc"
    // gives 00 08.
    return hex("47 04 C0 80 61") + word(static_cast<int>(data.size()) + 5) + ascii(data);
}

inline const Bytes open_for_get = request(open_body("FT:DATA", Direction::Get));
inline const Bytes open_for_put = request(open_body("FT:DATA", Direction::Put));
// The blank pads this name to the seven characters of FT:DATA, so the open requests all have the
// same length.
inline const Bytes open_message = request(open_body("FT:MSG ", Direction::Get));
inline const Bytes close_file = request(hex("41 12"));
inline const Bytes insert_header = request(hex("47 11 01 05 00 80 00"));
inline const Bytes set_cursor = request(hex("45 11 01 05 00 06 00 09 05 01 03 00"));
inline const Bytes get = request(hex("46 11 01 04 00 80"));

// The header and the data are two structured fields that follow each other in one record.
// host_reports() expects a single acknowledgement for the pair.
inline Bytes insert(std::string_view data)
{
    return insert_header + request(data_body(data));
}

inline const Bytes open_ack = hex("88 00 05 D0 00 09");
inline const Bytes close_ack = hex("88 00 05 D0 41 09");
inline const Bytes aborted = hex("88 00 09 D0 41 08 69 04 5D 00");

inline Bytes block_ack(int block)
{
    // 0B is the length of all that follows the 88: two bytes for itself, seven fixed ones and two
    // for the block number.
    return hex("88 00 0B D0 47 05 63 06 00 00") + word(block);
}

inline Bytes data_block(int block, std::string_view data)
{
    const int size = static_cast<int>(data.size());
    // The outer length adds 16 to the data: 2 bytes for itself, 7 fixed, 2 for the block number, 3
    // fixed and 2 for the inner length. The inner one adds 5, so "abc" gives 00 13 and 00 08.
    return hex("88") + word(size + 16) + hex("D0 46 05 63 06 00 00") + word(block) + hex("C0 80 61") + word(size + 5) +
           ascii(data);
}

// Type and code are the hex digits of one byte each, because the length is fixed at 9.
// refusal("41", "5D") equals aborted.
inline Bytes refusal(std::string_view type, std::string_view code)
{
    return hex("88 00 09 D0") + hex(type) + hex("08 69 04") + hex(code) + hex("00");
}

class TransferRig : public testing::Test {
protected:
    TransferRig()
    {
        choices.local_file = folder + "/local";
        choices.dataset = "USER.DATA";
    }

    void unlock() { terminal.host_sends(plain_write(restore_keyboard)); }

    /// The operator's OK, on a keyboard that the host has unlocked.
    void start(Direction direction)
    {
        unlock();
        choices.direction = direction;
        ASSERT_EQ(ft_start_transfer(terminal.session, choices), std::nullopt);
        // A failed ASSERT leaves start() but not the test that called it.
        ASSERT_EQ(terminal.sent_records().size(), 1u);
    }

    /// What the terminal sends in answer to a record of these structured fields.
    Bytes answer(const Bytes& fields)
    {
        // The F3 is added here, so callers pass bare structured fields and can join several into
        // one record.
        terminal.host_sends(hex("F3") + fields);
        return terminal.sent();
    }

    // The message travels under an open of its own and must be acknowledged as block 1. No close
    // is sent here.
    void host_reports(std::string_view message = "TRANS03 File transfer complete$")
    {
        EXPECT_EQ(answer(open_message), open_ack);
        EXPECT_EQ(answer(insert(message)), block_ack(1));
    }

    std::string local() const { return file_content(choices.local_file); }
    const std::string& status() const { return platform.transfer_status; }

    /// The names in the folder, which must hold no partial file once a transfer has ended.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator{folder})
            names.push_back(entry.path().filename().string());
        // directory_iterator promises no order, so sort to let tests compare with a fixed list.
        std::ranges::sort(names);
        return names;
    }

    Terminal terminal;
    ScratchFolder scratch;
    // Refers into scratch, which must therefore be declared, and so constructed, before it.
    const std::string& folder = scratch.path();
    TransferChoices choices;
};

}  // namespace ind_file
