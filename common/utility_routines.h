#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korindel::platform {
class Machine;
class ScreenToolkit;
}  // namespace korindel::platform

namespace korindel::state {
class HandoffBlock;
}

namespace korindel::common {

// The screen store's actions on the whole graphics screen: save it to
// store A or B, or restore it from one.
enum class ScreenStoreAction { kSaveToA = 1, kSaveToB = 2, kRestoreA = 3, kRestoreB = 4 };

// The small module of routines in every program: 1-based rows and columns,
// out-of-range values clamped, in front of the 0-based screen toolkit.
class UtilityRoutines {
 public:
  static constexpr std::size_t kScreenStoreBytes = 16384;

  UtilityRoutines(platform::Machine& machine, platform::ScreenToolkit& toolkit,
                  state::HandoffBlock& handoff);

  void PrintAt(int row, int column, std::string_view text, int colour);
  void Delay(float seconds);
  // Byte k for k from 1 to 16, else -1.
  int ReadHandoffByte(int k);
  // Nothing at all for k outside 1 to 16 or v outside 0 to 255.
  void WriteHandoffByte(int k, int v);
  // The character code of the next key: 0 for function and cursor keys.
  int WaitKey();
  void OpenWindow(int row, int column, int height, int width, int colour, int frame_style,
                  int shadow_style, int grow);
  void CloseWindow();
  void DoubleBox(int row, int column, int height, int width, int colour);
  void ScrollRegion(int top, int left, int bottom, int right, int lines, int background);
  int StatusMessage(std::string_view text);
  bool ConfirmBox(int row, std::string_view question);
  // Saves the graphics screen to a store or restores it; an action
  // outside the four beeps.
  void ScreenStore(ScreenStoreAction action);

  const std::vector<std::uint8_t>& store_a() const { return stores_[0]; }
  const std::vector<std::uint8_t>& store_b() const { return stores_[1]; }

 private:
  platform::Machine& machine_;
  platform::ScreenToolkit& toolkit_;
  state::HandoffBlock& handoff_;
  // The two screen stores, made full of blanks (byte 32).
  std::array<std::vector<std::uint8_t>, 2> stores_;
};

}  // namespace korindel::common
