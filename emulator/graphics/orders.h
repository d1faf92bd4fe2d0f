// The drawing orders, which set attributes and add figures to the picture.
#pragma once

#include "emulator/engine/types.h"

/// Takes the next bytes of a segment's body.
void gr_order(buf* buffer);
