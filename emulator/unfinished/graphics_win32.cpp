#include "emulator/engine/platform.h"
#include "emulator/graphics/patterns.h"

void refresh_gr(lu*) {}
void gr_load_patterns(lu*) {}
