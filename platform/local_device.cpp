/*
 * Hands out named stores, each made at its first use and kept for later calls: JSON files if there
 * is a data folder, memory otherwise. Addresses reach the subclass's open only if may_open accepts
 * them.
 */
#include "platform/local_device.h"

#include <ctime>

#include "platform/addresses.h"
#include "platform/file_store.h"

namespace latchkey::platform {
namespace {

class MemoryStore : public Store {
 public:
  nlohmann::json& data() override { return data_; }
  // There is nothing to write, so it cannot fail.
  bool flush() override { return true; }

 private:
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace

LocalDevice::LocalDevice(Settings settings, std::optional<std::filesystem::path> data_folder)
    : settings_(std::move(settings)), data_folder_(std::move(data_folder)) {
  // Locked before any store exists, since a FileStore reads its file, and may rename it, as soon
  // as it is made.
  if (data_folder_) folder_lock_.emplace(*data_folder_);
}

Store& LocalDevice::store(std::string_view name) {
  // A new name gets an empty pointer here, which is filled below.
  std::unique_ptr<Store>& store = stores_[std::string(name)];
  if (store) return *store;
  if (data_folder_) {
    store = std::make_unique<FileStore>(*data_folder_ / (std::string(name) + ".json"),
                                        [this](const std::string& line) { trace(line); });
  } else {
    store = std::make_unique<MemoryStore>();
  }
  return *store;
}

void LocalDevice::open_address(const std::string& address) {
  may_open(address) ? open(address) : trace("Not a web or file address: " + address);
}

int LocalDevice::day_of_month() const {
  const std::time_t now = std::time(nullptr);
  std::tm local;
  return localtime_r(&now, &local)->tm_mday;
}

}  // namespace latchkey::platform
