#include "frontends/sdl/sdl_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "frontends/common/display_picture.h"
#include "frontends/sdl/sdl_audio.h"
#include "frontends/sdl/sdl_window.h"
#include "frontends/sdl/window_keyboard.h"
#include "machine/pc_polls.h"
#include "machine/stop_running.h"
#include "speech/espeak/espeak_voice.h"
#include "speech/narrator.h"

namespace korindel::platform::sdl {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Everything that decides what the window shows; a new picture is drawn
// only when one of these changed.
struct PictureState {
  std::uint64_t generation = 0;
  bool blinking_lit = true;
  bool cursor_shown = false;
  int cursor_row = 0;
  int cursor_column = 0;
  friend bool operator==(const PictureState&, const PictureState&) = default;
};

// Polls of an empty key queue without a wait in between that count as one
// wait, so that a loop that never idles still sleeps now and then.
constexpr int kPollsPerWait = 10000;
// How often a polling loop looks at the window's events.
constexpr double kPollEvents_ms = 4.0;
// The longest single sleep when nothing at all is due: SDL's own limit on
// a wait, so that an idle window sleeps until a key or its next blink.
constexpr double kLongestWait_ms = 24.0 * 3600 * 1000;
// How often a voice that has finished a line is given the next.
constexpr double kFeedVoice_ms = 10.0;
// How often the display is tried before the game says there is none.
constexpr int kDisplayAttempts = 5;

}  // namespace

struct SdlFrontEnd::Parts {
  Parts(const char* title, const WindowOptions& window_options,
        std::function<void(std::string_view)> warn_with,
        std::chrono::steady_clock::time_point start)
      : options(window_options),
        warn(std::move(warn_with)),
        started(start),
        events(VideoOnARealDisplay(), kDisplayAttempts),
        window(Opened(events, title, window_options)),
        audio(window_options.muted, window_options.volume_percent, warn) {
    SDL_StartTextInput();
    if (options.read_aloud) ToggleReadAloud();
  }

  // F11: the voice is loaded the first time it is wanted.
  void ToggleReadAloud() {
    if (!narrator) {
      try {
        voice = std::make_unique<EspeakVoice>(options.speech_rate_wpm);
      } catch (const std::exception& error) {
        if (warn)
          warn(std::string("no voice: ") + error.what() + "; the screens are not read aloud\n");
        return;
      }
      narrator = std::make_unique<Narrator>(*voice);
      audio.MixIn(voice.get());
    }
    narrator->Toggle();
  }

  // The narrator, when it is to speak now: on, with sound to speak into.
  Narrator* Reading() {
    if (!narrator || !narrator->on() || audio.muted() || !audio.available()) return nullptr;
    return narrator.get();
  }

