// "DAD Gateway": the gateway's host and account, which belong to the current profile.
#pragma once

#include <windows.h>

namespace vorp {

/// Leaves the gateway's settings in `session`: those typed, or if the user cancels, those stored.
void RunGatewayDialog(HWND owner);

}  // namespace vorp
