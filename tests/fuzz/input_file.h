#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace latchkey::fuzz {

/// A folder of the fuzzer's own, in memory where the machine has such a folder.
inline const std::filesystem::path& own_folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path memory = "/dev/shm";
    std::string name =
        (std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path()) /
        "latchkey-fuzz-XXXXXX";
    std::filesystem::path made = mkdtemp(name.data());
    std::atexit([] { std::filesystem::remove_all(own_folder()); });
    return made;
  }();
  return folder;
}

/// Replaces the file with the input.
inline void write(const std::filesystem::path& file, std::string_view content) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace latchkey::fuzz
