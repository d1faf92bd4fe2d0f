/*
 * Creates sessions in `lu_table`, fits them to their profile and ends them. `select_model` and
 * `load_session_maps` read the session's profile, so it must be filled in before they are called.
 * Ending takes two steps: `close_session` moves the block from the table to `closed_sessions`, and
 * `free_closed_sessions` destroys it later.
 */
#include "emulator/engine/session/session.h"

#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/link/network.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/map_files.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/transfer/outcome.h"

std::array<std::unique_ptr<lu>, max_sessions> lu_table;

namespace {

// Only the owning pointer moves here. The block keeps its address, so pointers that callers still
// hold remain good.
std::vector<std::unique_ptr<lu>> closed_sessions;

Model model_of_profile(const profile& settings)
{
    for (const ModelTraits& traits : models) {
        // A 3178 is a 3278-2 in all but name.
        if (settings.model.view() == traits.name && traits.model != Model::Ibm3178)
            return traits.model;
    }
    // An empty or unknown name ends here too, as does "3178".
    return Model::Ibm3278_2;
}

void close_session(lu* session)
{
    // Set before the calls below, so that an `end_session` reached from one of them does not close
    // the session again.
    session->closed = true;
    session->state = SessionState::NotConnected;
    const std::string cut_short = ft_end_transfer(session, "the session ended");
    CloseSession(session);
    discard_typeahead(session);
    // Out of the table first, so that the window's destroy message finds no session to close a second time.
    closed_sessions.push_back(std::move(lu_table[session->slot]));
    close_session_window(session);
    // Once the window has gone, for the error stream is not where a Windows user looks.
    if (!cut_short.empty())
        tell_transfer_cut_short(cut_short);
}

}  // namespace

lu* allocate_session()
{
    const auto slot = std::find(lu_table.begin(), lu_table.end(), nullptr);
    if (slot == lu_table.end())
        return nullptr;
    *slot = std::make_unique<lu>();
    (*slot)->slot = static_cast<int>(slot - lu_table.begin());
    return slot->get();
}

void select_model(lu* session)
{
    session->model = model_of_profile(session->profile);
    session->alt_row = model_traits(session->model).alternate_rows;
    session->alt_col = model_traits(session->model).alternate_columns;
    if (is_graphics_model(session->model)) {
        // Overrides the session's copy of the settings, whatever the profile said.
        session->profile.extended = true;
        session->profile.monochrome = false;
    }
}

int load_session_maps(lu* session)
{
    const profile& settings = session->profile;
    // A keyboard map that can't be read leaves the built-in table and does not affect the result.
    session->kbcb.key_table = with_map_file(default_keyboard_table, settings.keyboard.c_str());
    session->kbcb.print_seqs = default_print_sequences();
    return settings.printermap.empty() ? 0 : printer_map(settings.printermap.c_str(), session->kbcb.print_seqs);
}

void end_session(lu* session, int status)
{
    if (session && !session->closed)
        close_session(session);
    // Checked even for a null or already closed session. A session just closed has left the table
    // and no longer counts, so with two open the first call returns and the second exits with its
    // own `status`.
    if (!find_session([](const lu&) { return true; }))
        exit_program(status);
}

void free_closed_sessions()
{
    closed_sessions.clear();
}
