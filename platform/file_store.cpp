#include "platform/file_store.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/descriptor.h"

namespace latchkey::platform {
namespace {

namespace fs = std::filesystem;

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_and_sync(const fs::path& file, std::string_view text) {
  const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!out.is_open()) return last_error();
  while (!text.empty()) {
    const ssize_t written = write(out.get(), text.data(), text.size());
    if (written < 0) return last_error();
    text.remove_prefix(written);
  }
  return fsync(out.get()) == 0 ? std::error_code() : last_error();
}

std::error_code replace(const fs::path& file, std::string_view text) {
  const fs::path folder = file.parent_path(), draft = file.string() + ".tmp";
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) error = write_and_sync(draft, text);
  if (!error) fs::rename(draft, file, error);
  if (error) {
    unlink(draft.c_str());
    return error;
  }
  // The new name outlasts a power cut only once its folder is on the disk too.
  fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)).get());
  return {};
}

bool is_there(const fs::path& file) {
  std::error_code unknown;
  return fs::exists(file, unknown);
}

}  // namespace

FileStore::FileStore(fs::path file, Trace trace)
    : file_(fs::absolute(file)), trace_(std::move(trace)) {
  if (!is_there(file_)) return;
  std::ostringstream content;
  content << std::ifstream(file_).rdbuf();
  nlohmann::json stored = nlohmann::json::parse(content.str(), nullptr, /*allow_exceptions=*/false);
  damaged_ = !stored.is_object();
  if (!damaged_) data_ = std::move(stored);
  set_damaged_file_aside();
}

bool FileStore::set_damaged_file_aside() {
  if (!damaged_) return true;
  std::string kept;
  for (int n = 1; kept.empty() || is_there(kept); ++n) {
    kept = fmt::format("{}.damaged-{}", file_.string(), n);
  }
  std::error_code error;
  fs::rename(file_, kept, error);
  damaged_ = error && is_there(file_);
  trace_(error
             ? fmt::format("Cannot read {}, nor set it aside: {}", file_.string(), error.message())
             : fmt::format("Cannot read {}; it is kept as {}", file_.string(), kept));
  return !damaged_;
}

bool FileStore::flush() {
  finish_writes();
  return set_damaged_file_aside() && report(replace(file_, text()));
}

void FileStore::flush_in_background() {
  const auto is_over = [](const auto& write) {
    return write.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  while (!writes_.empty() && is_over(writes_.front())) finish_oldest_write();
  if (!set_damaged_file_aside()) return;

  std::shared_future<std::error_code> earlier;
  if (!writes_.empty()) earlier = writes_.back();
  writes_.push_back(
      std::async(std::launch::async, [earlier, file = file_, text = text()]() mutable {
        if (earlier.valid()) std::exchange(earlier, {}).wait();
        return replace(file, text);
      }));
}

bool FileStore::report(std::error_code outcome) const {
  if (outcome) trace_(fmt::format("Cannot write {}: {}", file_.string(), outcome.message()));
  return !outcome;
}

void FileStore::finish_oldest_write() {
  report(writes_.front().get());
  writes_.pop_front();
}

void FileStore::finish_writes() {
  while (!writes_.empty()) finish_oldest_write();
}

}  // namespace latchkey::platform
