// Splits a command line into its arguments.
#pragma once

#include "common/allocation.h"

/// Splits `line` in place by the rules of argument_scan.h. `arguments` gets `count` pointers into the line, and is
/// null when there are none.
BOOL SplitCommandLineW(wchar_t* line, int& count, UniqueHeap<wchar_t*>& arguments);
