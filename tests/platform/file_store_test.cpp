/*
 * Tests that a store kept in a JSON file survives damage, full disks, unwritable folders and
 * sudden death without losing what was there before. Each test opens FileStores in a scratch
 * folder, changes `data()`, and writes it with `flush`, which waits and reports success, or with
 * `flush_in_background`. Failures are read from the collected trace lines and from the files left
 * on disk. Cases that need a dying or less privileged process run in a child.
 */
#include "platform/file_store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"

namespace latchkey::platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::ElementsAre;
using testing::FullDisk;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Runs `body` in a child process that cannot write the folder, and has the test fail, with the
/// child's messages, if the body does. Root can write anywhere, so there the child becomes a user
/// who does not own the folder.
void without_writing(const std::filesystem::path& folder, const std::function<void()>& body) {
  using std::filesystem::perms;
  std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                           perms::group_exec | perms::others_read |
                                           perms::others_exec);
  const auto run = [&] {
    // Failed expectations are printed to standard output, while a death test shows what came
    // through standard error. Joining the two makes the child's messages visible.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
    body();
    // A failure recorded in the child does not reach the parent by itself, so it is turned into
    // the exit code.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
  // Gives the folder back its permissions, so that later writes and the clearing of the scratch
  // folder can work.
  std::filesystem::permissions(folder, perms::owner_all);
}

class FileStoreTest : public ::testing::Test {
 protected:
  FileStore open(const std::string& name = "room1.json") {
    // The callback keeps `this`, so a store must not outlive the fixture.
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
  // A second store reads the file afresh, so the values are compared after a trip to the disk and
  // not from memory.
  EXPECT_EQ(open("new/folder/room1.json").data(), values);
  EXPECT_THAT(traces, IsEmpty());
}

TEST_F(FileStoreTest, KeepsEveryUnreadableFileAndStartsAfresh) {
  // Cut off in the middle, empty, valid JSON that is not an object, and bytes that are not UTF-8.
  const std::string damaged[] = {R"({"coins": 4)", "", "[1, 2]", "\xff\xfe"};
  for (const std::string& content : damaged) {
    folder.write("room1.json", content);
    FileStore store = open();
    EXPECT_EQ(store.data(), json::object());
    EXPECT_TRUE(store.flush());
  }
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    // Copies are numbered from 1 upwards, so a later damaged file does not replace an earlier one.
    const std::string kept = "room1.json.damaged-" + std::to_string(i + 1);
    EXPECT_EQ(folder.read(kept), damaged[i]);
    EXPECT_THAT(traces.at(i), HasSubstr(kept));
  }
}

