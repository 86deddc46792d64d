// The page's chapters left in the middle: the whole text kept by the
// browser's storage at each Flush, loaded again at the next opening.
#include "driver/page_left_chapters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/temporary_directory.h"

namespace korindel::driver {
namespace {

const std::string kName = "left-chapter-7.txt";
const std::string kOld = "# the text of an earlier sitting\nleft-chapter 2 player 7\n";
const std::string kHead = "# a new sitting\nleft-chapter 3 player 7\n";

// The browser's storage: what it keeps and what it was asked, and it can refuse.
struct Storage {
  std::map<std::string, std::string> kept;
  int calls = 0;
  int refuse = 0;
  // The function returned points back at this Storage, so the tests declare the storage before the
  // store that uses it.
  FileKeeper Keeper() {
    return [this](const std::string& name, std::span<const std::uint8_t> bytes) {
      // Counted before the refusal, so a refused attempt counts as a call too.
      ++calls;
      if (refuse != 0) return refuse;
      // Empty bytes mean that the file is to be removed, so no entry is left, not even an empty
      // one.
      if (bytes.empty()) {
        kept.erase(name);
      } else {
        kept[name] = std::string(bytes.begin(), bytes.end());
      }
      return 0;
    };
  }
};

PageLeftChapters::Kept KeptOld() {
  return {{{kName, kOld}}, {}};
}

TEST(PageLeftChapters, EachFlushKeepsTheWholeTextAndTheOldOneUntilThen) {
  Storage storage;
  PageLeftChapters store(KeptOld(), storage.Keeper());
  EXPECT_EQ(store.Read("7"), kOld);
  store.Begin("7", kHead);
  store.Append("exact 10:00:00.000000 2027-01-02\n");
  // Begin and Append only gather text in memory. Until a Flush succeeds, Read still gives the old
  // text, so a sitting cut off early does not lose the chapter kept before.
  EXPECT_EQ(store.Read("7"), kOld);
  EXPECT_EQ(storage.calls, 0);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(storage.kept[kName], kHead + "exact 10:00:00.000000 2027-01-02\n");
  store.Append("key Enter\n");
  ASSERT_TRUE(store.Flush());
  const std::string whole = kHead + "exact 10:00:00.000000 2027-01-02\nkey Enter\n";
  EXPECT_EQ(storage.kept[kName], whole);
  EXPECT_EQ(store.Read("7"), whole);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(storage.calls, 2) << "a text unchanged is not kept again";
  EXPECT_EQ(store.Players(), std::vector<std::string>{"7"});
}

TEST(PageLeftChapters, AStorageThatRefusesKeepsTheOldTextAndIsAskedAgain) {
  Storage storage;
  // The store starts from its own copy of the kept texts and never reads the storage, so both are
  // filled alike.
  storage.kept[kName] = kOld;
  PageLeftChapters store(KeptOld(), storage.Keeper());
  store.Begin("7", kHead);
  // Any value but 0 makes the storage refuse.
  storage.refuse = 61;
  EXPECT_FALSE(store.Flush());
  EXPECT_NE(store.problem().find("would not keep " + kName), std::string::npos);
  EXPECT_EQ(store.Read("7"), kOld);
  storage.refuse = 0;
  // The refused text was not dropped: the second Flush offers it again without another Begin or
  // Append.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(storage.kept[kName], kHead);
}

TEST(PageLeftChapters, ARecordingThatGrowsTooLongIsGivenUp) {
  Storage storage;
  storage.kept[kName] = kOld;
  PageLeftChapters store(KeptOld(), storage.Keeper());
  store.Begin("7", kHead);
  // Fills the text to exactly the limit, header included, which is still allowed. The one byte
  // appended further down is what crosses it.
  store.Append(std::string(LeftChapterStore::kMostBytes - kHead.size(), 'k'));
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(storage.kept[kName].size(), LeftChapterStore::kMostBytes);
  store.Append("\n");
  // No Flush came in between: the Append that passes the limit removes the kept text at once. From
  // then on Flush reports failure and brings nothing back.
  EXPECT_FALSE(storage.kept.contains(kName));
  EXPECT_NE(store.problem().find("grew past"), std::string::npos);
  EXPECT_EQ(store.Read("7"), std::nullopt);
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(storage.kept.contains(kName));
}

TEST(PageLeftChapters, RemoveTakesTheKeptTextAndTheOneBegun) {
  Storage storage;
  storage.kept[kName] = kOld;
  PageLeftChapters store(KeptOld(), storage.Keeper());
  store.Begin("7", kHead);
  store.Remove("7");
  EXPECT_FALSE(storage.kept.contains(kName));
  EXPECT_EQ(store.Read("7"), std::nullopt);
  // With the begun text gone there is nothing left to keep, which counts as success.
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(storage.kept.contains(kName)) << "the text begun is gone too";
  EXPECT_EQ(store.Players(), std::vector<std::string>{});
}

TEST(PageLeftChapters, LoadsTheChaptersThePageHadKept) {
  testing::TemporaryDirectory directory;
  directory.Write(kName, kOld);
  directory.Write("left-chapter-champion.txt", kHead);
  directory.Write("korindel.dat", std::string(36, 'L'));
  directory.Write("left-chapter-4.txt", "");
  // Grows the empty file to one byte over the limit without writing four megabytes.
  std::filesystem::resize_file(directory.path() / "left-chapter-4.txt",
                               LeftChapterStore::kMostBytes + 1);
  Storage storage;
  PageLeftChapters store(PageLeftChapters::Load(directory.path()), storage.Keeper());
  // korindel.dat is passed over because of its name, and player 4 because of the size, which is
  // also reported as a problem.
  EXPECT_EQ(store.Players(), (std::vector<std::string>{"7", "champion"}));
  EXPECT_EQ(store.Read("7"), kOld);
  EXPECT_EQ(store.Read("champion"), kHead);
  EXPECT_EQ(store.Read("4"), std::nullopt);
  EXPECT_NE(store.problem().find("more than 4194304"), std::string::npos) << store.problem();
  // Its next text is kept over it.
  store.Begin("4", kHead);
  // A file too long to load does not block its player: the new text is short enough and is kept as
  // usual.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.Read("4"), kHead);
}

}  // namespace
}  // namespace korindel::driver
