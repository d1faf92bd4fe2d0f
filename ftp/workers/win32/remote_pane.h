// Fills the remote pane from the server's current directory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace vorp {

/// The full path that the last PWD gave.
inline std::wstring remoteDirectory;

void ReadRemoteDirectory();

/// The sizes in bytes that the pane's listing gives for its files, where its host type's listing has them.
inline std::map<std::wstring, std::int64_t, std::less<>> remoteSizes;

/// The names of the pane's listing that are symbolic links, which are in both of its lists.
inline std::set<std::wstring, std::less<>> remoteLinks;

enum class Refresh {
    AfterOperation,  ///< The status lines go on showing how the operation before went, unless the listing fails.
    AsOperation,     ///< The status lines show the listing.
};

/// Empties the pane when there is no connection. The first listing after a login detects the host type. Tells whether
/// the listing came whole.
bool DoRemoteDirList(Refresh refresh = Refresh::AfterOperation);

}  // namespace vorp
