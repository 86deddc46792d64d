#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korindel::driver {

// Where each player's chapter left in the middle is kept: one text per
// player at most, written as safely as the player file.
class LeftChapterStore {
 public:
  // A recording beyond this is not kept any more (and not one the game wrote).
  static constexpr std::size_t kMostBytes = 4u << 20;
  virtual ~LeftChapterStore() = default;
  // The player's kept text, whole as last flushed; nothing when there is none
  // or it cannot be read (then problem() says why: not a regular file, too big...).
  virtual std::optional<std::string> Read(std::string_view player) = 0;
  // Starts the player's new text with `head`; what was kept stays until the first Flush.
  virtual void Begin(std::string_view player, std::string_view head) = 0;
  // More of the text begun; kept at the next Flush. Past kMostBytes the text
  // is given up: Removed, and nothing more kept until the next Begin.
  virtual void Append(std::string_view more) = 0;
  // Makes what was appended last (written and synced; the first Flush after
  // Begin replaces the old text whole, at once). False when it could not.
  virtual bool Flush() = 0;
  // No chapter left in the middle for this player any more (both the kept text and any begun one).
  virtual void Remove(std::string_view player) = 0;
  // Players with a kept text, for the parents' view.
  virtual std::vector<std::string> Players() = 0;
  virtual const std::string& problem() const = 0;
};

// The player whose chapter left in the middle a file of that name keeps
// (the other way from LeftChapterFileName); nothing for any other file.
std::optional<std::string> PlayerOfLeftChapterFile(std::string_view file_name);

// The players whose chapters these files keep, record numbers in their
// order and then the champion.
std::vector<std::string> PlayersOfLeftChapterFiles(const std::vector<std::string>& file_names);

// Whether the name can be a player's in a file name: a record number or
// "champion", letters and digits only, so no name reaches outside the folder.
bool IsLeftChapterPlayer(std::string_view player);

// Why a store keeps no text, in the same words wherever it keeps them.
std::string NotALeftChapterPlayer(std::string_view player);
std::string LeftChapterTooLong();

}  // namespace korindel::driver
