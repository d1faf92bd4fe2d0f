/*
 * Opens no dialog: the functions that return a value give false, and the others do nothing.
 */
#include "emulator/shell/dialogs/dialogs.h"

bool run_new_dialog(lu*)
{
    return false;
}
bool run_color_dialog(lu*)
{
    return false;
}
bool run_font_dialog(lu*)
{
    return false;
}
bool run_comm_dialog(lu*)
{
    return false;
}
void run_print_dialog(lu*) {}
void run_about_dialog(lu*) {}
void read_version_strings() {}
bool create_default_sys()
{
    return false;
}
