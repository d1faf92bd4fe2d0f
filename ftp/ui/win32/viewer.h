// Shows a local file in the viewer that the options name.
#pragma once

#include <string>

namespace vorp {

/// Logs a failure.
void StartViewer(const std::wstring& file);

}  // namespace vorp
