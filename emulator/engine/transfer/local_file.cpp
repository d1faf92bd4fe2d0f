#include "emulator/engine/transfer/local_file.h"

#include "emulator/engine/session/tables.h"

#include <cerrno>

namespace {

/// Finds out without changing a file that exists, and without leaving one that did not.
bool is_writable(const char* name)
{
    if (UniqueFile{std::fopen(name, "r+b")})
        return true;
    if (errno != ENOENT || !UniqueFile{std::fopen(name, "wb")})
        return false;
    std::remove(name);
    return true;
}

void translate(std::vector<std::uint8_t>& bytes, const TranslationTable& table)
{
    for (std::uint8_t& byte : bytes)
        byte = table[byte];
}

}  // namespace

std::optional<LocalFile> prepare_local_file(const TransferChoices& choices)
{
    LocalFile file{choices.local_file, choices.direction, choices.position, identity_table(), nullptr};
    if (file.direction == Direction::Put)
        file.stream.reset(std::fopen(file.name.c_str(), "rb"));
    if (file.direction == Direction::Put ? !file.stream : !is_writable(file.name.c_str()))
        return std::nullopt;
    return file;
}

std::string open_error_text(const std::string& name)
{
    return name + ": Error opening";
}

bool begin_local_file(LocalFile& file)
{
    if (file.direction == Direction::Put) {
        std::rewind(file.stream.get());
        return true;
    }
    file.stream.reset();  // First, or what it still buffers would land in the emptied file.
    file.stream.reset(std::fopen(file.name.c_str(), file.position == FilePosition::Append ? "ab" : "wb"));
    return file.stream != nullptr;
}

std::optional<std::vector<std::uint8_t>> read_local_file(LocalFile& file, std::size_t limit)
{
    std::vector<std::uint8_t> bytes(limit);
    bytes.resize(std::fread(bytes.data(), 1, limit, file.stream.get()));
    if (std::ferror(file.stream.get()))
        return std::nullopt;
    translate(bytes, file.table);
    return bytes;
}

bool write_local_file(LocalFile& file, ByteSpan bytes)
{
    std::vector<std::uint8_t> translated(bytes.begin(), bytes.end());
    translate(translated, file.table);
    return bytes.empty() || std::fwrite(translated.data(), 1, bytes.size(), file.stream.get()) == bytes.size();
}

bool close_local_file(LocalFile& file)
{
    UniqueFile stream = std::move(file.stream);
    return !stream || file.direction == Direction::Put || finish_writing(std::move(stream));
}
