// The workstation's end of a transfer: a file that is read or written through a translation table.
//
// A GET never writes into the file that it is to replace. Its blocks go to a partial file beside it, whose name ends
// in ".partial", and only a transfer that the host reports complete puts that in place of the older file, at once.
// A GET that appends begins its partial file as a copy of the older one. Whatever else ends a GET removes the
// partial file, so the older file stays as it was; only a program that is killed can leave one behind.
#pragma once

#include "common/unique_file.h"
#include "emulator/engine/transfer/choices.h"
#include "emulator/engine/types.h"

#include <optional>
#include <string>
#include <vector>

/// A GET's file while it is being received. It is removed when it goes, unless it has been put in place.
class PartialFile {
public:
    PartialFile() = default;
    PartialFile(PartialFile&& other) noexcept;
    PartialFile& operator=(PartialFile&& other) noexcept;
    ~PartialFile();

    /// Creates the file, under the first name beside `target` that nothing holds yet.
    bool create(const std::string& target);

    std::FILE* stream() const { return stream_.get(); }
    const std::string& path() const { return path_; }

    /// Closes the file. False when data that had been accepted could not be stored after all.
    bool finish();

    /// Puts the finished file in place of `target`, which is replaced whole or not at all.
    bool put_in_place(const std::string& target);

private:
    void discard();

    std::string path_;
    UniqueFile stream_;
};

struct LocalFile {
    std::string name;
    Direction direction = Direction::Get;
    FilePosition position = FilePosition::Overwrite;
    TranslationTable table{};
    UniqueFile stream;    ///< What a PUT reads.
    PartialFile partial;  ///< What a GET writes, from the host's open on.
};

/// Opens the file of a PUT. For a GET it only finds out whether the file can be made; the older file, if there is one,
/// is left as it is. None when it can't be opened.
std::optional<LocalFile> prepare_local_file(const TransferChoices& choices);

/// What the operator is told about a file that can't be opened.
std::string open_error_text(const std::string& name);

/// Makes the file ready for its first block. A GET begins its partial file anew.
bool begin_local_file(LocalFile& file);

/// Up to `limit` bytes, fewer only at the end of the file. None on an error.
std::optional<std::vector<std::uint8_t>> read_local_file(LocalFile& file, std::size_t limit);

bool write_local_file(LocalFile& file, ByteSpan bytes);

/// Once the host has closed its side. False when data that had been accepted could not be stored after all.
bool close_local_file(LocalFile& file);

/// Whether a file of that name is there.
bool local_file_exists(const std::string& name);
