// A cell or a graphics string whose symbol its set lacks reports it each time that it is drawn, and a screen of them
// costs a write or two to the standard error stream: a write for each symbol would make every draw cost far more than
// its pixels.
#include "common/handles.h"
#include "emulator/engine/display/win32/blink_timer.h"
#include "emulator/engine/platform.h"
#include "tests/support/display/drawn_session.h"
#include "tests/support/engine/graphics_bytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>

#include <array>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

namespace {

/// Takes the place of the standard error stream with a pipe of messages, so that each write stays apart.
class SeparateWrites {
public:
    SeparateWrites()
    {
        const std::string name = R"(\\.\pipe\standard-error-)" + std::to_string(GetCurrentProcessId());
        constexpr DWORD one_instance = 1;
        constexpr DWORD buffer_size = 1 << 16;
        pipe_.reset(CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND,
                                     PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, one_instance, 0,
                                     buffer_size, 0, nullptr));
        const HANDLE writing_end = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(writing_end, INVALID_HANDLE_VALUE) << GetLastError();
        reader_ = std::thread{[this] { read_messages(); }};

        std::fflush(stderr);
        saved_stream_ = _dup(2);
        const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(writing_end), _O_WRONLY | _O_BINARY);
        _dup2(descriptor, 2);
        _close(descriptor);
    }

    ~SeparateWrites() { end(); }
    SeparateWrites(const SeparateWrites&) = delete;
    SeparateWrites& operator=(const SeparateWrites&) = delete;

    /// Gives the stream back, and the text of each write that it had meanwhile.
    std::vector<std::string> end()
    {
        if (saved_stream_ >= 0) {
            std::fflush(stderr);
            _dup2(saved_stream_, 2);  // Closes the last writing end, and so ends the reader.
            _close(saved_stream_);
            saved_stream_ = -1;
            reader_.join();
        }
        return writes_;
    }

private:
    void read_messages()
    {
        std::array<char, 4096> chunk;
        std::string message;
        for (;;) {
            DWORD length = 0;
            const bool whole = ReadFile(pipe_.get(), chunk.data(), chunk.size(), &length, nullptr);
            if (!whole && GetLastError() != ERROR_MORE_DATA)
                return;
            message.append(chunk.data(), length);
            if (whole)
                writes_.push_back(std::exchange(message, {}));
        }
    }

    UniqueHandle pipe_;
    std::thread reader_;
    int saved_stream_ = -1;
    std::vector<std::string> writes_;
};

constexpr int columns = 80;
constexpr int buffer_size = 32 * columns;
constexpr std::uint8_t set = 0x42;
constexpr int slot = 4;
constexpr int shapes = 16;

/// One symbol of 9 x 16 pixels, in the format of columns, for 0x41; the load adds a blank one for 0x40.
Bytes one_symbol()
{
    Bytes load = hex("06 01 42 41 04");
    for (std::uint8_t byte = 0; byte < 18; ++byte)
        load.push_back(byte);
    return wsf(load);
}

/// The code point that a cell of the screen holds: only the first of each sixteen has a symbol.
std::uint8_t code_point_at(int position)
{
    return static_cast<std::uint8_t>(0x41 + position % shapes);
}

/// A row of blinking red text, and below it a blinking red field of symbols to the end of the screen.
Bytes screen_of_symbols()
{
    Bytes record = erase_write_alternate(restore_keyboard) + colored_field(0, Red, Highlighting::Blink) +
                   ebcdic("TEXT") + at(columns) + hex("29 04 C060 42F2 41F1") + Bytes{0x43, set};
    for (int position = columns + 1; position < buffer_size; ++position)
        record.push_back(code_point_at(position));
    return record;
}

/// The text of all writes.
std::string joined(const std::vector<std::string>& writes)
{
    std::string text;
    for (const std::string& write : writes)
        text += write;
    std::erase(text, '\r');
    return text;
}

/// What drawing the cells from `start` up to `end` reports: a line for each cell without its symbol.
std::string expected_reports(int start, int end)
{
    std::string text;
    for (int position = start; position < end; ++position) {
        const int cell = code_point_at(position) - 0x40;
        std::array<char, 80> line;
        std::snprintf(line.data(), line.size(), "ref_scr: can't find PS id: %.2x, set: %d, index: %d\n", cell, slot,
                      position);
        if (cell != 1)
            text += line.data();
    }
    return text;
}

TEST(SymbolReports, AScreenOfCellsWithoutTheirSymbolsIsReportedCellByCellInAFewWrites)
{
    DrawnSession screen{drawing_profile("3179-G")};
    screen.host_sends(one_symbol());

    SeparateWrites standard_error;
    screen.host_sends(screen_of_symbols());
    ASSERT_EQ(screen.session->bufsize, buffer_size);
    ASSERT_FALSE(screen.session->blink_list.empty()) << "the text blinks";
    for (int tick = 0; tick < 4; ++tick)
        blink_session(screen.session);
    ref_scr(screen.session, columns + 1, 3);
    const std::vector<std::string> writes = standard_error.end();

    EXPECT_EQ(joined(writes), expected_reports(columns + 1, buffer_size) + expected_reports(columns + 1, columns + 4))
        << "blinking draws no symbols again";
    // The C library writes the whole blocks of its buffer's size, then the rest.
    const std::size_t draws = 2;
    EXPECT_LE(writes.size(), 2 * draws);
}

TEST(SymbolReports, ARedrawOfStringsOfSymbolsThatTheSetLacksReportsThemInAFewWrites)
{
    DrawnSession screen{drawing_profile("3179-G")};
    screen.host_sends(erase_write(restore_keyboard));
    screen.host_sends(one_symbol());
    const int strings = 10;
    const Bytes code_points(200, 0x42);
    Bytes orders = Bytes{0x38, set};
    for (int string = 0; string < strings; ++string)
        orders += order(0xC3, xy(-300, 200 - 10 * string) + code_points);
    screen.host_sends(drawing(orders));

    SeparateWrites standard_error;
    screen.host_sends(plain_write(0));  // It draws the display list again.
    const std::vector<std::string> writes = standard_error.end();

    std::string expected;
    for (int symbol = 0; symbol < strings * static_cast<int>(code_points.size()); ++symbol)
        expected += "draw_string: unable to create bitmap for symbol: 0x42, rws: 4\n";
    EXPECT_EQ(joined(writes), expected);
    EXPECT_LE(writes.size(), 2U);
}

}  // namespace
