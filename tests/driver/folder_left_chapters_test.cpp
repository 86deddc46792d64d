// The data folder's chapters left in the middle: written as safely as the
// player file, read only from the game's own regular files.
#include "driver/folder_left_chapters.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "driver/left_chapter.h"
#include "state/disk.h"
#include "tests/support/power_cut_disk.h"
#include "tests/support/temporary_directory.h"

namespace korindel::driver {
namespace {

namespace fs = std::filesystem;

const std::string kName = "left-chapter-7.txt";
// The old text is of chapter 2 and the new head of chapter 3, so a check can tell which of the two
// was kept.
const std::string kOld = "# the text of an earlier sitting\nleft-chapter 2 player 7\n";
const std::string kHead = "# a new sitting\nleft-chapter 3 player 7\n";

struct DataFolder {
  // Must stay the first member: members are initialised in the order they are declared, and the
  // two paths below are built from it.
  testing::TemporaryDirectory scratch;
  fs::path folder = scratch.path() / "korindel";
  // Lies beside the data folder, not in it, so any change to it means that a write went through a
  // link.
  fs::path outside = scratch.path() / "diary.txt";
  DataFolder() {
    fs::create_directory(folder);
    scratch.Write("diary.txt", "a diary");
  }
  std::string Read(const std::string& name) const { return scratch.Read("korindel/" + name); }
  void Write(const std::string& name, const std::string& text) const {
    scratch.Write("korindel/" + name, text);
  }
  // Asks about the name itself and does not follow a link, so a link counts as there even when its
  // target is gone.
  bool Has(const std::string& name) const { return fs::exists(fs::symlink_status(folder / name)); }
};

TEST(FolderLeftChapters, KeepsWhatWasFlushedForTheNextSitting) {
  DataFolder data;
  {
    // The inner scope destroys this store before the next one opens the folder, so what is read
    // later can only come from the disk.
    FolderLeftChapters store(data.folder, -1);
    store.Begin("7", kHead);
    store.Append("exact 10:00:00.000000 2027-01-02\n");
    ASSERT_TRUE(store.Flush()) << store.problem();
    store.Append("key Enter\n");
    store.Append("then +1000 +2000\n");
    ASSERT_TRUE(store.Flush()) << store.problem();
    store.Append("key Escape\n");  // never flushed: lost with the sitting
    // Read gives the text as last flushed; the Escape line still waiting in memory is not part of
    // it.
    EXPECT_EQ(store.Read("7"),
              kHead + "exact 10:00:00.000000 2027-01-02\nkey Enter\nthen +1000 +2000\n");
    EXPECT_EQ(store.Players(), std::vector<std::string>{"7"});
  }
  // The next sitting, as after a closed window or a killed program.
  FolderLeftChapters next(data.folder, -1);
  EXPECT_EQ(next.Read("7"),
            kHead + "exact 10:00:00.000000 2027-01-02\nkey Enter\nthen +1000 +2000\n");
  EXPECT_EQ(next.problem(), "");
  // No value together with an empty problem means that nothing was kept; a refused file also gives
  // no value, but sets the problem.
  EXPECT_EQ(next.Read("8"), std::nullopt);
  EXPECT_EQ(next.problem(), "") << "no text is no problem";
  struct stat status {};
  ASSERT_EQ(::stat((data.folder / kName).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u) << "only the user who plays reads it";
  // The text is built in the ".new" file, which has taken the real name by the time Flush
  // succeeds.
  EXPECT_FALSE(data.Has(kName + ".new"));
}

TEST(FolderLeftChapters, TheOldTextStaysUntilTheNewOneIsFlushed) {
  DataFolder data;
  data.Write(kName, kOld);
  data.Write(kName + ".new", "stale, from a sitting cut short");
  {
    FolderLeftChapters store(data.folder, -1);
    store.Begin("7", kHead);
    store.Append("exact 10:00:00.000000 2027-01-02\n");
    EXPECT_EQ(store.Read("7"), kOld);
    // Begin empties the file at once, but the head and the appended line wait in memory until
    // Flush, so nothing is in it yet.
    EXPECT_EQ(data.Read(kName + ".new"), "") << "the stale new file is made afresh";
  }
  // Killed before the first Flush: the old text is the one kept.
  FolderLeftChapters next(data.folder, -1);
  EXPECT_EQ(next.Read("7"), kOld);
}

// Wherever the power fails, the text kept is the old one or the one last
// flushed, whole; appending after it never loses what was flushed.
TEST(FolderLeftChapters, APowerCutAnywhereLosesNoFlushedText) {
  testing::PowerCutDisk disk;
  disk.Preload(kName, {kOld.begin(), kOld.end()});
  // This constructor takes the disk and a function that lists names; the list may be empty because
  // this test does not ask for Players().
  FolderLeftChapters store(disk, [] { return std::vector<std::string>{}; });
  const std::string first = kHead + std::string(700, 'a') + "\n";
  const std::string more = std::string(900, 'b') + "\n";
  store.Begin("7", kHead);
  store.Append(std::string(700, 'a') + "\n");
  ASSERT_TRUE(store.Flush());
  // The count of disk steps when Flush returned: from this step on, a power cut must not lose the
  // first text.
  const int first_flushed = disk.steps();
  store.Append(more);
  ASSERT_TRUE(store.Flush());
  const int all_flushed = disk.steps();
  for (int k = 0; k <= all_flushed; ++k) {
    // One cut can leave several possible folders, and each of them must pass. The copy is not
    // const because operator[] needs that; contains() is asked first, since operator[] would
    // quietly add an empty file for a missing name.
    for (testing::PowerCutDisk::Folder folder : disk.AfterAPowerCut(k)) {
      ASSERT_TRUE(folder.contains(kName)) << "after step " << k;
      const std::string kept(folder[kName].begin(), folder[kName].end());
      // Before the first Flush is done, the text is wholly old or wholly new, never a mixture.
      // During the second, the first text must stand whole at the start, while the 900 added bytes
      // may be there only in part. After the last step both are there exactly.
      if (k < first_flushed) {
        EXPECT_TRUE(kept == kOld || kept == first) << "after step " << k << ": " << kept;
      } else if (k < all_flushed) {
        EXPECT_EQ(kept.substr(0, first.size()), first) << "after step " << k;
      } else {
        EXPECT_EQ(kept, first + more);
      }
    }
  }
}

// What someone may put in the text's place: refused, never followed nor waited on.
TEST(FolderLeftChapters, OnlyItsOwnRegularFileIsRead) {
  const struct {
    const char* what;
    // Returns void because the ASSERT_EQ in the pipe's case does a plain return, which leaves only
    // the lambda and not the test.
    std::function<void(const DataFolder&)> plant;
    const char* problem;
    bool listed = false;  // a regular file, for the parents' view
  } cases[] = {
      {"a link to a file outside",
       [](const DataFolder& data) { fs::create_symlink(data.outside, data.folder / kName); },
       "symbolic link"},
      {"a folder", [](const DataFolder& data) { fs::create_directory(data.folder / kName); },
       "directory"},
      {"a pipe",
       [](const DataFolder& data) { ASSERT_EQ(::mkfifo((data.folder / kName).c_str(), 0600), 0); },
       "a pipe"},
      {"a second name of a file outside",
       [](const DataFolder& data) { fs::create_hard_link(data.outside, data.folder / kName); },
       "second name", true},
  };
  for (const auto& planted : cases) {
    SCOPED_TRACE(planted.what);
    // A new folder for each case, so that nothing planted earlier is still in the way.
    DataFolder data;
    planted.plant(data);
    FolderLeftChapters store(data.folder, -1);
    // For the pipe this also checks that Read comes back at all: a plain blocking open for reading
    // would wait for a writer that never comes.
    EXPECT_EQ(store.Read("7"), std::nullopt);
    EXPECT_NE(store.problem().find(planted.problem), std::string::npos) << store.problem();
    // The hard link is a regular file by its type, so the list shows it, yet Read refuses it. The
    // other three are not listed.
    EXPECT_EQ(store.Players().size(), planted.listed ? 1u : 0u);
    // Writing a new text never writes through it.
    store.Begin("7", kHead);
    // The result is left unchecked, as a planted folder may well stop the new text; what counts is
    // that the diary is unchanged.
    store.Flush();
    EXPECT_EQ(data.scratch.Read("diary.txt"), "a diary");
  }
}

TEST(FolderLeftChapters, ALinkInTheTextsPlaceIsReplacedNotFollowed) {
  DataFolder data;
  fs::create_symlink(data.outside, data.folder / kName);
  // Both names are links here: opening ".new" through its link would empty the diary, so that link
  // has to go before the file is made.
  fs::create_symlink(data.outside, data.folder / (kName + ".new"));
  FolderLeftChapters store(data.folder, -1);
  store.Begin("7", kHead);
  ASSERT_TRUE(store.Flush()) << store.problem();
  EXPECT_EQ(data.scratch.Read("diary.txt"), "a diary");
  // Looks at the name without following it, so a link left in place would fail here even if the
  // text read back rightly.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.folder / kName)));
  EXPECT_EQ(store.Read("7"), kHead);
}

TEST(FolderLeftChapters, AFolderInTheNewFilesPlaceStopsTheTextWithAReason) {
  DataFolder data;
  data.Write(kName, kOld);
  fs::create_directory(data.folder / (kName + ".new"));
  FolderLeftChapters store(data.folder, -1);
  store.Begin("7", kHead);
  // Begin returns nothing, so its failure shows first in problem(); the Flush after it then fails
  // and the old text stays.
  EXPECT_NE(store.problem().find("is a folder"), std::string::npos) << store.problem();
  store.Append("exact 10:00:00.000000 2027-01-02\n");
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(store.Read("7"), kOld);
}

TEST(FolderLeftChapters, AFileTooLongIsNotOneTheGameWrote) {
  DataFolder data;
  data.Write(kName, "");
  // Makes a file one byte over the limit without writing its contents: 4194304 + 1 gives the
  // 4194305 that the problem names.
  fs::resize_file(data.folder / kName, LeftChapterStore::kMostBytes + 1);
  FolderLeftChapters store(data.folder, -1);
  EXPECT_EQ(store.Read("7"), std::nullopt);
  EXPECT_NE(store.problem().find("4194305 bytes long"), std::string::npos) << store.problem();
}

TEST(FolderLeftChapters, ARecordingThatGrowsTooLongIsGivenUp) {
  DataFolder data;
  FolderLeftChapters store(data.folder, -1);
  store.Begin("7", kHead);
  // Four of these are 4194304 bytes, exactly the most allowed. With the head's 40 bytes, three
  // make 3145768, which is still kept, and the fourth makes 4194344, which is too long.
  const std::string mebibyte(1u << 20, 'k');
  ASSERT_TRUE(store.Flush());
  store.Append(mebibyte);
  store.Append(mebibyte);
  store.Append(mebibyte);
  ASSERT_TRUE(store.Flush());
  store.Append(mebibyte);  // past the most by the head's bytes
  // Append itself gives the recording up: both files are gone before another Flush, even the part
  // that had been flushed.
  EXPECT_FALSE(data.Has(kName));
  EXPECT_FALSE(data.Has(kName + ".new"));
  EXPECT_NE(store.problem().find("grew past 4194304 bytes"), std::string::npos) << store.problem();
  store.Append("key Enter\n");
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(data.Has(kName)) << "nothing more is kept";
  // The next chapter is kept again.
  store.Begin("7", kHead);
  // Begin clears the given-up state, so one chapter that grew too long does not stop the next from
  // being kept.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.Read("7"), kHead);
}

TEST(FolderLeftChapters, RemoveTakesTheKeptTextAndTheOneBegun) {
  DataFolder data;
  data.Write(kName, kOld);
  data.Write("left-chapter-8.txt", kOld);
  FolderLeftChapters store(data.folder, -1);
  store.Begin("7", kHead);
  ASSERT_TRUE(data.Has(kName + ".new"));
  store.Remove("7");
  EXPECT_FALSE(data.Has(kName));
  EXPECT_FALSE(data.Has(kName + ".new"));
  // Remove also dropped the recording begun for this player, so this line belongs to nothing and
  // is not written anywhere. Flush then succeeds, unlike after a recording given up or a Begin
  // refused, where it returns false.
  store.Append("key Enter\n");
  EXPECT_TRUE(store.Flush()) << "nothing begun, nothing to keep";
  EXPECT_FALSE(data.Has(kName));
  EXPECT_EQ(data.Read("left-chapter-8.txt"), kOld) << "another player's stays";
  // Removing another player's leaves the one begun.
  store.Begin("7", kHead);
  store.Remove("8");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.Read("7"), kHead);
  EXPECT_FALSE(data.Has("left-chapter-8.txt"));
}

TEST(FolderLeftChapters, TheParentsSeeEveryPlayerWithAKeptText) {
  DataFolder data;
  // Only whole names with a player in them count: the ".new" file, the empty player, the capital
  // "A" and korindel.dat are left out. The list is not in the order written here, nor in plain
  // text order, which would put "12" before "2"; numbers go by value and "champion" comes last.
  for (const char* name : {"left-chapter-12.txt", "left-chapter-2.txt", "left-chapter-champion.txt",
                           "left-chapter-3.txt.new", "left-chapter-.txt", "left-chapter-A.txt",
                           "korindel.dat", "left-chapter-1.txt"}) {
    data.Write(name, kOld);
  }
  // Named like a kept text, but a link and so not listed: "4" is missing from the expected
  // players.
  fs::create_symlink(data.outside, data.folder / "left-chapter-4.txt");
  FolderLeftChapters store(data.folder, -1);
  EXPECT_EQ(store.Players(), (std::vector<std::string>{"1", "2", "12", "champion"}));
}

TEST(FolderLeftChapters, APlayerThatCouldNameAnotherFileIsRefused) {
  DataFolder data;
  // Written one level above the data folder, where a player's name with "../" in it might lead;
  // its text must be unchanged at the end.
  data.scratch.Write("left-chapter-x.txt", kOld);
  FolderLeftChapters store(data.folder, -1);
  EXPECT_EQ(store.Read("../left-chapter-x"), std::nullopt);
  EXPECT_NE(store.problem().find("not a player"), std::string::npos);
  store.Begin("../x", kHead);
  // A refused Begin makes the next Flush fail, so the caller learns that nothing is being kept.
  EXPECT_FALSE(store.Flush());
  store.Remove("../left-chapter-x");
  EXPECT_EQ(data.scratch.Read("left-chapter-x.txt"), kOld);
}

// A disk that fills and has room again: a Flush that failed is made whole by the next.
class FillingDisk final : public state::FolderFiles {
 public:
  // Switched by the test and looked at only by Write; every other call goes straight to the inner
  // disk, so making, renaming and syncing files still work while it is full.
  bool full = false;
  testing::PowerCutDisk disk;
  std::optional<Handle> Open(const std::string& name) override { return disk.Open(name); }
  Handle Create(const std::string& name) override { return disk.Create(name); }
  std::uint64_t Length(Handle file) override { return disk.Length(file); }
  std::size_t Read(Handle file, std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    return disk.Read(file, offset, bytes);
  }
  void Write(Handle file, std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    // A longer write on the full disk leaves its first four bytes and then throws, so the file
    // holds a torn piece; a write of four bytes or fewer still succeeds.
    if (full && bytes.size() > 4) {
      disk.Write(file, offset, bytes.first(4));  // what fitted
      throw state::DiskError(state::dos_error::kDiskFull, "the disk is full");
    }
    disk.Write(file, offset, bytes);
  }
  void Sync(Handle file) override { disk.Sync(file); }
  void Close(Handle file) override { disk.Close(file); }
  void Rename(const std::string& from, const std::string& to) override { disk.Rename(from, to); }
  void Remove(const std::string& name) override { disk.Remove(name); }
  void SyncFolder() override { disk.SyncFolder(); }
  bool Exists(const std::string& name) override { return disk.Exists(name); }
};

TEST(FolderLeftChapters, AFailedFlushIsMadeGoodByTheNext) {
  // The two rounds fail in different places: the first Flush while writing the ".new" file, a
  // later one while adding to the text already kept.
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "the first Flush" : "a later Flush");
    FillingDisk disk;
    disk.disk.Preload(kName, {kOld.begin(), kOld.end()});
    FolderLeftChapters store(disk, [] { return std::vector<std::string>{}; });
    store.Begin("7", kHead);
    if (!first) {
      ASSERT_TRUE(store.Flush());
    }
    store.Append("key Enter\n");
    disk.full = true;
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.problem(), "the disk is full");
    // In the first round the old text has not been replaced yet. In the later one "key Enter" and
    // its newline are ten bytes, of which four fitted, so "key " follows the head.
    EXPECT_EQ(store.Read("7"), first ? kOld : kHead + "key ") << "kept as far as it went";
    disk.full = false;
    store.Append("key Escape\n");
    EXPECT_TRUE(store.Flush());
    // The next Flush must write again from the end of the last good text, over the torn piece;
    // going on from the file's end would give "key key Enter".
    EXPECT_EQ(store.Read("7"), kHead + "key Enter\nkey Escape\n");
  }
}

}  // namespace
}  // namespace korindel::driver
