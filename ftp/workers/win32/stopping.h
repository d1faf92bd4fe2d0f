// When a series of files or a tree goes no further.
#pragma once

namespace vorp {

/// Why the operation must stop now, as the message that tells the user; 0 when it may go on. It stops when the
/// connection is lost or silent, the user aborted it, or the local disk takes no more data; and a series after any
/// failure as well. Asking changes nothing.
unsigned ReasonToStop(bool any_failure_stops);

}  // namespace vorp
