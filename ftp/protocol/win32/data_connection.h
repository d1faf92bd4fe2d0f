// Transfers over a data connection, always in active mode: Vorp listens, and the server connects. Each gives the
// result of the server's closing reply, but never Complete for a transfer that failed at our end.
#pragma once

#include "ftp/protocol/reply.h"
#include "ftp/settings/win32/transfer_type.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vorp {

/// Runs a RETR. The fallback name is used when a file of the local name cannot be created. A file that comes with
/// fewer bytes than its listed size has failed.
Reply RetrieveFile(const std::wstring& command, const std::wstring& local_name, const std::wstring& fallback_name,
                   TransferType type, std::optional<std::int64_t> listed_size = std::nullopt);

/// Runs a LIST into `listingFile`.
Reply DoDirList(const std::wstring& command);

/// Runs a STOR.
Reply SendFile(const std::wstring& command, const std::wstring& local_name, TransferType type);

}  // namespace vorp
