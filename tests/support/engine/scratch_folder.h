// Real files for the tests of code that reads or writes them.
#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <sys/resource.h>

inline void write_file(const std::string& path, std::string_view content)
{
    std::ofstream{path, std::ios::binary} << content;
}

inline std::string file_content(const std::string& path)
{
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

/// A new, empty folder, which goes with all that is in it.
class ScratchFolder {
public:
    ScratchFolder()
    {
        if (!mkdtemp(path_.data()))
            throw std::runtime_error{"can't create " + path_};
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

    /// Writes a file into the folder, and gives its path.
    std::string add(const std::string& name, std::string_view content) const
    {
        write_file(path_ + '/' + name, content);
        return path_ + '/' + name;
    }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "quelby-XXXXXX";
};

/// Lets no file that this process writes grow past `size` bytes, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t size) : previous_handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{size, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*previous_handler_)(int);
    rlimit before_{};
};
