#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "platform/folder_lock.h"
#include "runtime/device.h"

namespace latchkey::platform {

/// What is the same with a window and without: the settings, the stores, the calendar, and which
/// addresses may be opened.
class LocalDevice : public Device {
 public:
  const Settings& settings() const override { return settings_; }
  Store& store(std::string_view name) override;
  void open_address(const std::string& address) override;
  int day_of_month() const override;
  void quit() override { has_quit_ = true; }

  bool has_quit() const { return has_quit_; }

 protected:
  /// Without a data folder, the stores are kept in memory. A data folder is this game's alone while
  /// it lasts: throws one line if another game holds it.
  LocalDevice(Settings settings, std::optional<std::filesystem::path> data_folder);

  /// Gets only the addresses that may be opened.
  virtual void open(const std::string& address) = 0;
  /// For a subclass's destructor, since a store may still have something to trace when it ends.
  void close_stores() { stores_.clear(); }

 private:
  Settings settings_;
  std::optional<std::filesystem::path> data_folder_;
  std::optional<FolderLock> folder_lock_;
  std::map<std::string, std::unique_ptr<Store>> stores_;
  bool has_quit_ = false;
};

}  // namespace latchkey::platform
