#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/left_chapter_store.h"
#include "state/folder_files.h"

namespace korindel::driver {

// The chapters left in the middle as files of the data folder, one a
// player (LeftChapterFileName). A new text is made as a new file that
// takes the old one's place, synced, at its first Flush, so wherever the
// power fails the folder holds the old text or the new one; what follows
// is appended and synced at each Flush. Only regular files are read, no
// link followed and nothing longer than kMostBytes: a file that cannot be
// used is refused with the reason in problem(), never a crash.
class FolderLeftChapters final : public LeftChapterStore {
 public:
  // The data folder, each file opened through the folder open as
  // folder_fd (the sitting's locked one; -1 opens it by its path).
  FolderLeftChapters(const std::filesystem::path& folder, int folder_fd);
  // Any folder's files (a test's disk), and the names in that folder.
  using Names = std::function<std::vector<std::string>()>;
  FolderLeftChapters(state::FolderFiles& files, Names names);
  // A text begun stays as last flushed: a sitting that ends without the
  // chapter ending is one left in the middle.
  ~FolderLeftChapters() override;
  FolderLeftChapters(const FolderLeftChapters&) = delete;
  FolderLeftChapters& operator=(const FolderLeftChapters&) = delete;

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
    kStopped,  // given up (too long) or its file could not be made, until the next Begin
  };
  void CloseBegun();
  void GiveUp();

  std::unique_ptr<state::FolderFiles> own_files_;
  state::FolderFiles& files_;
  Names names_;
  std::string problem_;

  Writing writing_ = Writing::kNothing;
  std::string player_;
  std::optional<state::FolderFiles::Handle> file_;
  bool named_ = false;            // the new file has taken the old one's name
  bool name_synced_ = false;      // and the folder has been synced since
  std::uint64_t kept_bytes_ = 0;  // written and synced
  std::string unkept_;            // appended since
};

}  // namespace korindel::driver
