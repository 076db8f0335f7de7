#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace latchkey::kit {

/// A place in one of the game's data files.
struct Where {
  std::filesystem::path file;
  int line = 1;
};

/// A fault in a data file. Its message reads "FILE:LINE: what was expected".
class ContentError : public std::runtime_error {
 public:
  ContentError(const Where& where, const std::string& message)
      : std::runtime_error(where.file.string() + ":" + std::to_string(where.line) + ": " +
                           message) {}
};

/// A fault found by code that does not know the place; its caller makes it a `ContentError`.
class BadValue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace latchkey::kit