  // The displays a window may open on: the desktop's or the console's.
  // Left to itself SDL may fall back on a window nobody can see (and does
  // so now and then even with a display there); SDL_VIDEODRIVER still decides.
  static Uint32 VideoOnARealDisplay() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    return SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  }

  static SdlWindow Opened(const SubsystemHandle& events, const char* title,
                          const WindowOptions& options) {
    if (!events.started()) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    return SdlWindow(title, options.scale, options.fullscreen);
  }

  double NowMs() const { return Milliseconds(std::chrono::steady_clock::now() - started).count(); }

  void Handle(Machine& machine, const SDL_Event& event) {
    const std::size_t keys_before = machine.keys().size();
    HandleEvent(machine, event);
    // A key for the game stops the voice at once.
    if (machine.keys().size() > keys_before && narrator) narrator->KeyPressed();
  }

  void HandleEvent(Machine& machine, const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closing = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closing = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keyboard.FocusLost();
        window.Invalidate();
        must_redraw = true;
        break;
      case SDL_KEYDOWN:
        switch (keyboard.KeyDown(event.key, machine.keys(), NowMs())) {
          case WindowRequest::kToggleFullscreen:
            window.ToggleFullscreen();
            break;
          case WindowRequest::kToggleMute:
            audio.ToggleMute();
            if (narrator) narrator->KeyPressed();
            break;
          case WindowRequest::kToggleReadAloud:
            ToggleReadAloud();
            break;
          case WindowRequest::kSayAgain:
            if (Narrator* reading = Reading()) reading->Repeat(machine.video());
            break;
          case WindowRequest::kNone:
            break;
        }
        break;
      case SDL_KEYUP:
        keyboard.KeyUp(event.key);
        break;
      case SDL_TEXTINPUT:
        keyboard.Text(event.text, machine.keys());
        break;
      default:
        break;
    }
  }

  void HandlePending(Machine& machine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(machine, event);
    keyboard.Repeat(machine.keys(), NowMs());
    last_events_ms = NowMs();
  }

  PictureState StateNow(const Machine& machine) {
    const VideoMemory& video = machine.video();
    if (video.generation() != blink_checked_generation) {
      has_blinking_cells = HasBlinkingCells(video);
      blink_checked_generation = video.generation();
    }
    const double now_ms = NowMs();
    const CursorState& cursor = video.cursor();
    PictureState state;
    state.generation = video.generation();
    state.blinking_lit = !has_blinking_cells || BlinkClock::CharactersLit(now_ms);
    state.cursor_shown = !video.graphics() && cursor.visible && BlinkClock::CursorLit(now_ms);
    if (state.cursor_shown) {
      state.cursor_row = cursor.row;
      state.cursor_column = cursor.column;
    }
    return state;
  }

  void Draw(Machine& machine, const PictureState& state) {
    const DisplayMoment moment{.blinking_lit = state.blinking_lit,
                               .cursor_lit = state.cursor_shown,
                               .monochrome = options.monochrome};
    const VideoMemory& video = machine.video();
    if (!must_redraw && picture.width != 0 && video.generation() == rendered_generation &&
        state.generation == shown.generation) {
      window.ShowPart(picture, RedrawTurnedCells(video, moment, state));
    } else {
      if (video.generation() != rendered_generation || rendered.width == 0) {
        rendered =
            RenderScreen(video, machine.graphics().palette(), machine.graphics().background());
        rendered_generation = video.generation();
      }
      picture = rendered;
      ApplyDisplayMoment(picture, video, moment);
      window.Show(picture);
    }
    if (timings.first_picture_ms < 0) timings.first_picture_ms = NowMs();
    if (const auto typed_ticks = keyboard.typed_since_ticks();
        typed_ticks && state.generation != shown.generation) {
      const double latency_ms = SDL_GetTicks() - *typed_ticks;
      ++timings.keys_shown;
      timings.total_key_to_picture_ms += latency_ms;
      timings.longest_key_to_picture_ms = std::max(timings.longest_key_to_picture_ms, latency_ms);
      keyboard.PictureShown();
    }
    shown = state;
    must_redraw = false;
  }

  // The screen is as it was and only a blink or the cursor turned: the
  // cells they touch are put back from the rendered screen and given the
  // new moment. Gives the part of the picture that changed.
  PixelRect RedrawTurnedCells(const VideoMemory& video, const DisplayMoment& moment,
                              const PictureState& state) {
    const int cell_width = picture.width / video.columns();
    const int cell_height = picture.height / VideoMemory::kRows;
    int top = picture.height, bottom = 0, left = picture.width, right = 0;
    const auto redraw = [&](int row, int column) {
      if (row < 0 || row >= VideoMemory::kRows || column < 0 || column >= video.columns()) return;
      for (int y = row * cell_height; y < (row + 1) * cell_height; ++y) {
        const auto at = static_cast<std::size_t>((y * picture.width + column * cell_width) * 3);
        std::copy_n(rendered.rgb.begin() + static_cast<std::ptrdiff_t>(at), cell_width * 3,
                    picture.rgb.begin() + static_cast<std::ptrdiff_t>(at));
      }
      ApplyDisplayMomentToCell(picture, video, moment, row, column);
      top = std::min(top, row * cell_height);
      bottom = std::max(bottom, (row + 1) * cell_height);
      left = std::min(left, column * cell_width);
      right = std::max(right, (column + 1) * cell_width);
    };
    if (shown.cursor_shown) redraw(shown.cursor_row, shown.cursor_column);
    if (state.cursor_shown) redraw(state.cursor_row, state.cursor_column);
    if (state.blinking_lit != shown.blinking_lit) {
      for (int row = 0; row < VideoMemory::kRows; ++row) {
        for (int column = 0; column < video.columns(); ++column) {
          if ((video.attribute(row, column) & 0x80) != 0) redraw(row, column);
        }
      }
    }
    return bottom <= top ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
  }

  // Feeds the sound and redraws when the picture changed.
  void Refresh(Machine& machine, double clock_s) {
    if (Narrator* reading = Reading()) reading->Waiting(machine.video(), clock_s);
    audio.Pump(machine.speaker(), clock_s);
    const PictureState state = StateNow(machine);
    if (must_redraw || state != shown) Draw(machine, state);
  }

  // How long a wait may sleep: until the next blink or cursor turn, the
  // next key repeat, the next feed of sound, the next start or end of a
  // tone, and, for a loop that reads the clock, the PC's next timer tick.
  int WaitMs(const Machine& machine, double clock_s, bool clock_matters, double longest_ms) {
    double wait_ms = longest_ms;
    if (clock_matters) wait_ms = SecondsToNextTick(clock_s) * 1000.0 + 1.0;
    const double now_ms = NowMs();
    const VideoMemory& video = machine.video();
    const bool cursor_matters = !video.graphics() && video.cursor().visible;
    wait_ms =
        std::min(wait_ms, BlinkClock::NextChange_ms(now_ms, has_blinking_cells, cursor_matters) -
                              now_ms + 1.0);
    if (const auto repeat_ms = keyboard.next_repeat_ms()) {
      wait_ms = std::min(wait_ms, *repeat_ms - now_ms);
    }
    if (const auto feed_s = audio.NextPump_s(machine.speaker(), clock_s)) {
      wait_ms = std::min(wait_ms, *feed_s * 1000.0);
    }
    // The next line of the screen goes to the voice when it is done with this one.
    if (narrator && narrator->waiting() > 0) wait_ms = std::min(wait_ms, kFeedVoice_ms);
    if (const auto edge_s = machine.speaker().SecondsToNextToneEdge(clock_s)) {
      wait_ms = std::min(wait_ms, *edge_s * 1000.0 + 0.5);
    }
    return static_cast<int>(std::ceil(std::clamp(wait_ms, 0.0, kLongestWait_ms)));
  }

  // One sleep of a waiting loop, then the window's events and a fresh picture.
  void Wait(Machine& machine, const Clock& clock, bool clock_matters,
            double longest_ms = kLongestWait_ms) {
    polls_since_wait = 0;
    Refresh(machine, clock.Now());
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, WaitMs(machine, clock.Now(), clock_matters, longest_ms)) !=
        0) {
      Handle(machine, event);
    }
    HandlePending(machine);
    StopWhenClosing();
    Refresh(machine, clock.Now());
  }

  void StopWhenClosing() const {
    if (closing) throw StopRunning{};
  }

  WindowOptions options;
  std::function<void(std::string_view)> warn;
  std::chrono::steady_clock::time_point started;
  SubsystemHandle events;
  SdlWindow window;
  // The voice that reads the screens aloud, once it was wanted; before the
  // sound, which mixes it in, so that the sound goes first.
  std::unique_ptr<EspeakVoice> voice;
  std::unique_ptr<Narrator> narrator;
  SdlAudio audio;
  WindowKeyboard keyboard;
  std::function<void(Machine&)> keys_wanted;

  PictureState shown;
  // The screen as rendered for the generation shown, before blink and cursor.
  ScreenImage rendered;
  std::uint64_t rendered_generation = 0;
  ScreenImage picture;
  bool must_redraw = true;
  bool has_blinking_cells = false;
  std::uint64_t blink_checked_generation = ~std::uint64_t{0};
  bool closing = false;
  double last_events_ms = 0.0;
  int polls_since_wait = 0;
  WindowTimings timings;
};

