#include <cstdint>

#include "episode2/cash_text.h"
#include "episode2/chapter_texts.h"
#include "episode2/letter_from_the_past.h"
#include "episode2/screen_buffers.h"

namespace korindel::episode2 {
namespace {

constexpr int kWindowColour = 96;  // black on brown
constexpr int kBannerRow = 12;
constexpr float kBannerStep_s = 0.3f;
constexpr int kTitleRow = 8;
constexpr int kTitleColumn = 28;
constexpr int kChapterNameRow = 11;
constexpr int kChapterNameColumn = 30;
constexpr int kPageRow = 13;
constexpr int kPageColumn = 24;
constexpr int kCashColumn = 33;
constexpr int kConsentRow = 21;

}  // namespace

void LetterFromThePast::Opening() {
  platform::Machine& machine = run_.services().machine();
  common::UtilityRoutines& routines = run_.services().routines();
  run_.services().text().ShowCursor(false);
  // Seconds since midnight to the thousandth: the shuffles differ from run to run.
  machine.random().Seed(static_cast<std::uint64_t>(static_cast<double>(machine.Timer()) * 1000));
  moves_ = 0;

  // The previous program's text screen comes back under the title window.
  routines.ScreenStore(static_cast<int>(ScreenBuffer::kKeepInA));
  machine.video().SetMode(platform::VideoMode::kText40);
  for (const std::string_view banner : texts::kClueBanners) ShowClueBanner(banner);

  machine.video().SetMode(platform::VideoMode::kText80);
  run_.services().text().ShowCursor(false);
  routines.ScreenStore(static_cast<int>(ScreenBuffer::kBackFromA));
  ShowTitleWindow();
  QueueTune(tunes::kChapterTitle);
  PrintWindowLines(kPageRow, texts::kEnvelope);
  machine.WaitUntilQuiet();
  ForegroundMusic();
  routines.Delay(1.0f);

  QueueTune(tunes::kMoney);
  routines.PrintAt(kPageRow, kPageColumn, texts::kYouHaveInCash, kWindowColour);
  routines.PrintAt(kPageRow, kCashColumn, CashText(player_.capital), kWindowColour);
  PrintWindowLines(kPageRow + 1, texts::kWill);
  machine.WaitUntilQuiet();
  ForegroundMusic();

  if (!routines.ConfirmBox(kConsentRow, texts::kWillingToCarryOn)) Abandon();
}

void LetterFromThePast::ShowClueBanner(std::string_view banner) {
  platform::Machine& machine = run_.services().machine();
  platform::TextOutput& out = run_.services().text();
  QueueTune(tunes::kClueBanner);
  while (machine.QueuedNotes() > 0) {
    out.Colour(static_cast<int>(machine.random().Next() * 14) + 1, 0);
    out.Locate(kBannerRow, 21 - static_cast<int>(banner.size()) / 2);
    out.Print(banner);
    run_.services().routines().Delay(kBannerStep_s);
  }
  ForegroundMusic();
  run_.services().routines().Delay(1.0f);
}

void LetterFromThePast::ShowTitleWindow() {
  common::UtilityRoutines& routines = run_.services().routines();
  routines.OpenWindow(7, 20, 16, 42, kWindowColour, 1, 2, 0);
  for (std::size_t i = 0; i < texts::kTitleBox.size(); ++i) {
    routines.PrintAt(kTitleRow + static_cast<int>(i), kTitleColumn, texts::kTitleBox[i],
                     kWindowColour);
  }
  routines.PrintAt(kChapterNameRow, kChapterNameColumn, texts::kChapterName, kWindowColour);
}

void LetterFromThePast::PrintWindowLines(int first_row, std::span<const std::string_view> lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    run_.services().routines().PrintAt(first_row + static_cast<int>(i), kPageColumn, lines[i],
                                       kWindowColour);
  }
}

}  // namespace korindel::episode2
