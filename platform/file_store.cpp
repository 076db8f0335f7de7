#include "platform/file_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <optional>
#include <utility>

#include "platform/descriptor.h"

namespace latchkey::platform {
namespace {

namespace fs = std::filesystem;

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_and_sync(const fs::path& file, std::string_view text) {
  // Made anew, and never through a link that stands in its place.
  const Descriptor out(
      open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!out.is_open()) return last_error();
  while (!text.empty()) {
    const ssize_t written = write(out.get(), text.data(), text.size());
    if (written < 0) return last_error();
    text.remove_prefix(written);
  }
  return fsync(out.get()) == 0 ? std::error_code() : last_error();
}

std::optional<FileStore::Failure> replace(const fs::path& file, std::string_view text) {
  const fs::path folder = file.parent_path(), draft = file.string() + ".tmp";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return FileStore::Failure{folder, error};
  unlink(draft.c_str());  // What a write that was cut short left.
  if ((error = write_and_sync(draft, text))) {
    unlink(draft.c_str());
    return FileStore::Failure{draft, error};
  }
  fs::rename(draft, file, error);
  if (error) {
    unlink(draft.c_str());
    return FileStore::Failure{file, error};
  }
  // The new name outlasts a power cut only once its folder is on the disk too.
  fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)).get());
  return std::nullopt;
}

// The game writes a few kilobytes, three levels deep. Anything far beyond is not its own: reading
// it could take all memory, and writing it back all the stack.
constexpr off_t kMostBytes = 1 << 20;
constexpr int kDeepest = 32;

/// The content of a regular file of no more than `kMostBytes`; nothing for any other file, such as
/// a pipe, which would never end, or a device.
std::optional<std::string> read_store_file(const fs::path& file) {
  const Descriptor in(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status;
  if (!in.is_open() || fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size > kMostBytes) {
    return std::nullopt;
  }
  // One byte more than it should hold tells a file that grows while it is read.
  std::string content(std::size_t(status.st_size) + 1, '\0');
  std::size_t size = 0;
  while (size < content.size()) {
    const ssize_t got = read(in.get(), content.data() + size, content.size() - size);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    size += std::size_t(got);
  }
  if (size > std::size_t(kMostBytes)) return std::nullopt;
  content.resize(size);
  return content;
}

/// How deep the arrays and objects of a JSON text nest, outside its strings.
int nesting(std::string_view text) {
  int depth = 0, deepest = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') ++i;
      in_string = c != '"';
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

bool is_there(const fs::path& file) {
  std::error_code unknown;
  return fs::exists(file, unknown);
}

}  // namespace

FileStore::FileStore(fs::path file, Trace trace)
    : file_(fs::absolute(file)), trace_(std::move(trace)) {
  if (!is_there(file_)) return;
  const std::optional<std::string> content = read_store_file(file_);
  nlohmann::json stored;
  if (content && nesting(*content) <= kDeepest) {
    stored = nlohmann::json::parse(*content, nullptr, /*allow_exceptions=*/false);
  }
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

  std::shared_future<std::optional<Failure>> earlier;
  if (!writes_.empty()) earlier = writes_.back();
  writes_.push_back(
      std::async(std::launch::async, [earlier, file = file_, text = text()]() mutable {
        if (earlier.valid()) std::exchange(earlier, {}).wait();
        return replace(file, text);
      }));
}

bool FileStore::report(const std::optional<Failure>& failure) const {
  if (failure) {
    trace_(fmt::format("Cannot write {}: {}", failure->file.string(), failure->error.message()));
  }
  return !failure;
}

void FileStore::finish_oldest_write() {
  report(writes_.front().get());
  writes_.pop_front();
}

void FileStore::finish_writes() {
  while (!writes_.empty()) finish_oldest_write();
}

}  // namespace latchkey::platform
