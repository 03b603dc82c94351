// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace test {

// Makes a uniquely named directory when constructed and removes the whole tree when destroyed.
// Copying is deleted because two owners would remove the same tree. The static write and read take
// full paths, which file() builds from a bare name.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "wbtest-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the path may be copied from the pattern
        // only after this call.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary directory";
        path_ = pattern;
    }
    ~TempDirectory() {
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

    static void write(const std::string& file, const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::optional<std::string> read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened gives nullopt, while an empty one gives an empty string.
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
};

}  // namespace test
