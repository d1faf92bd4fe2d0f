// Message boxes for errors that the user has to see. Their texts are strings of the resource library.
#pragma once

#include "common/handles.h"
#include "emulator/engine/win32/program.h"

#include <string>

/// Empty when the library lacks the string.
std::string resource_string(UINT id);

/// The same for the few strings of the program's own file.
std::string program_string(UINT id);

/// What Windows says of an error code, without the line end, which would break the sentence that it is put into.
std::string system_text(DWORD system_code);

// `error_box` itself is declared with the engine, which shows one when a host can't be reached.

/// A box with the stop icon and without owner or caption, brought to the foreground.
void stop_box(const std::string& text);
