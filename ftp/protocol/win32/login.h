// Opens the control connection and logs in, directly or through a gateway, with the settings of the session.
#pragma once

#include <string>

namespace vorp {

/// Tries as often as the session allows. On success `controlSocket` is open and `connected` set.
bool ConnectWithRetries(const std::wstring& host);

/// Records whether Vorp is logged in, and enables Connect or Disconnect to match.
void SetConnected(bool connected);

}  // namespace vorp
