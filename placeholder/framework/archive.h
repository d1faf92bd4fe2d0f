// The open file that a document is being loaded from or stored to.
#pragma once

#include "common/handles.h"

#include <optional>
#include <string>

namespace framework {

class Archive {
public:
    enum class Mode { Load, Store };

    /// Storing creates the file or empties it. After a failure, the last error says why.
    static std::optional<Archive> open(const std::wstring& path, Mode mode);

    bool is_storing() const { return mode_ == Mode::Store; }

private:
    Archive(UniqueHandle file, Mode mode) : file_{std::move(file)}, mode_{mode} {}

    UniqueHandle file_;
    Mode mode_;
};

}  // namespace framework
