#include "emulator/engine/session/files.h"

#include "common/unique_file.h"

#include <cerrno>

namespace {

// Ample for a table with comments, or a symbol's bitmap. Without a limit a device could be read for ever.
constexpr std::size_t largest_file = 1024 * 1024;

}  // namespace

std::optional<std::string> read_whole_file(const char* file_name)
{
    const UniqueFile file{std::fopen(file_name, "rb")};
    if (!file)
        return std::nullopt;

    std::string bytes;
    char block[BUFSIZ];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
        if (bytes.size() > largest_file) {
            errno = EFBIG;
            return std::nullopt;
        }
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}
