/*
 * Takes no keyboard input and holds no typeahead; a request to print the screen gives
 * NoDestination.
 */
#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/transfer/screen_print.h"

bool route_input(lu*, const key_event&)
{
    return false;
}
void process_keystroke(lu*, const key_event*) {}
bool has_typeahead(const lu*)
{
    return false;
}
void discard_typeahead(lu*) {}
void cursor_home(lu*) {}
PrintResult print_screen(lu*)
{
    return PrintResult::NoDestination;
}
void print_screen_and_report(lu*) {}
