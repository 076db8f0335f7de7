#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/content_error.h"

namespace latchkey::kit {

/// A table of a TOML file, read with checks: a value of the wrong type, a missing key and a key
/// that nobody asked for are each a `ContentError` at their line.
class Table {
 public:
  static Table read(const std::filesystem::path& file);

  bool has(std::string_view key) const;
  bool is_text(std::string_view key) const;
  /// In the order of the file.
  std::vector<std::string> keys() const;

  std::string text(std::string_view key) const;
  std::string text_or(std::string_view key, std::string fallback) const;
  /// A text or a number, as text.
  std::string scalar(std::string_view key) const;
  int whole(std::string_view key) const;
  int whole_or(std::string_view key, int fallback) const;
  double number_or(std::string_view key, double fallback) const;

  /// False if it is left out.
  bool flag(std::string_view key) const;

  // A list or table that is left out is empty.
  std::vector<std::string> texts(std::string_view key) const;
  std::vector<int> wholes(std::string_view key) const;
  std::vector<std::vector<int>> whole_lists(std::string_view key) const;
  Table table(std::string_view key) const;
  std::vector<Table> tables(std::string_view key) const;

  /// The line of a key, or of the table if it has no such key.
  Where where(std::string_view key = {}) const;
  [[noreturn]] void fail(std::string_view key, const std::string& message) const;
  /// Refuses any key, here or in a table within, that has not been read.
  void check_all_read() const;

 private:
  struct State;
  explicit Table(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace latchkey::kit
