// What the fuzzers share: taking an input apart, stating what must hold, and files to work on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

using FuzzInput = std::span<const std::uint8_t>;

/// Ends the run as a finding.
inline void require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

/// An input that has run out gives zeros.
inline std::uint8_t next_byte(FuzzInput& input)
{
    if (input.empty())
        return 0;
    const std::uint8_t byte = input.front();
    input = input.subspan(1);
    return byte;
}

/// One of the choices for every number.
constexpr const auto& pick(const auto& choices, std::size_t number)
{
    return choices[number % std::size(choices)];
}

/// A path in a folder that belongs to this process, and goes with it.
inline std::string scratch_path(const char* name)
{
    struct Folder {
        Folder() { require(mkdtemp(path.data()) != nullptr, "there is a scratch folder"); }
        ~Folder() { std::filesystem::remove_all(path); }

        std::string path = std::filesystem::temp_directory_path() / "fuzz-XXXXXX";
    };
    static const Folder folder;
    return folder.path + '/' + name;
}

/// Gives its path.
inline std::string scratch_file(const char* name, std::string_view content)
{
    std::string path = scratch_path(name);
    std::ofstream{path, std::ios::binary} << content;
    return path;
}
