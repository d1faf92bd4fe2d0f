/*
 * Follows text on its way to the user: templates are filled with inserts, a transfer's figures
 * choose a message, and finished lines go into a scrolling log or a two-line status history. Both
 * stores drop their oldest lines at a fixed limit and keep a position that scrolling moves. New
 * log lines pull the view along, while status lines added as unseen leave the shown pair in place.
 */
#include "ftp/protocol/transfer_report.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/log_buffer.h"
#include "ftp/ui/message_format.h"

#include <gtest/gtest.h>

namespace vorp {
namespace {

using Lines = std::pair<std::wstring, std::wstring>;

Lines Shown(const StatusHistory& history)
{
    return {history.upper, history.lower};
}

TEST(MessageFormat, FillsBothStylesAndNeverReadsAnInsertAsAFormat)
{
    // Numbered inserts count from 1 and may repeat; the plain style takes them in order. An
    // insert's own percent signs are copied as they are, and an insert that was not given leaves
    // nothing behind.
    EXPECT_EQ(FormatText(L"%2!s! is %1!u!, %1!1d!!", {7, L"100%s"}), L"100%s is 7, 7!");
    EXPECT_EQ(FormatText(L"<%s> %1d in %.2f (%3.2fK)", {L"%1!s!", -3, 1.0, 0.126}), L"<%1!s!> -3 in 1.00 (0.13K)");
    EXPECT_EQ(FormatText(L"missing %3!s!, cut %1!s", {L"x"}), L"missing , cut x");
}

TEST(MessageFormat, KeepsLogLinesWithinTheirLength)
{
    const std::wstring name(300, L'n');
    // The two styles differ on overflow. The plain one cuts at 255 characters, here "<" and 254
    // letters; the numbered one accepts 255 and gives no line at all for 300.
    EXPECT_EQ(FormatLogLine(L"<%s>", {name}), L"<" + name.substr(0, 254));
    EXPECT_EQ(FormatLogLine(L"%1!s!", {name.substr(0, 255)}), name.substr(0, 255));
    EXPECT_EQ(FormatLogLine(L"%1!s!", {name}), std::nullopt);
}

TEST(TransferReport, SuitsTheSizeAndTheOutcome)
{
    using enum TransferOutcome;
    // The LL matters: 5 shifted by 30 is 5368709120, more than 32 bits hold.
    constexpr std::int64_t five_gibibytes = 5LL << 30;
    // Small reports give bits per second: 1024 * 8 / 2 = 4096. Large ones give K per second: 2048
    // / 1024 / 4 = 0.50. For sending, 1024 bytes are still small and 1025 are large. WriteFailed
    // takes the small failure message whatever the size.
    const struct {
        TransferReport report;
        unsigned message;
        const wchar_t* numbers;
    } cases[]{
        {ReportSend({1024, 2}, Succeeded), IDS_SMALL_SEND_SUCCEEDED, L"1024 2 4096"},
        {ReportSend({0, 1}, Failed), IDS_SMALL_SEND_FAILED, L"0 1 0"},
        {ReportSend({1025, 1}, Failed), IDS_LARGE_SEND_FAILED, L"1025 1.00 1.00"},
        {ReportSend({five_gibibytes, 1024}, Succeeded), IDS_LARGE_SEND_SUCCEEDED, L"5368709120 1024.00 5120.00"},
        {ReportReceive({500, 1}, Succeeded), IDS_SMALL_RECEIVE_SUCCEEDED, L"500 1 4000"},
        {ReportReceive({2048, 4}, Succeeded), IDS_LARGE_RECEIVE_SUCCEEDED, L"2048 4.00 0.50"},
        {ReportReceive({2048, 1}, Failed), IDS_LARGE_RECEIVE_FAILED, L"2048 1.00 2.00"},
        {ReportReceive({five_gibibytes, 8}, WriteFailed), IDS_SMALL_RECEIVE_FAILED, L"5368709120 8 5368709120"},
    };
    for (const auto& [report, message, numbers] : cases) {
        EXPECT_EQ(report.message, message);
        // One template serves all rows because an insert's kind decides its form: whole numbers
        // show no decimals even under %.2f, so the text also tells which kind was reported.
        EXPECT_EQ(FormatText(L"%1d %.2f %3.2f", report.inserts), numbers);
    }
}

TEST(LogBuffer, KeepsTheLastNinetyLinesAndFollowsThem)
{
    LogBuffer log;
    StoreLogLine(log, L"");
    EXPECT_TRUE(log.lines.empty());

    for (int number = 1; number <= 91; ++number)
        StoreLogLine(log, std::to_wstring(number));
    EXPECT_EQ(log.lines.size(), 90u);
    EXPECT_EQ(log.lines.front(), L"2");
    // The last visible line is the newest one, so top has followed the additions.
    EXPECT_EQ(log.lines.at(log.top + log.visibleLines - 1), L"91");
}

TEST(LogBuffer, ScrollsWithinItsLines)
{
    using enum LogScroll;
    // A page is ten lines. With 30 lines, LineDown stops at 29, the last index, but PageDown and
    // ToThumb may reach 30, one past it.
    const struct {
        int from;
        LogScroll request;
        int thumb;
        int to;
    } cases[]{
        {0, LineUp, 0, 0},  {5, LineUp, 0, 4},     {28, LineDown, 0, 29}, {29, LineDown, 0, 29}, {7, PageUp, 0, 0},
        {17, PageUp, 0, 7}, {19, PageDown, 0, 29}, {25, PageDown, 0, 30}, {0, ToThumb, 12, 12},  {0, ToThumb, 99, 30},
    };
    for (const auto& [from, request, thumb, to] : cases) {
        // The 30 empty lines are put in directly, since StoreLogLine does not keep empty ones.
        LogBuffer log{std::deque<std::wstring>(30), from};
        ScrollLog(log, request, thumb);
        EXPECT_EQ(log.top, to) << "from " << from;
    }
}

TEST(StatusHistory, ShowsPairsOfItsLastSixtyLines)
{
    StatusHistory history;
    // A line is cut to 80 characters. As the only one it stands in the lower place, and scrolling
    // either way has nowhere to go.
    AddStatusLine(history, std::wstring(100, L'x'));
    ScrollStatusLines(history, -1);
    ScrollStatusLines(history, 1);
    EXPECT_EQ(Shown(history), Lines(L"", std::wstring(80, L'x')));

    for (int number = 1; number <= 70; ++number)
        AddStatusLine(history, std::to_wstring(number));
    ScrollStatusLines(history, 1);
    EXPECT_EQ(Shown(history), Lines(L"69", L"70"));

    // Negative steps go to older lines. Of 71 lines added the last sixty remain, 11 to 70, so a
    // hundred steps back end at 11 and 12.
    for (int count = 0; count < 100; ++count)
        ScrollStatusLines(history, -1);
    EXPECT_EQ(Shown(history), Lines(L"11", L"12"));
    ScrollStatusLines(history, 1);
    EXPECT_EQ(Shown(history), Lines(L"12", L"13"));
}

// A pane is refreshed after an operation, and its listing must not hide how the operation went.
TEST(StatusHistory, KeepsShowingWhatCameBeforeUnseenLines)
{
    // With 58 unseen lines there are 61 in all, one too many: "STOR a" is dropped and
    // "Transmitted" becomes the oldest line.
    const auto list_unseen = [](StatusHistory& history, int count = 58) {
        for (const wchar_t* line : {L"STOR a", L"Transmitted", L"226 Stored"})
            AddStatusLine(history, line);
        for (int number = 1; number <= count; ++number)
            AddStatusLine(history, L"listing " + std::to_wstring(number), true);
    };

    StatusHistory history;
    list_unseen(history);
    EXPECT_EQ(Shown(history), Lines(L"Transmitted", L"226 Stored"));
    ScrollStatusLines(history, 1);
    EXPECT_EQ(Shown(history), Lines(L"226 Stored", L"listing 1"));
    ScrollStatusLines(history, -1);
    // A line added without the unseen mark shows the newest pair again, even after scrolling back.
    AddStatusLine(history, L"next");
    EXPECT_EQ(Shown(history), Lines(L"listing 58", L"next"));

    StatusHistory failed_listing;
    list_unseen(failed_listing);
    ShowNewestStatusLine(failed_listing);
    EXPECT_EQ(Shown(failed_listing), Lines(L"listing 57", L"listing 58"));

    // A listing longer than the history: the shown pair stays, and scrolling goes on from it to the newest lines.
    StatusHistory long_listing;
    list_unseen(long_listing, 100);
    EXPECT_EQ(Shown(long_listing), Lines(L"Transmitted", L"226 Stored"));
    ScrollStatusLines(long_listing, -1);
    ScrollStatusLines(long_listing, 1);
    EXPECT_EQ(Shown(long_listing), Lines(L"226 Stored", L"listing 43"));
    // "226 Stored" has index 1, so 57 steps bring index 58, "listing 99", to the upper place. From
    // there 58 steps back reach index 0.
    ScrollStatusLines(long_listing, 57);
    EXPECT_EQ(Shown(long_listing), Lines(L"listing 99", L"listing 100"));
    ScrollStatusLines(long_listing, -58);
    EXPECT_EQ(Shown(long_listing), Lines(L"Transmitted", L"226 Stored"));
}

}  // namespace
}  // namespace vorp
