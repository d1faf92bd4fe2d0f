// The workstation's end of a transfer: a file that is read or written through a translation table.
#pragma once

#include "common/unique_file.h"
#include "emulator/engine/transfer/choices.h"
#include "emulator/engine/types.h"

#include <optional>
#include <vector>

struct LocalFile {
    std::string name;
    Direction direction = Direction::Get;
    FilePosition position = FilePosition::Overwrite;
    TranslationTable table{};
    UniqueFile stream;  ///< For a GET, none until the host has opened its side.
};

/// Opens the file of a PUT. That of a GET is only tried, and left as it is. None when it can't be opened.
std::optional<LocalFile> prepare_local_file(const TransferChoices& choices);

/// What the operator is told about a file that can't be opened.
std::string open_error_text(const std::string& name);

/// Makes the file ready for its first block. Only here does a GET create or empty it.
bool begin_local_file(LocalFile& file);

/// Up to `limit` bytes, fewer only at the end of the file. None on an error.
std::optional<std::vector<std::uint8_t>> read_local_file(LocalFile& file, std::size_t limit);

bool write_local_file(LocalFile& file, ByteSpan bytes);

/// False when data that had been accepted could not be stored after all.
bool close_local_file(LocalFile& file);