TEST_F(FileStoreTest, KeepsAsideWhatTheGameWouldNeverWriteAndStartsAfresh) {
  const fs::path file = folder.path() / "room1.json";
  // The cases are nesting 100,000 deep, a string of 2 MiB, a pipe that would block its reader, and
  // a link to a device that never ends. Opening the store has to come back from each of them.
  const std::function<void()> make[] = {
      [&] { folder.write("room1.json", R"({"x": )" + std::string(100'000, '[')); },
      [&] { folder.write("room1.json", R"({"x": ")" + std::string(2 << 20, 'x') + R"("})"); },
      [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
      [&] { fs::create_symlink("/dev/zero", file); }};
  for (std::size_t i = 0; i < std::size(make); ++i) {
    make[i]();
    FileStore store = open();
    EXPECT_TRUE(store.data().empty()) << i;
    store.data()["coins"] = 10;
    EXPECT_TRUE(store.flush()) << i;
    EXPECT_EQ(on_disk()["coins"], 10) << i;
    // Clears the good file just written, since neither `mkfifo` nor `create_symlink` works over an
    // existing name.
    fs::remove(file);
    const fs::path kept = folder.path() / fmt::format("room1.json.damaged-{}", i + 1);
    // `symlink_status` looks at the entry itself and does not follow the link to the device.
    EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << i;
    EXPECT_THAT(traces.at(i), HasSubstr(kept.filename().string()));
  }
}

TEST_F(FileStoreTest, WritesNoDraftThroughALinkAndNamesTheDraftWhenItCannotBeMade) {
  const fs::path draft = folder.path() / "room1.json.tmp";
  const fs::path elsewhere = folder.write("elsewhere", "left alone");
  // The draft's name already exists as a link to another file. Writing through it would overwrite
  // that file, so its content is checked after the flush.
  fs::create_symlink(elsewhere, draft);
  FileStore store = open();
  store.data()["coins"] = 20;
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(on_disk()["coins"], 20);
  EXPECT_EQ(folder.read("elsewhere"), "left alone");

  // A directory cannot be opened as a draft. That it can be created here also shows that the
  // previous draft did not stay behind.
  fs::create_directory(draft);
  EXPECT_FALSE(store.flush());
  EXPECT_THAT(traces, ElementsAre(HasSubstr("Cannot write " + draft.string() + ":")));
}

TEST_F(FileStoreTest, AFailedWriteIsTracedLeavesTheEarlierFileAndIsMadeGoodByTheNext) {
  folder.write("room1.json", R"({"coins": 10})");
  FileStore store = open();
  store.data()["coins"] = 20;
  {
    // The signal is ignored, so the write comes back with an error instead of ending the process.
    // The background write and the waiting one each leave a trace.
    const FullDisk full(SIG_IGN);
    store.flush_in_background();
    EXPECT_FALSE(store.flush());
  }
  EXPECT_THAT(traces, ElementsAre(HasSubstr("Cannot write"), HasSubstr("Cannot write")));
  EXPECT_EQ(on_disk()["coins"], 10);
  // The changed value is still in memory, so once the disk has room the same store can write it.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(on_disk()["coins"], 20);
}

TEST_F(FileStoreTest, AnUnwritableFolderKeepsItsFilesEvenADamagedOneAndEveryWriteFails) {
  folder.write("room1.json", R"({"coins": 10})");
  folder.write("abcd.json", R"({"saved": )");
  // The body runs in a child with its own copy of `traces`, so they have to be checked inside it.
  without_writing(folder.path(), [this] {
    FileStore good = open(), damaged = open("abcd.json");
    EXPECT_EQ(good.data()["coins"], 10);
    EXPECT_EQ(damaged.data(), json::object());
    for (FileStore* store : {&good, &damaged}) {
      store->data()["coins"] = 20;
      store->flush_in_background();
      EXPECT_FALSE(store->flush());
    }
    // In order: opening the damaged file, two failed writes of the good store, two of the damaged
    // one. The last two are refused because the damaged file could not be set aside and would be
    // overwritten.
    EXPECT_THAT(traces, ElementsAre(HasSubstr("nor set it aside"), HasSubstr("Cannot write"),
                                    HasSubstr("Cannot write"), HasSubstr("nor set it aside"),
                                    HasSubstr("nor set it aside")));
  });
  EXPECT_EQ(on_disk()["coins"], 10);
  EXPECT_EQ(folder.read("abcd.json"), R"({"saved": )");
  // Two files means that no draft or copy was added.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST_F(FileStoreTest, DyingInTheMiddleOfAWriteLeavesTheEarlierFile) {
  folder.write("room1.json", R"({"coins": 10})");
  const auto die_writing = [this] {
    FileStore store = open();
    store.data()["coins"] = 20;
    // Here the signal's handler ends the process at once with code 9, in the middle of the write
    // and without running destructors.
    const FullDisk full([](int) { _exit(9); });
    store.flush();
  };
  EXPECT_EXIT(die_writing(), ::testing::ExitedWithCode(9), "");
  FileStore store = open();
  EXPECT_EQ(store.data()["coins"], 10);
  // Whatever the dead process left behind must not stop the next write.
  EXPECT_TRUE(store.flush());
}

TEST_F(FileStoreTest, BackgroundWritesArriveInOrderAndBeforeTheStoreEnds) {
  {
    FileStore store = open();
    for (int step = 1; step <= 20; ++step) {
      store.data()["step"] = step;
      // One waiting flush among the background ones shows that the two kinds keep their order. The
      // cast gives both branches the type void.
      step == 10 ? void(store.flush()) : store.flush_in_background();
    }
    // Ending the store finishes the writes already asked for but does not add one, so the file
    // stays at step 20.
    store.data()["step"] = "never flushed";
  }
  EXPECT_EQ(on_disk()["step"], 20);
  EXPECT_THAT(traces, IsEmpty());
}

}  // namespace
}  // namespace latchkey::platform
