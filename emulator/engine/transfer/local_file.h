// The workstation's end of a transfer: a file that is read or written through a translation table.
//
// A GET never writes into the file that it is to replace while the host sends. Its blocks go to a partial file, whose
// name ends in ".Quelby-partial", beside the file or, in a folder where no file may be made, in the temporary folder.
// Only a transfer that the host reports complete puts the data in place, at once: an OVERWRITE replaces the file,
// keeping what it is, or writes into the file itself where it can't be replaced; an APPEND adds the data to the end of
// the file as it is then, and cuts it back to its former length should that fail. Data that can't be put in place
// stay in the partial file. Whatever else ends a GET removes the partial file, so the older file stays as it was; a
// partial file that a killed program left is removed by the next GET of the same file.
#pragma once

#include "common/unique_file.h"
#include "emulator/engine/transfer/choices.h"
#include "emulator/engine/types.h"

#include <optional>
#include <string>
#include <vector>

/// How putting a GET's data in place went.
struct Placement {
    bool placed = false;
    bool target_intact = true;  ///< When not placed: whether the file is as it was before.
    std::string why{};          ///< When not placed: what the system said.
};

/// A GET's file while it is being received. It is removed when it goes, unless it has been put in place.
class PartialFile {
public:
    PartialFile() = default;
    PartialFile(PartialFile&& other) noexcept;
    PartialFile& operator=(PartialFile&& other) noexcept;
    ~PartialFile();

    /// Creates the file, under the first of this program's names for `target` that no transfer holds.
    bool create(const std::string& target);

    std::FILE* stream() const { return stream_.get(); }
    const std::string& path() const { return path_; }

    /// Stores all that has been written. False when data that had been accepted could not be stored after all. The
    /// file stays open until it is put in place, so that no other program's GET takes it for one that was left.
    bool finish();

    /// Puts the finished file's data in place. On failure the partial file stays on disk, and its path with it.
    Placement put_in_place(const std::string& target, FilePosition position);

private:
    Placement replace_target(const std::string& target);
    Placement append_to_target(const std::string& target, std::uintmax_t former_size);
    void forget();

    void discard();

    std::string path_;
    UniqueFile stream_;
    bool finished_ = false;
};

struct LocalFile {
    std::string name;
    Direction direction = Direction::Get;
    FilePosition position = FilePosition::Overwrite;
    TranslationTable table{};
    UniqueFile stream;    ///< What a PUT reads.
    PartialFile partial;  ///< What a GET writes, from the host's open on.
};

/// Opens the file of a PUT. For a GET it only finds out whether the file and its partial file can be made; the older
/// file, if there is one, is left as it is. None when it can't be opened, and then `error` is for the operator.
std::optional<LocalFile> prepare_local_file(const TransferChoices& choices, std::string& error);

/// What the operator is told about a file that can't be opened.
std::string open_error_text(const std::string& name);

/// The same for a GET whose partial file can't be made.
std::string partial_error_text(const std::string& name);

/// Makes the file ready for its first block. A GET begins its partial file anew.
bool begin_local_file(LocalFile& file);

/// Up to `limit` bytes, fewer only at the end of the file. None on an error.
std::optional<std::vector<std::uint8_t>> read_local_file(LocalFile& file, std::size_t limit);

bool write_local_file(LocalFile& file, ByteSpan bytes);

/// Once the host has closed its side. False when data that had been accepted could not be stored after all.
bool close_local_file(LocalFile& file);

/// Whether a file of that name is there.
bool local_file_exists(const std::string& name);
