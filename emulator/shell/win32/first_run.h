// Makes the machine's default profile, the first time that the emulator runs on it.
#pragma once

/// Fills `sys_profile`, asking the user for the host and the fonts. False when the user gives up.
bool create_default_sys();
