// Real files for the tests of code that reads or writes them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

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
