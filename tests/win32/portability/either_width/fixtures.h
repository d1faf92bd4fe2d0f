// What the tests that are compiled in either character width share.
#pragma once

#include "common/either_width.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using Text = std::basic_string<TCHAR>;

/// Success, if the call's result is null or false and the last error is the given one.
template <typename Result>
testing::AssertionResult failed_with(DWORD expected, const Result& result)
{
    const DWORD error = GetLastError();
    SetLastError(ERROR_SUCCESS);  // So that a later call cannot pass on this one's error.
    if (result)
        return testing::AssertionFailure() << "the call succeeded";
    return testing::AssertionResult{error == expected} << "the last error is " << error;
}

/// Runs each test in a current directory of its own, which starts empty.
class InScratchDirectory : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directory(scratch_);
        std::filesystem::current_path(scratch_);
    }

    void TearDown() override
    {
        std::filesystem::current_path(start_);
        std::filesystem::remove_all(scratch_);
    }

    /// The full path of a name in the directory.
    Text full(const Text& name) const { return (scratch_ / name).string<TCHAR>(); }

    static void write_file(const std::filesystem::path& name, const std::string& content = "")
    {
        if (name.has_parent_path())
            std::filesystem::create_directories(name.parent_path());
        std::ofstream{name} << content;
    }

private:
    const std::filesystem::path start_ = std::filesystem::current_path();
    const std::filesystem::path scratch_ = std::filesystem::temp_directory_path() / ("portability" AW_SUFFIX);
};
