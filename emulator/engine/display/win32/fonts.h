// Makes a session's three fonts from its profile, and measures them.
#pragma once

#include "emulator/engine/display/geometry.h"

/// The fonts go into the session's surface.
std::array<FontMetrics, FontCount> create_fonts(lu* session);
