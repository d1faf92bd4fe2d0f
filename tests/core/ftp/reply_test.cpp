/*
 * Reads server replies in three stages: LineLength finds where a line ends in the received bytes,
 * TakeReplyLine collects lines until the reply is finished, and ReplyResult sorts its code. The
 * ReplyProgress carries the code from line to line, so a new reply starts with a new one.
 * QuotedDirectory takes a path out of a reply's text.
 */
#include "ftp/protocol/reply.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorp {
namespace {

TEST(Reply, EndsAtItsLastLineAndNotBefore)
{
    // After "230-" only a line starting with 230 and a space ends the reply; "550 users" and an
    // indented 230 are text. Code 550 has its own result, apart from 530.
    const struct {
        std::vector<std::wstring_view> lines;
        Reply result;
    } replies[]{
        {{L"120 In a minute"}, Reply::Preliminary},
        {{L"220"}, Reply::Complete},
        {{L"331 Password?"}, Reply::Intermediate},
        {{L"426 Aborted"}, Reply::TransientFailure},
        {{L"530 No"}, Reply::PermanentFailure},
        {{L"550 No such file"}, Reply::FileRefused},
        {{L"no code at all"}, Reply::None},
        {{L"-20 is no code"}, Reply::None},
        {{L"220-Welcome", L"a line without a code", L"\r\n", L"220-more", L"220 Ready"}, Reply::Complete},
        {{L"230-Note", L"550 users were here today", L" 230 is indented", L"230 In"}, Reply::Complete},
        {{L"12 users", L"999 files", L"331 Password?"}, Reply::Intermediate},
        {{L"----", L"220 Ready"}, Reply::Complete},
    };
    for (const auto& [lines, result] : replies) {
        SCOPED_TRACE(testing::PrintToString(std::wstring{lines.front()}));
        ReplyProgress reply;
        // True means that more lines are needed, so it is expected for each line but the last.
        for (std::size_t index = 0; index < lines.size(); ++index)
            EXPECT_EQ(TakeReplyLine(reply, lines[index]), index + 1 < lines.size()) << "line " << index;
        EXPECT_EQ(ReplyResult(reply.code), result);
    }
}

// What is received beyond a line is the next line's, and a line that has not ended is waited for.
TEST(Reply, LineEndsAtItsLineFeedOrWhereALineIsFull)
{
    const std::string full(longest_reply_line, 'x');
    // Zero means the line has not ended. A lone carriage return ends nothing, so that row counts
    // 17 bytes. A full line is cut before its line feed, which is left for the next line. The row
    // with a null byte states its length because a plain literal would stop there.
    const struct {
        std::string received;
        std::size_t length;
    } cases[]{
        {"200 OK\r\n226 Done\r\n", 8},
        {"200 OK\r226 Done\r\n", 17},
        {{"\0002\n", 3}, 3},
        {"200 O", 0},
        {"", 0},
        {full.substr(1), 0},
        {full + "\n", longest_reply_line},
        {full.substr(1) + "\n", longest_reply_line},
        {full + full, longest_reply_line},
    };
    for (const auto& [received, length] : cases)
        EXPECT_EQ(LineLength(received), length) << received.size() << " bytes";
}

TEST(Reply, DirectoryIsTheQuotedText)
{
    // Only the first quoted text counts. A doubled quote inside it stands for one, and a missing
    // closing quote lets the text run to the end.
    EXPECT_EQ(QuotedDirectory(LR"(257 "/pub/my docs" is the "current" one)"), L"/pub/my docs");
    EXPECT_EQ(QuotedDirectory(LR"(257 "/a ""b""")"), LR"(/a "b")");
    EXPECT_EQ(QuotedDirectory(LR"(257 "/unclosed)"), L"/unclosed");
    EXPECT_EQ(QuotedDirectory(L"257 /pub"), std::nullopt);
}

}  // namespace
}  // namespace vorp
