// Fills the remote pane from the server's current directory.
#pragma once

#include <string>

namespace vorp {

/// The full path that the last PWD gave.
inline std::wstring remoteDirectory;

void ReadRemoteDirectory();

enum class Refresh {
    AfterOperation,  ///< The status lines go on showing how the operation before went, unless the listing fails.
    AsOperation,     ///< The status lines show the listing.
};

/// Empties the pane when there is no connection. The first listing after a login detects the host type.
void DoRemoteDirList(Refresh refresh = Refresh::AfterOperation);

}  // namespace vorp
