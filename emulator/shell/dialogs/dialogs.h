// Opens the emulator's dialogs. The modal ones that give a result give true for OK.
#pragma once

#include "emulator/engine/types.h"

bool run_new_dialog(lu* session);

// These edit the session's `work_profile`; without a session, `sys_profile`.
bool run_color_dialog(lu* session);
bool run_font_dialog(lu* session);
bool run_comm_dialog(lu* session);

/// Fills `sys_profile` on the machine's first run, asking for the host and the fonts. False when the user gives up.
bool create_default_sys();

void run_print_dialog(lu* session);
void run_about_dialog(lu* session);

/// Reads the About box's texts from the program's version resource.
void read_version_strings();
