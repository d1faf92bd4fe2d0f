// Takes keys in the order in which they were pressed, and holds them back while input is inhibited.
#include "emulator/engine/display/frames.h"
#include "emulator/engine/keyboard/attention.h"
#include "emulator/engine/keyboard/key_bindings.h"
#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/keyboard/modifiers.h"
#include "emulator/engine/keyboard/ruler.h"
#include "emulator/engine/link/network.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/session/trace.h"

namespace {

/// For all sessions together.
constexpr std::size_t max_typeahead = 128;

std::size_t total_typeahead()
{
    std::size_t total = 0;
    for (const auto& session : lu_table)
        total += session ? session->kbcb.typeahead.size() : 0;
    return total;
}

void queue_key(lu* session, const key_event& event)
{
    if (total_typeahead() < max_typeahead)
        session->kbcb.typeahead.push_back(event);
    else
        diagnostic("%s: keystroke buffer full, keystroke lost\n", program_name);
}

/// A key is replayed with the modifiers of that later moment, so one whose meaning depends on them can't wait.
bool can_wait(const key_event& event)
{
    const VirtualKey key = key_of(event);
    return key != VirtualKey::Shift && key != VirtualKey::CapsLock && !ctrl_held() && (is_text(event) || !shift_held());
}

void hold_back(lu* session, const key_event& event)
{
    session->vkey = key_of(event);
    if (is_attn_key(session->vkey)) {
        discard_typeahead(session);
        send_attn(session);
    }
    else if (!can_wait(event)) {
        key_shift_state(session);
    }
    else if (session->vkey == VirtualKey::Escape) {
        discard_typeahead(session);
        key_reset(session);
    }
    else {
        queue_key(session, event);
    }
}

/// The host, or the key before, may have changed the cursor's field and the screen's width.
void perform(lu* session, const key_event& event)
{
    update_numeric_field(session);
    choose_ruler(session);
    dispatch_key(session, event);
}

void replay_typeahead(lu* session)
{
    while (has_typeahead(session) && !session->flags.input_inhibited && !session->closed) {
        const key_event event = session->kbcb.typeahead.front();
        session->kbcb.typeahead.pop_front();
        perform(session, event);
    }
}

}  // namespace

void process_keystroke(lu* session, const key_event* event)
{
    if (event && (session->flags.input_inhibited || has_typeahead(session)))
        hold_back(session, *event);
    else if (event)
        perform(session, *event);
    replay_typeahead(session);

    update_numeric_field(session);
    show_cursor(session, session->kbcb.cursor);
    // A key such as Clear changes the screen as a record does; half a record from the host is not shown.
    if (event && session->dscb.command == Command::None)
        bring_screen_up_to_date(session);
}

bool has_typeahead(const lu* session)
{
    return !session->kbcb.typeahead.empty();
}

void discard_typeahead(lu* session)
{
    session->kbcb.typeahead.clear();
}
