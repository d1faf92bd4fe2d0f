/*
 * Plays the host's side of a telnet connection byte by byte and checks the answers, the session's
 * fate and the shared buffers. Terminals made with Negotiation::NotYet start before the options
 * are agreed; the others are ready for 3270 records. Sessions share out_queue and the two buffer
 * pools, so the later tests run several at once and check that a failure in one neither disturbs
 * the others nor keeps a buffer. An exit status appears when the last session ends, or when the
 * host cannot be used.
 */
#include "emulator/engine/link/network.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

namespace {

bool said(std::string_view text)
{
    return platform.diagnostics.find(text) != std::string::npos;
}

// A lost buffer leaves a pool short of its full count, so this tells a leak on any path that ended
// a session.
bool all_buffers_are_back()
{
    return out_queue.count == 0 && big_pool.count == std::ssize(big_pool.buffers) &&
           small_pool.count == std::ssize(small_pool.buffers);
}

TEST(Telnet, AgreesToEachNeededOptionOnceAndRefusesOthers)
{
    Terminal terminal{test_profile(), Negotiation::NotYet};
    // The host sends DO terminal type twice and WILL binary twice; each gets one answer. Binary
    // and end of record are agreed separately for each direction.
    terminal.arrives(hex("FFFD18 FFFD18 FFFB19 FFFD19 FFFB00 FFFB00 FFFD00"));
    EXPECT_EQ(terminal.wire(), hex("FFFB18 FFFD19 FFFB19 FFFD00 FFFB00"));

    // WILL echo and DO 28 are refused. WONT and DONT for options not in use need no answer and
    // must not end the session. The wire holds only what was sent since it was last read.
    terminal.arrives(hex("FFFB01 FFFD28 FFFC01 FFFEC8"));
    EXPECT_EQ(terminal.wire(), hex("FFFE01 FFFC28"));
    EXPECT_FALSE(terminal.session->closed);
}

TEST(Telnet, NamesTheModel)
{
    const struct {
        const char* model;
        bool extended;
        std::string_view type;
    } cases[] = {
        {"3278-5", false, "IBM-3278-5"},   {"3279-2", true, "IBM-3279-2-E"}, {"3179", false, "IBM-3279-3"},
        {"3179-G", false, "IBM-3279-3-E"}, {"3270", false, "IBM-3278-2"},
    };
    for (const auto& [model, extended, type] : cases) {
        profile settings = test_profile(model);
        settings.extended = extended;
        Terminal terminal{settings, Negotiation::NotYet};
        // The request carries 5000 surplus bytes before its end, and must still be answered once.
        terminal.arrives(hex("FFFA1801") + Bytes(5000, 'x') + hex("FFF0"));
        EXPECT_EQ(terminal.wire(), hex("FFFA1800") + Bytes(type.begin(), type.end()) + hex("FFF0")) << model;
    }
}

TEST(Telnet, AHostThatWillNotSpeak3270EndsTheSession)
{
    const struct {
        const char* wire;
        const char* complaint;
    } cases[] = {
        {"FFFD19 FFFB19 FFFD00 FFFB00 F5C2", "Unsuccessful negotiation"},
        {"FFFF", "Unsuccessful negotiation"},
        {"FFFB00 FFFC00", "Remote host says 'WONT BINARY'."},
        {"FFFE19", "Remote host says 'DONT END OF RECORD'."},
    };
    for (const auto& [wire, complaint] : cases) {
        Terminal terminal{test_profile(), Negotiation::NotYet};
        terminal.arrives(hex(wire));
        EXPECT_EQ(terminal.exit_status, 1) << wire;
        EXPECT_TRUE(said(complaint)) << platform.diagnostics;
    }
}

// Each send to such a host waits out its time limit, and one read can ask for over a thousand answers.
TEST(Telnet, AHostThatTakesNoAnswersEndsTheSessionAtTheFirst)
{
    for (const char* request : {"FFFB00", "FFFB01", "FFFD01", "FFFA1801FFF0"}) {
        Terminal terminal{test_profile(), Negotiation::NotYet};
        terminal.connection().refuses_sends = true;
        // FFFB19 is a further request in the same read, still waiting when the first answer fails.
        terminal.arrives(hex(request) + hex("FFFB19"));
        EXPECT_EQ(terminal.exit_status, -1) << request;
        EXPECT_TRUE(said("wrote: 0\n")) << request;
    }
}

TEST(Telnet, CommandsInsideARecordAreNotData)
{
    Terminal terminal;
    // A NOP and an option request stand between the characters and leave no cell behind. The
    // doubled FF is one data byte, shown here as a dash.
    terminal.arrives(hex("F5 C2 C1 FFF1 C2 FFFB01 FFFF C3 FFEF"));
    EXPECT_EQ(terminal.text(0, 5), "AB-C.");
}

TEST(Telnet, AFullBufferOfDoubledBytesIsSent)
{
    Terminal terminal;
    // Every byte doubles on the wire, so the output is twice as long as a full buffer, plus the
    // end of record that closes the chain.
    buf* buffer = get_empty_buffer(&big_pool, terminal.session, frame::first_of_chain | frame::last_of_chain);
    for (int count = 0; count < big_buffer_size; ++count)
        append_byte(buffer, 0xFF);
    net_write(buffer);
    EXPECT_EQ(terminal.wire(), Bytes(2 * big_buffer_size, 0xFF) + hex("FFEF"));
}

TEST(Sessions, OneThatEndsLeavesTheOthersAndTheLastGivesTheStatus)
{
    Terminal hung_up, unreadable, withdrawn, last;
    // Four sessions are the limit; a fifth request gets null.
    EXPECT_EQ(allocate_session(), nullptr);

    hung_up.host_hangs_up();
    unreadable.connection().broken = true;
    unreadable.arrives(hex("F1"));
    // The host withdraws binary in the middle of a record, which must end the session with the
    // record unfinished.
    withdrawn.arrives(hex("F5C2C1C2 FFFC00 C3 FFEF"));
    for (Terminal* closed : {&hung_up, &unreadable, &withdrawn}) {
        EXPECT_TRUE(closed->connection().closed);
        // As long as another session lives, one that closes sets no exit status.
        EXPECT_EQ(closed->exit_status, std::nullopt);
    }
    EXPECT_TRUE(all_buffers_are_back());

    last.host_sends(hex("F6"));
    EXPECT_EQ(last.sent(), hex("60 40 40"));
    last.host_hangs_up();
    EXPECT_EQ(last.exit_status, 0);
}

TEST(Sessions, AFailedSendClosesOnlyItsSessionAndLosesNoBuffer)
{
    Terminal broken, other;
    broken.session->dscb.ru_out = 100;
    // The read command arrives without its end of record. Sending is refused before the rest
    // comes, so the reply fails while a further write waits in the same read; that write must not
    // reach the screen, hence the dot instead of A.
    broken.arrives(hex("F2"));
    broken.connection().refuses_sends = true;
    broken.arrives(hex("FFEF F5C2C1 FFEF"));

    EXPECT_TRUE(broken.session->closed);
    EXPECT_TRUE(said("Error writing to network"));
    EXPECT_EQ(broken.text(0, 1), ".");
    EXPECT_TRUE(all_buffers_are_back());
    other.connection().refuses_sends = true;
    other.host_sends(hex("F6"));
    EXPECT_EQ(other.exit_status, -1);
}

TEST(Sessions, AnErrorDiscardsOnlyThatSessionsReplies)
{
    Terminal asking, faulty;
    // The query's reply is queued while its record is still open, with a lone 00 after it, so it
    // is waiting when the other session fails.
    asking.arrives(hex("F3 0005 01 FFFF 02 00"));
    ASSERT_EQ(out_queue.count, 1);
    // This session also queues a reply, but the field after its query causes an error, so nothing
    // of it may be sent.
    faulty.host_sends(hex("F3 0005 01 FF 02 0004 03 00"));
    asking.arrives(hex("FFEF"));

    EXPECT_EQ(faulty.prog(), 759);
    EXPECT_EQ(faulty.sent(), Bytes{});
    EXPECT_EQ(asking.sent_records().size(), 1U);
}

TEST(Sessions, RunningOutOfBuffersIsAMachineCheck)
{
    Terminal terminal, other;
    // Leaves too few buffers for the reply to a read of the whole screen. The session closes
    // without sending a partial reply, and what it had taken returns to the pools.
    init_buffer_pool(2);
    terminal.session->dscb.ru_out = 1000;
    terminal.host_sends(hex("F2"));

    EXPECT_TRUE(terminal.session->closed);
    EXPECT_TRUE(said("no free buffers\n"));
    EXPECT_EQ(terminal.wire(), Bytes{});
    EXPECT_TRUE(all_buffers_are_back());
}

TEST(Buffers, MisuseIsReportedAndChangesNothing)
{
    Terminal terminal;
    buf foreign;
    // The pointer stays valid after the first free, as buffers live in the pool's own array. The
    // second free, the enqueue and the foreign pointer are each reported, and the counts stay as
    // they were.
    buf* buffer = get_buffer(&small_pool);
    free_buffer(buffer);
    free_buffer(buffer);
    enqueue_buffer(buffer, &out_queue);
    free_buffer(&foreign);

    EXPECT_EQ(platform.diagnostics, "Buffer was freed twice or enqueued on another queueu.\n"
                                    "Trying to enqueue a buffer that is not dequeued or is free.\n"
                                    "Tried to free an invalid buffer pointer.");
    EXPECT_TRUE(all_buffers_are_back());
    EXPECT_NE(init_buffer_pool(0), 0);
}

}  // namespace
