// The main window: its class, its creation and closing, and the routing of its messages.
#pragma once

namespace vorp {

bool RegisterMainClass();

/// Leaves it in `program.mainWindow`, not yet shown.
bool CreateMainWindow();

void UnregisterClasses();

}  // namespace vorp
