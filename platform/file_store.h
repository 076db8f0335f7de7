#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>

#include "runtime/device.h"

namespace latchkey::platform {

/// A store that is one JSON file. The file is only ever replaced whole, so a write that fails or is
/// cut short leaves the earlier one. A file that cannot be read, or that is not what the game would
/// write (not a regular file, far too large or nested far too deep), is kept as NAME.damaged-N, and
/// the store starts empty.
class FileStore : public Store {
 public:
  using Trace = std::function<void(const std::string& line)>;
  /// A write that went wrong, and the file that it went wrong with.
  struct Failure {
    std::filesystem::path file;
    std::error_code error;
  };

  FileStore(std::filesystem::path file, Trace trace);
  /// Waits for the writes that are under way.
  ~FileStore() override { finish_writes(); }

  nlohmann::json& data() override { return data_; }
  bool flush() override;
  /// A failure is traced at the next flush of either kind, or when the store ends.
  void flush_in_background() override;

 private:
  /// Returns whether the store's file may now be written.
  bool set_damaged_file_aside();
  std::string text() const { return data_.dump(1) + '\n'; }
  /// Traces a failed write, and returns whether it was a good one.
  bool report(const std::optional<Failure>& failure) const;
  void finish_oldest_write();
  void finish_writes();

  std::filesystem::path file_;
  Trace trace_;
  nlohmann::json data_ = nlohmann::json::object();
  bool damaged_ = false;
  std::deque<std::shared_future<std::optional<Failure>>> writes_;
};

}  // namespace latchkey::platform
