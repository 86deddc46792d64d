#include "frontends/web/web_front_end.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontends/common/display_picture.h"
#include "frontends/common/picture_watch.h"
#include "frontends/common/sound_feed.h"
#include "frontends/common/typematic.h"
#include "frontends/web/page_calls.h"
#include "machine/pc_polls.h"
#include "speech/narrator.h"

namespace korindel::platform::web {
namespace {

// Polls of an empty key queue without a wait in between that count as one
// wait, so that a loop that never idles still lets the page breathe.
constexpr int kPollsPerWait = 10000;
// How long a polling loop may keep the page before it hands it back, so
// the browser can bring keys in.
constexpr double kLongestHold_ms = 8.0;
constexpr int kSampleRate_hz = 44100;
// A wait that has nothing to wake for still looks round now and then.
constexpr double kLongestWait_ms = 250.0;
// A square wave is loud.
constexpr std::int16_t kAmplitude = 12000;

// How often a voice that has finished a line is given the next.
constexpr double kFeedVoice_ms = 10.0;

// The browser's own voice, through the page.
class PageVoice final : public SpeechEngine {
 public:
  void Say(std::string_view line) override { korindel_say(std::string(line).c_str()); }
  void Stop() override { korindel_stop_speaking(); }
  bool Speaking() const override { return korindel_speaking() != 0; }
};

// The width of the picture a text screen makes (640) and a graphics one (320).
int ScreenImageWidth(const Machine& machine) {
  return machine.video().graphics() ? 320 : 640;
}

}  // namespace

struct WebFrontEnd::Parts {
  PictureWatch picture{false, true};
  CursorMark cursor;  // as the page shows it
  SoundFeed sound{kSampleRate_hz};
  Typematic typematic;
  PageVoice voice;
  Narrator narrator{voice};
  std::vector<std::uint8_t> rgba;        // the page's picture, four bytes a pixel
  ScreenImage shown;                     // the picture last sent to the page
  std::optional<double> typed_since_ms;  // the first key the screen has not answered yet
  double last_wait_ms = 0.0;
  int polls_since_wait = 0;
  PageTimings timings;

  static int KeyId(std::string_view code) {
    return static_cast<int>(std::hash<std::string_view>{}(code)&0x7FFFFFFF);
  }

  void Push(KeyQueue& queue, KeyPress key, double now_ms) {
    if (queue.Push(key) && !typed_since_ms) typed_since_ms = now_ms;
  }

