/*
 * Reads and parses markup, and keeps its text beside the parsed document so that an offset can be
 * turned into a line number for errors.
 */
#include "kit/scene/source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace latchkey::kit {
namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw ContentError({file}, "expected a file that can be read");
  return (std::ostringstream() << stream.rdbuf()).str();
}

}  // namespace

Source::Source(const std::filesystem::path& file) : Source(file, contents(file)) {}

Source::Source(std::filesystem::path name, std::string markup)
    : file_(std::move(name)), text_(std::move(markup)) {
  const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
  if (!result) throw ContentError(at_offset(result.offset), result.description());
}

Where Source::at_offset(std::ptrdiff_t offset) const {
  const std::string_view before = std::string_view(text_).substr(0, std::max(offset, 0L));
  return {file_, 1 + int(std::ranges::count(before, '\n'))};
}

}  // namespace latchkey::kit
