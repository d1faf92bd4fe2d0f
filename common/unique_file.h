// An owner for a file of the C library.
#pragma once

#include <cstdio>
#include <memory>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

/// Whether all that was written has reached the file. The last write can be the first to find the disk full, which not
/// every C library's fclose reports.
inline bool finish_writing(UniqueFile file)
{
    const bool flushed = std::fflush(file.get()) == 0;
    return std::fclose(file.release()) == 0 && flushed;
}
