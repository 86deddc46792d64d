/*
 * Plays the chapter's opening and ends by asking whether to carry on. The clue banners are shown
 * in 40 columns, so the previous text screen waits in buffer A and returns in 80 columns with the
 * title window over it. Tunes are queued while text is printed, then played out before the music
 * goes back to the foreground.
 */
#include <cstdint>

#include "common/answer_line.h"
#include "episode2/cash_text.h"
#include "episode2/chapter_texts.h"
#include "episode2/letter_from_the_past.h"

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
  text_.ShowCursor(false);
  // Seconds since midnight to the thousandth: the shuffles differ from run to run.
  machine_.random().Seed(static_cast<std::uint64_t>(static_cast<double>(machine_.Timer()) * 1000));
  moves_ = 0;

  // The previous program's text screen comes back under the title window.
  routines_.ScreenStore(common::ScreenStoreAction::kSaveToA);
  machine_.video().SetMode(platform::VideoMode::kText40);
  for (const std::string_view banner : texts::kClueBanners) ShowClueBanner(banner);

  machine_.video().SetMode(platform::VideoMode::kText80);
  text_.ShowCursor(false);
  routines_.ScreenStore(common::ScreenStoreAction::kRestoreA);
  ShowTitleWindow();
  QueueTune(tunes::kChapterTitle);
  PrintWindowLines(kPageRow, texts::kEnvelope);
  machine_.WaitUntilQuiet();
  ForegroundMusic();
  routines_.Delay(1.0f);

  QueueTune(tunes::kMoney);
  // The cash line starts on row 13, where the envelope's text began, so the tune and pause before
  // it are the time to read the envelope.
  routines_.PrintAt(kPageRow, kPageColumn, texts::kYouHaveInCash, kWindowColour);
  routines_.PrintAt(kPageRow, kCashColumn, CashText(player_.capital), kWindowColour);
  PrintWindowLines(kPageRow + 1, texts::kWill);
  machine_.WaitUntilQuiet();
  ForegroundMusic();

  // A key pressed during the tunes must not answer the question below.
  common::DropKeysTypedAhead(machine_);
  if (!routines_.ConfirmBox(kConsentRow, texts::kWillingToCarryOn)) Abandon();
}

void LetterFromThePast::ShowClueBanner(std::string_view banner) {
  QueueTune(tunes::kClueBanner);
  // The tune sets the length: the banner is printed again in a new colour until no notes are
  // queued. With none queued it would not show at all.
  while (machine_.QueuedNotes() > 0) {
    text_.Colour(static_cast<int>(machine_.random().Next() * 14) + 1, 0);
    // Centred on 40 columns: a banner of 10 characters starts at 21 - 5 = 16 and ends at 25.
    text_.Locate(kBannerRow, 21 - static_cast<int>(banner.size()) / 2);
    text_.Print(banner);
    routines_.Delay(kBannerStep_s);
  }
  ForegroundMusic();
  routines_.Delay(1.0f);
}

void LetterFromThePast::ShowTitleWindow() {
  routines_.OpenWindow(7, 20, 16, 42, kWindowColour, 1, 2, 0);
  for (std::size_t i = 0; i < texts::kTitleBox.size(); ++i) {
    routines_.PrintAt(kTitleRow + static_cast<int>(i), kTitleColumn, texts::kTitleBox[i],
                      kWindowColour);
  }
  // Row 11 leaves rows 8 to 10 for the title box.
  routines_.PrintAt(kChapterNameRow, kChapterNameColumn, texts::kChapterName, kWindowColour);
}

void LetterFromThePast::PrintWindowLines(int first_row, std::span<const std::string_view> lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    routines_.PrintAt(first_row + static_cast<int>(i), kPageColumn, lines[i], kWindowColour);
  }
}

}  // namespace korindel::episode2
