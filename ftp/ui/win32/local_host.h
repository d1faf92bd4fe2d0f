// The lines that open the log: the machine that Vorp runs on, its addresses and the sockets library. The resolver
// may take long to find the addresses, and the window must take commands meanwhile, so they are logged as they come.
#pragma once

#include <string>

namespace vorp {

/// Logs the host name at once; the rest follows with WM_LOCAL_HOST_RESOLVED.
void LogLocalHost(const std::string& winsock_description);

/// The answer to WM_LOCAL_HOST_RESOLVED.
void FinishLocalHostLog();

}  // namespace vorp
