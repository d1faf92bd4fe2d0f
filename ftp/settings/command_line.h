// Command lines: Vorp's own, "[-d] [host:path]", and the one that it composes for the viewer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorp {

struct FetchRequest {
    std::wstring host;
    std::wstring path;
};

struct CommandLine {
    bool debugMode = false;
    std::optional<FetchRequest> fetch;
};

/// The text is without the program's name.
CommandLine ParseCommandLine(std::wstring_view text);

/// Nothing when no viewer is set: the file would then be the command, and be run instead of shown.
std::optional<std::wstring> ViewerCommand(std::wstring_view viewer, std::wstring_view file);

}  // namespace vorp
