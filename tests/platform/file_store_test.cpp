#include "platform/file_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/support/scratch_folder.h"

namespace latchkey::platform {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// While it lasts, a file is cut off after a few bytes, and `reaction` gets the signal for that.
class FullDisk {
 public:
  explicit FullDisk(sighandler_t reaction) : handler_(std::signal(SIGXFSZ, reaction)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit tight{8, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  sighandler_t handler_;
  rlimit usual_;
};

class FileStoreTest : public ::testing::Test {
 protected:
  FileStore open(const std::string& name = "room1.json") {
    return {folder.path() / name, [this](const std::string& line) { traces.push_back(line); }};
  }
  json on_disk() const { return json::parse(folder.read("room1.json")); }

  testing::ScratchFolder folder;
  std::vector<std::string> traces;
};

TEST_F(FileStoreTest, MakesItsFolderAndGivesValuesBackUnchanged) {
  const json values = json::parse(R"({"coins": 40, "open": true, "hints": ["", ["", null, 1]]})");
  FileStore store = open("new/folder/room1.json");
  EXPECT_EQ(store.data(), json::object());
  store.data() = values;
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(open("new/folder/room1.json").data(), values);
  EXPECT_THAT(traces, IsEmpty());
}

TEST_F(FileStoreTest, KeepsEveryUnreadableFileAndStartsAfresh) {
  const std::string damaged[] = {R"({"coins": 4)", "", "[1, 2]", "\xff\xfe"};
  for (const std::string& content : damaged) {
    folder.write("room1.json", content);
    FileStore store = open();
    EXPECT_EQ(store.data(), json::object());
    EXPECT_TRUE(store.flush());
  }
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    const std::string kept = "room1.json.damaged-" + std::to_string(i + 1);
    EXPECT_EQ(folder.read(kept), damaged[i]);
    EXPECT_THAT(traces.at(i), HasSubstr(kept));
  }
}

TEST_F(FileStoreTest, AFailedWriteIsTracedLeavesTheEarlierFileAndIsMadeGoodByTheNext) {
  folder.write("room1.json", R"({"coins": 10})");
  FileStore store = open();
  store.data()["coins"] = 20;
  {
    const FullDisk full(SIG_IGN);
    store.flush_in_background();
    EXPECT_FALSE(store.flush());
  }
  EXPECT_THAT(traces, ElementsAre(HasSubstr("Cannot write"), HasSubstr("Cannot write")));
  EXPECT_EQ(on_disk()["coins"], 10);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(on_disk()["coins"], 20);
}

TEST_F(FileStoreTest, DyingInTheMiddleOfAWriteLeavesTheEarlierFile) {
  folder.write("room1.json", R"({"coins": 10})");
  const auto die_writing = [this] {
    FileStore store = open();
    store.data()["coins"] = 20;
    const FullDisk full([](int) { _exit(9); });
    store.flush();
  };
  EXPECT_EXIT(die_writing(), ::testing::ExitedWithCode(9), "");
  FileStore store = open();
  EXPECT_EQ(store.data()["coins"], 10);
  EXPECT_TRUE(store.flush());
}

TEST_F(FileStoreTest, BackgroundWritesArriveInOrderAndBeforeTheStoreEnds) {
  {
    FileStore store = open();
    for (int step = 1; step <= 20; ++step) {
      store.data()["step"] = step;
      step == 10 ? void(store.flush()) : store.flush_in_background();
    }
    store.data()["step"] = "never flushed";
  }
  EXPECT_EQ(on_disk()["step"], 20);
  EXPECT_THAT(traces, IsEmpty());
}

}  // namespace
}  // namespace latchkey::platform
