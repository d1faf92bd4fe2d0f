#include "emulator/engine/transfer/local_file.h"

#include "common/file_block.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/tables.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

namespace {

constexpr std::string_view partial_suffix = ".Quelby-partial";

/// Names that a partial file may take in each of its folders. Beyond the first they are numbered, for two sessions, or
/// two programs, may receive the same file at once. Four sessions a program leave room for a few programs.
constexpr int partial_names = 16;

std::string partial_name(const std::string& beside, int number)
{
    return beside + std::string{partial_suffix} + (number == 0 ? "" : "-" + std::to_string(number + 1));
}

/// Where a partial file may go: beside its target, and else in the temporary folder, under the target's own name.
std::vector<std::string> partial_places(const std::string& target)
{
    std::vector<std::string> places{target};
    std::string folder = system_temporary_directory();
    if (!folder.empty()) {
        if (!folder.ends_with('\\') && !folder.ends_with('/'))
            folder += '/';
        places.push_back(folder + target.substr(target.find_last_of("/\\") + 1));
    }
    return places;
}

/// The partial files that this program's transfers hold, which another session's GET must leave alone. Another
/// program's are safe too, for a file that is open can't be removed on Windows.
std::set<std::string>& partials_in_use()
{
    static std::set<std::string> names;
    return names;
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

/// Copies the whole of a file to the end of a stream.
bool copy_file(const std::string& from, std::FILE* to)
{
    const UniqueFile source{std::fopen(from.c_str(), "rb")};
    if (!source)
        return false;
    std::vector<char> area(file_block_size);
    while (const std::size_t count = std::fread(area.data(), 1, area.size(), source.get())) {
        if (std::fwrite(area.data(), 1, count, to) != count)
            return false;
    }
    return !std::ferror(source.get());
}

std::optional<std::uintmax_t> size_of(const std::string& name)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    return error ? std::nullopt : std::optional{size};
}

bool resize(const std::string& name, std::uintmax_t size)
{
    std::error_code error;
    std::filesystem::resize_file(name, size, error);
    return !error;
}

Placement not_placed(bool target_intact)
{
    return {false, target_intact, std::strerror(errno)};
}

}  // namespace

// ---- The partial file

PartialFile::PartialFile(PartialFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), stream_(std::move(other.stream_)),
      finished_(std::exchange(other.finished_, false))
{
}

PartialFile& PartialFile::operator=(PartialFile&& other) noexcept
{
    if (this != &other) {
        discard();
        path_ = std::exchange(other.path_, {});
        stream_ = std::move(other.stream_);
        finished_ = std::exchange(other.finished_, false);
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
    for (const std::string& beside : partial_places(target)) {
        for (int number = 0; number < partial_names; ++number) {
            const std::string name = partial_name(beside, number);
            if (partials_in_use().contains(name))
                continue;
            // Left by a GET of the same file that did not end, or kept for the operator until the next one.
            if (local_file_exists(name) && std::remove(name.c_str()) != 0)
                continue;
            stream_.reset(std::fopen(name.c_str(), "wb"));
            if (!stream_)
                break;  // No file may be made in this folder.
            path_ = name;
            partials_in_use().insert(path_);
            return true;
        }
    }
    return false;
}

bool PartialFile::finish()
{
    finished_ = stream_ && std::fflush(stream_.get()) == 0 && !std::ferror(stream_.get());
    return finished_ || !stream_;
}

Placement PartialFile::put_in_place(const std::string& target, FilePosition position)
{
    if (path_.empty() || !finished_)
        return {false, true, "the data are not complete"};
    // Closed only now, for a file that is open can be neither replaced nor copied everywhere.
    if (!finish_writing(std::move(stream_)))
        return not_placed(true);
    const std::optional<std::uintmax_t> former_size = size_of(target);
    const Placement placement = position == FilePosition::Append && former_size ? append_to_target(target, *former_size)
                                                                                : replace_target(target);
    if (placement.placed) {
        if (!path_.empty())  // Its data were copied, not moved.
            std::remove(path_.c_str());
        forget();
    }
    else {
        // The data stay for the operator, and the next GET of the same file takes the name back.
        partials_in_use().erase(path_);
    }
    return placement;
}

Placement PartialFile::replace_target(const std::string& target)
{
    if (replace_file(path_, target)) {
        forget();
        return {true};
    }
    // The file itself, where it can't be replaced: it is held open, or no file may be made in its folder.
    UniqueFile into{std::fopen(target.c_str(), local_file_exists(target) ? "r+b" : "wb")};
    if (!into)
        return not_placed(true);
    const std::optional<std::uintmax_t> size = size_of(path_);
    if (!size || !copy_file(path_, into.get()) || !finish_writing(std::move(into)) || !resize(target, *size))
        return not_placed(false);
    return {true};
}

Placement PartialFile::append_to_target(const std::string& target, std::uintmax_t former_size)
{
    // At the end of the file as it is now, so that what another program added meanwhile stays.
    UniqueFile into{std::fopen(target.c_str(), "ab")};
    if (!into)
        return not_placed(true);
    if (copy_file(path_, into.get()) && finish_writing(std::move(into)))
        return {true};
    Placement failed = not_placed(false);
    into.reset();
    failed.target_intact = resize(target, former_size);
    return failed;
}

void PartialFile::forget()
{
    partials_in_use().erase(path_);
    path_.clear();
}

void PartialFile::discard()
{
    // First, for a file that is still open can't be removed everywhere.
    stream_.reset();
    finished_ = false;
    if (!path_.empty() && partials_in_use().contains(path_))
        std::remove(path_.c_str());
    forget();
}

// ---- The local file

std::optional<LocalFile> prepare_local_file(const TransferChoices& choices, std::string& error)
{
    LocalFile file{choices.local_file, choices.direction, choices.position, identity_table(), nullptr, {}};
    error = open_error_text(file.name);
    if (file.direction == Direction::Put) {
        file.stream.reset(std::fopen(file.name.c_str(), "rb"));
        return file.stream ? std::optional{std::move(file)} : std::nullopt;
    }
    if (!is_writable(file.name.c_str()))
        return std::nullopt;
    if (!file.partial.create(file.name)) {
        error = partial_error_text(file.name);
        return std::nullopt;
    }
    file.partial = {};
    return file;
}

std::string open_error_text(const std::string& name)
{
    return name + ": Error opening";
}

std::string partial_error_text(const std::string& name)
{
    return name + ": no partial file can be made beside it or in the temporary folder";
}

bool begin_local_file(LocalFile& file)
{
    if (file.direction == Direction::Put) {
        if (!file.stream)
            return false;
        std::rewind(file.stream.get());
        return true;
    }
    return file.partial.create(file.name);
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
