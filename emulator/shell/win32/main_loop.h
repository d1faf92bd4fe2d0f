// The one thread's work for the rest of the program's life: window messages and host connections in turn.
#pragma once

/// The program ends from within, when its last session closes.
[[noreturn]] void run_main_loop();
