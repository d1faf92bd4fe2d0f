// The Read Partition structured field, with which a host asks what the terminal can do.
#pragma once

#include "emulator/engine/types.h"

void wsf_rp(buf* buffer);
