// Reads an slSymbols file, in which a user names bitmap files to replace the built-in symbols of the status line.
// Each line is a comment that begins with '#', or a symbol's name and a file name.
#pragma once

#include "emulator/engine/status/symbols.h"

#include <optional>
#include <string>
#include <string_view>

/// By symbol; empty for one that keeps its built-in bitmap.
using SymbolFiles = std::array<std::string, status_symbols.size()>;

/// A faulty line is reported, and spoils the whole file.
std::optional<SymbolFiles> parse_symbol_file(std::string_view text);

std::optional<SymbolFiles> read_bitmap_file(const char* path);
