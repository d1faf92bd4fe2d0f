// A session of the portable core with a host at its other end, for tests that read as a conversation.
#pragma once

#include "emulator/engine/link/buffers.h"
#include "emulator/engine/status/status_line.h"
#include "tests/support/engine/keys.h"
#include "tests/support/engine/recording_platform.h"

#include <functional>

/// A colour terminal of that model with extended attributes, numeric lock and the bell on.
profile test_profile(const char* model = "3279-2");

enum class Negotiation : bool { NotYet, Done };

/// The first one starts the program afresh; up to four can exist side by side. Cells are 9 by 16 pixels.
class Terminal {
public:
    explicit Terminal(const profile& settings = test_profile(), Negotiation negotiation = Negotiation::Done);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    /// Stays valid after it has closed.
    lu* const session;

    // ---- The host

    void host_sends(const Bytes& record);

    /// The same, with TCP cutting the framed record after `cut` bytes.
    void host_sends_cut(const Bytes& record, std::size_t cut);

    /// Bytes as they are, in as few reads as they fit.
    void arrives(ByteSpan wire);
    void host_hangs_up();
    RecordedConnection& connection();

    /// What has gone to the host since this was last asked: as it travelled, as records, or as those joined.
    Bytes wire();
    std::vector<Bytes> sent_records();
    Bytes sent();

    // ---- The operator

    /// Characters of the Windows code page, each with Shift if it takes that.
    void type(std::string_view text);
    void press(Key key, Modifiers modifiers = {});
    void hold(Key key);
    void release(Key key);
    void click(Button button);

    /// One window message. False when it is left to the system.
    bool post(const key_event& event);

    // ---- The state

    /// Cells as they are displayed, but for a null as '.' and a field attribute as '|'.
    std::string text(int position, int count) const;
    int cursor() const { return session->kbcb.cursor; }
    bool shows(StatusMessage message) const { return session->slcb.messages[number_of(message)]; }
    bool locked() const { return session->flags.input_inhibited; }

    /// The PROG number on the status line, or 0.
    int prog() const;

    /// Set once the program has ended.
    std::optional<int> exit_status;

    /// Runs a call into the engine that may end the program.
    void run(const std::function<void()>& call);

private:
    SocketHandle sock_;
};
