// The modal dialogs that a session's menu opens.
#pragma once

#include "emulator/engine/types.h"

/// Lets the operator edit a copy of the session's settings, and on OK opens further sessions with them.
void run_new_dialog(lu* session);

/// The same dialog for a session that is still being built: it only edits the `work_profile`. True for OK.
bool edit_work_profile(lu* session);

void run_print_dialog(lu* session);
void run_about_dialog(lu* session);

/// Reads the About box's texts from the program's version resource.
void read_version_strings();
