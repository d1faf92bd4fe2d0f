// The ways in which an operation or the connection comes to an end, and the cleaning up after each. All run on the
// window thread.
#pragma once

#include <windows.h>

namespace vorp {

/// The worker has returned by itself: its operation is done, or has timed out.
void OnWorkerEnded(WPARAM number);

/// The buttons of these names.
void Abort();
void Disconnect();
void Exit();

/// For the closing window: stops the worker and closes the connection, without a word to the server.
void AbandonConnection();

}  // namespace vorp
