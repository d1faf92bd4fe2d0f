// Fills the remote pane from the server's current directory.
#pragma once

#include <string>

namespace vorp {

/// The full path that the last PWD gave.
inline std::wstring remoteDirectory;

void ReadRemoteDirectory();

/// Empties the pane when there is no connection. The first listing after a login detects the host type.
void DoRemoteDirList();

}  // namespace vorp
