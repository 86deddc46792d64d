#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/kept_files.h"
#include "driver/left_chapter_store.h"

namespace korindel::driver {

// The chapters left in the middle in the browser's storage, kept as the
// player file is there: in memory as they were loaded, and each Flush has
// the keeper keep the player's whole text before it returns (the storage
// keeps whole files only), so a closed tab leaves the last one kept.
class PageLeftChapters final : public LeftChapterStore {
 public:
  // The texts the page had kept, by file name, and the files it had that
  // cannot be used, with why.
  struct Kept {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> refused;
  };
  // What the page put in the directory (the chapters' files among the
  // others), read as the game reads its folders, at most kMostBytes each.
  static Kept Load(const std::filesystem::path& directory);

  PageLeftChapters(Kept kept, FileKeeper keep) : kept_(std::move(kept)), keep_(std::move(keep)) {}

  std::optional<std::string> Read(std::string_view player) override;
  void Begin(std::string_view player, std::string_view head) override;
  void Append(std::string_view more) override;
  bool Flush() override;
  void Remove(std::string_view player) override;
  std::vector<std::string> Players() override;
  const std::string& problem() const override { return problem_; }

 private:
  enum class Writing {
    kNothing,  // no text begun
    kOn,       // the text begun is being written
    kStopped,  // given up (too long), until the next Begin
  };
  // Has the storage keep the file (no bytes: none); false, and why, when it cannot.
  bool Keep(const std::string& name, std::string_view text);

  Kept kept_;
  FileKeeper keep_;
  std::string problem_;

  Writing writing_ = Writing::kNothing;
  std::string player_;
  std::string text_;
  bool changed_ = false;  // since it was last kept
};

}  // namespace korindel::driver