SdlFrontEnd::SdlFrontEnd(const char* title, const WindowOptions& options,
                         std::function<void(std::string_view)> warn,
                         std::chrono::steady_clock::time_point started)
    : parts_(std::make_unique<Parts>(title, options, std::move(warn), started)) {}

SdlFrontEnd::~SdlFrontEnd() = default;

void SdlFrontEnd::Idle(Machine& machine) {
  parts_->Wait(machine, clock_, true);
}

void SdlFrontEnd::WaitForKey(Machine& machine) {
  parts_->Wait(machine, clock_, false);
}

void SdlFrontEnd::IdleUntil(Machine& machine, float due_s) {
  const std::optional<double> until_s = SecondsUntilReading(clock_.Now(), due_s);
  // A test's typist is asked for keys only when the program polls: it is
  // polled at the timer's ticks, as the PC's loop went round, so that it
  // acts when a child could, not only when the loop's moment comes.
  if (!until_s || parts_->keys_wanted) return Idle(machine);
  parts_->Wait(machine, clock_, false, *until_s * 1000.0 + 1.0);
}

int SdlFrontEnd::PollPause(Machine& machine, int most_polls) {
  // The PC polled at its own pace: sleep for the polls asked for, or until
  // a key, and count them.
  const double start_ms = parts_->NowMs();
  parts_->Wait(machine, clock_, false, most_polls * 1000.0 / kPcPollsPerSecond);
  return PcPollsIn((parts_->NowMs() - start_ms) / 1000.0, most_polls);
}

void SdlFrontEnd::KeyQueueEmpty(Machine& machine) {
  Parts& parts = *parts_;
  // Before a test types, as before a child does: the screen is read as the key is wanted.
  if (Narrator* reading = parts.Reading()) reading->KeyWanted(machine.video());
  if (parts.keys_wanted) parts.keys_wanted(machine);
  if (parts.NowMs() - parts.last_events_ms >= kPollEvents_ms) {
    parts.HandlePending(machine);
    parts.StopWhenClosing();
    parts.Refresh(machine, clock_.Now());
  }
  if (++parts.polls_since_wait >= kPollsPerWait) Idle(machine);
}

bool SdlFrontEnd::monochrome_display() const {
  return parts_->options.monochrome;
}

void SdlFrontEnd::set_keys_wanted(std::function<void(Machine&)> keys_wanted) {
  parts_->keys_wanted = std::move(keys_wanted);
}

ScreenImage SdlFrontEnd::CaptureWindow(Machine& machine) {
  parts_->Draw(machine, parts_->StateNow(machine));
  return parts_->window.ReadBack();
}

const WindowTimings& SdlFrontEnd::timings() const {
  return parts_->timings;
}

std::unique_ptr<WindowFrontEnd> OpenSdlWindow(const WindowOpening& request) {
  return std::make_unique<SdlFrontEnd>(request.title, request.options, request.warn,
                                       request.started);
}

}  // namespace korindel::platform::sdl
