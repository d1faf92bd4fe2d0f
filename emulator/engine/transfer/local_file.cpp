#include "emulator/engine/transfer/local_file.h"

#include "emulator/engine/platform.h"
#include "emulator/engine/session/tables.h"

#include <cerrno>
#include <utility>

namespace {

constexpr std::string_view partial_suffix = ".partial";

/// Names that a partial file may take beside its target. Beyond the first they are numbered, for a name that is taken
/// may be the operator's own file, or that of another session's GET of the same file.
constexpr int partial_names = 100;

std::string partial_name(const std::string& target, int number)
{
    return number == 0 ? target + std::string{partial_suffix}
                       : target + '.' + std::to_string(number + 1) + std::string{partial_suffix};
}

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

bool copy_file(std::FILE* from, std::FILE* to)
{
    std::array<char, 65536> area;
    while (const std::size_t count = std::fread(area.data(), 1, area.size(), from)) {
        if (std::fwrite(area.data(), 1, count, to) != count)
            return false;
    }
    return !std::ferror(from);
}

/// An APPEND begins with what the older file holds, so that putting the partial file in place adds to it.
bool copy_older_file(const LocalFile& file)
{
    const UniqueFile older{std::fopen(file.name.c_str(), "rb")};
    if (!older)
        return errno == ENOENT;
    return copy_file(older.get(), file.partial.stream());
}

}  // namespace

// ---- The partial file

PartialFile::PartialFile(PartialFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), stream_(std::move(other.stream_))
{
}

PartialFile& PartialFile::operator=(PartialFile&& other) noexcept
{
    if (this != &other) {
        discard();
        path_ = std::exchange(other.path_, {});
        stream_ = std::move(other.stream_);
    }
    return *this;
}

PartialFile::~PartialFile()
{
    discard();
}

bool PartialFile::create(const std::string& target)
{
    discard();
    for (int number = 0; number < partial_names; ++number) {
        const std::string name = partial_name(target, number);
        if (local_file_exists(name))
            continue;
        stream_.reset(std::fopen(name.c_str(), "wb"));
        if (!stream_)
            return false;
        path_ = name;
        return true;
    }
    return false;
}

bool PartialFile::finish()
{
    return !stream_ || finish_writing(std::move(stream_));
}

bool PartialFile::put_in_place(const std::string& target)
{
    if (path_.empty() || stream_ || !replace_file(path_, target))
        return false;
    path_.clear();
    return true;
}

void PartialFile::discard()
{
    // First, for a file that is still open can't be removed everywhere.
    stream_.reset();
    if (!path_.empty())
        std::remove(path_.c_str());
    path_.clear();
}

// ---- The local file

std::optional<LocalFile> prepare_local_file(const TransferChoices& choices)
{
    LocalFile file{choices.local_file, choices.direction, choices.position, identity_table(), nullptr, {}};
    if (file.direction == Direction::Put) {
        file.stream.reset(std::fopen(file.name.c_str(), "rb"));
        return file.stream ? std::optional{std::move(file)} : std::nullopt;
    }
    // The partial file must be possible too, which it is not where only the file itself may be written.
    if (!is_writable(file.name.c_str()) || !file.partial.create(file.name))
        return std::nullopt;
    file.partial = {};
    return file;
}

std::string open_error_text(const std::string& name)
{
    return name + ": Error opening";
}

bool begin_local_file(LocalFile& file)
{
    if (file.direction == Direction::Put) {
        if (!file.stream)
            return false;
        std::rewind(file.stream.get());
        return true;
    }
    if (!file.partial.create(file.name))
        return false;
    if (file.position == FilePosition::Append && !copy_older_file(file)) {
        file.partial = {};
        return false;
    }
    return true;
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
    return bytes.empty() || std::fwrite(translated.data(), 1, bytes.size(), file.partial.stream()) == bytes.size();
}

bool close_local_file(LocalFile& file)
{
    file.stream.reset();
    return file.partial.finish();
}

bool local_file_exists(const std::string& name)
{
    return UniqueFile{std::fopen(name.c_str(), "rb")} != nullptr || errno != ENOENT;
}
