// Reads the small files that a profile names.
#pragma once

#include <optional>
#include <string>

/// The file's bytes. None, with the reason in `errno`, when it can't be read or is far too large for its purpose.
std::optional<std::string> read_whole_file(const char* file_name);
