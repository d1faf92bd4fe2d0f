// Prints the screen as text, into a file or through a command.
#pragma once

#include "emulator/engine/types.h"

enum class PrintResult : int { Printed = 0, NoDestination = -1, Failed = -2 };

PrintResult print_screen(lu* session);

/// Prints for the operator, who sees the outcome on the status line.
void print_screen_and_report(lu* session);

/// Shows on the status line whether the session has anything to print to.
void show_printer_assignment(lu* session);
