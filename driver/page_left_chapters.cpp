/*
 * Keeps the chapters left in the middle for the page: the files loaded from a directory stay in
 * memory in two maps, and changes go out through the keeper passed in. Begin starts a text, Append
 * adds to it in memory, and Flush hands the whole of it to the keeper, so Append does nothing
 * unless a Begin has succeeded first. Read and Players answer from the maps, which change only
 * after the keeper has accepted the change.
 */
#include "driver/page_left_chapters.h"

#include <cstdint>
#include <span>
#include <system_error>

#include "driver/left_chapter.h"
#include "state/files/regular_file.h"

namespace korindel::driver {

// A directory that cannot be opened gives an empty Kept, as the error code takes the place of an
// exception there. A file that cannot be read goes into refused, so that Read can say why.
PageLeftChapters::Kept PageLeftChapters::Load(const std::filesystem::path& directory) {
  Kept kept;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    if (!PlayerOfLeftChapterFile(name)) continue;
    std::string reason;
    if (std::optional<std::string> text =
            platform::ReadRegularFile(entry.path(), kMostBytes, &reason)) {
      kept.texts.emplace(name, std::move(*text));
    } else {
      kept.refused.emplace(name, reason);
    }
  }
  return kept;
}

bool PageLeftChapters::Keep(const std::string& name, std::string_view text) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  if (const int error = keep_(name, bytes); error != 0) {
    problem_ =
        "the browser's storage would not keep " + name + " (error " + std::to_string(error) + ")";
    return false;
  }
  return true;
}

std::optional<std::string> PageLeftChapters::Read(std::string_view player) {
  problem_.clear();
  const std::string name = LeftChapterFileName(player);
  // A refused file and an absent one both give nothing; an empty problem tells the caller that
  // there was simply no chapter.
  if (const auto refused = kept_.refused.find(name); refused != kept_.refused.end()) {
    problem_ = refused->second;
    return std::nullopt;
  }
  const auto kept = kept_.texts.find(name);
  if (kept == kept_.texts.end()) return std::nullopt;
  return kept->second;
}

void PageLeftChapters::Begin(std::string_view player, std::string_view head) {
  problem_.clear();
  player_ = std::string(player);
  text_.clear();
  changed_ = false;
  if (!IsLeftChapterPlayer(player)) {
    problem_ = NotALeftChapterPlayer(player);
    writing_ = Writing::kStopped;
    return;
  }
  writing_ = Writing::kOn;
  Append(head);
}

void PageLeftChapters::Append(std::string_view more) {
  if (writing_ != Writing::kOn) return;
  if (text_.size() + more.size() > kMostBytes) {
    const std::string player = player_;
    Remove(player);
    if (problem_.empty()) {
      problem_ = LeftChapterTooLong();
    }
    // Remove has just set kNothing, under which Flush reports success; kStopped makes it report
    // failure until the next Begin.
    writing_ = Writing::kStopped;
    return;
  }
  text_ += more;
  changed_ = true;
}

bool PageLeftChapters::Flush() {
  if (writing_ == Writing::kNothing) return true;
  if (writing_ == Writing::kStopped) return false;
  if (!changed_) return true;
  const std::string name = LeftChapterFileName(player_);
  // A refusal leaves changed_ set, so the next Flush tries the whole text again.
  if (!Keep(name, text_)) return false;
  kept_.texts[name] = text_;
  kept_.refused.erase(name);
  changed_ = false;
  return true;
}

void PageLeftChapters::Remove(std::string_view player) {
  if (!IsLeftChapterPlayer(player)) return;  // no such file can be kept
  if (writing_ != Writing::kNothing && player_ == player) {
    writing_ = Writing::kNothing;
    text_.clear();
    changed_ = false;
  }
  const std::string name = LeftChapterFileName(player);
  // Removed from the storage even when it was not loaded (one too long to read).
  if (!Keep(name, {})) return;
  // Reached once the storage has dropped the file. After a failure the entries stay, so Players
  // still names the chapter.
  kept_.texts.erase(name);
  kept_.refused.erase(name);
}

std::vector<std::string> PageLeftChapters::Players() {
  std::vector<std::string> names;
  for (const auto& [name, text] : kept_.texts) names.push_back(name);
  return PlayersOfLeftChapterFiles(names);
}

}  // namespace korindel::driver
