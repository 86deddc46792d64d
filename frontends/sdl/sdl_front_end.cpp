#include "frontends/sdl/sdl_front_end.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "frontends/common/host.h"
#include "frontends/sdl/sdl_audio.h"
#include "frontends/sdl/sdl_window.h"
#include "frontends/sdl/window_keyboard.h"
#include "speech/espeak/espeak_voice.h"
#include "speech/narrator.h"

namespace korindel::platform::sdl {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The longest single sleep when nothing at all is due: SDL's own limit on
// a wait, so that an idle window sleeps until a key or its next blink.
constexpr double kLongestWait_ms = 24.0 * 3600 * 1000;
// How often the display is tried before the game says there is none.
constexpr int kDisplayAttempts = 5;

}  // namespace

// The window's side of the host loop: SDL's window, events, sound card and
// the voice; everything it does is what only SDL can do.
class SdlHost final : public Host {
 public:
  SdlHost(const char* title, const WindowOptions& window_options,
          std::function<void(std::string_view)> warn_with,
          std::chrono::steady_clock::time_point start)
      : options_(window_options),
        warn_(std::move(warn_with)),
        started_(start),
        events_(VideoOnARealDisplay(), kDisplayAttempts),
        window_(Opened(events_, title, window_options)),
        audio_(window_options.muted, window_options.volume_percent, warn_) {
    SDL_StartTextInput();
  }

  // F11: the voice is loaded the first time it is wanted.
  void ToggleReadAloud(HostLoop& loop) {
    if (!narrator_) {
      try {
        voice_ = std::make_unique<EspeakVoice>(options_.speech_rate_wpm);
      } catch (const std::exception& error) {
        if (warn_)
          warn_(std::string("no voice: ") + error.what() + "; the screens are not read aloud\n");
        return;
      }
      narrator_ = std::make_unique<Narrator>(*voice_);
      loop.set_narrator(narrator_.get());
      loop.MixIn(voice_.get());
    }
    narrator_->Toggle();
  }

  void set_keys_wanted(std::function<void(Machine&)> keys_wanted) {
    keys_wanted_ = std::move(keys_wanted);
  }
  SdlWindow& window() { return window_; }
  const WindowOptions& options() const { return options_; }

  double Now_ms() const override {
    return Milliseconds(std::chrono::steady_clock::now() - started_).count();
  }
  const Clock& time_of_day() const override { return clock_; }
  double longest_sleep_ms() const override { return kLongestWait_ms; }

  void Sleep(Machine& /*machine*/, int ms) override {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, ms) != 0) woken_by_ = event;
  }

  void TakeEvents(HostLoop& loop, Machine& machine) override {
    if (woken_by_) {
      const SDL_Event event = *woken_by_;
      woken_by_.reset();
      Handle(loop, machine, event);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(loop, machine, event);
  }

  void KeysWanted(Machine& machine) override {
    if (keys_wanted_) keys_wanted_(machine);
  }
  bool wakes_every_tick() const override { return static_cast<bool>(keys_wanted_); }
  bool closing() const override { return closing_; }
  bool monochrome() const override { return options_.monochrome; }

  void Show(const ScreenImage& picture, const PixelRect& changed) override {
    if (changed == PixelRect{0, 0, picture.width, picture.height}) {
      window_.Show(picture);
    } else {
      window_.ShowPart(picture, changed);
    }
  }

  SoundOut* sound() override { return &audio_; }
  bool voice_heard() const override { return !audio_.muted() && audio_.available(); }

 private:
  // The displays a window may open on: the desktop's or the console's.
  // Left to itself SDL may fall back on a window nobody can see (and does
  // so now and then even with a display there); SDL_VIDEODRIVER still decides.
  static Uint32 VideoOnARealDisplay() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SdlWindow::RealDisplays(), SDL_HINT_DEFAULT);
    SdlWindow::NameTheClass();
    return SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  }

  static SdlWindow Opened(const SubsystemHandle& events, const char* title,
                          const WindowOptions& options) {
    if (!events.started()) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    return SdlWindow(title, options.scale, options.fullscreen, options.muted);
  }

  void Handle(HostLoop& loop, Machine& machine, const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closing_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closing_ = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) loop.ReleaseAll();
        window_.Invalidate();
        loop.RedrawAll();
        break;
      case SDL_KEYDOWN:
        switch (keyboard_.KeyDown(event.key, loop, machine, Now_ms())) {
          case WindowRequest::kToggleFullscreen:
            window_.ToggleFullscreen();
            break;
          case WindowRequest::kToggleMute:
            audio_.ToggleMute();
            window_.ShowSoundOff(audio_.muted());
            if (narrator_) narrator_->KeyPressed();
            break;
          case WindowRequest::kToggleReadAloud:
            ToggleReadAloud(loop);
            break;
          case WindowRequest::kSayAgain:
            if (Narrator* reading = loop.Reading()) reading->Repeat(machine.video());
            break;
          case WindowRequest::kNone:
            break;
        }
        break;
      case SDL_KEYUP:
        keyboard_.KeyUp(event.key, loop);
        break;
      case SDL_TEXTINPUT:
        keyboard_.Text(event.text, loop, machine);
        break;
      default:
        break;
    }
  }

  WindowOptions options_;
  std::function<void(std::string_view)> warn_;
  std::chrono::steady_clock::time_point started_;
  RealClock clock_;
  SubsystemHandle events_;
  SdlWindow window_;
  // The voice that reads the screens aloud, once it was wanted; before the
  // sound, which mixes it in, so that the sound goes first.
  std::unique_ptr<EspeakVoice> voice_;
  std::unique_ptr<Narrator> narrator_;
  SdlAudio audio_;
  WindowKeyboard keyboard_;
  std::function<void(Machine&)> keys_wanted_;
  std::optional<SDL_Event> woken_by_;
  bool closing_ = false;
};

SdlFrontEnd::SdlFrontEnd(const char* title, const WindowOptions& options,
                         std::function<void(std::string_view)> warn,
                         std::chrono::steady_clock::time_point started)
    : HostHolder(std::make_unique<SdlHost>(title, options, std::move(warn), started)),
      WindowFrontEnd(static_cast<Host&>(*host)) {
  if (options.read_aloud) host->ToggleReadAloud(*this);
}

SdlFrontEnd::~SdlFrontEnd() = default;

void SdlFrontEnd::set_keys_wanted(std::function<void(Machine&)> keys_wanted) {
  host->set_keys_wanted(std::move(keys_wanted));
}

ScreenImage SdlFrontEnd::CaptureWindow(Machine& machine) {
  ShowNow(machine);
  return host->window().ReadBack();
}

std::unique_ptr<WindowFrontEnd> OpenSdlWindow(const WindowOpening& request) {
  return std::make_unique<SdlFrontEnd>(request.title, request.options, request.warn,
                                       request.started);
}

}  // namespace korindel::platform::sdl
