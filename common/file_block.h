// The size of the blocks in which the programs read and write file data.
#pragma once

#include <cstddef>

/// A file's data move in blocks of this size, and a send to a socket goes out in pieces of at most this size. A call
/// into the system costs about as much under Wine whatever its size, so the block size sets a transfer's speed.
constexpr std::size_t file_block_size = 64 * 1024;
