#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/left_chapter_store.h"

namespace korindel::testing {

// Chapters left in the middle, kept in memory as a store on a disk keeps
// them: a text begun replaces the kept one at its first flush, and what is
// appended after a flush is lost when the power goes (Unflushed).
class MemoryLeftChapters final : public driver::LeftChapterStore {
 public:
  std::optional<std::string> Read(std::string_view player) override {
    const auto found = kept.find(std::string(player));
    if (found == kept.end()) return std::nullopt;
    return found->second;
  }
  void Begin(std::string_view player, std::string_view head) override {
    begun_player_ = player;
    begun_ = head;
    flushed_ = false;
  }
  void Append(std::string_view more) override { begun_ += more; }
  bool Flush() override {
    if (begun_player_.empty()) return false;
    kept[begun_player_] = begun_;
    flushed_ = true;
    ++flushes;
    return true;
  }
  void Remove(std::string_view player) override {
    kept.erase(std::string(player));
    if (begun_player_ == player) begun_player_.clear();
  }
  std::vector<std::string> Players() override {
    std::vector<std::string> players;
    for (const auto& [player, text] : kept) players.push_back(player);
    return players;
  }
  const std::string& problem() const override { return problem_; }

  std::map<std::string, std::string> kept;
  int flushes = 0;

 private:
  std::string begun_player_;
  std::string begun_;
  bool flushed_ = false;
  std::string problem_;
};

}  // namespace korindel::testing
