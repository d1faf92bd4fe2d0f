// What the operator asks of a file transfer. The enumerators are in the order of the Transfer dialog's lists.
#pragma once

#include <cstdint>
#include <string>

enum class Direction : std::uint8_t { Get, Put };
enum class FileType : std::uint8_t { Binary, Ascii };
enum class LineControl : std::uint8_t { Lf, CrLf };
enum class FilePosition : std::uint8_t { Overwrite, Append };
enum class HostApplication : std::uint8_t { Tso, Cics, Cms };
enum class RecordFormat : std::uint8_t { Default, Fixed, Variable, Undefined };
enum class SpaceUnits : std::uint8_t { Blocks, Cylinders, Tracks };

/// The choices that a session remembers, so that its Transfer dialog opens with them the next time.
struct TransferOptions {
    Direction direction = Direction::Get;
    FileType file_type = FileType::Binary;
    LineControl line_control = LineControl::Lf;
    FilePosition position = FilePosition::Overwrite;
    HostApplication host = HostApplication::Tso;
    RecordFormat recfm = RecordFormat::Default;
    SpaceUnits units = SpaceUnits::Blocks;
    std::string host_params{};

    // The numbers as they were typed.
    std::string lrecl_text{};
    std::string blksize_text{};
    std::string size_text{};
    std::string incr_text{};
};

/// All that the Transfer dialog holds when OK is pressed.
struct TransferChoices : TransferOptions {
    std::string local_file{};
    std::string dataset{};
    std::string password{};
    std::string map_name{};
};
