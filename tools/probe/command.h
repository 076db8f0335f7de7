#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "runtime/geometry.h"

namespace latchkey::probe {

class BadCommand : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One line for the probe: a name and its arguments. Each way of taking the arguments takes them
/// all, and throws `BadCommand` unless they are exactly what it expects.
class Command {
 public:
  explicit Command(const std::string& line) : words_(line) { words_ >> name_; }

  const std::string& name() const { return name_; }

  void take_nothing() { finish(true, "no arguments"); }
  Point take_point();
  double take_milliseconds();
  /// The rest of the line, spaces and all.
  std::string take_file();

 private:
  /// Not a number, unless the next word is a finite one.
  double next_number();
  void finish(bool good, std::string_view expected);

  std::istringstream words_;
  std::string name_;
};

}  // namespace latchkey::probe
