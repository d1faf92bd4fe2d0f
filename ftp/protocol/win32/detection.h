// Learns from HELP and SYST what kind of server is at the other end, and which commands it knows.
#pragma once

#include "ftp/protocol/host_type.h"

namespace vorp {

/// Settles the session's host type when that is AutoDetect.
Capabilities DetectHostType();

}  // namespace vorp
