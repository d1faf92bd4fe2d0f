// Runs a modal dialog of the resource library. Centring, OK, Cancel and Help work alike in all of them, so a dialog
// supplies only its state and the steps that are its own.
#pragma once

#include "emulator/shell/dialogs/win32/help_contexts.h"

#include <functional>

struct DialogForm {
    const char* template_name;
    HelpContext help = HelpContext::Contents;
    HelpContext chooser_help = HelpContext::Contents;  ///< For the Help button of a chooser that the dialog opens.
};

template <typename State>
struct DialogProc {
    void (*on_init)(HWND dialog, State& state) = nullptr;
    bool (*on_ok)(HWND dialog, State& state) = nullptr;  ///< False keeps the dialog open.
    void (*on_command)(HWND dialog, State& state, int id) = nullptr;
};

/// A `DialogProc` together with its state.
struct BoundDialogProc {
    std::function<void(HWND)> on_init = [](HWND) {};
    std::function<bool(HWND)> on_ok = [](HWND) { return true; };
    std::function<void(HWND, int)> on_command = [](HWND, int) {};
};

bool run_modal(const DialogForm& form, HWND owner, const BoundDialogProc& proc);

/// True for OK. A dialog without an owner stays where its template puts it.
template <typename State>
bool run_modal(const DialogForm& form, HWND owner, const DialogProc<State>& proc, State& state)
{
    BoundDialogProc bound;
    if (proc.on_init)
        bound.on_init = [&](HWND dialog) { proc.on_init(dialog, state); };
    if (proc.on_ok)
        bound.on_ok = [&](HWND dialog) { return proc.on_ok(dialog, state); };
    if (proc.on_command)
        bound.on_command = [&](HWND dialog, int id) { proc.on_command(dialog, state, id); };
    return run_modal(form, owner, bound);
}