  // Sends the page only the rows and columns that changed since the last
  // picture, so a blinking cursor costs one cell, not the whole screen.
  void Show(const ScreenImage& image) {
    const bool same_size = image.width == shown.width && image.height == shown.height;
    int left = image.width, right = -1, top = image.height, bottom = -1;
    if (!same_size) {
      left = top = 0;
      right = image.width - 1;
      bottom = image.height - 1;
      rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    } else {
      for (int y = 0; y < image.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * image.width * 3;
        for (int x = 0; x < image.width; ++x) {
          const std::size_t at = row + static_cast<std::size_t>(x) * 3;
          if (image.rgb[at] == shown.rgb[at] && image.rgb[at + 1] == shown.rgb[at + 1] &&
              image.rgb[at + 2] == shown.rgb[at + 2]) {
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
        rgba[pixel * 4] = image.rgb[pixel * 3];
        rgba[pixel * 4 + 1] = image.rgb[pixel * 3 + 1];
        rgba[pixel * 4 + 2] = image.rgb[pixel * 3 + 2];
      }
    }
    shown = image;
    korindel_show_picture(rgba.data(), image.width, image.height, left, top, right - left + 1,
                          bottom - top + 1);
  }

  void Refresh(Machine& machine, double clock_s) {
    narrator.Waiting(machine.video(), clock_s);
    // The page mutes the sound itself (its gain), so the feed always sends.
    const SoundFeed::Step step =
        sound.Pump(machine.speaker(), clock_s, korindel_sound_queued_s(), kAmplitude, false);
    if (!step.samples.empty()) {
      korindel_queue_sound(step.samples.data(), static_cast<int>(step.samples.size()),
                           kSampleRate_hz);
    }
    // The page blinks the cursor itself, off the page's main thread.
    const CursorMark mark = CursorMarkOf(machine.video(), ScreenImageWidth(machine), false);
    if (mark != cursor) {
      cursor = mark;
      korindel_show_cursor(mark.shown ? 1 : 0, mark.x, mark.y, mark.width, mark.height,
                           mark.colour.red, mark.colour.green, mark.colour.blue);
    }
    const double now_ms = korindel_page_now_ms();
    const PictureWatch::Update update = picture.Look(machine, now_ms);
    if (update.picture == nullptr) return;
    Show(*update.picture);
    const double shown_ms = korindel_page_now_ms();
    if (timings.first_picture_ms < 0) timings.first_picture_ms = shown_ms;
    if (typed_since_ms && update.new_screen) {
      const double latency_ms = shown_ms - *typed_since_ms;
      ++timings.keys_shown;
      timings.total_key_to_picture_ms += latency_ms;
      timings.longest_key_to_picture_ms = std::max(timings.longest_key_to_picture_ms, latency_ms);
      typed_since_ms.reset();
    }
  }

  // Until the PC's next timer tick, the next blink or cursor turn, the
  // next key repeat, the next feed of sound, or the next start or end of a
  // tone (a tune in the foreground goes on when its note has sounded).
  // A wait for a key alone needs no timer tick.
  int WaitMs(const Machine& machine, double clock_s, bool for_key_alone) const {
    double wait_ms = for_key_alone ? kLongestWait_ms : SecondsToNextTick(clock_s) * 1000.0 + 1.0;
    const double now_ms = korindel_page_now_ms();
    wait_ms = std::min(wait_ms, picture.NextTurn_ms(machine, now_ms) - now_ms + 1.0);
    if (const auto repeat_ms = typematic.next_due_ms()) {
      wait_ms = std::min(wait_ms, *repeat_ms - now_ms);
    }
    if (const auto feed_s = sound.NextPump_s(machine.speaker(), clock_s, false)) {
      wait_ms = std::min(wait_ms, *feed_s * 1000.0);
    }
    // The next line of the screen goes to the voice when it is done with this one.
    if (narrator.waiting() > 0) wait_ms = std::min(wait_ms, kFeedVoice_ms);
    if (const auto edge_s = machine.speaker().SecondsToNextToneEdge(clock_s)) {
      wait_ms = std::min(wait_ms, *edge_s * 1000.0 + 0.5);
    }
    return static_cast<int>(std::ceil(std::clamp(wait_ms, 0.0, kLongestWait_ms)));
  }

  // One pass of a waiting loop: the picture and the sound brought up to
  // date, a wait of at most longest_ms that a key ends, the held keys repeated.
  void Pass(Machine& machine, const Clock& clock, bool for_key_alone, double longest_ms) {
    Refresh(machine, clock.Now());
    const auto longest = static_cast<int>(std::ceil(std::clamp(longest_ms, 0.0, kLongestWait_ms)));
    Wait(std::min(WaitMs(machine, clock.Now(), for_key_alone), longest));
    Repeat(machine);
    Refresh(machine, clock.Now());
  }

  void Wait(int ms) {
    korindel_wait(ms);
    last_wait_ms = korindel_page_now_ms();
    polls_since_wait = 0;
  }

  void Repeat(Machine& machine) {
    const double now_ms = korindel_page_now_ms();
    for (const KeyPress key : typematic.Due(now_ms)) Push(machine.keys(), key, now_ms);
  }
};

WebFrontEnd::WebFrontEnd() : parts_(std::make_unique<Parts>()) {}

WebFrontEnd::~WebFrontEnd() = default;

void WebFrontEnd::Idle(Machine& machine) {
  parts_->Pass(machine, clock_, false, kLongestWait_ms);
}

void WebFrontEnd::WaitForKey(Machine& machine) {
  parts_->Pass(machine, clock_, true, kLongestWait_ms);
}

void WebFrontEnd::IdleUntil(Machine& machine, float due_s) {
  const std::optional<double> until_s = SecondsUntilReading(clock_.Now(), due_s);
  if (!until_s) return Idle(machine);
  parts_->Pass(machine, clock_, true, *until_s * 1000.0 + 1.0);
}

int WebFrontEnd::PollPause(Machine& machine, int most_polls) {
  // The PC polled at its own pace: sleep for the polls asked for, or until
  // a key, and count them, so the answer line blinks as it did.
  const double start_ms = korindel_page_now_ms();
  parts_->Pass(machine, clock_, true, most_polls * 1000.0 / kPcPollsPerSecond);
  return PcPollsIn((korindel_page_now_ms() - start_ms) / 1000.0, most_polls);
}

void WebFrontEnd::KeyQueueEmpty(Machine& machine) {
  Parts& parts = *parts_;
  parts.narrator.KeyWanted(machine.video());
  if (++parts.polls_since_wait >= kPollsPerWait ||
      korindel_page_now_ms() - parts.last_wait_ms >= kLongestHold_ms) {
    parts.Refresh(machine, clock_.Now());
    parts.Wait(0);
    parts.Repeat(machine);
  }
}

bool WebFrontEnd::KeyDown(Machine& machine, const BrowserKey& key, std::string_view code,
                          bool repeat) {
  const std::vector<KeyPress> keys = KeysForBrowserKey(key);
  if (keys.empty()) return false;
  // The browser's own repeat is dropped: ours is the PC's.
  if (repeat) return true;
  Parts& parts = *parts_;
  const double now_ms = korindel_page_now_ms();
  parts.typematic.ReleaseAll();
  for (const KeyPress pc_key : keys) parts.Push(machine.keys(), pc_key, now_ms);
  // A key for the game stops the voice at once.
  parts.narrator.KeyPressed();
  if (keys.size() == 1) parts.typematic.Press(Parts::KeyId(code), keys.front(), now_ms);
  return true;
}

void WebFrontEnd::KeyUp(std::string_view code) {
  parts_->typematic.Release(Parts::KeyId(code));
}

void WebFrontEnd::ReleaseKeys() {
  parts_->typematic.ReleaseAll();
}

void WebFrontEnd::ToggleReadAloud() {
  parts_->narrator.Toggle();
}

bool WebFrontEnd::reading_aloud() const {
  return parts_->narrator.on();
}

void WebFrontEnd::SayAgain(const Machine& machine) {
  parts_->narrator.Repeat(machine.video());
}

const PageTimings& WebFrontEnd::timings() const {
  return parts_->timings;
}

}  // namespace korindel::platform::web
