// Prints the translation tables as the command line's map files change them, for a user who is writing one.
#pragma once

#include "emulator/shell/options.h"

enum class Listing { Printed, UnknownName, PrinterMapUnreadable };

/// Both file-transfer tables.
void show_ft_map(const Options& options);

Listing show_map(std::string_view name, const Options& options);
