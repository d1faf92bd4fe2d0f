// The two workers that make a connection: the one behind the Connect button, and the fetch of a file that the command
// line names.
#pragma once

#include "ftp/settings/command_line.h"

namespace vorp {

void ConnectThread();

/// Logs in anonymously, receives the file, and closes the program if all of it arrived.
void StartCmdLineFetch(const FetchRequest& request);

}  // namespace vorp
