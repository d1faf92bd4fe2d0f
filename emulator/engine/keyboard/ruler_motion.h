// Tab, Back Tab and New Line in document mode, where they follow the ruler.
#pragma once

#include "emulator/engine/keyboard/fields.h"

void tab_to_ruler_stop(lu* session, Heading direction);

/// Takes the cursor from the start of a line to the left margin.
void indent_to_left_margin(lu* session);
