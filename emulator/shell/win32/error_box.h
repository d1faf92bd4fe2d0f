// Message boxes for errors that the user has to see. Their texts are strings of the resource library.
#pragma once

#include "common/handles.h"

#include <string>

/// Empty when the library lacks the string.
std::string resource_string(UINT id);

/// The same for the few strings of the program's own file.
std::string program_string(UINT id);

/// What Windows says of an error code, without the line end, which would break the sentence that it is put into.
std::string system_text(DWORD system_code);

/// `system_code` is a Windows error code, or 0. A fatal error ends the program.
void error_box(DWORD system_code, UINT string_id, bool fatal);

/// A box with the stop icon and without owner or caption, brought to the foreground.
void stop_box(const std::string& text);
