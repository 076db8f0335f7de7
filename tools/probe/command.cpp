/*
 * Parses one probe line word by word; every way of taking arguments ends in finish, which also
 * rejects leftover words.
 */
#include "tools/probe/command.h"

#include <fmt/format.h>

namespace latchkey::probe {

Point Command::take_point() {
  const Point point{next_number(), next_number()};
  finish(!std::isnan(point.x) && !std::isnan(point.y), "two numbers, X and Y");
  return point;
}

double Command::take_milliseconds() {
  constexpr double kLongest = 1e9;  // Every frame of it is played, so there has to be an end.
  const double milliseconds = next_number();
  finish(milliseconds >= 0 && milliseconds <= kLongest, "from 0 to 1e9 milliseconds");
  return milliseconds;
}

std::string Command::take_file() {
  std::string file;
  std::getline(words_ >> std::ws, file);
  // For a blank rest of line the search gives npos, and npos + 1 is 0, so everything is erased and
  // the check below fails.
  file.erase(file.find_last_not_of(" \t\r") + 1);
  finish(!file.empty(), "the name of a file");
  return file;
}

double Command::next_number() {
  std::string word;
  words_ >> word;
  char* end = nullptr;
  const double number = std::strtod(word.c_str(), &end);
  // The whole word has to be used up, so "12px" gives NAN, which also fails both range comparisons
  // in take_milliseconds.
  return !word.empty() && !*end && std::isfinite(number) ? number : NAN;
}

void Command::finish(bool good, std::string_view expected) {
  if (std::string more; !good || words_ >> more) {
    throw BadCommand(fmt::format("{}: expected {}", name_, expected));
  }
}

}  // namespace latchkey::probe
