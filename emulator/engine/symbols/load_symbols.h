// The Load Programmed Symbols structured field.
#pragma once

#include "emulator/engine/types.h"

void wsf_lps(buf* buffer);
