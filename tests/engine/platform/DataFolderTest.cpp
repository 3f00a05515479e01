// The data folder's writes stay inside it and survive a second writer; a folder that cannot be
// made is an error with its reason, never an abort; and the folder's lock keeps a second copy of
// the game away.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "support/TestEngine.h"
#include "support/TestFiles.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;

// Another process's hold on a folder: flock belongs to the open file, so this open stands in for
// another copy of the game.
struct ForeignLock {
  // Below zero when the open failed; Lock() then answers false and the destructor closes nothing.
  int fd = -1;
  explicit ForeignLock(const std::string& path) : fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
  // Closing the descriptor also drops its flock, so the hold ends with the object's scope and
  // needs no unlock call.
  ~ForeignLock() {
    if (fd >= 0) ::close(fd);
  }
  // LOCK_NB makes a refused lock return at once instead of waiting. False means either that the
  // file could not be opened or that another open file holds the lock.
  bool Lock() const { return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0; }
};

}  // namespace

// Both cases occupy SaveFile.json.tmp before the save is written, once with a link and once with
// an ordinary file, then go through the same checks. Write has to succeed without using, following
// or clearing that name.
TEST(DataFolderWrites, WhatLiesUnderTheTemporaryNameIsLeftAlone) {
  // A link planted to make the game overwrite a file elsewhere, and the half-written temporary of
  // a second copy of the game saving at the same moment.
  const struct {
    const char* name;
    bool link;
  } cases[] = {{"a link to a file outside", true}, {"another writer's temporary", false}};
  for (const auto& c : cases) {
    // New folders for each case, so the entry count at the end sees only what this case put there.
    testing_support::TempFolder folder, outside;
    const fs::path victim = fs::path(outside.path()) / "precious";
    std::ofstream(victim) << "precious";
    const fs::path planted = fs::path(folder.path()) / "SaveFile.json.tmp";
    if (c.link)
      fs::create_symlink(victim, planted);
    else
      std::ofstream(planted) << "half";
    DataFolder data(folder.path());
    std::string error;
    ASSERT_TRUE(data.Write("SaveFile.json", "the new save", &error)) << c.name << ": " << error;
    EXPECT_EQ(data.Read("SaveFile.json").value_or(""), "the new save") << c.name;
    // Had the text gone to the planted name and that name been renamed into place, SaveFile.json
    // itself would now be the link.
    EXPECT_FALSE(fs::is_symlink(fs::path(folder.path()) / "SaveFile.json")) << c.name;
    EXPECT_EQ(ReadFile(victim), "precious") << c.name;
    // With a link, only its still being a link is checked here, since the target was compared just
    // above; without one, the text must still be "half".
    EXPECT_EQ(c.link ? fs::is_symlink(planted) : ReadFile(planted) == "half", true) << c.name;
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 2) << c.name << ": the save and what was planted, no temporary of ours";
  }
}

// What counts as ours is a name, then ".tmp-", then six characters. "SaveFile.json.tmp-k3Zq9w"
// fits; "notes.tmp-long-name" has nine characters after the dash, "SaveFile.json.tmp" has no dash
// part, and ".tmp-abcdef" has nothing in front.
TEST(DataFolderWrites, LeftoverTemporariesOfAKilledRunAreRemovedAndNothingElse) {
  testing_support::TempFolder folder, outside;
  const fs::path root(folder.path());
  const fs::path victim = fs::path(outside.path()) / "precious";
  std::ofstream(victim) << "precious";
  std::ofstream(root / "SaveFile.json") << "the save";
  std::ofstream(root / "SaveFile.json.tmp-k3Zq9w") << "half";
  std::ofstream(root / "settings.json.tmp-AAAAAA") << "half";
  // The suffix "linked" is six characters long too, so the link matches by name and has to be
  // removed like the two ordinary files.
  fs::create_symlink(victim, root / "SaveFile.json.tmp-linked");
  // Names a player or another tool may have made, which are not ours to remove.
  const char* kept[] = {"SaveFile.json", "notes.tmp-long-name", "SaveFile.json.tmp", ".tmp-abcdef"};
  for (const char* name : {"notes.tmp-long-name", "SaveFile.json.tmp", ".tmp-abcdef"})
    std::ofstream(root / name) << "x";

  // Three are removed: the two half-written files and the link.
  EXPECT_EQ(DataFolder(folder.path()).RemoveLeftoverTemporaries(), 3);
  for (const char* name : kept) EXPECT_TRUE(fs::exists(root / name)) << name;
  // symlink_status looks at the link itself. Plain exists() follows links, so a link left behind
  // whose target had been deleted would wrongly pass as removed.
  for (const char* name : {"SaveFile.json.tmp-k3Zq9w", "settings.json.tmp-AAAAAA", "SaveFile.json.tmp-linked"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / name))) << name;
  EXPECT_EQ(ReadFile(victim), "precious") << "a link is removed, never what it points at";
}

