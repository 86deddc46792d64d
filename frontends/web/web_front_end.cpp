#include "frontends/web/web_front_end.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frontends/common/host.h"
#include "frontends/web/page_calls.h"
#include "speech/narrator.h"

namespace korindel::platform::web {
namespace {

// A wait that has nothing to wake for still looks round now and then.
constexpr double kLongestWait_ms = 250.0;
// A square wave is loud.
constexpr std::int16_t kAmplitude = 12000;

// The browser's own voice, through the page.
class PageVoice final : public SpeechEngine {
 public:
  void Say(std::string_view line) override { korindel_say(std::string(line).c_str()); }
  void Stop() override { korindel_stop_speaking(); }
  bool Speaking() const override { return korindel_speaking() != 0; }
};

// The page's Web Audio, always ready; the page mutes it itself (its gain),
// so the samples always go.
class PageSound final : public SoundOut {
 public:
  bool available() const override { return true; }
  bool muted() const override { return false; }
  std::int16_t amplitude() const override { return kAmplitude; }
  bool open() const override { return true; }
  double queued_s() const override { return korindel_sound_queued_s(); }
  bool Open() override { return true; }
  void Queue(std::span<const std::int16_t> samples) override {
    korindel_queue_sound(samples.data(), static_cast<int>(samples.size()), kSampleRate_hz);
  }
  void Close() override {}
};

int KeyId(std::string_view code) {
  return static_cast<int>(std::hash<std::string_view>{}(code)&0x7FFFFFFF);
}

}  // namespace

// The page's side of the host loop: its canvas, its wait, its sound and voice.
class PageHost final : public Host {
 public:
  double Now_ms() const override { return korindel_page_now_ms(); }
  const Clock& time_of_day() const override { return clock_; }
  double longest_sleep_ms() const override { return kLongestWait_ms; }
  // Keys come in from the page while it waits, through WebFrontEnd::KeyDown.
  void Sleep(Machine& /*machine*/, int ms) override { korindel_wait(ms); }
  void TakeEvents(HostLoop& /*loop*/, Machine& /*machine*/) override {}
  // The page blinks the cursor itself, off the page's main thread.
  bool blinks_cursor_itself() const override { return true; }

  // Sends the page only the rows and columns that changed, so a blinking
  // cursor or a typed letter costs its cells, not the whole screen.
  void Show(const ScreenImage& image, const PixelRect& changed) override {
    int left = changed.x, top = changed.y;
    int right = changed.x + changed.width - 1, bottom = changed.y + changed.height - 1;
    if (image.width != shown_width_ || image.height != shown_height_) {
      rgba_.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
      shown_width_ = image.width;
      shown_height_ = image.height;
      left = top = 0;
      right = image.width - 1;
      bottom = image.height - 1;
    } else {
      const PixelRect within{left, top, right - left + 1, bottom - top + 1};
      left = image.width, right = -1, top = image.height, bottom = -1;
      for (int y = within.y; y < within.y + within.height; ++y) {
        for (int x = within.x; x < within.x + within.width; ++x) {
          const std::size_t pixel = static_cast<std::size_t>(y) * image.width + x;
          if (std::equal(image.rgb.begin() + static_cast<std::ptrdiff_t>(pixel * 3),
                         image.rgb.begin() + static_cast<std::ptrdiff_t>(pixel * 3 + 3),
                         rgba_.begin() + static_cast<std::ptrdiff_t>(pixel * 4))) {
            continue;
          }
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
      }
      if (right < 0) return;
    }
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const std::size_t pixel = static_cast<std::size_t>(y) * image.width + x;
        std::copy_n(image.rgb.begin() + static_cast<std::ptrdiff_t>(pixel * 3), 3,
                    rgba_.begin() + static_cast<std::ptrdiff_t>(pixel * 4));
      }
    }
    korindel_show_picture(rgba_.data(), image.width, image.height, left, top, right - left + 1,
                          bottom - top + 1);
  }

  void ShowCursor(const CursorMark& mark) override {
    korindel_show_cursor(mark.shown ? 1 : 0, mark.x, mark.y, mark.width, mark.height,
                         mark.colour.red, mark.colour.green, mark.colour.blue);
  }

  SoundOut* sound() override { return &sound_; }
  Narrator& narrator() { return narrator_; }

 private:
  RealClock clock_;
  PageSound sound_;
  PageVoice voice_;
  Narrator narrator_{voice_};
  std::vector<std::uint8_t> rgba_;  // the page's picture, four bytes a pixel
  int shown_width_ = 0;
  int shown_height_ = 0;
};

WebFrontEnd::WebFrontEnd()
    : HostHolder(std::make_unique<PageHost>()), HostLoop(static_cast<Host&>(*host)) {
  set_narrator(&host->narrator());
}

WebFrontEnd::~WebFrontEnd() = default;

bool WebFrontEnd::KeyDown(Machine& machine, const BrowserKey& key, std::string_view code,
                          bool repeat) {
  const std::vector<KeyPress> keys = KeysForBrowserKey(key);
  if (keys.empty()) return false;
  // The browser's own repeat is dropped: ours is the PC's.
  if (repeat) return true;
  ReleaseAll();
  for (const KeyPress pc_key : keys) Type(machine, pc_key);
  // A key for the game stops the voice at once.
  host->narrator().KeyPressed();
  if (keys.size() == 1) Hold(KeyId(code), keys.front(), host->Now_ms());
  return true;
}

void WebFrontEnd::KeyUp(std::string_view code) {
  Release(KeyId(code));
}

void WebFrontEnd::ToggleReadAloud() {
  host->narrator().Toggle();
}

bool WebFrontEnd::reading_aloud() const {
  return host->narrator().on();
}

void WebFrontEnd::SayAgain(const Machine& machine) {
  host->narrator().Repeat(machine.video());
}

}  // namespace korindel::platform::web
