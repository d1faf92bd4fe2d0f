// The window that shows the whole log when Vorp is started with "-d".
#pragma once

namespace vorp {

/// It starts minimised.
void CreateDebugWindow();

/// These do nothing when there is no debug window.
void RepaintDebugWindow();
void RemoveDebugWindow();

}  // namespace vorp