TEST(DataFolderWrites, TheReplacedFileIsNotReadableByOthers) {
  testing_support::TempFolder folder;
  DataFolder data(folder.path());
  ASSERT_TRUE(data.Write("SaveFile.json", "x"));
  const fs::perms perms = fs::status(data.PathOf("SaveFile.json")).permissions();
  // The mask is 077 in octal: a file of mode 0600 gives none, while 0644 would leave the two read
  // bits. The owner's own bits are not checked.
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

// The roots fail in different ways: the first name is too long for the file system, the second has
// a file as its parent, and the third exists but is not a folder. The calls after the failed
// Ensure must fail quietly as well.
TEST(DataFolderPaths, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
  testing_support::TempFolder folder;
  std::ofstream(folder.path() + "/file") << "not a folder";
  const struct {
    const char* name;
    std::string root;
  } cases[] = {{"a name longer than a file name may be", folder.path() + "/" + std::string(300, 'a')},
               {"a folder under a file", folder.path() + "/file/x"},
               {"a file where the folder goes", folder.path() + "/file"}};
  for (const auto& c : cases) {
    DataFolder data(c.root);
    std::string error;
    // Both start as true, so the checks below pass only if the calls really returned false.
    bool ensured = true, written = true;
    // Many std::filesystem calls throw when given no error_code, for instance on a name that is
    // too long, so even asking whether a file exists could end the game here.
    EXPECT_NO_THROW({
      ensured = data.Ensure(&error);
      written = data.Write("SaveFile.json", "x");
      EXPECT_FALSE(data.Exists("SaveFile.json")) << c.name;
      EXPECT_FALSE(data.Read("SaveFile.json").has_value()) << c.name;
      data.Delete("SaveFile.json");
    }) << c.name;
    EXPECT_FALSE(ensured) << c.name;
    EXPECT_FALSE(written) << c.name;
    // The whole root has to appear in the message, so that the player can tell which folder is
    // meant.
    EXPECT_NE(error.find(c.root), std::string::npos) << c.name << ": " << error;
  }
}

// First a foreign holder is met and refused, then two locks of this process share the folder and
// let go one after the other. The foreign probes in between show whether the lock is really held
// on disk.
TEST(DataFolderLock, AnotherHolderTurnsUsAwayWhileOneProcessShares) {
  testing_support::TempFolder folder;
  const DataFolder data(folder.path());
  const std::string lockPath = data.PathOf(DataFolderLock::kFileName);
  {
    // The hold ends at the closing brace of this block, which has to come before the first Take
    // that is expected to succeed.
    ForeignLock other(lockPath);
    ASSERT_TRUE(other.Lock());
    DataFolderLock lock;
    std::string error;
    EXPECT_EQ(lock.Take(data, &error), DataFolderLock::Result::InUse);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(error, "another copy of the game is using the data folder " + folder.path());
  }
  DataFolderLock first, second;
  // Two separate opens of one file refuse each other's flock even within a process, so the second
  // Take can succeed only if the process shares a single hold.
  ASSERT_EQ(first.Take(data), DataFolderLock::Result::Taken);
  // Another spelling of the same folder is the same folder.
  ASSERT_EQ(second.Take(DataFolder(folder.path() + "/.")), DataFolderLock::Result::Taken)
      << "engines of one process share the folder";
  // The unnamed ForeignLock is destroyed at the end of the statement, so even a probe that got the
  // lock would not keep it for the steps after.
  EXPECT_FALSE(ForeignLock(lockPath).Lock()) << "held against other processes";
  first.Release();
  // The first Release must not unlock the file while `second` still relies on it.
  EXPECT_FALSE(ForeignLock(lockPath).Lock()) << "still held by the second holder";
  second.Release();
  EXPECT_TRUE(ForeignLock(lockPath).Lock()) << "let go with the last holder";
}

// The answer must be Failed and not InUse: nobody holds the folder, the lock file just cannot be
// opened as it should be.
TEST(DataFolderLock, ALinkWhereTheLockGoesIsNotFollowed) {
  testing_support::TempFolder folder, outside;
  const fs::path victim = fs::path(outside.path()) / "elsewhere";
  // The target does not exist yet. An open that creates files and follows links would make it,
  // which the last check would notice.
  fs::create_symlink(victim, fs::path(folder.path()) / DataFolderLock::kFileName);
  DataFolderLock lock;
  std::string error;
  EXPECT_EQ(lock.Take(DataFolder(folder.path()), &error), DataFolderLock::Result::Failed);
  EXPECT_NE(error.find(DataFolderLock::kFileName), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(victim));
}
